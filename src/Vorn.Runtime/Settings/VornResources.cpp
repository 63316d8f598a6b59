/*
 * Finds a packaged text by trying name endings in a fixed order and returns the first file that
 * can be read.
 */
#include "Vorn.Runtime/Settings/VornResources.h"

#include "Engine/Core/Application.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Vorn
{
std::filesystem::path VornResources::Folder()
{
    return std::filesystem::path(Engine::Application::AssetsPath()) / "Vorn";
}

std::optional<std::string> VornResources::LoadText(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    std::filesystem::path folder = Folder();
    // The order decides between namesakes: "build_info.json" wins over "build_info.txt". The empty
    // ending comes last, for names that already carry theirs.
    for (std::string_view ending : {".json", ".txt", ""})
    {
        std::filesystem::path file = folder / (std::string(name) + std::string(ending));
        // Takes the error, so a path that cannot be checked is skipped instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in.bad())
            return text.str();
    }
    return std::nullopt;
}
} // namespace Vorn
