/*
 * Builds a persistent object whose holder owns a new web view, lays the view out over the safe
 * area and loads the page. The view is shown at once or from the load callback.
 */
#include "Vorn.Runtime/Services/VornWebview.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Net/UrlRules.h"
#include "Platform/Web/WebPlatform.h"
#include "Vorn.Runtime/Log/Log.h"

#include <algorithm>

namespace Vorn
{
void VornWebview::OpenPage(const std::string& url, bool showToolbar, bool waitForReady, bool fadeIn)
{
    Log::I("---- Vorn Open Url: " + Engine::UrlRules::ForLog(url));
    Engine::GameObject* object = Engine::GameObject::Create(ObjectName);
    Engine::GameObject::DontDestroyOnLoad(object);
    auto* holder = object->AddComponent<VornWebviewHolder>();
    holder->SetView(Platform::WebPlatform::CreateWebView());
    Platform::IWebView& view = holder->View();

    Engine::Vector2 screen = Engine::Application::ScreenSize();
    Engine::Rect safe = Engine::Application::SafeArea();
    // The whole difference between screen and safe area goes to the left and top: a 1080x2400
    // screen with a 1080x2300 safe area puts the view at 0, 100.
    view.SetFrame(std::max(0.0f, screen.x - safe.width), std::max(0.0f, screen.y - safe.height), safe.width,
                  safe.height);
    view.SetUserInteractionEnabled(true);
    if (showToolbar)
        view.ShowToolbar(true, " X");
    // The holder may be destroyed before the page answers; the handle lets the callback test for
    // that, which a raw pointer could not.
    Engine::Handle<VornWebviewHolder> handle(holder);
    // The load result is not looked at, so a waiting view is shown after a failed load too.
    view.Load(url,
              [handle, waitForReady, fadeIn](bool)
              {
                  if (waitForReady && handle)
                      handle.Get()->View().Show(fadeIn, FadeDuration);
              });
    if (!waitForReady)
        view.Show(fadeIn, FadeDuration);
}
} // namespace Vorn
