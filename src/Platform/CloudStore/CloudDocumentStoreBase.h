#pragma once

#include "Platform/CloudStore/ICloudDocumentStore.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
// What every document store here shares: argument checks, the access rules, merge and update
// semantics and id generation. Subclasses keep the documents and decide on which thread a request
// runs and completes. Storage is touched only inside Run's requests.
class CloudDocumentStoreBase : public ICloudDocumentStore
{
public:
    static constexpr const char* UsersCollection = "users";

    void Set(const std::string& collection, const std::string& documentId, const nlohmann::json& fields,
             ESetOption option, WriteCallback onComplete) override;
    void Add(const std::string& collection, const nlohmann::json& fields, AddCallback onComplete) override;
    void Update(const std::string& collection, const std::string& documentId, const nlohmann::json& fields,
                WriteCallback onComplete) override;
    void Get(const std::string& collection, const std::string& documentId,
             DocumentCallback onComplete) override;
    void GetCollection(const std::string& collection, CollectionCallback onComplete) override;

    // The rules' answer for one document path: nullopt when the signed-in user may use it.
    static std::optional<CloudTaskResult> CheckDocumentAccess(const std::string& collection,
                                                              const std::string& documentId);
    // Maps are merged key by key at every depth; any other value replaces what was there.
    static void MergeFields(nlohmann::json& into, const nlohmann::json& from);

protected:
    struct StoredDocument
    {
        std::string Id;
        nlohmann::json Fields;
    };

    virtual std::optional<nlohmann::json> ReadDocument(const std::string& collection,
                                                       const std::string& documentId) = 0;
    // False with an error text when the document could not be stored.
    virtual bool WriteDocument(const std::string& collection, const std::string& documentId,
                               const nlohmann::json& fields, std::string& error) = 0;
    // Ordered by id.
    virtual std::vector<StoredDocument> ReadCollection(const std::string& collection) = 0;
    // Runs one request (its work, then its completion) the way this store answers.
    virtual void Run(std::function<void()> request) = 0;
    // Asked first inside every request: a result here answers it without touching storage.
    virtual std::optional<CloudTaskResult> Intercept() { return std::nullopt; }

private:
    // Why a write is answered without touching storage, or nullopt when it may go ahead.
    std::optional<CloudTaskResult> RefuseWrite(const std::string& collection, const std::string& documentId,
                                               const nlohmann::json& fields);
    CloudTaskResult DoSet(const std::string& collection, const std::string& documentId,
                          const nlohmann::json& fields, ESetOption option);
    CloudTaskResult DoUpdate(const std::string& collection, const std::string& documentId,
                             const nlohmann::json& fields);
    static std::string NewDocumentId();
};
} // namespace Platform
