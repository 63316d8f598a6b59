/*
 * Keeps the state of the simulated banners and draws one of them as a strip at the bottom of the
 * screen. Calls that change a banner's look or visibility edit its record in _units, then have
 * UpdateBannerStrip choose and draw the strip afresh from those records. Loads go through
 * StartLoad, and their result arrives later from the scheduler. Auto refresh is a chain of timers:
 * RefreshBanner starts a load and arms the next timer through ScheduleRefresh, and
 * refreshGeneration makes outdated timers do nothing.
 */
#include "Platform/Ads/SimulatedMediationService.h"

#include "Engine/Core/Application.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{
// A phone screen is about this many points wide, whatever its pixels.
constexpr float kScreenWidthPoints = 360.0f;
constexpr float kStandardBannerHeight = 50.0f;
} // namespace

void SimulatedMediationService::CreateBanner(const std::string& unitId, EBannerPosition position)
{
    Record("CreateBanner " + unitId + (position == EBannerPosition::BottomCenter ? " bottom" : " top"));
    UnitOf(EAdFormat::Banner, unitId).status.bannerCreated = true;
    UpdateBannerStrip();
}

void SimulatedMediationService::SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                                        const std::string& value)
{
    Record("SetBannerExtraParameter " + unitId + " " + key + "=" + value);
    UnitOf(EAdFormat::Banner, unitId).status.extraParameters[key] = value;
}

void SimulatedMediationService::SetBannerBackgroundColor(const std::string& unitId, AdColor color)
{
    Record("SetBannerBackgroundColor " + unitId);
    UnitOf(EAdFormat::Banner, unitId).status.color = color;
    UpdateBannerStrip();
}

// The width is in points, not pixels; zero or less makes GetBannerLayout use the full screen
// width.
void SimulatedMediationService::SetBannerWidth(const std::string& unitId, float width)
{
    Record("SetBannerWidth " + unitId + " " + std::to_string(width));
    UnitOf(EAdFormat::Banner, unitId).status.width = width;
    UpdateBannerStrip();
}

void SimulatedMediationService::SetBannerPlacement(const std::string& unitId, const std::string& placement)
{
    Record("SetBannerPlacement " + unitId + " " + placement);
    UnitOf(EAdFormat::Banner, unitId).status.placement = placement;
}

void SimulatedMediationService::LoadBanner(const std::string& unitId)
{
    Record("LoadBanner " + unitId);
    UnitRecord& unit = UnitOf(EAdFormat::Banner, unitId);
    if (!unit.status.bannerCreated)
    {
        Engine::Debug::LogWarning("[AdSim] banner " + unitId + " was not created; its load is ignored");
        return;
    }
    // A banner that already holds an ad loads a new one, unlike LoadAd, which answers with the ad
    // it has.
    if (unit.status.state != EUnitState::Loading)
        StartLoad(EAdFormat::Banner, unitId);
}

void SimulatedMediationService::ShowBanner(const std::string& unitId)
{
    Record("ShowBanner " + unitId);
    // A banner shown before it is created appears once it is.
    UnitRecord& unit = UnitOf(EAdFormat::Banner, unitId);
    unit.status.bannerShown = true;
    if (unit.status.autoRefresh)
        ScheduleRefresh(unitId);
    UpdateBannerStrip();
}

void SimulatedMediationService::HideBanner(const std::string& unitId)
{
    Record("HideBanner " + unitId);
    UnitRecord& unit = UnitOf(EAdFormat::Banner, unitId);
    unit.status.bannerShown = false;
    // Outdates the pending refresh timer, which compares this number with the one it captured.
    ++unit.refreshGeneration;
    UpdateBannerStrip();
}

void SimulatedMediationService::DestroyBanner(const std::string& unitId)
{
    Record("DestroyBanner " + unitId);
    UnitRecord& unit = UnitOf(EAdFormat::Banner, unitId);
    unit.status.bannerCreated = false;
    unit.status.bannerShown = false;
    // Leaving Loading makes FinishLoad drop the result of a load still under way. Colour, width,
    // placement and the auto refresh flag stay in the record for a later create.
    unit.status.state = EUnitState::Idle;
    unit.loaded.reset();
    ++unit.refreshGeneration;
    UpdateBannerStrip();
}

