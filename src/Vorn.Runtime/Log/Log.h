#pragma once

#include "Vorn.Runtime/Log/LogLevel.h"
#include "Vorn.Runtime/Log/SafeFormat.h"

#include <exception>
#include <string>
#include <string_view>

namespace Vorn
{
// The SDK's one logging front: tagged lines "[Tag]::text" at four severities behind a level
// gate, written to the engine log and appended to a per-run file in the data folder's "Log"
// folder (files older than three days are pruned at first use). Safe from any thread; never
// throws. Untagged lines with arguments pass an empty tag: Log::E("", "x {0}", 5).
class Log
{
public:
    static LogLevel GetLogLevel();
    static void SetLogLevel(LogLevel level);
    // The log-file switch; off stops file writes but not the engine log.
    static bool GetLogFile();
    static void SetLogFile(bool enabled);

    static void I(std::string_view msg) { Write(LogLevel::Info, {}, msg); }
    static void W(std::string_view msg) { Write(LogLevel::Warning, {}, msg); }
    static void E(std::string_view msg) { Write(LogLevel::Error, {}, msg); }

    template <class... A> static void I(std::string_view tag, std::string_view msg, const A&... args)
    {
        if (IsOn(LogLevel::Info))
            Write(LogLevel::Info, tag, SafeFormat(msg, args...));
    }
    template <class... A> static void W(std::string_view tag, std::string_view msg, const A&... args)
    {
        if (IsOn(LogLevel::Warning))
            Write(LogLevel::Warning, tag, SafeFormat(msg, args...));
    }
    template <class... A> static void E(std::string_view tag, std::string_view msg, const A&... args)
    {
        if (IsOn(LogLevel::Error))
            Write(LogLevel::Error, tag, SafeFormat(msg, args...));
    }

    // Writes the exception (its type and message) to the engine's exception log and the file.
    static void Exception(const std::exception& e);
    // For catch (...): the current exception, whatever was thrown.
    static void Exception(const std::exception_ptr& e);

    // The line text: the message formatted with the arguments when there are any, prefixed
    // "[tag]::" when the tag is not empty.
    template <class... A>
    static std::string GetLogMessage(std::string_view tag, std::string_view msg, const A&... args)
    {
        return Tagged(tag, SafeFormat(msg, args...));
    }

    // Appends one line to this run's log file, opening it at the first write.
    static void Log2File(std::string_view message);
    // Deletes the files of the log folder whose stamp is three or more whole days old.
    static void DeleteOutOfPersistentLogFile();

    // The folder the log files go to ("<data folder>/Log/").
    static std::string GetLogFolder();
    // Points file logging at another folder and begins a new run there: the open file is
    // closed, the folder is pruned and the next line opens a new file. Used at start-up when the
    // data folder is known, and by tests.
    static void SetLogFolder(std::string folder);

    static bool IsOn(LogLevel severity);

private:
    static void Write(LogLevel severity, std::string_view tag, std::string_view text);
    static std::string Tagged(std::string_view tag, std::string_view text);
};
} // namespace Vorn
