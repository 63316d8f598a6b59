#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
// The raw content of one catalogue entry. An asset that could not be found or read is still an
// Asset, with IsValid() false and no bytes, so callers always get something to fall back on.
class Asset
{
public:
    Asset(std::string key, std::filesystem::path path, std::vector<std::string> labels, std::string bytes,
          bool valid)
        : _key(std::move(key)), _path(std::move(path)), _labels(std::move(labels)), _bytes(std::move(bytes)),
          _valid(valid)
    {
    }

    const std::string& Key() const { return _key; }
    // Absolute path of the packaged file (empty for a key the catalogue does not know).
    const std::filesystem::path& Path() const { return _path; }
    // The asset's name: its file name without the extension ("button" for sounds/button.wav).
    std::string Name() const { return _path.empty() ? _key : _path.stem().string(); }
    const std::vector<std::string>& Labels() const { return _labels; }
    const std::string& Bytes() const { return _bytes; }
    std::string_view Text() const { return _bytes; }
    bool IsValid() const { return _valid; }

private:
    std::string _key;
    std::filesystem::path _path;
    std::vector<std::string> _labels;
    std::string _bytes;
    bool _valid;
};

using AssetPtr = std::shared_ptr<const Asset>;
} // namespace Engine
