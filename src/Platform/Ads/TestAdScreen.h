#pragma once

#include "Engine/Core/Handle.h"
#include "Platform/Ads/IAdPresenter.h"

#include <memory>

namespace Engine
{
class GameObject;
}

namespace Platform
{
// The desktop's drawing of the simulated ads: a full-screen test ad above every layer (its
// format, its network and a countdown on unscaled time, then a close button; a tap on the body
// is a click), the banner as a strip of its size at the bottom, and the debugger as a plain
// panel. Headless runs build the same objects, so taps can be injected.
class TestAdScreen : public IAdPresenter
{
public:
    // Above every game layer and the consent window; the banner under the full-screen ad.
    static constexpr int FullscreenSortingOrder = 32000;
    static constexpr int BannerSortingOrder = 31000;
    static constexpr int DebuggerSortingOrder = 32500;

    TestAdScreen();
    ~TestAdScreen() override;

    void OpenFullscreen(EAdFormat format, const AdInfo& ad, double countdownSeconds,
                        AdViewerActions actions) override;
    void CloseFullscreen() override;
    void SetBanner(const std::optional<BannerStrip>& strip) override;
    void ShowDebugger(const std::string& title, const std::string& text) override;

    // The objects on screen, for tests (null when not shown).
    Engine::GameObject* Fullscreen() const { return _fullscreen.Get(); }
    Engine::GameObject* Banner() const { return _banner.Get(); }
    Engine::GameObject* Debugger() const { return _debugger.Get(); }

private:
    // Viewer actions reach the service only while this screen stands.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Engine::Handle<Engine::GameObject> _fullscreen;
    Engine::Handle<Engine::GameObject> _banner;
    Engine::Handle<Engine::GameObject> _debugger;
};
} // namespace Platform
