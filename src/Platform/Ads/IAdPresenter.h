#pragma once

#include "Platform/Ads/AdTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform
{
// What the viewer does to an open full-screen ad; the presenter reports it back.
struct AdViewerActions
{
    std::function<void()> click;
    std::function<void()> countdownEnded;
    std::function<void()> close;
};

// The banner as it stands on screen.
struct BannerStrip
{
    AdRect rect;
    AdColor color;
    std::string label;
};

// Draws what the simulated mediation network shows: the full-screen test ad, the banner strip
// and the debugger panel.
class IAdPresenter
{
public:
    virtual ~IAdPresenter() = default;
    virtual void OpenFullscreen(EAdFormat format, const AdInfo& ad, double countdownSeconds,
                                AdViewerActions actions) = 0;
    virtual void CloseFullscreen() = 0;
    // Empty: no banner on screen.
    virtual void SetBanner(const std::optional<BannerStrip>& strip) = 0;
    virtual void ShowDebugger(const std::string& title, const std::string& text) = 0;
};
} // namespace Platform
