#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Vorn
{
// The app version and build code, from the packaged text "build_info" ("2.3.1-145").
class VornAppVersion
{
public:
    std::string raw;
    std::string version;
    std::string code;

    // The app's version with code "0".
    VornAppVersion();
    VornAppVersion(std::string version, std::string code);

    // A new record from the packaged "build_info"; without it the app's version and "0".
    static VornAppVersion Load();
    // Text before the first "-" is the version (the app's when empty), after it the code ("0"
    // when missing or empty).
    static VornAppVersion Parse(std::string_view text);
    // Build-time helper: writes version + "-" + code to "build_info.txt" in folder (created when
    // missing). An empty version becomes the app's, or "1.0.0" with an error when that is empty
    // too. False when the file cannot be written.
    static bool SaveToDisk(std::string version, std::string code, const std::filesystem::path& folder);

    // version + "-" + code.
    std::string ToString() const;
};
} // namespace Vorn
