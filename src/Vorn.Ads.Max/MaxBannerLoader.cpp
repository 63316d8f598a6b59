/*
 * Drives one banner unit through the mediation service and turns the service's callbacks into
 * observer records and log lines. Show starts a visible period: it clears the counters, arms one
 * impression and calls Load, which creates the banner when none exists. From then on the service
 * refreshes the banner by itself, so OnLoaded and OnLoadFailed can run many times for one Load
 * call. Hide closes the period and reports the counts, while Disable destroys the banner so that
 * the next Load creates it again. The visible flag ties these together: it decides whether Show
 * and Hide do their full work and whether revenue is reported.
 */
#include "Vorn.Ads.Max/MaxBannerLoader.h"

#include "Engine/Debug.h"
#include "Platform/Ads/IMediationService.h"
#include "Vorn.Ads.Max/MaxAmazonPreLoader.h"
#include "Vorn.Ads.Max/MaxPlatformInfo.h"
#include "Vorn.Ads/IAdEventObserver.h"
#include "Vorn.Ads/Max/MaxAdEventBundleFactory.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace Vorn::Ads::Max
{
namespace
{
using Factory = MaxAdEventBundleFactory;

// One pair of hexadecimal digits, or -1.
int HexPair(const std::string& text, size_t at)
{
    // The caller must make sure that at + 1 is inside the text, as there is no length check here.
    // "8F" gives 8, then 8 * 16 + 15 = 143.
    int value = 0;
    for (size_t i = at; i < at + 2; ++i)
    {
        // The cast to unsigned char is needed because isxdigit and isdigit are undefined for
        // negative values, which a plain char outside ASCII can have.
        const char c = text[i];
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return -1;
        value =
            value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return value;
}

// Turns a colour fraction back into 0 to 255 for the log. Rounding matters: 128 / 255.0f may not
// multiply back to exactly 128, and truncation could then print 127.
int Byte(float fraction)
{
    return static_cast<int>(std::lround(fraction * 255.0f));
}
} // namespace

// Drops every '#', wherever it stands, then reads two digits per channel. "#FF8000" becomes 255,
// 128, 0 with alpha 255, so about (1.0, 0.502, 0.0, 1.0). One bad digit in any pair that is read
// rejects the whole colour.
Platform::AdColor MaxBannerLoader::ParseColor(const std::string& colorHex)
{
    std::string digits;
    for (char c : colorHex)
        if (c != '#')
            digits += c;
    if (digits.size() < 6)
        return {};
    const int red = HexPair(digits, 0);
    const int green = HexPair(digits, 2);
    const int blue = HexPair(digits, 4);
    // Alpha needs both of its digits: with seven digits the odd one is ignored and the colour is
    // opaque. Digits after the eighth are ignored too.
    const int alpha = digits.size() >= 8 ? HexPair(digits, 6) : 255;
    if (red < 0 || green < 0 || blue < 0 || alpha < 0)
        return {};
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

MaxBannerLoader::MaxBannerLoader(std::string unitId, float width, const std::string& colorHex,
                                 MaxAmazonPreLoader& preLoader, IAdEventObserver& observer,
                                 std::shared_ptr<Platform::IMediationService> mediation)
    : backColor(ParseColor(colorHex)), width(width), preLoader(preLoader), observer(observer),
      maxAdUnitId(std::move(unitId)), _mediation(std::move(mediation))
{
    // Logs the parsed colour, not the text passed in, so a rejected string shows up here as the
    // default colour.
    Engine::Debug::Log(fmt::format("{0} --- bgColor: ({1},{2},{3},{4})", tag, Byte(backColor.r),
                                   Byte(backColor.g), Byte(backColor.b), Byte(backColor.a)));
    using Platform::AdErrorInfo;
    using Platform::AdInfo;
    // The handlers capture this, so they may only run while the loader lives; the destructor takes
    // them back from the service. Collapse, expand and creative id events are just logged and need
    // no loader state.
    Platform::AdCallbacks callbacks;
    callbacks.onLoaded = _relay.Wrap<std::string, AdInfo>([this](const std::string& id, const AdInfo& info)
                                                          { OnLoaded(id, info); });
    callbacks.onClicked = _relay.Wrap<std::string, AdInfo>([this](const std::string& id, const AdInfo& info)
                                                           { OnClicked(id, info); });
    callbacks.onLoadFailed = _relay.Wrap<std::string, AdErrorInfo>(
        [this](const std::string& id, const AdErrorInfo& error) { OnLoadFailed(id, error); });
    callbacks.onRevenuePaid = _relay.Wrap<std::string, AdInfo>(
        [this](const std::string& id, const AdInfo& info) { OnRevenuePaid(id, info); });
    callbacks.onCollapsed = _relay.Wrap<std::string, AdInfo>(
        [](const std::string& id, const AdInfo&)
        { Engine::Debug::Log(std::string(tag) + " --- BADS Collapsed: " + id); });
    callbacks.onExpanded = _relay.Wrap<std::string, AdInfo>(
        [](const std::string& id, const AdInfo&)
        { Engine::Debug::Log(std::string(tag) + " --- BADS Expanded: " + id); });
    callbacks.onReviewCreativeIdGenerated = _relay.Wrap<std::string, std::string, AdInfo>(
        [](const std::string&, const std::string& creativeId, const AdInfo&)
        { Engine::Debug::Log(std::string(tag) + " --- BADS get rcid::" + creativeId); });
    if (_mediation)
        _mediation->SetCallbacks(Platform::EAdFormat::Banner, std::move(callbacks));
}

// Replaces the registered callbacks with an empty set, since the old ones point at this loader.
// _relay is the last member and so is destroyed before the fields that the handlers use.
MaxBannerLoader::~MaxBannerLoader()
{
    if (_mediation)
        _mediation->SetCallbacks(Platform::EAdFormat::Banner, {});
}

// Does nothing once the banner exists, so Load can call it each time. Without a service the
// created flag stays false.
void MaxBannerLoader::CreateBannerIfNotExists()
{
    if (hasBannerCreated || !_mediation)
        return;
    // The bid is requested before the banner is created, and only on creation: later Load calls on
    // the same banner do not pass here.
    preLoader.PreLoadBanner();
    _mediation->CreateBanner(maxAdUnitId, Platform::EBannerPosition::BottomCenter);
    _mediation->SetBannerExtraParameter(maxAdUnitId, "adaptive_banner", "false");
    _mediation->SetBannerBackgroundColor(maxAdUnitId, backColor);
    // A width of zero or less means that none is set, and the service's own width stays.
    if (width > 0.0f)
        _mediation->SetBannerWidth(maxAdUnitId, width);
    hasBannerCreated = true;
    Engine::Debug::Log(std::string(tag) + " --- BADS created: " + maxAdUnitId);
}

// Has no guard against a load already under way. The start time is taken before the request, so
// that the answer is reported against it; the load record goes out even when there is no service.
void MaxBannerLoader::Load()
{
    CreateBannerIfNotExists();
    adStartLoadTime = WallClock::NowMilliseconds();
    if (_mediation)
        _mediation->LoadBanner(maxAdUnitId);
    observer.OnEventBadsLoad(Factory::BuildBadsLoad(maxAdUnitId, adPlacement));
    Engine::Debug::Log(std::string(tag) + " --- BADS Load: " + maxAdUnitId);
}

void MaxBannerLoader::Show(const std::string& placement)
{
    // Stored before the visibility check: a Show while the banner is visible changes the placement
    // in later records but resets no counters and starts no load.
    adPlacement = placement;
    if (isBannerVisible)
        return;
    if (_mediation)
    {
        _mediation->ShowBanner(maxAdUnitId);
        _mediation->SetBannerPlacement(maxAdUnitId, placement);
    }
    SetAutoRefresh(true);
    // The counters and the impression flag are set before Load, so that the answer to this load is
    // counted in the new period and can report its impression.
    loadedTimes = 0;
    failedTimes = 0;
    shouldReportImpEvent = true;
    isBannerVisible = true;
    Load();
    Engine::Debug::Log(std::string(tag) + " --- BADS Show: " + maxAdUnitId);
}

void MaxBannerLoader::Hide()
{
    // Refresh is stopped and the banner hidden even if the flag already says hidden; only the hide
    // record is limited to one per visible period.
    SetAutoRefresh(false);
    if (_mediation)
        _mediation->HideBanner(maxAdUnitId);
    if (!isBannerVisible)
        return;
    isBannerVisible = false;
    observer.OnEventBadsHide(Factory::BuildBadsHide(loadedTimes, failedTimes));
    Engine::Debug::Log(std::string(tag) + " --- BADS Hide: " + maxAdUnitId);
}

// Sends no hide record. Clearing both flags lets a later Show run in full and its Load build a new
// banner; the counters keep their values until that Show.
void MaxBannerLoader::Disable()
{
    isBannerVisible = false;
    if (_mediation)
        _mediation->DestroyBanner(maxAdUnitId);
    hasBannerCreated = false;
}

Engine::Rect MaxBannerLoader::GetBannerLayout()
{
    if (!_mediation)
        return {};
    const Platform::AdRect r = _mediation->GetBannerLayout(maxAdUnitId);
    return {r.x, r.y, r.width, r.height};
}

// Changes no counters and sends no records. The flag still counts elsewhere: after a call with
// true, Show only updates the placement, and revenue is reported.
void MaxBannerLoader::SetIsBannerVisible(bool visible)
{
    isBannerVisible = visible;
    SetAutoRefresh(visible);
}

void MaxBannerLoader::SetAutoRefresh(bool on)
{
    if (!_mediation)
        return;
    if (on)
        _mediation->StartBannerAutoRefresh(maxAdUnitId);
    else
        _mediation->StopBannerAutoRefresh(maxAdUnitId);
}

void MaxBannerLoader::SetEnabled(bool enabled)
{
    if (enabled)
        Load();
    else
        Disable();
}

void MaxBannerLoader::OnLoaded(const std::string& unitId, const Platform::AdInfo& info)
{
    // The record must be built before the start time moves on. A refresh comes without a Load
    // call, so its time runs from the previous answer: with Load at 1000 and answers at 1400 and
    // 31400, the records get the starts 1000 and 1400.
    observer.OnEventBadsLoaded(
        Factory::BuildBadsLoaded(unitId, adPlacement, adStartLoadTime, ToMaxAdInfo(info)));
    ++loadedTimes;
    adStartLoadTime = WallClock::NowMilliseconds();
    Engine::Debug::Log(std::string(tag) + " --- BADS loaded " + unitId + WaterfallLogText(info));
    // Only the first load after a Show is reported as an impression; the refreshes that follow
    // find the flag cleared.
    if (shouldReportImpEvent)
    {
        shouldReportImpEvent = false;
        observer.OnEventBadsImp(Factory::BuildBadsImp(unitId, adPlacement));
    }
}

// Counts and reports the failure but starts no new load. The start time is reset after the record,
// as in OnLoaded, for the next attempt by the service.
void MaxBannerLoader::OnLoadFailed(const std::string& unitId, const Platform::AdErrorInfo& error)
{
    ++failedTimes;
    observer.OnEventBadsFailed(
        Factory::BuildBadsFailed(unitId, adPlacement, ToMaxErrorInfo(error), adStartLoadTime));
    adStartLoadTime = WallClock::NowMilliseconds();
    Engine::Debug::LogError(std::string(tag) + " --- BADS load failed: " + unitId +
                            "  Info:" + error.adLoadFailureInfo);
}

void MaxBannerLoader::OnClicked(const std::string& unitId, const Platform::AdInfo& info)
{
    // The click takes its placement from the service's info, whereas the other records use the one
    // stored by Show.
    observer.OnEventBadsClick(Factory::BuildBadsClick(unitId, info.placement));
    Engine::Debug::Log(std::string(tag) + " --- BADS Click: " + unitId);
}

void MaxBannerLoader::OnRevenuePaid(const std::string& unitId, const Platform::AdInfo& info)
{
    // Revenue of a load while hidden is not the game's impression.
    if (isBannerVisible)
        observer.OnEventBadsPaid(Factory::BuildBadsPaid(unitId, ToMaxAdInfo(info), adPlacement));
}
} // namespace Vorn::Ads::Max
