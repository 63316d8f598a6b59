/*
 * Gives a test its own directory on disk and helpers that read and write whole files in binary.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace EngineTest
{
// A fresh directory under /tmp, removed with everything in it when the test ends.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-test-XXXXXX").string();
        // mkdtemp fills in the X's in place, hence the writable string; if it fails, the path
        // stays empty.
        if (char* made = ::mkdtemp(pattern.data()))
            _path = made;
    }
    ~TempDir()
    {
        // With an error code remove_all reports failure there instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    // Two owners of one path would let the first destroyed remove the other's files.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

private:
    std::filesystem::path _path;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Creates the missing parent folders.
inline void WriteAll(const std::filesystem::path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    // Replaces earlier content, and the stream closes here, so a reader can follow at once.
    std::ofstream(file, std::ios::binary) << bytes;
}
} // namespace EngineTest
