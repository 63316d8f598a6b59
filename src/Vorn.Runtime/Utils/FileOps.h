#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Detail
{
// How a file helper reports a failure: an error line tagged "FileUtil" (the SDK's helpers) or
// the exception log (the game's).
enum class EFileReport
{
    ErrorTag,
    Exception,
};

using Bytes = std::vector<uint8_t>;

// What an asynchronous read gives: the bytes, nothing for a missing file, or why an existing
// file could not be read (so a caller tells unreadable from missing).
struct FileReadResult
{
    std::optional<Bytes> bytes;
    std::string error;

    bool Failed() const { return !error.empty(); }
};

// The file operations behind the SDK's and the game's FileUtil. Every write goes to a temporary
// file in the target's folder, is flushed to the disk and renamed over the target, so a crash or
// two overlapping writes leave the old or a new file, never a torn one.
class FileOps
{
public:
    // Bytes of the file; nullopt when it does not exist or cannot be read (the latter logged).
    static std::optional<Bytes> Read(const std::filesystem::path& file, EFileReport report);
    // false after a logged failure.
    static bool Write(const std::filesystem::path& file, std::span<const uint8_t> data, EFileReport report);
    static std::future<FileReadResult> ReadAsync(std::filesystem::path file, EFileReport report);
    static std::future<bool> WriteAsync(std::filesystem::path file, Bytes data, EFileReport report);

    static bool CreateDir(const std::filesystem::path& path, bool clean, bool keepMeta, EFileReport report);
    // keepMeta leaves files ending ".meta" (and so their folders) in place.
    static bool DeleteDir(const std::filesystem::path& path, bool keepMeta, EFileReport report);
    static bool DeleteFile(const std::filesystem::path& file, EFileReport report);
    // Files whose names start with "." or "~" are skipped at every level; folder names are not.
    static bool CopyDir(const std::filesystem::path& from, const std::filesystem::path& to, bool keepMeta,
                        EFileReport report);
    static bool Exists(const std::filesystem::path& file);

    static void Report(EFileReport report, std::string_view what, const std::filesystem::path& path,
                       const std::error_code& ec);
};
} // namespace Vorn::Detail
