#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Promise.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine
{
struct AssetEntry
{
    std::string key;
    // Relative to the asset root.
    std::filesystem::path path;
    std::vector<std::string> labels;
};

// The catalogue of packaged assets: "catalogue.json" in the asset root, plus every fragment in
// "catalogue.d/" (written by the build-time generators, read in file-name order), each of the form
//   {"assets": {"Views/MainView": {"path": "views/MainView.json", "labels": ["view"]}, ...}}
// Keys keep the order of the files; a label lists its keys in that order.
//
// Loads are reference counted per key: every Load (and every asset of a LoadByLabel) is matched
// by a Release from whoever took it; the bytes are dropped when the count reaches zero. A key
// that is unknown or whose file cannot be read gives one log line naming the key and an invalid,
// empty Asset (not counted). Main thread only.
class AssetCatalogue
{
public:
    explicit AssetCatalogue(std::filesystem::path root);
    ~AssetCatalogue();
    AssetCatalogue(const AssetCatalogue&) = delete;
    AssetCatalogue& operator=(const AssetCatalogue&) = delete;

    // The game's catalogue over Application::AssetsPath(), read on first use and again whenever
    // that path has changed since.
    static AssetCatalogue& Default();
    // Drops the game's catalogue; the next Default() reads it again (tests, asset root changes).
    static void ResetDefault();

    const std::filesystem::path& Root() const { return _root; }
    bool Contains(std::string_view key) const;
    const AssetEntry* Find(std::string_view key) const;
    // Absolute path of the key's file, or empty for an unknown key. Does not load or count.
    std::filesystem::path PathOf(std::string_view key) const;
    std::vector<std::string> KeysWithLabel(std::string_view label) const;
    const std::vector<AssetEntry>& Entries() const { return _entries; }

    AssetPtr Load(std::string_view key);
    // Every asset carrying the label, in catalogue order; an unknown label logs once and gives none.
    std::vector<AssetPtr> LoadByLabel(std::string_view label);
    // The same, completing on a later frame through the main-thread queue (never inside the call
    // and never within the frame that asked).
    Promise<AssetPtr> LoadAsync(std::string key);
    Promise<std::vector<AssetPtr>> LoadByLabelAsync(std::string label);

    void Release(std::string_view key);
    void Release(const AssetPtr& asset);
    void Release(const std::vector<AssetPtr>& assets);
    // Loads not yet released (0 for keys not loaded).
    int RefCount(std::string_view key) const;

private:
    struct Cached
    {
        AssetPtr asset;
        int refs = 0;
    };

    void ReadCatalogueFile(const std::filesystem::path& file, bool required);
    template <typename F> void Defer(F&& work);
    template <typename T, typename F> Promise<T> LoadLater(F load);

    std::filesystem::path _root;
    std::vector<AssetEntry> _entries;
    std::unordered_map<std::string, size_t> _index;
    std::unordered_map<std::string, Cached> _cache;
    // Deferred loads hold a weak reference, so a catalogue destroyed first is noticed.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
} // namespace Engine
