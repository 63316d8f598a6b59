/*
 * Builds the roots the download queue uses and rewrites addresses with them. The packaged settings
 * are kept in a cache shared by all CDNConfig objects until the asset folder or the content host
 * changes. A new object copies its starting values from that cache, with the content host, if one
 * is set, put in front. A fetched value is laid over the current ones in from_json and taken only
 * when its hosts are among the built-in ones. One non-recursive mutex guards the cache and the
 * content host, so code holding it must not construct a CDNConfig.
 */
#include "GameData/Download/CDNConfig.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Engine/Net/UrlRules.h"
#include "GameData/Cloud/FirebaseConst.h"
#include "GameData/Internal/JsonFields.h"
#include "Vorn.Runtime/Utils/CdnUrl.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>

namespace VornFramework
{
namespace
{
// The four values as plain data. The reading code works on this type because constructing a
// CDNConfig would take the mutex and ask for the very values being read.
struct Roots
{
    std::vector<std::string> protectedParamKeys;
    std::string main;
    std::string fallback;
    std::vector<std::string> replace;
};

struct Settings
{
    std::mutex mutex;
    // Empty means that no host was set. Otherwise it must end in "/", because "fallback/" is
    // appended to it directly.
    std::string contentHost;
    // The packaged values and the asset folder they were read from.
    std::string readFrom;
    // Without a value the next InitDefaultValue reads the file, as on first use and after
    // SetContentHost.
    std::optional<Roots> packaged;
};

Settings& Shared()
{
    static Settings settings;
    return settings;
}

void ReadTextList(const nlohmann::ordered_json& object, const char* key, std::vector<std::string>& out)
{
    const auto* value = Internal::FindField(object, key);
    if (!value)
        return;
    if (!value->is_array())
        Internal::WrongField(key, "a list");
    // Collected apart and moved over at the end, so a list with a bad element does not leave out
    // half filled.
    std::vector<std::string> items;
    for (const auto& element : *value)
    {
        if (!element.is_string())
            Internal::WrongField(key, "a list of texts");
        items.push_back(element.get<std::string>());
    }
    out = std::move(items);
}

void AddUnique(std::vector<std::string>& list, const std::string& root)
{
    if (!root.empty() && std::find(list.begin(), list.end(), root) == list.end())
        list.push_back(root);
}

// Overlays the json on what roots already holds: a key that is not there keeps the earlier value,
// while a list that is there replaces the earlier one whole, even when it is empty.
void ReadRoots(const nlohmann::ordered_json& json, Roots& roots)
{
    const auto& object = Internal::RequireObject(json);
    ReadTextList(object, "protectedParamKeys", roots.protectedParamKeys);
    Internal::ReadField(object, "main", roots.main);
    Internal::ReadField(object, "fallback", roots.fallback);
    ReadTextList(object, "replace", roots.replace);
}

// The packaged settings (logged once per read when unreadable). Whatever they lack, the content
// server's root fills, and the content and storage roots are always cut from addresses.
Roots ReadPackaged(const std::string& assets)
{
    Roots roots;
    // Stands unless the file brings its own list.
    roots.protectedParamKeys = {"generation"};
    auto file = std::filesystem::path(assets) / "config" / "cdn_config.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // A file that cannot be opened becomes a null value and so takes the same path as content that
    // is no object.
    auto json = in ? Engine::ParseOrderedJsonInput(text.str(), file.string()) : nlohmann::ordered_json();
    try
    {
        ReadRoots(json, roots);
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogError("[Game] --- CDNConfig: no readable settings at " + file.string() + ": " +
                                e.what());
    }
    // These steps run after a failed read too. Main has to be settled first, since a missing
    // fallback copies it.
    if (roots.main.empty())
        roots.main = FirebaseConst::CDNRoot();
    if (roots.fallback.empty())
        roots.fallback = roots.main;
    AddUnique(roots.replace, FirebaseConst::CDNRoot());
    AddUnique(roots.replace, FirebaseConst::Root());
    return roots;
}
} // namespace

void CDNConfig::InitDefaultValue()
{
    Settings& settings = Shared();
    std::lock_guard lock(settings.mutex);
    const std::string& assets = Engine::Application::AssetsPath();
    // A changed asset folder makes the cached values stale, so both the value and the folder are
    // checked.
    if (!settings.packaged || settings.readFrom != assets)
    {
        // Built from an empty object so that reading does not come back here.
        settings.packaged.emplace(ReadPackaged(assets));
        settings.readFrom = assets;
    }
    const Roots& packaged = *settings.packaged;
    protectedParamKeys = packaged.protectedParamKeys;
    main = packaged.main;
    fallback = packaged.fallback;
    replace = packaged.replace;
    if (settings.contentHost.empty())
        return;
    main = settings.contentHost;
    fallback = settings.contentHost + "fallback/";
    // The longer root first: the content host's root is a prefix of its fallback folder.
    replace.clear();
    // In the reverse order a content host H would turn H + "fallback/a.bin" into "fallback/a.bin",
    // and the last try would then ask for "fallback/fallback/a.bin" under H.
    AddUnique(replace, fallback);
    AddUnique(replace, main);
    for (const auto& root : packaged.replace)
        AddUnique(replace, root);
}

// A plain path such as "a/b.bin" contains no known root and is simply put behind the chosen one.
std::string CDNConfig::GetUrl(const std::string& url, bool useFallback) const
{
    const std::string& root = useFallback ? fallback : main;
    std::string rest = url;
    for (const auto& entry : replace)
    {
        if (entry.empty() || rest.find(entry) == std::string::npos)
            continue;
        // Each copy of the matching root is cut, not just a leading one. The search resumes at the
        // cut because the text behind it has moved up to that position.
        for (size_t at = rest.find(entry); at != std::string::npos; at = rest.find(entry, at))
            rest.erase(at, entry.size());
        // Later entries are not tried, which makes the order of replace part of the result.
        break;
    }
    return root + FixUrlParameter(rest);
}

std::string CDNConfig::FixUrlParameter(const std::string& url) const
{
    return Vorn::FixCdnUrlParameter(url, protectedParamKeys);
}

void CDNConfig::SetContentHost(std::string root)
{
    Settings& settings = Shared();
    std::lock_guard lock(settings.mutex);
    settings.contentHost = std::move(root);
    // Read again: the packaged roots take the content server's root in too.
    settings.packaged.reset();
}

bool CDNConfig::IsKnownContentHost(const std::string& root)
{
    const std::string host = Engine::UrlRules::Host(root);
    if (host.empty())
        return false;
    // A fresh object holds the built-in values, so a fetched value accepted earlier cannot widen
    // the set. Its constructor takes the mutex, so the caller must not hold it.
    CDNConfig packaged;
    std::vector<std::string> known = packaged.replace;
    known.push_back(packaged.main);
    known.push_back(packaged.fallback);
    return std::any_of(known.begin(), known.end(),
                       [&](const std::string& entry) { return Engine::UrlRules::Host(entry) == host; });
}

std::string CDNConfig::ContentHost()
{
    Settings& settings = Shared();
    std::lock_guard lock(settings.mutex);
    return settings.contentHost;
}

void to_json(nlohmann::ordered_json& json, const CDNConfig& config)
{
    json = nlohmann::ordered_json{{"protectedParamKeys", config.protectedParamKeys},
                                  {"main", config.main},
                                  {"fallback", config.fallback},
                                  {"replace", config.replace}};
}

void from_json(const nlohmann::ordered_json& json, CDNConfig& config)
{
    // Starts from the current values: a json with only "main" keeps the other three, and the kept
    // fallback is checked again below.
    Roots roots{config.protectedParamKeys, config.main, config.fallback, config.replace};
    ReadRoots(json, roots);
    // Every download goes to these roots: a fetched value may pick among the content hosts the
    // game ships with (or was pointed at), never send the game elsewhere.
    for (const std::string* root : {&roots.main, &roots.fallback})
    {
        std::string reason;
        if (!Engine::UrlRules::CheckServerUrl(*root, reason))
            throw Internal::JsonFieldError("cdn_config root " + Engine::UrlRules::ForLog(*root) + ": " +
                                           reason);
        if (!CDNConfig::IsKnownContentHost(*root))
            throw Internal::JsonFieldError("cdn_config root " + Engine::UrlRules::ForLog(*root) +
                                           " is not one of the game's content hosts");
    }
    // Reached only when both roots have passed; a throw above leaves config as it was.
    config.protectedParamKeys = std::move(roots.protectedParamKeys);
    config.main = std::move(roots.main);
    config.fallback = std::move(roots.fallback);
    config.replace = std::move(roots.replace);
}
} // namespace VornFramework
