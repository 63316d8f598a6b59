#pragma once

#include "Engine/Core/Behaviour.h"
#include "Platform/Web/IWebView.h"

#include <memory>
#include <string>

namespace Vorn
{
// Opens a web page in an in-app web view over the screen's safe area. Main thread.
class VornWebview
{
public:
    static constexpr const char* Version = "0.0.2";
    static constexpr float FadeDuration = 0.35f;
    static constexpr const char* ObjectName = "vorn_webview";

    // A new view object each time (kept across scene loads).
    static void OpenPage(const std::string& url, bool showToolbar, bool waitForReady, bool fadeIn);
};

// The component that owns one platform web view.
class VornWebviewHolder : public Engine::Behaviour
{
public:
    Platform::IWebView& View() { return *_view; }
    void SetView(std::unique_ptr<Platform::IWebView> view) { _view = std::move(view); }

private:
    std::unique_ptr<Platform::IWebView> _view;
};
} // namespace Vorn
