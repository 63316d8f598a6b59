#pragma once

#include "Vorn.Runtime/Analytics/VornAnalyticsExperimentData.h"

#include <optional>
#include <string>

namespace Vorn
{
// Chooses the own analytics agent's experiment group at start: the remote experiments of
// "vorn_analytics_exp" when the cloud platform is up and the key has a value, else the built-in
// default (the packaged "Vorn/vorn_analytics_exp.json", whose collector addresses are deployment
// settings), remembering the chosen group in the preference "LocalExperimentGroupId".
class VornAnalyticsConfigManager
{
public:
    static constexpr const char* Tag = "[SDK][YOT][EXP]";
    static constexpr const char* KEY_VORN_ANALYTICS_EXP = "vorn_analytics_exp";
    static constexpr const char* LocalExperimentGroupIdKey = "LocalExperimentGroupId";

    static VornAnalyticsExperimentConfig GetInitParams();

    // None for empty or unparsable text.
    static std::optional<VornAnalyticsExperimentData> Parse(const std::string& json);
    static const VornAnalyticsExperimentData& DefaultData();
    static std::optional<VornAnalyticsExperimentConfig> GetDefaultVornAnalyticsExpConfig();

    static std::string GetLocalExperimentGroupId();
    // Caches, stores and saves the preference at once.
    static void SetLocalExperimentGroupId(const std::string& groupId);

    // Forgets the cached group and the loaded default (tests).
    static void ResetCache();
};
} // namespace Vorn
