/*
 * A question box for the tip layer and the data object that carries its message and its two
 * callbacks. The view holds callback members of its own beside the shared data, and RunAndClose
 * serves whichever of them it is given. The view has neither a show nor a close effect.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"
#include "VornFramework/UIModule/ViewData.h"

#include <functional>
#include <string>

namespace Engine
{
class Button;
class Text;
} // namespace Engine

class MessageViewData : public VornFramework::UIModule::ViewData
{
public:
    std::string Message;
    // Either std::function may be empty, and calling an empty one throws std::bad_function_call,
    // so test it before the call.
    std::function<void()> ClaimAction;
    std::function<void()> DismissAction;
};

// A yes/no question. Yes runs the claim action, no, the close button and the dimmed mask run the
// dismiss action; the action runs before the box closes.
class MessageView : public VornFramework::UIModule::ViewBase
{
public:
    static void Show(const std::string& message, std::function<void()> claimAction,
                     std::function<void()> dismissAction);

    std::string ViewName() const override { return {}; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::TipLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::None;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::None;
    }
    // The view is kept after closing, so members set for one question last until the next show
    // replaces them.
    bool DontDestroy() const override { return true; }

    void OnClaim();
    void OnDismiss();

    Engine::Handle<Engine::Text> _txtContent;
    Engine::Handle<Engine::Button> _btnMask;
    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<Engine::Button> _btnYes;
    Engine::Handle<Engine::Button> _btnNo;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override {}
    void Update() override;

private:
    // The non-const reference lets the body change or empty the caller's own function object.
    void RunAndClose(std::function<void()>& action);

    std::shared_ptr<MessageViewData> _viewData;
    std::function<void()> _claimAction;
    std::function<void()> _dismissAction;
};
