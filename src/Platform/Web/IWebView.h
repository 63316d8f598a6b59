#pragma once

#include <functional>
#include <string>

namespace Platform
{
// An in-app web view over part of the screen.
class IWebView
{
public:
    virtual ~IWebView() = default;

    // In screen pixels, from the top left.
    virtual void SetFrame(float x, float y, float width, float height) = 0;
    virtual void SetUserInteractionEnabled(bool enabled) = 0;
    virtual void ShowToolbar(bool navigationButtons, const std::string& doneButtonText) = 0;
    // onPageFinished(success) arrives on the main thread, on a later frame.
    virtual void Load(const std::string& url, std::function<void(bool)> onPageFinished) = 0;
    virtual void Show(bool fade, float durationSeconds) = 0;
};
} // namespace Platform
