#include "Vorn.Runtime/Log/Log.h"

#include "Engine/Debug.h"
#include "Engine/Storage/PersistentData.h"
#include "Vorn.Runtime/Utils/PlatformUtil.h"
#include "Vorn.Runtime/Utils/TypeName.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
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

std::string FormatStamp(int64_t unixSeconds)
{
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    size_t n = std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%S", &local);
    return std::string(buffer, n);
}

// Exact "yyyyMMddTHHmmss" in local time; nullopt when the text is anything else.
std::optional<int64_t> ParseStamp(const std::string& text)
{
    if (text.size() != 15 || text[8] != 'T')
        return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (i != 8 && (text[i] < '0' || text[i] > '9'))
            return std::nullopt;
    }
    auto number = [&](size_t at, size_t len) { return std::stoi(text.substr(at, len)); };
    std::tm local{};
    local.tm_year = number(0, 4) - 1900;
    local.tm_mon = number(4, 2) - 1;
    local.tm_mday = number(6, 2);
    local.tm_hour = number(9, 2);
    local.tm_min = number(11, 2);
    local.tm_sec = number(13, 2);
    local.tm_isdst = -1;
    std::tm check = local;
    std::time_t t = std::mktime(&check);
    // mktime normalises 30 February into March: a stamp that moved was not a real date.
    if (t == static_cast<std::time_t>(-1) || check.tm_mday != local.tm_mday || check.tm_mon != local.tm_mon ||
        check.tm_year != local.tm_year || check.tm_hour != local.tm_hour || check.tm_min != local.tm_min ||
        check.tm_sec != local.tm_sec)
        return std::nullopt;
    return static_cast<int64_t>(t);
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
            std::optional<int64_t> stamp = ParseStamp(entry.path().stem().string());
            bool expired = !stamp || (now - *stamp) / kDaySeconds >= kRetentionDays;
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
            std::string name = FormatStamp(WallClock::NowSeconds()) + ".log";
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
        std::string line(message);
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
