/*
 * Opens a SQLite file, makes sure the prefs table exists and prepares one upsert, then writes text
 * values under a single fixed key by binding, stepping and resetting that same statement. The
 * statement lives as long as the connection, so a write carries no open or parse cost.
 */
#pragma once

#include <filesystem>
#include <sqlite3.h>
#include <string>

namespace Bench
{
// The preference store's table, journal and sync settings with one prepared upsert: the bare
// SQLite cost the store's figures are measured against.
class BareUpsert
{
public:
    BareUpsert(const std::filesystem::path& file, std::string key) : _key(std::move(key))
    {
        sqlite3_open(file.c_str(), &_db);
        sqlite3_exec(
            _db,
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
            "WITHOUT ROWID;",
            nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(
            _db,
            "INSERT INTO prefs(key, type, value) VALUES(?1, 2, ?2) ON CONFLICT(key) DO UPDATE SET "
            "type = excluded.type, value = excluded.value",
            -1, &_upsert, nullptr);
    }
    ~BareUpsert()
    {
        // The statement goes first: sqlite3_close refuses a connection that still has unfinalised
        // statements.
        sqlite3_finalize(_upsert);
        sqlite3_close(_db);
    }
    BareUpsert(const BareUpsert&) = delete;
    BareUpsert& operator=(const BareUpsert&) = delete;

    bool Write(const std::string& value)
    {
        // SQLITE_STATIC makes SQLite keep the pointers without copying: _key lives as long as the
        // object, value until the step below is done.
        sqlite3_bind_text(_upsert, 1, _key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(_upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        bool ok = sqlite3_step(_upsert) == SQLITE_DONE;
        sqlite3_reset(_upsert);
        return ok;
    }

private:
    std::string _key;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
};
} // namespace Bench
