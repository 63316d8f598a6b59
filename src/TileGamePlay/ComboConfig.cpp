/*
 * Holds the built-in combo steps and converts a config to and from JSON. Reading writes over the
 * config passed in, field by field, and skips values of the wrong type.
 */
#include "TileGamePlay/ComboConfig.h"

#include <nlohmann/json.hpp>

namespace TileGamePlay
{
void ComboConfig::InitDefaultValue()
{
    startDuration = 5;
    datas = {{15, 1},   {13, 2.3}, {11, 3.07}, {9, 3.61}, {7, 4.03}, {6, 4.37},
             {5, 4.66}, {4, 4.91}, {3, 5.14},  {2, 5.33}, {1, 5.52}};
}

// A negative index also fails the range test and gets the last step. With the built-in steps,
// index 0 gives duration 15 and multiplier 1, while 10 and 11 both give 1 and 5.52. The pointer
// leads into datas, so it lasts only until the list changes.
const ComboItem* ComboConfig::GetCombo(int32_t index) const
{
    if (datas.empty())
        return nullptr;
    if (index >= 0 && static_cast<size_t>(index) < datas.size())
        return &datas[static_cast<size_t>(index)];
    return &datas.back();
}

void to_json(nlohmann::json& json, const ComboConfig& config)
{
    nlohmann::json steps = nlohmann::json::array();
    for (const auto& item : config.datas)
        steps.push_back({{"duration", item.duration}, {"mul", item.mul}});
    json = {{"startDuration", config.startDuration}, {"datas", std::move(steps)}};
}

void from_json(const nlohmann::json& json, ComboConfig& config)
{
    if (!json.is_object())
        return;
    // A number written as 5.0 is not an integer to the JSON library and leaves the field as it
    // was.
    if (auto it = json.find("startDuration"); it != json.end() && it->is_number_integer())
        config.startDuration = it->get<int32_t>();
    if (auto it = json.find("datas"); it != json.end() && it->is_array())
    {
        // The array replaces the steps as a whole. An empty one leaves none, which
        // ComboHelper::Init catches.
        config.datas.clear();
        for (const auto& entry : *it)
        {
            ComboItem item;
            if (entry.is_object())
            {
                if (auto d = entry.find("duration"); d != entry.end() && d->is_number())
                    item.duration = d->get<float>();
                if (auto m = entry.find("mul"); m != entry.end() && m->is_number())
                    item.mul = m->get<double>();
            }
            // A malformed entry still takes its place with zeros, so later steps keep their index.
            config.datas.push_back(item);
        }
    }
}
} // namespace TileGamePlay
