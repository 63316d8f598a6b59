/*
 * Maps asset keys to packaged files and hands out their bytes as shared, reference-counted Assets.
 * The constructor reads the main catalogue and then its fragments into _entries, while _index
 * gives the position of a key. Load finds the entry, reads the file and caches the result; later
 * loads of that key only raise the count, and a matching number of Release calls drops it from the
 * cache. The async variants run the same loads in a later frame through the main thread queue.
 */
#include "Engine/Assets/AssetCatalogue.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/JsonInput.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
constexpr const char* kCatalogueFile = "catalogue.json";
constexpr const char* kFragmentDir = "catalogue.d";

std::unique_ptr<AssetCatalogue> gDefault;

bool ReadFile(const std::filesystem::path& file, std::string& out)
{
    // Binary mode keeps the bytes as they are on disk, without newline translation on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// Packaged paths stay inside the asset root: relative, no "..".
bool IsSafeRelativePath(const std::filesystem::path& path)
{
    if (path.empty() || path.is_absolute())
        return false;
    // Whole path parts are compared, so "a/../b" is refused while "a..b/c" passes.
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}
} // namespace

AssetCatalogue::AssetCatalogue(std::filesystem::path root) : _root(std::move(root))
{
    // Read first, because a repeated key keeps its first entry: a fragment can add keys but not
    // override these.
    ReadCatalogueFile(_root / kCatalogueFile, true);
    std::error_code ec;
    std::vector<std::filesystem::path> fragments;
    // The error code overload makes a missing fragment folder end the loop at once instead of
    // throwing, so fragments are optional.
    for (auto it = std::filesystem::directory_iterator(_root / kFragmentDir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    {
        if (it->path().extension() == ".json")
            fragments.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes the same fragment win a repeated key on every
    // run.
    std::sort(fragments.begin(), fragments.end());
    for (auto& fragment : fragments)
        ReadCatalogueFile(fragment, false);
}

AssetCatalogue::~AssetCatalogue() = default;

AssetCatalogue& AssetCatalogue::Default()
{
    // Read again when the asset root moved (start-up options, tests), so it never serves a stale root.
    std::filesystem::path root = Application::AssetsPath();
    // Replacing the catalogue destroys the old one together with its cache and counts, so call
    // Default again instead of keeping the reference.
    if (!gDefault || gDefault->Root() != root)
        gDefault = std::make_unique<AssetCatalogue>(root);
    return *gDefault;
}

void AssetCatalogue::ResetDefault()
{
    gDefault.reset();
}

void AssetCatalogue::ReadCatalogueFile(const std::filesystem::path& file, bool required)
{
    std::string text;
    if (!ReadFile(file, text))
    {
        if (required)
            Debug::LogError(
                fmt::format("[Assets] catalogue {} is missing: no packaged assets", file.string()));
        return;
    }
    // The ordered JSON type keeps its keys in insertion order, and KeysWithLabel returns them in
    // the order they were added to _entries.
    nlohmann::ordered_json json = ParseOrderedJsonInput(text, fmt::format("catalogue {}", file.string()));
    if (json.is_discarded() || !json.is_object() || !json.contains("assets") || !json["assets"].is_object())
    {
        Debug::LogError(fmt::format("[Assets] catalogue {} is not a valid catalogue; its assets are skipped",
                                    file.string()));
        return;
    }
    for (auto& [key, value] : json["assets"].items())
    {
        // Stays empty when the entry has no string path, and the check below then refuses it.
        std::filesystem::path path;
        if (value.is_object() && value.contains("path") && value["path"].is_string())
            path = value["path"].get<std::string>();
        if (!IsSafeRelativePath(path))
        {
            Debug::LogError(fmt::format("[Assets] catalogue entry '{}' in {} has no valid path; skipped", key,
                                        file.string()));
            continue;
        }
        if (_index.contains(key))
        {
            Debug::LogWarning(fmt::format("[Assets] catalogue key '{}' repeated in {}; the first entry stays",
                                          key, file.string()));
            continue;
        }
        AssetEntry entry{key, path, {}};
        if (value.contains("labels") && value["labels"].is_array())
            for (auto& label : value["labels"])
                if (label.is_string())
                    entry.labels.push_back(label.get<std::string>());
        // The position is taken before the push: with 5 entries stored, the new one gets index 5,
        // which is where it lands.
        _index.emplace(key, _entries.size());
        _entries.push_back(std::move(entry));
    }
}

bool AssetCatalogue::Contains(std::string_view key) const
{
    return Find(key) != nullptr;
}

const AssetEntry* AssetCatalogue::Find(std::string_view key) const
{
    auto it = _index.find(std::string(key));
    // Points into _entries, so it is valid only until another entry is added.
    return it == _index.end() ? nullptr : &_entries[it->second];
}

std::filesystem::path AssetCatalogue::PathOf(std::string_view key) const
{
    const AssetEntry* entry = Find(key);
    return entry ? _root / entry->path : std::filesystem::path{};
}

std::vector<std::string> AssetCatalogue::KeysWithLabel(std::string_view label) const
{
    std::vector<std::string> keys;
    for (const auto& entry : _entries)
        if (std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end())
            keys.push_back(entry.key);
    return keys;
}

AssetPtr AssetCatalogue::Load(std::string_view key)
{
    std::string keyText(key);
    if (auto it = _cache.find(keyText); it != _cache.end())
    {
        // Each successful Load, cached or not, counts as one reference and needs its own Release.
        ++it->second.refs;
        return it->second.asset;
    }
    const AssetEntry* entry = Find(key);
    if (entry == nullptr)
    {
        Debug::LogError(fmt::format("[Assets] no asset with key '{}'", key));
        // Failed loads are not cached, so a later Load of the key tries again.
        return std::make_shared<Asset>(keyText, std::filesystem::path{}, std::vector<std::string>{},
                                       std::string{}, false);
    }
    auto path = _root / entry->path;
    std::string bytes;
    if (!ReadFile(path, bytes))
    {
        Debug::LogError(fmt::format("[Assets] asset '{}' cannot be read from {}", key, path.string()));
        return std::make_shared<Asset>(keyText, path, entry->labels, std::string{}, false);
    }
    auto asset = std::make_shared<Asset>(keyText, path, entry->labels, std::move(bytes), true);
    // The count starts at 1 for this caller. After two loads, one Release leaves 1 and the second
    // erases the cache entry; holders of the pointer still keep the bytes alive.
    _cache.emplace(std::move(keyText), Cached{asset, 1});
    return asset;
}

std::vector<AssetPtr> AssetCatalogue::LoadByLabel(std::string_view label)
{
    auto keys = KeysWithLabel(label);
    if (keys.empty())
        Debug::LogError(fmt::format("[Assets] no asset carries the label '{}'", label));
    std::vector<AssetPtr> assets;
    assets.reserve(keys.size());
    // Failed assets stay in the list as invalid ones, so it matches the keys one to one. The
    // vector can go to Release whole, which skips them.
    for (const auto& key : keys)
        assets.push_back(Load(key));
    return assets;
}

// Runs work on the main thread in a frame after the current one.
template <typename F> void AssetCatalogue::Defer(F&& work)
{
    struct Step
    {
        static void Post(int64_t askedInFrame, std::function<void()> run)
        {
            MainThreadQueue::Post(
                [askedInFrame, run = std::move(run)]() mutable
                {
                    // Work asked for in frame 10 is queued again whenever it comes up in frame 10,
                    // and runs once the count has moved on. A caller can therefore attach its
                    // handlers before the promise settles.
                    if (Time::FrameCount() == askedInFrame)
                        Post(askedInFrame, std::move(run));
                    else
                        run();
                });
        }
    };
    Step::Post(Time::FrameCount(), std::forward<F>(work));
}

// Resolves the promise with load() on a later frame, or rejects it when the catalogue is gone.
template <typename T, typename F> Promise<T> AssetCatalogue::LoadLater(F load)
{
    Promise<T> promise;
    Defer(
        [alive = std::weak_ptr<bool>(_alive), promise, load = std::move(load)]() mutable
        {
            // The load function holds a plain this, so the token must be tested before calling it.
            if (alive.expired())
                promise.Reject("asset catalogue closed");
            else
                promise.Resolve(load());
        });
    return promise;
}

Promise<AssetPtr> AssetCatalogue::LoadAsync(std::string key)
{
    // The key is captured as an owned string because the load runs after this call has returned.
    return LoadLater<AssetPtr>([this, key = std::move(key)] { return Load(key); });
}

Promise<std::vector<AssetPtr>> AssetCatalogue::LoadByLabelAsync(std::string label)
{
    return LoadLater<std::vector<AssetPtr>>([this, label = std::move(label)] { return LoadByLabel(label); });
}

void AssetCatalogue::Release(std::string_view key)
{
    auto it = _cache.find(std::string(key));
    if (it == _cache.end())
        return;
    if (--it->second.refs <= 0)
        _cache.erase(it);
}

void AssetCatalogue::Release(const AssetPtr& asset)
{
    // An invalid asset never took a reference. Releasing its key anyway could take one from a
    // caller whose later load of the same key succeeded.
    if (asset && asset->IsValid())
        Release(asset->Key());
}

void AssetCatalogue::Release(const std::vector<AssetPtr>& assets)
{
    for (const auto& asset : assets)
        Release(asset);
}

int AssetCatalogue::RefCount(std::string_view key) const
{
    auto it = _cache.find(std::string(key));
    // An unknown key and a known one that is not loaded both give 0.
    return it == _cache.end() ? 0 : it->second.refs;
}
} // namespace Engine
