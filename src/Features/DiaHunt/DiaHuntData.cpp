/*
 * Keeps one event period, its end stamp and the collected amounts, as a small JSON file. Loading
 * passes the bytes through a size limit into FromJson, which throws on malformed content;
 * LoadLocalData turns such failures into a fresh default period, so its callers see no parse
 * error. Saving writes the text from ToJson, whose keys and integer types FromJson expects.
 */
#include "Features/DiaHunt/DiaHuntData.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Storage/PersistentData.h"
#include "Features/DiaHunt/DiaHuntUtil.h"
#include "GameData/Internal/JsonFields.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Utils/FileUtil.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace
{
constexpr const char* TAG = "DiaHuntData";
// A period file holds a stamp and at most a handful of entries.
constexpr size_t MaxFileBytes = 64 * 1024;
constexpr size_t MaxEntries = 64;
} // namespace

// Returns the first entry of the type, or null when there is none. The pointer leads into
// CollectDatas, so adding or removing entries may invalidate it.
DiaHuntItemData* DiaHuntData::Find(DiaHuntItemType type)
{
    for (DiaHuntItemData& entry : CollectDatas)
        if (entry.Type == type)
            return &entry;
    return nullptr;
}

const DiaHuntItemData* DiaHuntData::Find(DiaHuntItemType type) const
{
    // The cast lets both overloads share one loop, so the other Find must never modify the object.
    return const_cast<DiaHuntData*>(this)->Find(type);
}

std::filesystem::path DiaHuntData::FilePath()
{
    return Engine::PersistentData::Combine(FileName);
}

std::string DiaHuntData::ToJson() const
{
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    // The type is stored as its number, so renumbering DiaHuntItemType would change the meaning of
    // files already saved.
    for (const DiaHuntItemData& entry : CollectDatas)
        entries.push_back({{"CollectNum", entry.CollectNum}, {"Type", static_cast<int32_t>(entry.Type)}});
    nlohmann::ordered_json json{{"DiaHuntEndTimeStamp", DiaHuntEndTimeStamp}, {"CollectDatas", entries}};
    return json.dump();
}

DiaHuntData DiaHuntData::FromJson(std::string_view text)
{
    std::string error;
    const auto json = Engine::ParseOrderedJsonInput(text, FileName, &error);
    // The parser reports bad text through a discarded value and error; throwing here puts it on
    // the same path as the other failures.
    if (json.is_discarded())
        throw std::runtime_error(error);
    const auto& object = VornFramework::Internal::RequireObject(json);
    DiaHuntData data;
    if (const auto* stamp = VornFramework::Internal::FindField(object, "DiaHuntEndTimeStamp"))
    {
        // A fraction such as 1.5 or a quoted number fails the whole read, while an absent stamp
        // keeps the default of a new DiaHuntData.
        if (!stamp->is_number_integer())
            throw std::runtime_error("\"DiaHuntEndTimeStamp\" is not an integer");
        data.DiaHuntEndTimeStamp = stamp->get<int64_t>();
    }
    if (const auto* entries = VornFramework::Internal::FindField(object, "CollectDatas"))
    {
        // The limit counts the raw elements, including those dropped below: 64 pass, 65 reject the
        // file.
        if (!entries->is_array() || entries->size() > MaxEntries)
            throw std::runtime_error("\"CollectDatas\" is not a short list");
        for (const auto& element : *entries)
        {
            const auto& entryObject = VornFramework::Internal::RequireObject(element);
            DiaHuntItemData entry;
            // Read as a plain integer and compared before the cast, so no unknown value ever
            // becomes a DiaHuntItemType in the list.
            int32_t type = 0;
            VornFramework::Internal::ReadField(entryObject, "CollectNum", entry.CollectNum);
            VornFramework::Internal::ReadField(entryObject, "Type", type);
            // Only the hunt types are periods' entries; anything else is dropped.
            if (type != static_cast<int32_t>(DiaHuntItemType::clover) &&
                type != static_cast<int32_t>(DiaHuntItemType::feather))
            {
                Vorn::Log::W(TAG, "an entry of unknown type {0} is dropped", type);
                continue;
            }
            entry.Type = static_cast<DiaHuntItemType>(type);
            data.CollectDatas.push_back(entry);
        }
    }
    return data;
}

DiaHuntData DiaHuntData::LoadLocalData(const std::filesystem::path& file)
{
    if (!VornFramework::FileUtil::Exists(file))
        return {};
    // A file that is missing or cannot be read yields a default period without a log line; the
    // failures further down are logged.
    auto bytes = VornFramework::FileUtil::ReadFile(file);
    if (!bytes)
        return {};
    // Checked before parsing, so an oversized file never reaches the parser; exactly 65536 bytes
    // still pass.
    if (bytes->size() > MaxFileBytes)
    {
        Vorn::Log::E(TAG, "{0} is {1} bytes, more than a period can hold: a new period starts", FileName,
                     bytes->size());
        return {};
    }
    try
    {
        // The view borrows the buffer without copying, and bytes outlives the call.
        return FromJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    }
    catch (const std::exception& e)
    {
        Vorn::Log::E(TAG, "{0} is unreadable ({1}): a new period starts", FileName, e.what());
        return {};
    }
}

bool DiaHuntData::SaveLocalData(const std::filesystem::path& file) const
{
    // A failed write leaves this object unchanged, so the caller can try again later.
    if (VornFramework::FileUtil::WriteFile(file, ToJson()))
        return true;
    Vorn::Log::E(TAG, "{0} was not written; the period lives on in memory", FileName);
    return false;
}

std::string DiaHuntData::ToString() const
{
    std::string entries;
    for (const DiaHuntItemData& entry : CollectDatas)
    {
        // The comma goes in only once there is text, so the list has no leading separator.
        if (!entries.empty())
            entries += ",";
        entries += Vorn::SafeFormat("{0}: {1}, {2}: {3}", "CollectNum", entry.CollectNum, "Type",
                                    DiaHuntUtil::GetCurrencyName(entry.Type));
    }
    // The end stamp is printed twice, raw and as a date. The result is meant for reading and is
    // not JSON, so FromJson cannot take it back.
    const std::string local = VornFramework::TimeUtil::GetDateTime(DiaHuntEndTimeStamp).ToStampText();
    return Vorn::SafeFormat("{0}: {1},{2}, {3}: {4}", "DiaHuntEndTimeStamp", DiaHuntEndTimeStamp, local,
                            "CollectDatas", entries);
}
