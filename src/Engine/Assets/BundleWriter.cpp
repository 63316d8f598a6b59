/*
 * Collects named contents in memory and lays them out as one archive. Add keeps the names valid
 * and unique, Build walks the files twice, first for the manifest and then for the data, and
 * WriteTo puts the result on disk.
 */
#include "Engine/Assets/BundleWriter.h"

#include "Engine/Assets/Bundle.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
// Lowest byte first, whatever the machine's order: 1 becomes 01 00 00 00.
void AppendLe32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}
} // namespace

bool BundleWriter::Add(std::string name, std::string bytes)
{
    if (!Bundle::IsValidEntryName(name))
        return false;
    if (std::any_of(_files.begin(), _files.end(), [&](const auto& file) { return file.first == name; }))
        return false;
    _files.emplace_back(std::move(name), std::move(bytes));
    return true;
}

std::string BundleWriter::Build() const
{
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    uint64_t offset = 0;
    for (const auto& [name, bytes] : _files)
    {
        entries.push_back({{"name", name},
                           {"offset", offset},
                           {"size", bytes.size()},
                           {"sha256", Bundle::Sha256Hex(bytes)}});
        // Entries follow each other without gaps: files of 10 and 5 bytes get offsets 0 and 10.
        // The loop that appends the contents must therefore keep this order.
        offset += bytes.size();
    }
    std::string manifest = nlohmann::ordered_json{{"entries", entries}}.dump();

    std::string out(Bundle::kMagic, sizeof Bundle::kMagic);
    AppendLe32(out, Bundle::kVersion);
    AppendLe32(out, static_cast<uint32_t>(manifest.size()));
    out += manifest;
    for (const auto& file : _files)
        out += file.second;
    return out;
}

bool BundleWriter::WriteTo(const std::filesystem::path& file) const
{
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    auto temp = file;
    temp += ".part";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        std::string bytes = Build();
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The stream keeps its error state, so this one test also catches a failed open or write.
        if (!out.flush())
        {
            std::filesystem::remove(temp, ec);
            Debug::LogError(fmt::format("[Bundle] cannot write {}", file.string()));
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec)
    {
        std::filesystem::remove(temp, ec);
        Debug::LogError(fmt::format("[Bundle] cannot write {}", file.string()));
        return false;
    }
    return true;
}
} // namespace Engine
