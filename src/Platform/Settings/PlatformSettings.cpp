/*
 * Answers typed lookups from one process-wide JSON object, filled from the settings file at the
 * first lookup. The getters go through Find, which loads under the mutex and returns a copy, so
 * type checks run unlocked. A missing or mistyped value gives the caller's fallback.
 */
#include "Platform/Settings/PlatformSettings.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PersistentData.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Platform
{
namespace
{
// A settings file is a handful of keys; anything larger is not one.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

std::mutex gMutex;
bool gLoaded = false;
nlohmann::json gValues = nlohmann::json::object();

// The caller must hold gMutex.
void LoadLocked()
{
    if (gLoaded)
        return;
    // Set before reading, so a missing or rejected file is not tried and logged again at each
    // lookup; only Reset allows another read.
    gLoaded = true;
    std::filesystem::path file = Engine::PersistentData::Combine(PlatformSettings::FileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return;
    // On failure file_size returns the largest uintmax_t, so a file whose size can't be read is
    // refused here too.
    if (std::filesystem::file_size(file, ec) > kMaxFileBytes)
    {
        Engine::Debug::LogError(std::string("[Platform] ") + PlatformSettings::FileName +
                                " is too large; not read");
        return;
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json = Engine::ParseJsonInput(text.str(), PlatformSettings::FileName);
    if (!json.is_object())
    {
        Engine::Debug::LogError(std::string("[Platform] ") + PlatformSettings::FileName +
                                " is not a JSON object; the defaults hold");
        return;
    }
    // Values put in by Set before the first lookup win: with "offline" set to true, a false in the
    // file is ignored.
    for (auto& [key, value] : json.items())
        if (!gValues.contains(key))
            gValues[key] = value;
}

nlohmann::json Find(const std::string& key)
{
    std::lock_guard lock(gMutex);
    LoadLocked();
    auto it = gValues.find(key);
    // An absent key becomes JSON null, which fails the getters' type checks.
    return it == gValues.end() ? nlohmann::json() : *it;
}
} // namespace

bool PlatformSettings::Bool(const std::string& key, bool fallback)
{
    nlohmann::json value = Find(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

int PlatformSettings::Int(const std::string& key, int fallback)
{
    nlohmann::json value = Find(key);
    // A fraction such as 33.0 is not an integer in JSON terms and gives the fallback, as does
    // 3000000000, which exceeds INT32_MAX.
    if (!value.is_number_integer())
        return fallback;
    auto number = value.get<int64_t>();
    return number < INT32_MIN || number > INT32_MAX ? fallback : static_cast<int>(number);
}

std::string PlatformSettings::Text(const std::string& key, const std::string& fallback)
{
    nlohmann::json value = Find(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

std::vector<std::string> PlatformSettings::Texts(const std::string& key)
{
    nlohmann::json value = Find(key);
    std::vector<std::string> texts;
    if (!value.is_array())
        return texts;
    // Items of other types are skipped: ["a", 5, "b"] gives a and b.
    for (const auto& item : value)
        if (item.is_string())
            texts.push_back(item.get<std::string>());
    return texts;
}

void PlatformSettings::Set(const std::string& key, const nlohmann::json& value)
{
    std::lock_guard lock(gMutex);
    gValues[key] = value;
}

void PlatformSettings::Reset()
{
    std::lock_guard lock(gMutex);
    gLoaded = false;
    gValues = nlohmann::json::object();
}
} // namespace Platform
