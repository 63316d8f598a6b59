#pragma once

#include "Vorn.Runtime/Utils/FileOps.h"
#include "Vorn.Runtime/Utils/FileUtil.h"

#include <string_view>

namespace VornFramework
{
// The game's file and folder helpers. Reads of a missing file give nothing; every write returns
// whether it succeeded (failures go to the exception log) and replaces the file whole, so a
// crash or two overlapping writes never leave a torn one. The async forms complete on a worker
// thread: callers that touch engine objects afterwards go back to the main thread themselves.
class FileUtil
{
public:
    using Bytes = Vorn::Detail::Bytes;

    // With clean, DeleteDir first; then the missing parents and the folder itself.
    static bool CreateDir(const std::filesystem::path& path, bool clean = false)
    {
        return Vorn::Detail::FileOps::CreateDir(path, clean, false, kReport);
    }
    // The folder with everything in it; nothing when it does not exist.
    static bool DeleteDir(const std::filesystem::path& path)
    {
        return Vorn::Detail::FileOps::DeleteDir(path, false, kReport);
    }
    static bool DeleteFile(const std::filesystem::path& file)
    {
        return Vorn::Detail::FileOps::DeleteFile(file, kReport);
    }
    // Files whose names start with "." or "~" are skipped at every level; folders are all copied.
    static bool CopyDir(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        return Vorn::Detail::FileOps::CopyDir(from, to, false, kReport);
    }
    static bool Exists(const std::filesystem::path& file) { return Vorn::Detail::FileOps::Exists(file); }

    static std::optional<Bytes> ReadFile(const std::filesystem::path& file)
    {
        return Vorn::Detail::FileOps::Read(file, kReport);
    }
    static std::future<Vorn::Detail::FileReadResult> ReadFileAsync(std::filesystem::path file)
    {
        return Vorn::Detail::FileOps::ReadAsync(std::move(file), kReport);
    }

    static bool WriteFile(const std::filesystem::path& file, std::span<const uint8_t> bytes)
    {
        return Vorn::Detail::FileOps::Write(file, bytes, kReport);
    }
    static bool WriteFile(const std::filesystem::path& file, std::string_view text)
    {
        return WriteFile(file, Vorn::FileUtil::AsBytes(text));
    }
    static std::future<bool> WriteFileAsync(std::filesystem::path file, Bytes bytes)
    {
        return Vorn::Detail::FileOps::WriteAsync(std::move(file), std::move(bytes), kReport);
    }
    static std::future<bool> WriteFileAsync(std::filesystem::path file, std::string_view text)
    {
        auto bytes = Vorn::FileUtil::AsBytes(text);
        return WriteFileAsync(std::move(file), Bytes(bytes.begin(), bytes.end()));
    }

private:
    static constexpr Vorn::Detail::EFileReport kReport = Vorn::Detail::EFileReport::Exception;
};
} // namespace VornFramework
