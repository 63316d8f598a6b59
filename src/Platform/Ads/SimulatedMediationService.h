#pragma once

#include "Platform/Ads/IAdPresenter.h"
#include "Platform/Ads/IMediationService.h"
#include "Platform/Ads/MediationSettings.h"
#include "Platform/Ads/SimulationScheduler.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{
class CallbackWorker;

// A mediation network in-process: loads fill or fail by the settings' rates after their latency,
// pick a network and a waterfall, pay the settings' revenue per impression, and answer on a
// platform thread or on a later frame. It is also the scriptable double of the tests: scripted
// outcomes (a start, the next loads of a format, a display failure) come before the simulation,
// every call is recorded, and the viewer's actions on an open ad (click, countdown end, close)
// can be performed directly. Without a presenter nothing is drawn. Main thread only; callbacks
// leave from the worker or from the scheduler's frame.
class SimulatedMediationService : public IMediationService
{
public:
    explicit SimulatedMediationService(MediationSettings settings = MediationSettings::Instant(),
                                       std::unique_ptr<IAdPresenter> presenter = nullptr);
    ~SimulatedMediationService() override;

    void SetInitializedListener(std::function<void(const SdkConfiguration&)> listener) override;
    void InitializeSdk() override;
    bool IsInitialized() override { return _initialized; }
    void SetMuted(bool muted) override;
    void SetVerboseLogging(bool verbose) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetSegments(const std::vector<AdSegment>& segments) override;
    void ShowMediationDebugger() override;
    void ShowCreativeDebugger() override;
    void SetCallbacks(EAdFormat format, AdCallbacks callbacks) override;
    void SetLocalExtraParameter(EAdFormat format, const std::string& unitId, const std::string& key,
                                LocalExtraValue value) override;

    void CreateBanner(const std::string& unitId, EBannerPosition position) override;
    void SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& unitId, AdColor color) override;
    void SetBannerWidth(const std::string& unitId, float width) override;
    void SetBannerPlacement(const std::string& unitId, const std::string& placement) override;
    void LoadBanner(const std::string& unitId) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;
    void StartBannerAutoRefresh(const std::string& unitId) override;
    void StopBannerAutoRefresh(const std::string& unitId) override;
    AdRect GetBannerLayout(const std::string& unitId) override;
    float GetAdaptiveBannerHeight(float width) override;
    float ScreenDensity() override;

    void LoadAd(EAdFormat format, const std::string& unitId) override;
    bool IsAdReady(EAdFormat format, const std::string& unitId) override;
    void ShowAd(EAdFormat format, const std::string& unitId, const std::string& placement,
                const std::string& customData) override;

    // Scripts, used before the simulation decides.
    struct LoadOutcome
    {
        bool fill = true;
        EAdErrorCode code = EAdErrorCode::NoFill;
        // Seconds; negative takes the format's latency.
        double latencySeconds = -1.0;
        // What a fill reports; empty fields are simulated.
        AdInfo ad = {};
    };
    void ScriptStart(bool success);
    void ScriptLoad(EAdFormat format, LoadOutcome outcome);
    void ScriptDisplayFailure(EAdFormat format);
    void SetCallbacksOnWorker(bool onWorker);

    // The viewer's actions on the open full-screen ad (the presenter's buttons call them).
    bool HasOpenAd() const { return _open.has_value(); }
    void ClickOpenAd();
    void FinishOpenAdCountdown();
    void CloseOpenAd();
    // Fires one automatic refresh of a shown banner now.
    void RefreshBanner(const std::string& unitId);

    // What tests and the debugger read.
    enum class EUnitState
    {
        Idle,
        Loading,
        Ready,
        Showing,
    };
    struct UnitStatus
    {
        EUnitState state = EUnitState::Idle;
        std::string lastCallback;
        int loads = 0;
        int fills = 0;
        bool bannerCreated = false;
        bool bannerShown = false;
        bool autoRefresh = false;
        std::string placement;
        AdColor color;
        float width = 0.0f;
        std::map<std::string, std::string> extraParameters;
        std::map<std::string, LocalExtraValue> localExtraParameters;
    };
    std::optional<UnitStatus> Status(EAdFormat format, const std::string& unitId) const;
    const std::vector<std::string>& Calls() const { return _calls; }
    bool Muted() const { return _muted; }
    bool VerboseLogging() const { return _verbose; }
    const std::map<std::string, std::string>& ExtraParameters() const { return _extraParameters; }
    const std::vector<AdSegment>& Segments() const { return _segments; }
    // The debugger panels' text: every unit with its state and last callback.
    std::string DebuggerText(bool creative) const;
    const MediationSettings& Settings() const { return _settings; }
    IAdPresenter* Presenter() const { return _presenter.get(); }

private:
    struct UnitRecord
    {
        UnitStatus status;
        std::optional<AdInfo> loaded;
        uint64_t refreshGeneration = 0;
    };
    struct OpenAd
    {
        EAdFormat format;
        std::string unitId;
        AdInfo ad = {};
        bool countdownEnded = false;
    };
    using UnitKey = std::pair<EAdFormat, std::string>;

    UnitRecord& UnitOf(EAdFormat format, const std::string& unitId);
    const AdFormatSimulation& FormatSettings(EAdFormat format) const;
    void Record(std::string call);
    double Roll();
    AdInfo SimulatedAd(EAdFormat format, const std::string& unitId, UnitRecord& unit, const AdInfo& scripted);
    void StartLoad(EAdFormat format, const std::string& unitId);
    void FinishLoad(EAdFormat format, const std::string& unitId, const LoadOutcome& outcome);
    void ScheduleRefresh(const std::string& unitId);
    void UpdateBannerStrip();
    // Hands one callback to the receiver: on the worker, or here (already a later frame).
    void Deliver(EAdFormat format, const std::string& unitId, const char* name,
                 std::function<void(const AdCallbacks&)> call);
    void DeliverStart(bool success);

    MediationSettings _settings;
    std::unique_ptr<IAdPresenter> _presenter;
    SimulationScheduler _scheduler;
    std::unique_ptr<CallbackWorker> _worker;
    std::mt19937 _random;
    uint64_t _adSequence = 0;

    bool _initialized = false;
    int _startFailuresLeft = 0;
    std::function<void(const SdkConfiguration&)> _initListener;
    bool _muted = false;
    bool _verbose = false;
    std::map<std::string, std::string> _extraParameters;
    std::vector<AdSegment> _segments;
    std::array<AdCallbacks, 3> _callbacks;
    std::map<UnitKey, UnitRecord> _units;
    std::optional<OpenAd> _open;

    std::deque<bool> _startScript;
    std::array<std::deque<LoadOutcome>, 3> _loadScript;
    std::array<int, 3> _displayFailures{};
    std::vector<std::string> _calls;
};
} // namespace Platform
