#pragma once

#include "Platform/CloudStore/CloudDocumentTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
// The cloud platform's document store: documents by collection and id, each a map of fields.
// Every request completes later, on a thread of the store (never inside the call); completions
// are optional. Access follows the service's rules: a document of "users" may be read or written
// only by the signed-in user whose id is the document id (CloudAuthSession). Safe from any thread.
class ICloudDocumentStore
{
public:
    using WriteCallback = std::function<void(const CloudTaskResult& result)>;
    // The new document's generated id is given with the result.
    using AddCallback = std::function<void(const CloudTaskResult& result, const std::string& documentId)>;
    // A missing document is a success with Exists false.
    using DocumentCallback =
        std::function<void(const CloudTaskResult& result, const CloudDocumentSnapshot& document)>;
    using CollectionCallback = std::function<void(const CloudTaskResult& result,
                                                  const std::vector<CloudDocumentSnapshot>& documents)>;

    virtual ~ICloudDocumentStore() = default;

    virtual void Set(const std::string& collection, const std::string& documentId,
                     const nlohmann::json& fields, ESetOption option, WriteCallback onComplete) = 0;
    virtual void Add(const std::string& collection, const nlohmann::json& fields, AddCallback onComplete) = 0;
    // Changes the named fields of an existing document; a missing document fails with NotFound.
    virtual void Update(const std::string& collection, const std::string& documentId,
                        const nlohmann::json& fields, WriteCallback onComplete) = 0;
    virtual void Get(const std::string& collection, const std::string& documentId,
                     DocumentCallback onComplete) = 0;
    // Every document of the collection, ordered by id.
    virtual void GetCollection(const std::string& collection, CollectionCallback onComplete) = 0;
};
} // namespace Platform
