#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{
// Builds a bundle (see Bundle.h for the layout) from named files.
class BundleWriter
{
public:
    // False (nothing added) for an invalid or repeated name.
    bool Add(std::string name, std::string bytes);
    size_t Count() const { return _files.size(); }

    std::string Build() const;
    // Written to a temporary file beside the target and renamed into place.
    bool WriteTo(const std::filesystem::path& file) const;

private:
    std::vector<std::pair<std::string, std::string>> _files;
};
} // namespace Engine
