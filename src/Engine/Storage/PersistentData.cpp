#include "Engine/Storage/PersistentData.h"

#include "Engine/Debug.h"
#include "Engine/Version.h"

#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine
{
namespace
{
constexpr const char* kFolderName = kGameName;

std::mutex gMutex;
std::filesystem::path gOverride;

// Takes group and other access away from what this user owns; someone else's is left alone.
bool RestrictToOwner(const std::filesystem::path& path, mode_t ownerBits)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return false;
    if ((info.st_mode & 077) == 0)
        return true;
    if (info.st_uid != ::geteuid() || ::chmod(path.c_str(), (info.st_mode & 0700) | ownerBits) != 0)
        return false;
    Debug::Log(
        fmt::format("[Storage] {} was open to other users; it is now the owner's only", path.string()));
    return true;
}

// The data folder is looked at on every use: its failure is told once.
void WarnNotPrivate(const std::filesystem::path& path)
{
    static std::mutex mutex;
    static std::set<std::filesystem::path> warned;
    {
        std::lock_guard lock(mutex);
        if (!warned.insert(path).second)
            return;
    }
    Debug::LogWarning(fmt::format("[Storage] cannot make {} owner-only", path.string()));
}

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
    {
        if (!RestrictToOwner(dir, 0700))
            WarnNotPrivate(dir);
        return true;
    }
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

bool PersistentData::EnsurePrivateFile(const std::filesystem::path& file)
{
    // Created with the mode directly: no window in which others may open it.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    std::error_code ec;
    // One that cannot be made at all is for its writer to report.
    if (fd < 0 && !std::filesystem::exists(file, ec))
        return false;
    if (RestrictToOwner(file, 0600))
        return true;
    WarnNotPrivate(file);
    return false;
}

bool PersistentData::EnsurePrivateDatabase(const std::filesystem::path& file)
{
    bool ok = EnsurePrivateFile(file);
    for (const char* suffix : {"-wal", "-shm", "-journal"})
    {
        std::filesystem::path sibling = file;
        sibling += suffix;
        std::error_code ec;
        if (std::filesystem::exists(sibling, ec) && !RestrictToOwner(sibling, 0600))
        {
            WarnNotPrivate(sibling);
            ok = false;
        }
    }
    return ok;
}
} // namespace Engine
