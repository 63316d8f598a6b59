#include "Engine/Storage/PersistentData.h"

#include "Engine/Debug.h"
#include "Engine/Version.h"

#include <cstdlib>
#include <fmt/core.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>

namespace Engine
{
namespace
{
constexpr const char* kFolderName = kGameName;

std::mutex gMutex;
std::filesystem::path gOverride;

std::filesystem::path FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // XDG requires absolute paths; a relative one is to be ignored.
    if (value == nullptr || *value == '\0' || value[0] != '/')
        return {};
    return value;
}
} // namespace

std::filesystem::path PersistentData::DefaultPath()
{
    auto base = FromEnvironment("XDG_DATA_HOME");
    if (base.empty())
    {
        auto home = FromEnvironment("HOME");
        if (home.empty())
            return {};
        base = home / ".local" / "share";
    }
    return base / kFolderName;
}

void PersistentData::SetOverride(std::filesystem::path dir)
{
    std::lock_guard lock(gMutex);
    gOverride = std::move(dir);
}

std::filesystem::path PersistentData::Path()
{
    std::filesystem::path dir;
    {
        std::lock_guard lock(gMutex);
        dir = gOverride;
    }
    if (dir.empty())
        dir = DefaultPath();
    if (dir.empty())
    {
        Debug::LogError("[Storage] no data folder: neither XDG_DATA_HOME nor HOME is set");
        return {};
    }
    if (!EnsureDirectory(dir))
        return {};
    return dir;
}

std::filesystem::path PersistentData::Combine(const std::filesystem::path& relative)
{
    auto dir = Path();
    if (dir.empty())
        return {};
    return dir / relative;
}

bool PersistentData::EnsureDirectory(const std::filesystem::path& dir)
{
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec))
        return true;
    if (dir.has_parent_path())
        std::filesystem::create_directories(dir.parent_path(), ec);
    // mkdir with the mode directly: no window in which the folder is readable by others.
    if (::mkdir(dir.c_str(), 0700) != 0 && !std::filesystem::is_directory(dir, ec))
    {
        Debug::LogError(fmt::format("[Storage] cannot create data folder {}", dir.string()));
        return false;
    }
    return true;
}
} // namespace Engine
