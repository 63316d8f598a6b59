/*
 * Keeps the player's theme state in memory and mirrors it to one JSON file. LoadData reads into a
 * fresh object and takes it over only when everything parsed, while a file it cannot use is
 * renamed. The changing methods edit the lists and then write the entire state through SaveData,
 * except that UnLockTheme leaves the write to the caller's choice. A failed write does not undo
 * the change in memory.
 */
#include "GameData/Theme/ThemeData.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Storage/PersistentData.h"
#include "GameData/Internal/JsonFields.h"
#include "GameData/Theme/ThemeConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Utils/FileUtil.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

namespace
{
constexpr const char* TAG = "ThemeData";
// A state file is a few hundred bytes; anything far larger is not ours.
constexpr uintmax_t kMaxFileBytes = 1024 * 1024;

bool Contains(const std::vector<int32_t>& list, int32_t id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Theme ids once each, in the file's order; anything else is dropped.
std::vector<int32_t> ReadIds(const nlohmann::ordered_json& object, const char* key)
{
    std::vector<int32_t> read;
    VornFramework::Internal::ReadField(object, key, read);
    std::vector<int32_t> ids;
    for (int32_t id : read)
    {
        // The check against ids, not read, is what keeps the first of two equal entries: 70002, 5,
        // 70001, 70002 becomes 70002, 70001.
        if (ThemeConfig::IsThemeID(id) && !Contains(ids, id))
            ids.push_back(id);
    }
    return ids;
}

// JSON keys are text, so each one is parsed back into an id.
std::map<int32_t, bool> ReadTips(const nlohmann::ordered_json& object)
{
    std::map<int32_t, bool> tips;
    const auto* map = VornFramework::Internal::FindField(object, "new_tip_map");
    if (!map)
        return tips;
    if (!map->is_object())
        VornFramework::Internal::WrongField("new_tip_map", "an object");
    for (const auto& [key, value] : map->items())
    {
        int32_t id = 0;
        auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key has to be a number: "70001" counts, while "70001x" stops early and is
        // skipped. This comes before the value check, so a skipped key may hold a value of any
        // type.
        if (error != std::errc() || end != key.data() + key.size() || !ThemeConfig::IsThemeID(id))
            continue;
        if (!value.is_boolean())
            VornFramework::Internal::WrongField("new_tip_map", "a map of booleans");
        tips[id] = value.get<bool>();
    }
    return tips;
}

// Renames within the same folder and adds the time stamp, so that earlier copies with another
// stamp stay. The error_code overload reports failure without throwing, and LoadData goes on with
// the state it has.
void SetAside(const std::filesystem::path& file)
{
    auto aside = file;
    aside += "_unreadable_" + std::to_string(VornFramework::TimeUtil::GetCurrentTimeStamp());
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
        Vorn::Log::E(TAG, "the unreadable state could not be set aside: {0}", ec.message());
}
} // namespace

std::filesystem::path ThemeData::FilePath()
{
    return Engine::PersistentData::Combine(FileName);
}

void ThemeData::LoadData()
{
    const auto file = FilePath();
    if (!VornFramework::FileUtil::Exists(file))
        return;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // The size is checked first so that an oversized file is never read into memory; a failed size
    // query counts as unreadable too.
    auto bytes = !ec && size <= kMaxFileBytes ? VornFramework::FileUtil::ReadFile(file) : std::nullopt;
    if (!bytes)
    {
        Vorn::Log::E(TAG, "文件读取异常");
        SetAside(file);
        return;
    }
    const std::string text(bytes->begin(), bytes->end());
    const auto json = Engine::ParseOrderedJsonInput(text, FileName);
    try
    {
        if (json.is_discarded() || !json.is_object())
            throw VornFramework::Internal::JsonFieldError("not a JSON object");
        // A throw halfway through the fields leaves the current state untouched, since only this
        // local object was filled.
        ThemeData loaded;
        loaded.items = ReadIds(json, "items");
        loaded.downloads = ReadIds(json, "downloads");
        loaded.new_tip_map = ReadTips(json);
        VornFramework::Internal::ReadField(json, "current_id", loaded.current_id);
        *this = std::move(loaded);
    }
    catch (const std::exception& e)
    {
        Vorn::Log::E(TAG, "文件反序列化ThemeData is null ({0})", e.what());
        SetAside(file);
    }
}

bool ThemeData::SaveData() const
{
    // Made an object explicitly: an empty map must be written as {} and not null, because ReadTips
    // insists on an object. The ids become strings, as nlohmann would write a map with integer
    // keys as an array of pairs.
    nlohmann::ordered_json tips = nlohmann::ordered_json::object();
    for (const auto& [id, shown] : new_tip_map)
        tips[std::to_string(id)] = shown;
    const nlohmann::ordered_json json{
        {"items", items}, {"downloads", downloads}, {"new_tip_map", tips}, {"current_id", current_id}};
    // The view into the temporary dump stays valid until WriteFile has returned, as the temporary
    // lives to the end of the full expression.
    if (VornFramework::FileUtil::WriteFile(FilePath(), std::string_view(json.dump())))
        return true;
    Vorn::Log::E(TAG, "the theme state could not be written");
    return false;
}

bool ThemeData::UnLockTheme(int32_t id, bool is_red_tip, bool save)
{
    if (!Contains(items, id))
        items.push_back(id);
    // An existing entry wins, so unlocking again does not relight a dot that ApplyTheme put out.
    if (!new_tip_map.contains(id))
        new_tip_map[id] = is_red_tip && id != DefaultThemeID;
    // Without save this returns true and the change waits in memory for the next SaveData.
    return !save || SaveData();
}

// The download record and current_id stay as they are. With the dot entry gone, a later unlock can
// create a new one.
bool ThemeData::LockTheme(int32_t id)
{
    std::erase(items, id);
    new_tip_map.erase(id);
    return SaveData();
}

void ThemeData::DownloadedTheme(int32_t id)
{
    if (Contains(downloads, id))
        return;
    // A failed save is logged by SaveData and not reported to the caller; the id stays recorded in
    // memory.
    downloads.push_back(id);
    SaveData();
}

bool ThemeData::ApplyTheme(int32_t themeAssetID)
{
    current_id = themeAssetID;
    // Creates the entry when there is none, so a theme applied before its unlock gets no dot from
    // UnLockTheme later.
    new_tip_map[themeAssetID] = false;
    return SaveData();
}

bool ThemeData::IsUnlocked(int32_t id) const
{
    return Contains(items, id);
}

bool ThemeData::IsDownloaded(int32_t id) const
{
    return Contains(downloads, id);
}

bool ThemeData::IsShowNewTip(int32_t id) const
{
    // Uses find because operator[] would insert an entry, and UnLockTheme treats a present entry
    // as already decided.
    auto found = new_tip_map.find(id);
    return found != new_tip_map.end() && found->second;
}
