#pragma once

#include "Vorn.Runtime/Utils/FileOps.h"

#include <string_view>

namespace Vorn
{
// The SDK's file and folder helpers. Reads of a missing file give nothing; every write returns
// whether it succeeded (failures are logged with the tag "FileUtil") and replaces the file
// whole, so it never leaves a torn one. The async forms complete on a worker thread.
class FileUtil
{
public:
    using Bytes = Detail::Bytes;

    // With clean, the folder is emptied first; missing parents are created.
    static bool CreateDir(const std::filesystem::path& path, bool clean = false)
    {
        return Detail::FileOps::CreateDir(path, clean, true, kReport);
    }
    // Deletes the folder's files except ".meta" files, then the folder when nothing is left.
    static bool DeleteDir(const std::filesystem::path& path)
    {
        return Detail::FileOps::DeleteDir(path, true, kReport);
    }
    static bool CopyDir(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        return Detail::FileOps::CopyDir(from, to, true, kReport);
    }
    static bool Exists(const std::filesystem::path& file) { return Detail::FileOps::Exists(file); }

    static std::optional<Bytes> ReadFile(const std::filesystem::path& file)
    {
        return Detail::FileOps::Read(file, kReport);
    }
    static std::future<Vorn::Detail::FileReadResult> ReadFileAsync(std::filesystem::path file)
    {
        return Detail::FileOps::ReadAsync(std::move(file), kReport);
    }

    static bool WriteFile(const std::filesystem::path& file, std::span<const uint8_t> bytes)
    {
        return Detail::FileOps::Write(file, bytes, kReport);
    }
    static bool WriteFile(const std::filesystem::path& file, std::string_view text)
    {
        return WriteFile(file, AsBytes(text));
    }
    static std::future<bool> WriteFileAsync(std::filesystem::path file, Bytes bytes)
    {
        return Detail::FileOps::WriteAsync(std::move(file), std::move(bytes), kReport);
    }
    static std::future<bool> WriteFileAsync(std::filesystem::path file, std::string_view text)
    {
        auto bytes = AsBytes(text);
        return WriteFileAsync(std::move(file), Bytes(bytes.begin(), bytes.end()));
    }

    static std::span<const uint8_t> AsBytes(std::string_view text)
    {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }

private:
    static constexpr Detail::EFileReport kReport = Detail::EFileReport::ErrorTag;
};
} // namespace Vorn
