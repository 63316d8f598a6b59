#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn
{
// The SDK's packaged resources: files in the "Vorn" folder of the packaged assets, found by name
// with or without their ".json" or ".txt" ending.
class VornResources
{
public:
    static std::filesystem::path Folder();
    // The resource's text; nullopt when there is no such resource or it cannot be read.
    static std::optional<std::string> LoadText(std::string_view name);
};
} // namespace Vorn
