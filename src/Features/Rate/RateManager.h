#pragma once

#include "Features/Rate/RateConfig.h"
#include "Features/Rate/RateData.h"
#include "Vorn.Runtime/Utils/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// When the rating prompt shows, and what rating or feedback does. The chest progress screen asks
// IsCanShowRate at its rating step.
class RateManager : public Vorn::Singleton<RateManager>
{
public:
    static constexpr const char* RateRemoteKey = "app_rate";
    static constexpr const char* LOG_TAG = "Rate";
    // The game's page in the app store and the support team's addresses.
    static constexpr const char* StorePageUrl = "https://apps.quorvelantix.com/store";
    static inline const std::vector<std::string> SupportEmails = {"support@quorvelantix.com"};

    // The counters, read (and today counted as a play day) on first use in a run.
    RateData& GetRateData();
    int32_t PlayerLevel() const;
    // The developer settings while their switch is on, else the remote "app_rate"; none (logged)
    // when that does not parse.
    std::optional<RateConfig> GetRateConfig() const;

    bool IsCanShowRate();
    // The decision for given settings and counters; `now` is the device clock.
    static bool Decide(const std::optional<RateConfig>& config, const RateData& data, int32_t playerLevel,
                       int64_t now);

    // Shows the prompt without data (the developer tools use it); the view fills the hook.
    void ShowRateView();
    void SetShowRateViewHook(std::function<void()> show) { _showRateView = std::move(show); }

    // The prompt has shown: remembered with the time (developer offset included).
    void OnRateViewShown();
    // Stars chosen; five open the store page and end the prompt for good. True when the feedback
    // form is to open instead.
    bool OnStarsChosen(int32_t stars);
    // Sends the typed feedback for the stars by mail and ends the prompt for good.
    void SendFeedback(int32_t stars, const std::string& typedText);

    // Forgets the counters so the next use reads them again (a new run, in tests).
    void ResetForNewRun() { _data.reset(); }

private:
    friend class Vorn::Singleton<RateManager>;
    RateManager() = default;
    void ShowRateThank(int32_t stars);

    std::unique_ptr<RateData> _data;
    std::function<void()> _showRateView;
};
