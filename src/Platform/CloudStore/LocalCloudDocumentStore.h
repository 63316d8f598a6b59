#pragma once

#include "Platform/CloudStore/CloudDocumentStoreBase.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace Platform
{
class CallbackWorker;

// The document store for desktop play: documents kept as JSON rows in an SQLite database
// ("cloud_documents.db" in the data folder), with the service's access rules. Requests run in
// order on one worker thread and complete there. A database that cannot be read is moved aside
// ("<file>.corrupt-<time>") and a fresh one is made; when none can be opened every request fails
// with Unavailable.
class LocalCloudDocumentStore : public CloudDocumentStoreBase
{
public:
    explicit LocalCloudDocumentStore(std::filesystem::path file);
    ~LocalCloudDocumentStore() override;
    LocalCloudDocumentStore(const LocalCloudDocumentStore&) = delete;
    LocalCloudDocumentStore& operator=(const LocalCloudDocumentStore&) = delete;

    static std::filesystem::path DefaultFile();
    const std::filesystem::path& File() const { return _file; }

protected:
    std::optional<nlohmann::json> ReadDocument(const std::string& collection,
                                               const std::string& documentId) override;
    bool WriteDocument(const std::string& collection, const std::string& documentId,
                       const nlohmann::json& fields, std::string& error) override;
    std::vector<StoredDocument> ReadCollection(const std::string& collection) override;
    void Run(std::function<void()> request) override;
    std::optional<CloudTaskResult> Intercept() override;

private:
    bool EnsureOpen();
    bool TryOpen();
    void Close();

    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    bool _openFailed = false;
    // Last member: destroyed first, so queued requests finish while the rest is whole.
    std::unique_ptr<CallbackWorker> _worker;
};
} // namespace Platform
