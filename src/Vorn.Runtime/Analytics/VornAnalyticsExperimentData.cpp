/*
 * Converts experiment groups between JSON and structs, and picks a group by position, by id or at
 * random. Reading is lenient: the data object's from_json walks the array and hands its object
 * entries to the config's from_json, which fills the fields through ReadField. The pickers return
 * copies, so a chosen config stays valid after the data object is gone, and an empty list gives an
 * empty optional.
 */
#include "Vorn.Runtime/Analytics/VornAnalyticsExperimentData.h"

#include <nlohmann/json.hpp>
#include <random>

namespace Vorn
{
namespace
{
// Missing or mistyped members keep their defaults: a remote value with one bad field still
// yields the rest.
template <class T> void ReadField(const nlohmann::json& json, const char* key, T& field)
{
    auto found = json.find(key);
    if (found == json.end())
        return;
    try
    {
        // get builds the whole value before the assignment, so a throw leaves the field as it was.
        // One number among the strings of "uploadIpAddress" therefore keeps the entire list at its
        // default, not just that entry.
        field = found->get<T>();
    }
    catch (const nlohmann::json::exception&)
    {
    }
}
} // namespace

std::string VornAnalyticsExperimentConfig::ToString() const
{
    // Field order, as the config is written.
    return nlohmann::ordered_json{{"groupId", groupId},
                                  {"baseUrl", baseUrl},
                                  {"uploadIpAddress", uploadIpAddress},
                                  {"enableErrorLog", enableErrorLog}}
        .dump();
}

std::optional<VornAnalyticsExperimentConfig> VornAnalyticsExperimentData::GetFirstConfig() const
{
    if (experiments.empty())
        return std::nullopt;
    return experiments.front();
}

std::optional<VornAnalyticsExperimentConfig>
VornAnalyticsExperimentData::GetConfig(const std::string& groupId) const
{
    // With duplicate group ids the first in the list wins.
    for (const auto& config : experiments)
        if (config.groupId == groupId)
            return config;
    return std::nullopt;
}

std::optional<VornAnalyticsExperimentConfig> VornAnalyticsExperimentData::GetRandomConfig() const
{
    if (experiments.empty())
        return std::nullopt;
    // Each thread seeds its own generator once, so concurrent draws need no lock. The empty check
    // above also keeps the modulo below from dividing by zero; with 3 groups a draw of 7 picks
    // index 1.
    static thread_local std::mt19937 random{std::random_device{}()};
    // Plain modulo draw: the group split needs no more than rough uniformity.
    return experiments[random() % experiments.size()];
}

bool VornAnalyticsExperimentData::IsGroupExists(const std::string& groupId) const
{
    return GetConfig(groupId).has_value();
}

void to_json(nlohmann::json& json, const VornAnalyticsExperimentConfig& config)
{
    // Plain json sorts its keys, so the text made from this differs in field order from ToString.
    json = nlohmann::json{{"groupId", config.groupId},
                          {"baseUrl", config.baseUrl},
                          {"uploadIpAddress", config.uploadIpAddress},
                          {"enableErrorLog", config.enableErrorLog}};
}

void from_json(const nlohmann::json& json, VornAnalyticsExperimentConfig& config)
{
    if (!json.is_object())
        return;
    ReadField(json, "groupId", config.groupId);
    ReadField(json, "baseUrl", config.baseUrl);
    ReadField(json, "uploadIpAddress", config.uploadIpAddress);
    ReadField(json, "enableErrorLog", config.enableErrorLog);
}

void to_json(nlohmann::json& json, const VornAnalyticsExperimentData& data)
{
    json = nlohmann::json{{"enable", data.enable}, {"experiments", data.experiments}};
}

void from_json(const nlohmann::json& json, VornAnalyticsExperimentData& data)
{
    if (!json.is_object())
        return;
    ReadField(json, "enable", data.enable);
    auto experiments = json.find("experiments");
    if (experiments == json.end() || !experiments->is_array())
        return;
    // Entries that are not objects are skipped, but an object with no known key still adds a
    // config with an empty groupId.
    for (const auto& entry : *experiments)
        if (entry.is_object())
            data.experiments.push_back(entry.get<VornAnalyticsExperimentConfig>());
}
} // namespace Vorn
