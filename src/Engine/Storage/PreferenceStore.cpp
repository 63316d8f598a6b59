/*
 * Serves reads from a map in memory and keeps a second map of changes that SQLite has not seen
 * yet. The constructor opens the file and loads its rows; a Set or delete updates both maps, and
 * Flush turns the second one into SQL through WritePending and WriteOne. Corruption met while
 * opening or flushing leads through MoveAsideCorruptFile back to OpenAndLoad. The private helpers
 * expect _mutex to be held already; it is not recursive, so they must not call a public member
 * that locks it. The shared default store has a mutex of its own, taken before the store's.
 */
#include "Engine/Storage/PreferenceStore.h"

#include "Engine/Debug.h"
#include "Engine/Storage/PersistentData.h"

#include <chrono>
#include <ctime>
#include <fmt/core.h>
#include <memory>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace Engine
{
namespace
{
constexpr const char* kDefaultFileName = "preferences.db";

// Stored in the type column so that a value reads back as the type it was set with.
enum EStoredType : int
{
    // These numbers are written to the file, so changing one would misread rows already stored. A
    // new type needs a new number.
    StoredInt = 0,
    StoredFloat = 1,
    StoredString = 2,
    StoredLong = 3,
};

// Extended result codes carry the primary code in their low byte. SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, which is SQLITE_CORRUPT; comparing without the mask would miss it.
bool IsCorruptCode(int rc)
{
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string TimeStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

struct StatementDeleter
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// On failure rc holds the code and the returned pointer is null, so callers test rc before
// stepping. On success the statement is finalized when the pointer leaves scope, on early returns
// too.
Statement Prepare(sqlite3* db, const char* sql, int& rc)
{
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

std::mutex gDefaultMutex;
std::unique_ptr<PreferenceStore> gDefault;
} // namespace

// A failed open is not reported to the caller: the object is usable either way, and IsPersistent
// tells the two cases apart.
PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file))
{
    std::lock_guard lock(_mutex);
    Open();
}

PreferenceStore::~PreferenceStore()
{
    // Flush locks _mutex itself, so it has to run before the lock below; the other order would
    // deadlock. A FlushDeferral must be gone by now, since it keeps a plain pointer to this store
    // and would block this last write.
    Flush();
    std::lock_guard lock(_mutex);
    Close();
}

PreferenceStore& PreferenceStore::Default()
{
    // Held through construction, so two threads asking at the same time cannot open two stores on
    // one file.
    std::lock_guard lock(gDefaultMutex);
    if (!gDefault)
    {
        auto dir = PersistentData::Path();
        // An empty folder path is passed on as an empty file path, which Open treats as memory
        // only. Joining it with the file name would give a relative path and put the database in
        // the working directory.
        gDefault =
            std::make_unique<PreferenceStore>(dir.empty() ? std::filesystem::path{} : dir / kDefaultFileName);
    }
    return *gDefault;
}

// Destroying the store flushes it. References handed out by Default() dangle afterwards, so
// callers must fetch a new one.
void PreferenceStore::CloseDefault()
{
    std::lock_guard lock(gDefaultMutex);
    gDefault.reset();
}

// Needs _mutex held by the caller. The pointer leads into _values and is good only until the lock
// is released or the entry is changed or erased.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const
{
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

// A 64-bit value is not narrowed: after SetLong("n", 5), GetInt("n", 1) returns 1, while GetLong
// reads values from either setter.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const
{
    std::lock_guard lock(_mutex);
    const Value* value = Find(key);
    const int* typed = value ? std::get_if<int>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

int64_t PreferenceStore::GetLong(std::string_view key, int64_t defaultValue) const
{
    std::lock_guard lock(_mutex);
    const Value* value = Find(key);
    if (const int64_t* wide = value ? std::get_if<int64_t>(value) : nullptr)
        return *wide;
    const int* typed = value ? std::get_if<int>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const
{
    std::lock_guard lock(_mutex);
    const Value* value = Find(key);
    const float* typed = value ? std::get_if<float>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

// Returns a copy because another thread may change or erase the entry as soon as the lock is gone.
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    std::lock_guard lock(_mutex);
    const Value* value = Find(key);
    const std::string* typed = value ? std::get_if<std::string>(value) : nullptr;
    return typed ? *typed : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    Set(key, value);
}
void PreferenceStore::SetLong(std::string_view key, int64_t value)
{
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

// Repeated sets of one key collapse into a single pending entry holding the last value, so a flush
// writes each key at most once. The value is copied into _values first and moved into _pending
// last; moving earlier would store an emptied string in one of them.
void PreferenceStore::Set(std::string_view key, Value value)
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end())
        it = _values.emplace(std::string(key), value).first;
    else
        it->second = value;
    _pending.insert_or_assign(it->first, std::move(value));
}

bool PreferenceStore::HasKey(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    return Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end())
        return;
    // Recorded before the erase, because it->first is gone afterwards. The entry replaces a
    // pending set of the same key, so only the delete reaches the database.
    _pending.insert_or_assign(it->first, std::nullopt);
    _values.erase(it);
}

void PreferenceStore::DeleteAll()
{
    std::lock_guard lock(_mutex);
    _values.clear();
    // Earlier changes are pointless once the table is emptied. Later sets collect in _pending
    // again and are written after the table-wide delete: DeleteAll followed by SetInt("a", 1)
    // leaves exactly one row.
    _pending.clear();
    _pendingDeleteAll = true;
}

bool PreferenceStore::IsPersistent() const
{
    std::lock_guard lock(_mutex);
    return _db != nullptr;
}

PreferenceStore::FlushDeferral::FlushDeferral(PreferenceStore& store) : _store(&store)
{
    std::lock_guard lock(store._mutex);
    ++store._deferrals;
}

// The source is left with a null store, so its destructor does nothing and the count is lowered
// once per deferral.
PreferenceStore::FlushDeferral::FlushDeferral(FlushDeferral&& other) noexcept
    : _store(std::exchange(other._store, nullptr))
{
}

PreferenceStore::FlushDeferral::~FlushDeferral()
{
    Commit();
}

bool PreferenceStore::FlushDeferral::Commit()
{
    // Clearing _store first makes a second Commit, or the destructor after an early one, return
    // without lowering the count again.
    PreferenceStore* store = std::exchange(_store, nullptr);
    if (store == nullptr)
        return true;
    {
        // The lock covers only the count and must end before Flush, which takes the same mutex.
        // With two deferrals the first release goes from 2 to 1 and writes nothing; the second
        // reaches 0 and flushes.
        std::lock_guard lock(store->_mutex);
        if (--store->_deferrals > 0)
            return store->_db != nullptr;
    }
    return store->Flush();
}

bool PreferenceStore::Flush()
{
    std::lock_guard lock(_mutex);
    if (_db == nullptr)
        return false;
    if (_deferrals > 0 || (_pending.empty() && !_pendingDeleteAll))
        return true;
    std::string error;
    int rc = WritePending(error);
    if (rc == SQLITE_OK)
    {
        _pending.clear();
        _pendingDeleteAll = false;
        return true;
    }
    // Other failures, such as a lock held by another connection, say nothing against the file. It
    // stays open and both pending records are kept, so the next Flush tries the same changes
    // again.
    if (!IsCorruptCode(rc))
    {
        Debug::LogError(fmt::format("[Storage] preference flush failed, kept pending: {}", error));
        return false;
    }
    // The file went bad under us: keep it for inspection and write the whole memory state into
    // a fresh one, so that nothing the game holds is lost.
    MoveAsideCorruptFile(sqlite3_errstr(rc));
    int openRc = SQLITE_OK;
    if (!OpenAndLoad(openRc) || !WriteEverything())
    {
        // Closing leaves _db null: the values stay readable in memory and later flushes return
        // false.
        Debug::LogError(fmt::format("[Storage] cannot recreate preference database {}", _file.string()));
        Close();
        return false;
    }
    _pending.clear();
    _pendingDeleteAll = false;
    return true;
}

bool PreferenceStore::Open()
{
    if (_file.empty())
    {
        Debug::LogError("[Storage] no data folder: preferences are kept in memory only");
        return false;
    }
    std::error_code ec;
    if (_file.has_parent_path())
        std::filesystem::create_directories(_file.parent_path(), ec);

    int rc = SQLITE_OK;
    if (OpenAndLoad(rc))
        return true;
    // SQLITE_ERROR is included because a prefs table lacking the expected columns fails with it.
    // Codes such as SQLITE_CANTOPEN do not lead to a rename, so a file that merely could not be
    // opened keeps its name.
    if (IsCorruptCode(rc) || rc == SQLITE_ERROR)
    {
        // sqlite3_errstr returns static text, which stays valid after the connection is closed
        // inside this call; sqlite3_errmsg belongs to the connection and would not.
        MoveAsideCorruptFile(sqlite3_errstr(rc));
        if (OpenAndLoad(rc))
            return true;
    }
    Debug::LogError(fmt::format("[Storage] cannot open preference database {} ({}): preferences are kept in "
                                "memory only",
                                _file.string(), sqlite3_errstr(rc)));
    Close();
    return false;
}

// Opens the file and reads every row into _values. rc gets the failing SQLite code.
bool PreferenceStore::OpenAndLoad(int& rc)
{
    // Makes the function repeatable after a failed attempt. A false return may leave a handle
    // open, since SQLite usually supplies one even when opening fails, so callers go on to Close
    // or MoveAsideCorruptFile.
    Close();
    // Preferences hold the player's ids and tokens.
    PersistentData::EnsurePrivateDatabase(_file);
    // NOMUTEX drops SQLite's own locking of the connection, so every use of _db has to happen
    // under _mutex.
    rc = sqlite3_open_v2(_file.c_str(), &_db,
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        return false;
    // Waits up to 2000 ms for another connection's lock before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(_db, 2000);
    // Checked before anything writes to the file, so a foreign file is moved aside untouched.
    // A file that is no database fails here already.
    Statement probe = Prepare(_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", rc);
    if (rc != SQLITE_OK)
        return false;
    rc = sqlite3_step(probe.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return false;
    if (rc == SQLITE_ROW)
    {
        // SQLITE_ERROR here means a table of another shape: not ours to read.
        Statement shape = Prepare(_db, "SELECT key, type, value FROM prefs LIMIT 0", rc);
        if (rc != SQLITE_OK)
            return false;
    }
    // A probe standing on its row keeps a read transaction open, and SQLite refuses to switch to
    // WAL inside one, so it is finalized first.
    probe.reset();
    // WAL: a commit appends to the log, so a kill mid-write leaves the previous state intact.
    // synchronous=NORMAL: a committed transaction survives any process kill; only a power loss
    // can drop the latest commits (never corrupt the file), and it keeps a flush well under 1 ms.
    const char* setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
        "value) WITHOUT ROWID;";
    rc = sqlite3_exec(_db, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return false;

    Statement select = Prepare(_db, "SELECT key, type, value FROM prefs", rc);
    if (rc != SQLITE_OK)
        return false;
    // Rows go into a local map, so an error halfway through leaves _values as it was.
    std::map<std::string, Value, std::less<>> loaded;
    int skipped = 0;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW)
    {
        // The text is fetched before its byte count, so the count refers to the UTF-8 form.
        // Passing the length keeps zero bytes inside a string.
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", sqlite3_column_bytes(select.get(), 0));
        int type = sqlite3_column_int(select.get(), 1);
        int columnType = sqlite3_column_type(select.get(), 2);
        // The type number and SQLite's storage class must agree. Type 1 with integer 3 loads as
        // 3.0f, but type 0 with the text "3" is counted as skipped and does not fail the load.
        if (type == StoredInt && columnType == SQLITE_INTEGER)
            loaded.emplace(std::move(key), sqlite3_column_int(select.get(), 2));
        else if (type == StoredLong && columnType == SQLITE_INTEGER)
            loaded.emplace(std::move(key), static_cast<int64_t>(sqlite3_column_int64(select.get(), 2)));
        else if (type == StoredFloat && (columnType == SQLITE_FLOAT || columnType == SQLITE_INTEGER))
            loaded.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select.get(), 2)));
        else if (type == StoredString && columnType == SQLITE_TEXT)
        {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
            loaded.emplace(std::move(key),
                           std::string(text ? text : "", sqlite3_column_bytes(select.get(), 2)));
        }
        else
            ++skipped;
    }
    if (rc != SQLITE_DONE)
        return false;
    // Prepared only now because both statements need the prefs table to exist. They live until
    // Close and are reused by each flush.
    rc = sqlite3_prepare_v2(_db,
                            "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, &_upsert, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?1", -1, &_erase, nullptr);
    if (rc != SQLITE_OK)
        return false;
    if (skipped > 0)
        Debug::LogWarning(
            fmt::format("[Storage] skipped {} malformed preference rows in {}", skipped, _file.string()));
    // Values set before a recovery stay; what the file held fills in the rest.
    for (auto& [key, value] : _values)
        loaded.insert_or_assign(key, value);
    _values = std::move(loaded);
    return true;
}

void PreferenceStore::MoveAsideCorruptFile(std::string_view reason)
{
    // The connection must let go of the file before it is renamed. A clean close may also remove
    // the log files, hence the existence check below.
    Close();
    std::filesystem::path aside = _file;
    aside += ".corrupt-" + TimeStamp();
    std::error_code ec;
    std::filesystem::rename(_file, aside, ec);
    // The journal files belong to the broken state; a fresh database must not replay them.
    for (const char* suffix : {"-wal", "-shm"})
    {
        std::filesystem::path side = _file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::error_code sideEc;
        if (std::filesystem::exists(side, sideEc))
            std::filesystem::rename(side, sideAside, sideEc);
    }
    // When the move fails the file stays where it is (never deleted) and the fresh open fails on it
    // again, which leaves the store in memory.
    if (ec)
        Debug::LogError(
            fmt::format("[Storage] preference database {} is unreadable ({}) and cannot be moved aside: {}",
                        _file.string(), reason, ec.message()));
    else
        Debug::LogError(
            fmt::format("[Storage] preference database {} is unreadable ({}); moved to {} and started a "
                        "fresh one",
                        _file.string(), reason, aside.string()));
}

// Returns the SQLite code of the failure (SQLITE_OK when committed); error gets its message.
int PreferenceStore::WritePending(std::string& error)
{
    // One change (the usual flush) is one statement, which SQLite commits atomically on its own;
    // more go in one transaction, so a flush lands whole or not at all.
    const bool single = !_pendingDeleteAll && _pending.size() == 1;
    // Three changes run as BEGIN, three statements, COMMIT; one change runs bare. IMMEDIATE takes
    // the write lock at the start, so a competing writer shows up here and not halfway through.
    int rc = single ? SQLITE_OK : sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // The wipe goes before the loop, or it would remove the rows just written.
    if (rc == SQLITE_OK && _pendingDeleteAll)
        rc = sqlite3_exec(_db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    for (auto it = _pending.begin(); rc == SQLITE_OK && it != _pending.end(); ++it)
        rc = WriteOne(it->first, it->second, error);
    if (single)
        return rc;
    if (rc == SQLITE_OK)
    {
        rc = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return SQLITE_OK;
    }
    // The message is read before ROLLBACK, which would replace it. The rollback also ends a
    // transaction whose COMMIT failed; its own result is ignored so that rc keeps the first
    // failure.
    if (error.empty())
        error = sqlite3_errmsg(_db);
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

int PreferenceStore::WriteOne(const std::string& key, const std::optional<Value>& value, std::string& error)
{
    // An empty optional means delete, and that statement has only parameter 1.
    sqlite3_stmt* statement = value ? _upsert : _erase;
    // SQLITE_STATIC makes SQLite keep the pointer without copying. Key and text belong to
    // _pending, which must not change until the bindings are cleared below.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value)
    {
        if (const int* i = std::get_if<int>(&*value))
        {
            sqlite3_bind_int(statement, 2, StoredInt);
            sqlite3_bind_int(statement, 3, *i);
        }
        else if (const int64_t* l = std::get_if<int64_t>(&*value))
        {
            sqlite3_bind_int(statement, 2, StoredLong);
            sqlite3_bind_int64(statement, 3, *l);
        }
        else if (const float* f = std::get_if<float>(&*value))
        {
            sqlite3_bind_int(statement, 2, StoredFloat);
            // Widening a float to double is exact, so the cast on loading gives back the same
            // float.
            sqlite3_bind_double(statement, 3, *f);
        }
        else
        {
            const auto& text = std::get<std::string>(*value);
            sqlite3_bind_int(statement, 2, StoredString);
            sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE)
        rc = SQLITE_OK;
    else
        error = sqlite3_errmsg(_db);
    // Without the reset the cached statement could not take new bindings for the next key.
    // Clearing them drops the pointers into _pending.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

bool PreferenceStore::WriteEverything()
{
    // Nothing is lost by dropping the pending changes, as _values already reflects them. They are
    // replaced by one set per value plus the wipe, so the file ends up equal to memory in one
    // transaction.
    _pending.clear();
    for (auto& [key, value] : _values)
        _pending.emplace(key, value);
    _pendingDeleteAll = true;
    std::string error;
    return WritePending(error) == SQLITE_OK;
}

void PreferenceStore::Close()
{
    // Statements are finalized before their connection. Finalizing null does nothing and the
    // pointers are reset, so Close may run repeatedly or after a partial open; the maps in memory
    // are untouched.
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_erase);
    _upsert = nullptr;
    _erase = nullptr;
    if (_db != nullptr)
    {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}
} // namespace Engine
