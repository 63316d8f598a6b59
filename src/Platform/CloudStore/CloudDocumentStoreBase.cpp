#include "Platform/CloudStore/CloudDocumentStoreBase.h"

#include "Platform/CloudStore/CloudAuthSession.h"

#include <mutex>
#include <random>
#include <utility>

namespace Platform
{
namespace
{
// The service's own limit on a document path component.
constexpr size_t kMaxIdBytes = 1500;

bool IsValidId(const std::string& id)
{
    return !id.empty() && id.size() <= kMaxIdBytes && id.find('/') == std::string::npos && id != "." &&
           id != "..";
}

std::optional<CloudTaskResult> CheckPath(const std::string& collection, const std::string& documentId)
{
    if (!IsValidId(collection))
        return CloudTaskResult::Failure(ECloudErrorCode::InvalidArgument, "Invalid collection name.");
    if (!IsValidId(documentId))
        return CloudTaskResult::Failure(ECloudErrorCode::InvalidArgument, "Invalid document id.");
    return std::nullopt;
}

std::optional<CloudTaskResult> CheckFields(const nlohmann::json& fields)
{
    if (!fields.is_object())
        return CloudTaskResult::Failure(ECloudErrorCode::InvalidArgument, "Document fields must be a map.");
    return std::nullopt;
}

CloudTaskResult Denied()
{
    return CloudTaskResult::Failure(ECloudErrorCode::PermissionDenied,
                                    "Missing or insufficient permissions.");
}

template <class Callback, class... Args> void Complete(const Callback& callback, const Args&... args)
{
    if (callback)
        callback(args...);
}
} // namespace

std::string CloudTaskResult::FullText() const
{
    if (IsSuccess())
        return "OK";
    if (Status == ECloudTaskStatus::Canceled)
        return "CANCELLED: " + Message;
    return std::string(ToString(Code)) + ": " + Message;
}

CloudTaskResult CloudTaskResult::Failure(ECloudErrorCode code, std::string message)
{
    return {ECloudTaskStatus::Faulted, code, std::move(message)};
}

CloudTaskResult CloudTaskResult::Cancelled()
{
    return {ECloudTaskStatus::Canceled, ECloudErrorCode::None, "The operation was cancelled."};
}

const char* ToString(ECloudErrorCode code)
{
    switch (code)
    {
    case ECloudErrorCode::None:
        return "OK";
    case ECloudErrorCode::InvalidArgument:
        return "INVALID_ARGUMENT";
    case ECloudErrorCode::NotFound:
        return "NOT_FOUND";
    case ECloudErrorCode::PermissionDenied:
        return "PERMISSION_DENIED";
    case ECloudErrorCode::Unavailable:
        return "UNAVAILABLE";
    case ECloudErrorCode::DeadlineExceeded:
        return "DEADLINE_EXCEEDED";
    case ECloudErrorCode::Internal:
        return "INTERNAL";
    }
    return "UNKNOWN";
}

std::optional<CloudTaskResult> CloudDocumentStoreBase::CheckDocumentAccess(const std::string& collection,
                                                                           const std::string& documentId)
{
    if (auto bad = CheckPath(collection, documentId))
        return bad;
    if (collection != UsersCollection)
        return std::nullopt;
    // A player's copy belongs to that player alone.
    auto user = CloudAuthSession::SignedInUser();
    if (!user || user->UserId.empty() || user->UserId != documentId)
        return Denied();
    return std::nullopt;
}

void CloudDocumentStoreBase::MergeFields(nlohmann::json& into, const nlohmann::json& from)
{
    if (!into.is_object() || !from.is_object())
    {
        into = from;
        return;
    }
    for (auto it = from.begin(); it != from.end(); ++it)
    {
        auto found = into.find(it.key());
        if (found != into.end() && found->is_object() && it->is_object())
            MergeFields(*found, *it);
        else
            into[it.key()] = *it;
    }
}

std::optional<CloudTaskResult> CloudDocumentStoreBase::RefuseWrite(const std::string& collection,
                                                                   const std::string& documentId,
                                                                   const nlohmann::json& fields)
{
    if (auto intercepted = Intercept())
        return intercepted;
    if (auto bad = CheckDocumentAccess(collection, documentId))
        return bad;
    return CheckFields(fields);
}

CloudTaskResult CloudDocumentStoreBase::DoSet(const std::string& collection, const std::string& documentId,
                                              const nlohmann::json& fields, ESetOption option)
{
    if (auto refused = RefuseWrite(collection, documentId, fields))
        return *refused;
    nlohmann::json stored = fields;
    if (option == ESetOption::MergeAll)
    {
        if (auto existing = ReadDocument(collection, documentId))
        {
            stored = std::move(*existing);
            MergeFields(stored, fields);
        }
    }
    std::string error;
    if (!WriteDocument(collection, documentId, stored, error))
        return CloudTaskResult::Failure(ECloudErrorCode::Internal, error);
    return CloudTaskResult::Success();
}

CloudTaskResult CloudDocumentStoreBase::DoUpdate(const std::string& collection, const std::string& documentId,
                                                 const nlohmann::json& fields)
{
    if (auto refused = RefuseWrite(collection, documentId, fields))
        return *refused;
    auto existing = ReadDocument(collection, documentId);
    if (!existing)
        return CloudTaskResult::Failure(ECloudErrorCode::NotFound,
                                        "No document to update: " + collection + "/" + documentId);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        (*existing)[it.key()] = *it;
    std::string error;
    if (!WriteDocument(collection, documentId, *existing, error))
        return CloudTaskResult::Failure(ECloudErrorCode::Internal, error);
    return CloudTaskResult::Success();
}

void CloudDocumentStoreBase::Set(const std::string& collection, const std::string& documentId,
                                 const nlohmann::json& fields, ESetOption option, WriteCallback onComplete)
{
    Run([this, collection, documentId, fields, option, onComplete = std::move(onComplete)]
        { Complete(onComplete, DoSet(collection, documentId, fields, option)); });
}

void CloudDocumentStoreBase::Add(const std::string& collection, const nlohmann::json& fields,
                                 AddCallback onComplete)
{
    Run(
        [this, collection, fields, onComplete = std::move(onComplete)]
        {
            std::string id = NewDocumentId();
            CloudTaskResult result = DoSet(collection, id, fields, ESetOption::Overwrite);
            Complete(onComplete, result, result.IsSuccess() ? id : std::string());
        });
}

void CloudDocumentStoreBase::Update(const std::string& collection, const std::string& documentId,
                                    const nlohmann::json& fields, WriteCallback onComplete)
{
    Run([this, collection, documentId, fields, onComplete = std::move(onComplete)]
        { Complete(onComplete, DoUpdate(collection, documentId, fields)); });
}

void CloudDocumentStoreBase::Get(const std::string& collection, const std::string& documentId,
                                 DocumentCallback onComplete)
{
    Run(
        [this, collection, documentId, onComplete = std::move(onComplete)]
        {
            CloudDocumentSnapshot snapshot;
            snapshot.Id = documentId;
            if (auto intercepted = Intercept())
                return Complete(onComplete, *intercepted, snapshot);
            if (auto bad = CheckDocumentAccess(collection, documentId))
                return Complete(onComplete, *bad, snapshot);
            if (auto fields = ReadDocument(collection, documentId))
            {
                snapshot.Exists = true;
                snapshot.Fields = std::move(*fields);
            }
            Complete(onComplete, CloudTaskResult::Success(), snapshot);
        });
}

void CloudDocumentStoreBase::GetCollection(const std::string& collection, CollectionCallback onComplete)
{
    Run(
        [this, collection, onComplete = std::move(onComplete)]
        {
            std::vector<CloudDocumentSnapshot> documents;
            if (auto intercepted = Intercept())
                return Complete(onComplete, *intercepted, documents);
            if (!IsValidId(collection))
                return Complete(
                    onComplete,
                    CloudTaskResult::Failure(ECloudErrorCode::InvalidArgument, "Invalid collection name."),
                    documents);
            // No client may list the players' documents.
            if (collection == UsersCollection)
                return Complete(onComplete, Denied(), documents);
            for (auto& stored : ReadCollection(collection))
                documents.push_back({std::move(stored.Id), true, std::move(stored.Fields)});
            Complete(onComplete, CloudTaskResult::Success(), documents);
        });
}

std::string CloudDocumentStoreBase::NewDocumentId()
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mutex mutex;
    static std::mt19937_64 generator{std::random_device{}()};
    std::lock_guard lock(mutex);
    std::uniform_int_distribution<size_t> pick(0, sizeof(kAlphabet) - 2);
    std::string id(20, 'A');
    for (char& c : id)
        c = kAlphabet[pick(generator)];
    return id;
}
} // namespace Platform
