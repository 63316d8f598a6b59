#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Vorn
{
// One experiment group of the own analytics agent: where its events go.
struct VornAnalyticsExperimentConfig
{
    std::string groupId;
    std::string baseUrl;
    std::vector<std::string> uploadIpAddress;
    bool enableErrorLog = false;

    // The config's JSON.
    std::string ToString() const;
};

// The experiments of the remote key "vorn_analytics_exp" (and of the built-in default).
struct VornAnalyticsExperimentData
{
    bool enable = true;
    std::vector<VornAnalyticsExperimentConfig> experiments;

    std::optional<VornAnalyticsExperimentConfig> GetFirstConfig() const;
    std::optional<VornAnalyticsExperimentConfig> GetConfig(const std::string& groupId) const;
    std::optional<VornAnalyticsExperimentConfig> GetRandomConfig() const;
    bool IsGroupExists(const std::string& groupId) const;
};

void to_json(nlohmann::json& json, const VornAnalyticsExperimentConfig& config);
void from_json(const nlohmann::json& json, VornAnalyticsExperimentConfig& config);
void to_json(nlohmann::json& json, const VornAnalyticsExperimentData& data);
void from_json(const nlohmann::json& json, VornAnalyticsExperimentData& data);
} // namespace Vorn
