/*
 * Turns an archive, from disk or from memory, into a Bundle whose entries are found by name. Open
 * loads the bytes and hands them to FromBytes, which works through header, manifest, entry bounds,
 * overlaps and digests in that order, since each step relies on the ones before. A failed step
 * returns nullopt and drops the partly filled Bundle. Contains and Read then trust the stored
 * offsets and do no bounds tests of their own.
 */
#include "Engine/Assets/Bundle.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <cstring>
#include <fmt/core.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace Engine
{
namespace
{
// Magic in bytes 0 to 7, version at 8, manifest length at 12.
constexpr uint64_t kHeaderSize = 16;
// Limits far above any theme bundle; they keep a hostile file from making us allocate without end.
constexpr uint64_t kMaxBundleBytes = 512ull * 1024 * 1024;
constexpr uint64_t kMaxManifestBytes = 16ull * 1024 * 1024;
constexpr size_t kMaxEntries = 65536;
constexpr size_t kMaxNameBytes = 512;

// Goes from the highest byte down, so the result does not depend on the machine's byte order: 01
// 00 00 00 gives 1. The cast stops bytes from 0x80 up from being sign-extended. The caller makes
// sure that four bytes exist from at onwards.
uint32_t ReadLe32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

bool IsLowerHexDigest(const std::string& text)
{
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Takes an integer of zero or more in either of the JSON library's integer forms; -1, 1.5 and "12"
// return false and leave out unchanged.
bool ReadUnsigned(const nlohmann::json& value, uint64_t& out)
{
    if (value.is_number_unsigned())
        out = value.get<uint64_t>();
    else if (value.is_number_integer() && value.get<int64_t>() >= 0)
        out = static_cast<uint64_t>(value.get<int64_t>());
    else
        return false;
    return true;
}
} // namespace

bool Bundle::IsValidEntryName(std::string_view name)
{
    if (name.empty() || name.size() > kMaxNameBytes || name.front() == '/')
        return false;
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and would
    // count as control characters.
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return c == '\\' || static_cast<unsigned char>(c) < 0x20; }))
        return false;
    size_t start = 0;
    // The test is <= so that the empty part after a trailing slash is seen: for "a/" start becomes
    // 2, the size, and the part there is empty, so the name is refused. For "a" start becomes 2,
    // past the size of 1, and the loop ends.
    while (start <= name.size())
    {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string Bundle::Sha256Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // SHA-256 sets length to 32, which gives the 64 characters that IsLowerHexDigest asks for.
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::optional<Bundle> Bundle::Open(const std::filesystem::path& file)
{
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec)
    {
        Debug::LogError(fmt::format("[Bundle] {} rejected: cannot be read", file.string()));
        return std::nullopt;
    }
    // Tested before the string below is allocated at this size.
    if (size > kMaxBundleBytes)
    {
        Debug::LogError(fmt::format("[Bundle] {} rejected: {} bytes is over the limit", file.string(), size));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(size, '\0');
    // Reading fewer bytes than asked for also fails the stream, so a file that shrank after its
    // size was taken is rejected here.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
    {
        Debug::LogError(fmt::format("[Bundle] {} rejected: cannot be read", file.string()));
        return std::nullopt;
    }
    return FromBytes(std::move(bytes), file.string());
}

std::optional<Bundle> Bundle::FromBytes(std::string bytes, std::string_view label)
{
    auto reject = [&](std::string_view why)
    {
        Debug::LogError(fmt::format("[Bundle] {} rejected: {}", label, why));
        return std::nullopt;
    };
    // The size test comes first: it keeps memcmp and the header reads at 8 and 12 in range, and
    // keeps the subtraction of kHeaderSize below from wrapping.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return reject("not a bundle");
    if (ReadLe32(bytes, 8) != kVersion)
        return reject(fmt::format("format version {} is not supported", ReadLe32(bytes, 8)));
    uint64_t manifestSize = ReadLe32(bytes, 12);
    if (manifestSize > kMaxManifestBytes || manifestSize > bytes.size() - kHeaderSize)
        return reject("manifest runs past the end of the file");

    std::string parseError;
    auto manifest =
        ParseJsonInput(std::string_view(bytes).substr(kHeaderSize, manifestSize), label, &parseError);
    if (manifest.is_discarded())
        return reject("manifest is not valid: " + parseError);
    if (!manifest.is_object() || !manifest.contains("entries") || !manifest["entries"].is_array())
        return reject("manifest is not valid");
    if (manifest["entries"].size() > kMaxEntries)
        return reject("too many entries");

    Bundle bundle;
    bundle._dataStart = kHeaderSize + manifestSize;
    // Cannot wrap, because the manifest was shown to fit behind the header.
    const uint64_t dataSize = bytes.size() - bundle._dataStart;
    for (const auto& item : manifest["entries"])
    {
        BundleEntry entry;
        // Each contains stands before the lookup of the same key, since operator[] on a const JSON
        // object requires the key to exist. The ReadUnsigned calls also fill in the entry's offset
        // and size.
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
            !item.contains("offset") || !item.contains("size") || !item.contains("sha256") ||
            !item["sha256"].is_string() || !ReadUnsigned(item["offset"], entry.offset) ||
            !ReadUnsigned(item["size"], entry.size))
            return reject("manifest entry is malformed");
        entry.name = item["name"].get<std::string>();
        entry.sha256 = item["sha256"].get<std::string>();
        if (!IsValidEntryName(entry.name))
            return reject(fmt::format("entry name \"{}\" is not allowed", entry.name));
        if (!IsLowerHexDigest(entry.sha256))
            return reject(fmt::format("entry \"{}\" has no valid digest", entry.name));
        // Written as two comparisons so that offset + size cannot overflow.
        if (entry.offset > dataSize || entry.size > dataSize - entry.offset)
            return reject(fmt::format("entry \"{}\" lies outside the data", entry.name));
        // Runs before push_back, so the current size is the position this entry is about to take.
        // emplace leaves an existing name alone and reports false, which is how duplicates are
        // found.
        if (!bundle._index.emplace(entry.name, bundle._entries.size()).second)
            return reject(fmt::format("entry \"{}\" appears twice", entry.name));
        bundle._entries.push_back(std::move(entry));
    }
    // Entries share no byte, so checking the digests reads the data once at most: overlapping
    // entries would let a small file cost hashing without end.
    std::vector<const BundleEntry*> byOffset;
    byOffset.reserve(bundle._entries.size());
    // Empty entries are left out, as they hold no bytes and may share an offset with another
    // entry. The pointers stay valid because _entries no longer grows.
    for (const BundleEntry& entry : bundle._entries)
        if (entry.size > 0)
            byOffset.push_back(&entry);
    std::sort(byOffset.begin(), byOffset.end(),
              [](const BundleEntry* a, const BundleEntry* b) { return a->offset < b->offset; });
    // Once sorted, comparing neighbours is enough. With 10 bytes at offset 0, a next entry at 8 is
    // refused and one at 10 is accepted. The sum cannot overflow, as the bounds check kept it
    // within dataSize.
    for (size_t i = 1; i < byOffset.size(); ++i)
        if (byOffset[i]->offset < byOffset[i - 1]->offset + byOffset[i - 1]->size)
            return reject(
                fmt::format("entries \"{}\" and \"{}\" overlap", byOffset[i - 1]->name, byOffset[i]->name));
    for (const BundleEntry& entry : bundle._entries)
    {
        std::string_view content(bytes.data() + bundle._dataStart + entry.offset, entry.size);
        if (Sha256Hex(content) != entry.sha256)
            return reject(fmt::format("entry \"{}\" does not match its digest", entry.name));
    }
    // Moved only now, because the digest loop still reads through bytes.
    bundle._bytes = std::move(bytes);
    return bundle;
}

bool Bundle::Contains(std::string_view name) const
{
    return _index.contains(std::string(name));
}

// The view points into _bytes, so it must not outlive this Bundle. An entry of size 0 gives an
// empty view, not nullopt.
std::optional<std::string_view> Bundle::Read(std::string_view name) const
{
    auto it = _index.find(std::string(name));
    if (it == _index.end())
        return std::nullopt;
    const BundleEntry& entry = _entries[it->second];
    return std::string_view(_bytes.data() + _dataStart + entry.offset, entry.size);
}
} // namespace Engine
