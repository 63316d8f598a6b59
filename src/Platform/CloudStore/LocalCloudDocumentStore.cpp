#include "Platform/CloudStore/LocalCloudDocumentStore.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PersistentData.h"
#include "Platform/Analytics/CallbackWorker.h"

#include <chrono>
#include <fmt/format.h>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace Platform
{
namespace
{
struct StatementDeleter
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    return Statement(statement);
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// A stored row that is no JSON object is skipped (logged), as the real service never holds one.
std::optional<nlohmann::json> ParseRow(const std::string& text, const std::string& where)
{
    auto fields = Engine::ParseJsonInput(text, "a stored document");
    if (fields.is_discarded() || !fields.is_object())
    {
        Engine::Debug::LogWarning(fmt::format("[CloudStore] skipped an unreadable document {}", where));
        return std::nullopt;
    }
    return fields;
}
} // namespace

LocalCloudDocumentStore::LocalCloudDocumentStore(std::filesystem::path file)
    : _file(std::move(file)), _worker(std::make_unique<CallbackWorker>())
{
}

LocalCloudDocumentStore::~LocalCloudDocumentStore()
{
    _worker.reset();
    Close();
}

std::filesystem::path LocalCloudDocumentStore::DefaultFile()
{
    return Engine::PersistentData::Combine("cloud_documents.db");
}

void LocalCloudDocumentStore::Run(std::function<void()> request)
{
    _worker->Post(std::move(request));
}

std::optional<CloudTaskResult> LocalCloudDocumentStore::Intercept()
{
    if (EnsureOpen())
        return std::nullopt;
    return CloudTaskResult::Failure(ECloudErrorCode::Unavailable, "The document database cannot be opened.");
}

bool LocalCloudDocumentStore::EnsureOpen()
{
    if (_db)
        return true;
    if (_openFailed)
        return false;
    if (TryOpen())
        return true;
    // Not a database we can read: keep it for inspection and start a fresh one.
    std::error_code ec;
    if (std::filesystem::exists(_file, ec))
    {
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
        auto aside = _file;
        aside += fmt::format(".corrupt-{}", stamp);
        std::filesystem::rename(_file, aside, ec);
        Engine::Debug::LogError(
            fmt::format("[CloudStore] unreadable document database moved aside to {}", aside.string()));
        if (!ec && TryOpen())
            return true;
    }
    Engine::Debug::LogError(fmt::format("[CloudStore] cannot open the document database {}", _file.string()));
    _openFailed = true;
    return false;
}

bool LocalCloudDocumentStore::TryOpen()
{
    Close();
    if (_file.has_parent_path())
        Engine::PersistentData::EnsureDirectory(_file.parent_path());
    Engine::PersistentData::EnsurePrivateDatabase(_file);
    if (sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
    {
        Close();
        return false;
    }
    sqlite3_busy_timeout(_db, 2000);
    const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                        "CREATE TABLE IF NOT EXISTS documents(collection TEXT NOT NULL, id TEXT NOT NULL, "
                        "fields TEXT NOT NULL, PRIMARY KEY(collection, id)) WITHOUT ROWID;"
                        "SELECT collection, id, fields FROM documents LIMIT 0;";
    if (sqlite3_exec(_db, setup, nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        Close();
        return false;
    }
    return true;
}

void LocalCloudDocumentStore::Close()
{
    if (_db)
        sqlite3_close_v2(_db);
    _db = nullptr;
}

std::optional<nlohmann::json> LocalCloudDocumentStore::ReadDocument(const std::string& collection,
                                                                    const std::string& documentId)
{
    Statement select = Prepare(_db, "SELECT fields FROM documents WHERE collection = ?1 AND id = ?2");
    if (!select)
        return std::nullopt;
    BindText(select.get(), 1, collection);
    BindText(select.get(), 2, documentId);
    if (sqlite3_step(select.get()) != SQLITE_ROW)
        return std::nullopt;
    return ParseRow(ColumnText(select.get(), 0), collection + "/" + documentId);
}

bool LocalCloudDocumentStore::WriteDocument(const std::string& collection, const std::string& documentId,
                                            const nlohmann::json& fields, std::string& error)
{
    Statement upsert = Prepare(_db, "INSERT INTO documents(collection, id, fields) VALUES(?1, ?2, ?3) "
                                    "ON CONFLICT(collection, id) DO UPDATE SET fields = excluded.fields");
    if (!upsert)
    {
        error = sqlite3_errmsg(_db);
        return false;
    }
    BindText(upsert.get(), 1, collection);
    BindText(upsert.get(), 2, documentId);
    BindText(upsert.get(), 3, fields.dump());
    if (sqlite3_step(upsert.get()) != SQLITE_DONE)
    {
        error = sqlite3_errmsg(_db);
        return false;
    }
    return true;
}

std::vector<CloudDocumentStoreBase::StoredDocument>
LocalCloudDocumentStore::ReadCollection(const std::string& collection)
{
    std::vector<StoredDocument> documents;
    Statement select = Prepare(_db, "SELECT id, fields FROM documents WHERE collection = ?1 ORDER BY id");
    if (!select)
        return documents;
    BindText(select.get(), 1, collection);
    while (sqlite3_step(select.get()) == SQLITE_ROW)
    {
        std::string id = ColumnText(select.get(), 0);
        if (auto fields = ParseRow(ColumnText(select.get(), 1), collection + "/" + id))
            documents.push_back({std::move(id), std::move(*fields)});
    }
    return documents;
}
} // namespace Platform