void SimulatedMediationService::StartBannerAutoRefresh(const std::string& unitId)
{
    Record("StartBannerAutoRefresh " + unitId);
    UnitRecord& unit = UnitOf(EAdFormat::Banner, unitId);
    const bool wasOn = unit.status.autoRefresh;
    unit.status.autoRefresh = true;
    // A repeated start must not push back the running timer. For a hidden banner only the flag is
    // kept, and ShowBanner arms the timer.
    if (!wasOn && unit.status.bannerShown)
        ScheduleRefresh(unitId);
}

void SimulatedMediationService::StopBannerAutoRefresh(const std::string& unitId)
{
    Record("StopBannerAutoRefresh " + unitId);
    UnitRecord& unit = UnitOf(EAdFormat::Banner, unitId);
    unit.status.autoRefresh = false;
    ++unit.refreshGeneration;
}

// Keeps at most one live timer per banner. If this call raises the generation from 4 to 5 and
// HideBanner then makes it 6, the timer holding 5 fires without effect.
void SimulatedMediationService::ScheduleRefresh(const std::string& unitId)
{
    const uint64_t generation = ++UnitOf(EAdFormat::Banner, unitId).refreshGeneration;
    _scheduler.Schedule(_settings.bannerRefreshSeconds,
                        [this, unitId, generation]
                        {
                            if (UnitOf(EAdFormat::Banner, unitId).refreshGeneration == generation)
                                RefreshBanner(unitId);
                        });
}

void SimulatedMediationService::RefreshBanner(const std::string& unitId)
{
    UnitRecord& unit = UnitOf(EAdFormat::Banner, unitId);
    // Returning here also ends the timer chain; the next ShowBanner starts it again if auto
    // refresh is on.
    if (!unit.status.bannerCreated || !unit.status.bannerShown)
        return;
    if (unit.status.state != EUnitState::Loading)
        StartLoad(EAdFormat::Banner, unitId);
    if (unit.status.autoRefresh)
        ScheduleRefresh(unitId);
}

// Takes and returns points: 300 gives 50 (46 raised to the minimum), 360 gives 56, and 576 or more
// gives 90.
float SimulatedMediationService::GetAdaptiveBannerHeight(float width)
{
    // Adaptive banners grow with the width, between the phone and the tablet heights.
    return std::clamp(std::floor(width / 6.4f), kStandardBannerHeight, 90.0f);
}

// Pixels per inch on a scale where 160 means one pixel per point: a screen 1080 pixels wide gives
// 480, so 3 pixels per point. The fallback of 160 covers a screen without a size.
float SimulatedMediationService::ScreenDensity()
{
    const float width = Engine::Application::ScreenSize().x;
    return width > 0.0f ? 160.0f * width / kScreenWidthPoints : 160.0f;
}

// Answers in pixels, also for a hidden banner. On a 1080 x 1920 screen with no width set, the
// scale is 3, the height 56 * 3 = 168 and the top edge 1752.
AdRect SimulatedMediationService::GetBannerLayout(const std::string& unitId)
{
    auto it = _units.find({EAdFormat::Banner, unitId});
    if (it == _units.end() || !it->second.status.bannerCreated)
        return {};
    const UnitStatus& status = it->second.status;
    const float scale = ScreenDensity() / 160.0f;
    const Engine::Vector2 screen = Engine::Application::ScreenSize();
    const float widthPoints = status.width > 0.0f ? status.width : screen.x / scale;
    // Every strip takes the adaptive height for its width, even with "adaptive_banner" off: the
    // game keeps exactly that height free for it, and a shorter strip would leave a band showing.
    const float height = GetAdaptiveBannerHeight(widthPoints) * scale;
    // Only the drawn width is capped: 400 points on a 1080 pixel screen at scale 3 would be 1200
    // pixels and becomes 1080, while the height still follows the 400 points.
    const float width = std::min(widthPoints * scale, screen.x);
    return {(screen.x - width) / 2.0f, screen.y - height, width, height};
}

void SimulatedMediationService::UpdateBannerStrip()
{
    if (!_presenter)
        return;
    // The presenter has one strip, so the first created and shown banner in key order gets it.
    for (const auto& [key, unit] : _units)
    {
        if (key.first != EAdFormat::Banner || !unit.status.bannerCreated || !unit.status.bannerShown)
            continue;
        const std::string network = unit.loaded ? unit.loaded->networkName : "loading";
        _presenter->SetBanner(
            BannerStrip{GetBannerLayout(key.second), unit.status.color, "Test banner - " + network});
        return;
    }
    _presenter->SetBanner(std::nullopt);
}
} // namespace Platform
