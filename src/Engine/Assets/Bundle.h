#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine
{
struct BundleEntry
{
    std::string name;
    uint64_t offset = 0;
    uint64_t size = 0;
    // Lower-case hex SHA-256 of the entry's bytes.
    std::string sha256;
};

// A bundle: a data archive of named files (templates, pictures, configs) with a manifest of
// sizes and SHA-256 digests. Nothing in it is ever executed; it is read as data only.
//
// Layout: the 8 bytes "VORNBNDL", a little-endian uint32 format version (1), a little-endian
// uint32 manifest length, the manifest (JSON: {"entries": [{"name", "offset", "size",
// "sha256"}]}), then the data region; offsets count from the start of the data region.
//
// Open checks everything before it returns a bundle: header, manifest, names, every entry's
// bounds inside the data region and every digest. A bundle that fails any check is rejected as
// a whole with one log line.
class Bundle
{
public:
    static constexpr char kMagic[8] = {'V', 'O', 'R', 'N', 'B', 'N', 'D', 'L'};
    static constexpr uint32_t kVersion = 1;

    static std::optional<Bundle> Open(const std::filesystem::path& file);
    // label names the source in the log line.
    static std::optional<Bundle> FromBytes(std::string bytes, std::string_view label);

    const std::vector<BundleEntry>& Entries() const { return _entries; }
    bool Contains(std::string_view name) const;
    // The entry's bytes (already verified), or nullopt for an unknown name.
    std::optional<std::string_view> Read(std::string_view name) const;

    // Entry names are relative paths with '/' separators: no empty, "." or ".." parts, no
    // backslash, no control characters, at most 512 bytes.
    static bool IsValidEntryName(std::string_view name);
    static std::string Sha256Hex(std::string_view bytes);

private:
    Bundle() = default;

    std::string _bytes;
    uint64_t _dataStart = 0;
    std::vector<BundleEntry> _entries;
    std::unordered_map<std::string, size_t> _index;
};
} // namespace Engine
