#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine
{
// The key-value preference store: typed int, float and string values in one SQLite database
// (WAL journal) in the data folder.
//
// Set and Delete change memory only and mark the key pending; Get and HasKey see those changes
// at once. Flush writes every pending change in one transaction: when it returns true the
// changes are committed, so a process killed at any later moment finds them on the next open,
// and a kill before that finds the previous flushed state, never a half-written one. The
// destructor flushes what is pending.
//
// A database that cannot be read (corrupt, not a database, foreign schema) is renamed to
// "<file>.corrupt-<time>" (kept for inspection) and a fresh one is created. When no database
// can be opened at all the store still works in memory and Flush returns false.
//
// Every member may be called from any thread (platform callbacks write tokens from theirs).
class PreferenceStore
{
public:
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The game's store: "preferences.db" in the data folder, opened on first use.
    static PreferenceStore& Default();
    // Flushes and closes the game's store; the next Default() opens it again, in whatever the
    // data folder is by then.
    static void CloseDefault();

    // A key holding another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // A 64-bit value; an int stored under the key reads widened.
    int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetLong(std::string_view key, int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits everything pending; true when it is in the database (also when nothing was
    // pending). On failure the changes stay pending for the next Flush. While a deferral is
    // held the changes stay pending and Flush returns true: the deferral commits them.
    bool Flush();

    // Holds back every Flush, from any thread, until released: the changes made meanwhile reach
    // the database in one transaction or not at all, whoever else asks for a flush in between.
    // Releasing the last one flushes.
    class FlushDeferral
    {
    public:
        FlushDeferral() = default;
        explicit FlushDeferral(PreferenceStore& store);
        FlushDeferral(FlushDeferral&& other) noexcept;
        FlushDeferral& operator=(FlushDeferral&&) = delete;
        FlushDeferral(const FlushDeferral&) = delete;
        ~FlushDeferral();
        // Releases early; true when what is pending is in the database (also while another
        // deferral still holds the flush back: false then means the store has no database).
        bool Commit();

    private:
        PreferenceStore* _store = nullptr;
    };
    [[nodiscard]] FlushDeferral DeferFlushes() { return FlushDeferral(*this); }

    // False when the store runs in memory only.
    bool IsPersistent() const;
    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<int, float, std::string, int64_t>;

    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;
    bool Open();
    bool OpenAndLoad(int& errorCode);
    void MoveAsideCorruptFile(std::string_view reason);
    void Close();
    int WritePending(std::string& error);
    int WriteOne(const std::string& key, const std::optional<Value>& value, std::string& error);
    bool WriteEverything();

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _erase = nullptr;
    std::map<std::string, Value, std::less<>> _values;
    // nullopt marks a delete.
    std::map<std::string, std::optional<Value>, std::less<>> _pending;
    bool _pendingDeleteAll = false;
    int _deferrals = 0;
};
} // namespace Engine
