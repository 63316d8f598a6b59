#pragma once

#include "VornFramework/UIModule/EViewLayer.h"
#include "VornFramework/UIModule/EViewShow.h"
#include "VornFramework/UIModule/ViewData.h"

#include <string>

namespace VornFramework::UIModule
{
// What the view manager needs of a screen or popup.
class IView
{
public:
    virtual ~IView() = default;

    // The back-stack name; empty keeps the view off the stack and away from the back key.
    virtual std::string ViewName() const = 0;
    virtual EViewLayer ViewLayer() const = 0;
    virtual EViewShow ViewShow() const = 0;
    virtual EViewClose ViewClose() const = 0;
    // True keeps the view loaded, hidden, after it closes.
    virtual bool DontDestroy() const = 0;

    virtual void InitView() = 0;
    virtual void Show(ViewDataPtr viewData) = 0;
    virtual void Close() = 0;
};
} // namespace VornFramework::UIModule
