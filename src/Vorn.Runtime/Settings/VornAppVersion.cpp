/*
 * Reads, parses and writes the "version-code" text of a build. Parse starts from a default record
 * and replaces just the parts it finds, so a missing or damaged text still gives a usable version
 * and code.
 */
#include "Vorn.Runtime/Settings/VornAppVersion.h"

#include "Engine/Debug.h"
#include "Vorn.Runtime/Identity/DevicePlatform.h"
#include "Vorn.Runtime/Settings/VornResources.h"

#include <fstream>
#include <system_error>

namespace Vorn
{
namespace
{
std::string ApplicationVersion()
{
    return DevicePlatform::SystemInfo()->ApplicationVersion();
}
} // namespace

VornAppVersion::VornAppVersion() : version(ApplicationVersion()), code("0") {}

VornAppVersion::VornAppVersion(std::string version, std::string code)
    : version(std::move(version)), code(std::move(code))
{
}

VornAppVersion VornAppVersion::Load()
{
    // A missing resource becomes empty text, which Parse answers with the default record.
    std::string text = VornResources::LoadText("build_info").value_or("");
    // The packaged file usually ends with a line break.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return Parse(text);
}

// "2.3.1-145-beta" gives version "2.3.1" and code "145"; "-145" keeps the app's version; "2.3.1"
// keeps code "0". raw holds the whole text, and stays empty for empty input.
VornAppVersion VornAppVersion::Parse(std::string_view text)
{
    VornAppVersion record;
    if (text.empty())
        return record;
    record.raw = text;
    size_t dash = text.find('-');
    std::string_view version = text.substr(0, dash);
    std::string_view code;
    if (dash != std::string_view::npos)
    {
        code = text.substr(dash + 1);
        code = code.substr(0, code.find('-'));
    }
    if (!version.empty())
        record.version = version;
    if (!code.empty())
        record.code = code;
    return record;
}

bool VornAppVersion::SaveToDisk(std::string version, std::string code, const std::filesystem::path& folder)
{
    if (version.empty())
        version = ApplicationVersion();
    if (version.empty())
    {
        Engine::Debug::LogError(
            "[Vorn] VornAppVersion: set the application version; 1.0.0 is written meanwhile");
        version = "1.0.0";
    }
    // The error is not checked here: without the folder the stream does not open, and the return
    // value tells.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(folder / "build_info.txt", std::ios::trunc);
    // An empty code is written as it is: "2.0.0-", which Parse reads back with code "0".
    out << VornAppVersion(version, code).ToString();
    return static_cast<bool>(out);
}

std::string VornAppVersion::ToString() const
{
    return version + "-" + code;
}
} // namespace Vorn
