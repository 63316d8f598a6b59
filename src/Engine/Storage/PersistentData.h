#pragma once

#include <filesystem>
#include <string>

namespace Engine
{
// The per-user folder where the game keeps what must survive a restart: preferences, cached
// downloads, state files. $XDG_DATA_HOME/quorvelantix, else ~/.local/share/quorvelantix; the
// --data-dir option (and every test) points it elsewhere with SetOverride so that runs never
// share one. The folder holds ids and tokens: it is created on first use readable by its owner
// only, and a folder given that others may read is made owner-only.
class PersistentData
{
public:
    // The folder, created when missing. An empty path when it cannot be created (logged once
    // per failure); callers then fail their own file operations instead of writing elsewhere.
    static std::filesystem::path Path();
    // Path() joined with a relative path ("config/main_level_arrange.json").
    static std::filesystem::path Combine(const std::filesystem::path& relative);

    // Empty restores the per-user default.
    static void SetOverride(std::filesystem::path dir);
    static std::filesystem::path DefaultPath();

    // Creates dir and missing parents; the last component gets mode 0700, also when it exists.
    static bool EnsureDirectory(const std::filesystem::path& dir);
    // Creates file empty when missing, with mode 0600; an existing one loses any group and other
    // access. False when it cannot be created (left to its writer to report) or restricted.
    static bool EnsurePrivateFile(const std::filesystem::path& file);
    // EnsurePrivateFile for a SQLite database, and owner-only for its journal, log and shared
    // memory files when they exist (SQLite gives new ones the database's mode).
    static bool EnsurePrivateDatabase(const std::filesystem::path& file);
};
} // namespace Engine
