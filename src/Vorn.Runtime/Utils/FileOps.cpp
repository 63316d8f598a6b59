/*
 * Reads, writes, copies and deletes files and folders, returning failures as values and logging
 * them through Report in the form the caller picked. Writing goes through WriteReplacing and
 * reading through ReadAll; the async forms run the same work on the thread pool and answer through
 * a future. The folder functions recurse and carry on past a failed entry, so false can mean that
 * part of the work was done.
 */
#include "Vorn.Runtime/Utils/FileOps.h"

#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/ThreadPool.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Vorn::Detail
{
namespace fs = std::filesystem;

namespace
{
std::atomic<uint64_t> gTempCounter{0};

std::error_code LastError()
{
    return std::error_code(errno, std::generic_category());
}

std::error_code WriteAll(int fd, std::span<const uint8_t> data)
{
    // write may take fewer bytes than asked, so the span shrinks by what was taken until it is
    // empty. A call interrupted by a signal is simply repeated.
    while (!data.empty())
    {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        data = data.subspan(static_cast<size_t>(written));
    }
    return {};
}

std::error_code WriteReplacing(const fs::path& file, std::span<const uint8_t> data)
{
    std::error_code ec;
    fs::path folder = file.parent_path();
    if (!folder.empty())
    {
        fs::create_directories(folder, ec);
        if (ec)
            return ec;
    }
    // A hidden name unique to this process and call, so overlapping writes never share one.
    fs::path temp = folder / ("." + file.filename().string() + ".tmp." + std::to_string(::getpid()) + "." +
                              std::to_string(gTempCounter.fetch_add(1)));
    // O_EXCL makes the open fail if the name is already there. The rename keeps this file's mode,
    // so the target ends up open to its owner at most, whatever mode it had before.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return LastError();
    ec = WriteAll(fd, data);
    // Must come before the rename, or a crash could leave the target's name on data that never
    // reached the disk. The first error is the one kept, and close runs in either case.
    if (!ec && ::fsync(fd) != 0)
        ec = LastError();
    if (::close(fd) != 0 && !ec)
        ec = LastError();
    // Source and target share a folder, so the rename replaces the target in one step.
    if (!ec && ::rename(temp.c_str(), file.c_str()) != 0)
        ec = LastError();
    if (ec)
    {
        ::unlink(temp.c_str());
        return ec;
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

std::optional<Bytes> ReadAll(const fs::path& file, std::error_code& ec)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        // A missing file, or a path that runs through something that is not a folder, gives
        // nullopt with ec left clear. Callers rely on that to tell missing from unreadable.
        if (errno != ENOENT && errno != ENOTDIR)
            ec = LastError();
        return std::nullopt;
    }
    struct stat st
    {
    };
    // Opening a folder read-only succeeds, so it has to be turned away here.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
    {
        ::close(fd);
        ec = std::make_error_code(std::errc::is_a_directory);
        return std::nullopt;
    }
    Bytes bytes;
    // The size is only a hint for the reservation; the loop reads to the end, so a file that has
    // grown is still read whole.
    if (st.st_size > 0)
        bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[65536];
    while (true)
    {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            ec = LastError();
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

bool IsSkippedName(const std::string& name)
{
    return !name.empty() && (name[0] == '.' || name[0] == '~');
}

bool EndsWithMeta(const fs::path& p)
{
    std::string name = p.filename().string();
    return name.size() >= 5 && name.compare(name.size() - 5, 5, ".meta") == 0;
}
} // namespace

void FileOps::Report(EFileReport report, std::string_view what, const fs::path& path,
                     const std::error_code& ec)
{
    std::string text = std::string(what) + " " + path.string();
    if (report == EFileReport::ErrorTag)
        Log::E("FileUtil", "{0}: {1}", text, ec.message());
    else
        Log::Exception(std::system_error(ec, text));
}

std::optional<Bytes> FileOps::Read(const fs::path& file, EFileReport report)
{
    std::error_code ec;
    std::optional<Bytes> bytes = ReadAll(file, ec);
    if (ec)
        Report(report, "read", file, ec);
    return bytes;
}

bool FileOps::Write(const fs::path& file, std::span<const uint8_t> data, EFileReport report)
{
    std::error_code ec = WriteReplacing(file, data);
    if (ec)
    {
        Report(report, "write", file, ec);
        return false;
    }
    return true;
}

std::future<FileReadResult> FileOps::ReadAsync(fs::path file, EFileReport report)
{
    // A promise can only be moved; the shared pointer keeps the lambda copyable and the promise
    // alive until the worker has set it.
    auto promise = std::make_shared<std::promise<FileReadResult>>();
    auto future = promise->get_future();
    ThreadPool::Run(
        [promise, file = std::move(file), report]
        {
            FileReadResult result;
            std::error_code ec;
            result.bytes = ReadAll(file, ec);
            if (ec)
            {
                Report(report, "read", file, ec);
                result.error = "read " + file.string() + ": " + ec.message();
            }
            promise->set_value(std::move(result));
        });
    return future;
}

std::future<bool> FileOps::WriteAsync(fs::path file, Bytes data, EFileReport report)
{
    auto promise = std::make_shared<std::promise<bool>>();
    auto future = promise->get_future();
    // The lambda owns the path and the bytes, so nothing of the caller's has to outlive this call.
    ThreadPool::Run([promise, file = std::move(file), data = std::move(data), report]
                    { promise->set_value(Write(file, data, report)); });
    return future;
}

bool FileOps::CreateDir(const fs::path& path, bool clean, bool keepMeta, EFileReport report)
{
    // A failed clean stops here, before anything is created.
    if (clean && !DeleteDir(path, keepMeta, report))
        return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path, ec))
    {
        Report(report, "create folder", path, ec ? ec : std::make_error_code(std::errc::not_a_directory));
        return false;
    }
    return true;
}

bool FileOps::DeleteDir(const fs::path& path, bool keepMeta, EFileReport report)
{
    std::error_code ec;
    // A missing path, or one that is not a folder, counts as already deleted.
    if (!fs::is_directory(path, ec))
        return true;
    if (!keepMeta)
    {
        fs::remove_all(path, ec);
        if (ec)
            Report(report, "delete folder", path, ec);
        return !ec;
    }
    bool ok = true;
    for (const auto& entry : fs::directory_iterator(path, ec))
    {
        // The recursive call stands before "&& ok" so that an earlier failure does not skip the
        // remaining folders. With a.png and a.png.meta inside and keepMeta set, a.png goes, the
        // folder stays, and the result is still true.
        if (entry.is_directory(ec))
            ok = DeleteDir(entry.path(), keepMeta, report) && ok;
        else if (!EndsWithMeta(entry.path()) && !fs::remove(entry.path(), ec))
            ok = false;
    }
    // The folder goes only when nothing was kept in it.
    if (fs::is_empty(path, ec))
        fs::remove(path, ec);
    if (!ok)
        Report(report, "delete folder", path, std::make_error_code(std::errc::io_error));
    return ok;
}

bool FileOps::DeleteFile(const fs::path& file, EFileReport report)
{
    std::error_code ec;
    // Looks at a link itself, not its target, so a dangling link is still removed. Missing files
    // and folders return true untouched.
    fs::file_status status = fs::symlink_status(file, ec);
    if (!fs::exists(status) || fs::is_directory(status))
        return true;
    fs::remove(file, ec);
    if (ec)
        Report(report, "delete", file, ec);
    return !ec;
}

bool FileOps::CopyDir(const fs::path& from, const fs::path& to, bool keepMeta, EFileReport report)
{
    std::error_code ec;
    // A missing source is a success with nothing copied.
    if (!fs::is_directory(from, ec))
        return true;
    if (!CreateDir(to, false, keepMeta, report))
        return false;
    bool ok = true;
    for (const auto& entry : fs::directory_iterator(from, ec))
    {
        std::string name = entry.path().filename().string();
        if (entry.is_directory(ec))
        {
            ok = CopyDir(entry.path(), to / name, keepMeta, report) && ok;
            continue;
        }
        if (IsSkippedName(name))
            continue;
        std::optional<Bytes> bytes = Read(entry.path(), report);
        // The write is tried even after an earlier failure. Files already in the target but not in
        // the source are left alone.
        ok = bytes && Write(to / name, *bytes, report) && ok;
    }
    if (ec)
    {
        Report(report, "copy folder", from, ec);
        ok = false;
    }
    return ok;
}

bool FileOps::Exists(const fs::path& file)
{
    std::error_code ec;
    // True for regular files only; a folder, or a path that cannot be examined, gives false.
    return fs::is_regular_file(file, ec);
}
} // namespace Vorn::Detail
