#include "Vorn.Runtime/Log/Log.h"

#include "Engine/Debug.h"
#include "Engine/EscapeForLog.h"
#include "Engine/Storage/PersistentData.h"
#include "Vorn.Runtime/Utils/DateTime.h"
#include "Vorn.Runtime/Utils/PlatformUtil.h"
#include "Vorn.Runtime/Utils/TypeName.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unistd.h>

namespace Vorn
{
namespace
{
constexpr int kRetentionDays = 3;
constexpr int64_t kDaySeconds = 86400;

void PruneFolder(const std::string& folder);

struct LogState
{
    std::atomic<int32_t> level;
    std::atomic<bool> logFile{true};
    std::mutex fileMutex;
    std::string folder; // guarded by fileMutex
    int fd = -1;        // this run's file, guarded by fileMutex

    LogState() : level(static_cast<int32_t>(PlatformUtil::IsDebug() ? LogLevel::Max : LogLevel::Error))
    {
        std::filesystem::path data = Engine::PersistentData::Path();
        if (!data.empty())
            folder = data.string() + "/Log/";
        PruneFolder(folder);
    }
};

LogState& Ready()
{
    // Never destroyed: objects torn down at exit may still log.
    static LogState* state = new LogState();
    return *state;
}

bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty())
    {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

void PruneFolder(const std::string& folder)
{
    if (folder.empty())
        return;
    try
    {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            return;
        int64_t now = WallClock::NowSeconds();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            if (!entry.is_regular_file())
                continue;
            // A name that is not a stamp counts as the earliest date, so it always goes.
            std::optional<DateTime> stamp =
                DateTime::ParseStampText(entry.path().stem().string(), EDateTimeKind::Local);
            bool expired = !stamp || (now - stamp->ToUnixSeconds()) / kDaySeconds >= kRetentionDays;
            if (expired)
                std::filesystem::remove(entry.path());
        }
    }
    catch (...)
    {
        Engine::Debug::LogError("删除过期日志文件失败");
    }
}
} // namespace

LogLevel Log::GetLogLevel()
{
    return static_cast<LogLevel>(Ready().level.load(std::memory_order_relaxed));
}

void Log::SetLogLevel(LogLevel level)
{
    Ready().level.store(static_cast<int32_t>(level), std::memory_order_relaxed);
}

bool Log::GetLogFile()
{
    return Ready().logFile.load(std::memory_order_relaxed);
}
void Log::SetLogFile(bool enabled)
{
    Ready().logFile.store(enabled, std::memory_order_relaxed);
}

bool Log::IsOn(LogLevel severity)
{
    return Ready().level.load(std::memory_order_relaxed) >= static_cast<int32_t>(severity);
}

std::string Log::Tagged(std::string_view tag, std::string_view text)
{
    if (tag.empty())
        return std::string(text);
    std::string line;
    line.reserve(tag.size() + text.size() + 4);
    line += '[';
    line += tag;
    line += "]::";
    line += text;
    return line;
}

void Log::Write(LogLevel severity, std::string_view tag, std::string_view text)
{
    if (!IsOn(severity))
        return;
    std::string line;
    try
    {
        line = Tagged(tag, text);
    }
    catch (...)
    {
        return;
    }
    switch (severity)
    {
    case LogLevel::Info:
        Engine::Debug::Log(line);
        break;
    case LogLevel::Warning:
        Engine::Debug::LogWarning(line);
        break;
    default:
        Engine::Debug::LogError(line);
        break;
    }
    if (GetLogFile())
        Log2File(line);
}

void Log::Exception(const std::exception& e)
{
    if (!IsOn(LogLevel::Exception))
        return;
    std::string text;
    try
    {
        text = TypeName::Of(typeid(e)) + ": " + e.what();
    }
    catch (...)
    {
        return;
    }
    Engine::Debug::LogException(text);
    if (GetLogFile())
        Log2File(text);
}

void Log::Exception(const std::exception_ptr& e)
{
    if (!e)
        return;
    try
    {
        std::rethrow_exception(e);
    }
    catch (const std::exception& ex)
    {
        Exception(ex);
    }
    catch (...)
    {
        if (!IsOn(LogLevel::Exception))
            return;
        constexpr std::string_view text = "unknown exception";
        Engine::Debug::LogException(text);
        if (GetLogFile())
            Log2File(text);
    }
}

void Log::Log2File(std::string_view message)
{
    LogState& state = Ready();
    std::lock_guard lock(state.fileMutex);
    if (state.folder.empty())
        return;
    try
    {
        if (state.fd < 0)
        {
            std::string name = DateTime::Now().ToStampText() + ".log";
            // The folder text ends in '/': its directory is the path without it.
            if (!Engine::PersistentData::EnsureDirectory(std::filesystem::path(state.folder).parent_path()))
            {
                Engine::Debug::LogError("LogToCache() cannot create " + state.folder);
                return;
            }
            std::string path = state.folder + name;
            // Owner-only: log lines can carry identifiers.
            state.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (state.fd < 0)
            {
                Engine::Debug::LogError(std::string("LogToCache() ") + std::strerror(errno) + " " + path);
                return;
            }
        }
        // One message, one line: text from outside must not forge lines of its own.
        std::string line = Engine::EscapeForLog(message);
        line += '\n';
        if (!WriteAll(state.fd, line))
            Engine::Debug::LogError(std::string("LogToCache() ") + std::strerror(errno));
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogError(std::string("LogToCache() ") + e.what());
    }
}

void Log::DeleteOutOfPersistentLogFile()
{
    PruneFolder(GetLogFolder());
}

std::string Log::GetLogFolder()
{
    LogState& state = Ready();
    std::lock_guard lock(state.fileMutex);
    return state.folder;
}

void Log::SetLogFolder(std::string folder)
{
    LogState& state = Ready();
    {
        std::lock_guard lock(state.fileMutex);
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        state.folder = std::move(folder);
        if (state.fd >= 0)
        {
            ::close(state.fd);
            state.fd = -1;
        }
    }
    DeleteOutOfPersistentLogFile();
}
} // namespace Vorn
