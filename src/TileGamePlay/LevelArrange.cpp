/*
 * Turns the text of a level arrangement into LevelData records and back, and finds a record by its
 * level number. FromJsonText checks the shape of the text before it uses ReadArrange; the
 * from_json overloads go straight to ReadArrange and give an empty arrangement when there is no
 * list. Reading sets authored fields only, so FillData must run on a record before its grid is
 * used.
 */
#include "TileGamePlay/LevelArrange.h"

#include "Engine/Core/JsonInput.h"
#include "Vorn.Runtime/Log/Log.h"

#include <nlohmann/json.hpp>

namespace TileGamePlay
{
namespace
{
template <class Json> void ReadArrange(const Json& json, LevelArrange& arrange)
{
    arrange.Datas.clear();
    auto it = json.find("Datas");
    if (it == json.end() || !it->is_array())
        return;
    arrange.Datas.reserve(it->size());
    for (const auto& entry : *it)
    {
        LevelData data;
        from_json(entry, data);
        // An entry that is not an object still adds a default record, so the entries after it keep
        // their level numbers.
        arrange.Datas.push_back(std::move(data));
    }
}
} // namespace

const LevelData* LevelArrange::GetLevel(int32_t level) const
{
    if (level < 1 || static_cast<size_t>(level) > Datas.size())
        return nullptr;
    // The pointer aims into Datas and dangles once the vector reallocates or is cleared.
    return &Datas[static_cast<size_t>(level) - 1];
}

std::optional<LevelArrange> LevelArrange::FromJsonText(std::string_view text)
{
    auto json = Engine::ParseOrderedJsonInput(text, "the level arrangement");
    if (json.is_discarded() || !json.is_object())
    {
        Vorn::Log::E("LevelArrange", "level arrangement text is not a JSON object");
        return std::nullopt;
    }
    auto it = json.find("Datas");
    // ReadArrange would turn a missing list into an empty arrangement without a word, so it is
    // caught here.
    if (it == json.end() || !it->is_array())
    {
        Vorn::Log::E("LevelArrange", "level arrangement has no Datas list");
        return std::nullopt;
    }
    LevelArrange arrange;
    ReadArrange(json, arrange);
    return arrange;
}

std::string LevelArrange::ToJsonText(int indent) const
{
    nlohmann::ordered_json json = *this;
    return json.dump(indent);
}

void to_json(nlohmann::ordered_json& json, const LevelArrange& arrange)
{
    // Starting from an array writes an empty arrangement as [] and not as null, which FromJsonText
    // would refuse.
    nlohmann::ordered_json datas = nlohmann::ordered_json::array();
    for (const auto& data : arrange.Datas)
        datas.push_back(data);
    json = nlohmann::ordered_json{{"Datas", std::move(datas)}};
}

void from_json(const nlohmann::ordered_json& json, LevelArrange& arrange)
{
    ReadArrange(json, arrange);
}

void from_json(const nlohmann::json& json, LevelArrange& arrange)
{
    ReadArrange(json, arrange);
}
} // namespace TileGamePlay
