#include "Platform/CloudStore/HttpCloudDocumentStore.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Engine/Net/HttpClient.h"
#include "Platform/Analytics/CallbackWorker.h"
#include "Platform/CloudStore/CloudDocumentStoreBase.h"

#include <cctype>
#include <fmt/format.h>
#include <string_view>
#include <utility>

namespace Platform
{
namespace
{
// Path components are sent percent-encoded, whatever characters an id holds.
std::string Encode(const std::string& text)
{
    std::string out;
    for (unsigned char c : text)
    {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

// A collection that may be added to or listed: a valid name, and never the players' documents
// (a generated id is never the signed-in user's, and no client may list them).
std::optional<CloudTaskResult> CheckCollectionAccess(const std::string& name)
{
    if (name.empty() || name.size() > 1500 || name.find('/') != std::string::npos || name == "." ||
        name == "..")
        return CloudTaskResult::Failure(ECloudErrorCode::InvalidArgument, "Invalid collection name.");
    if (name == CloudDocumentStoreBase::UsersCollection)
        return CloudTaskResult::Failure(ECloudErrorCode::PermissionDenied,
                                        "Missing or insufficient permissions.");
    return std::nullopt;
}

CloudTaskResult FailureOf(const Engine::HttpResponse& response)
{
    if (response.error == Engine::EHttpError::Timeout)
        return CloudTaskResult::Failure(ECloudErrorCode::DeadlineExceeded,
                                        "The document server did not answer.");
    if (response.error != Engine::EHttpError::HttpStatus)
        return CloudTaskResult::Failure(ECloudErrorCode::Unavailable,
                                        "The document server cannot be reached: " + response.reason);
    switch (response.status)
    {
    case 400:
        return CloudTaskResult::Failure(ECloudErrorCode::InvalidArgument,
                                        "The document server refused the request.");
    case 401:
    case 403:
        return CloudTaskResult::Failure(ECloudErrorCode::PermissionDenied,
                                        "Missing or insufficient permissions.");
    case 404:
        return CloudTaskResult::Failure(ECloudErrorCode::NotFound, "No such document.");
    default:
        return CloudTaskResult::Failure(
            ECloudErrorCode::Unavailable,
            fmt::format("The document server answered HTTP {}.", response.status));
    }
}

// The answer's JSON object, or nothing for a body that is not one.
std::optional<nlohmann::json> AnswerOf(const Engine::HttpResponse& response)
{
    auto json = Engine::ParseJsonInput(response.body, "the document server's answer");
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

// A request refused before sending still completes later, on the store's thread.
template <class Callback, class... Args>
void CompleteLater(CallbackWorker& worker, Callback onComplete, CloudTaskResult result, Args... args)
{
    worker.Post(
        [onComplete = std::move(onComplete), result = std::move(result), args...]
        {
            if (onComplete)
                onComplete(result, args...);
        });
}

CloudTaskResult Malformed()
{
    return CloudTaskResult::Failure(ECloudErrorCode::Internal, "The document server's answer is malformed.");
}
} // namespace

HttpCloudDocumentStore::HttpCloudDocumentStore(std::string root)
    : _root(std::move(root)), _worker(std::make_unique<CallbackWorker>())
{
    if (!_root.empty() && _root.back() != '/')
        _root += '/';
    _http = std::make_unique<Engine::HttpClient>([worker = _worker.get()](std::function<void()> action)
                                                 { worker->Post(std::move(action)); });
}

HttpCloudDocumentStore::~HttpCloudDocumentStore()
{
    _http.reset();
    _worker.reset();
}

void HttpCloudDocumentStore::SetTokenReader(TokenReader reader)
{
    std::lock_guard lock(_tokenMutex);
    _tokenReader = std::move(reader);
}

Engine::HttpRequest HttpCloudDocumentStore::Request(std::string url, const nlohmann::json* body) const
{
    Engine::HttpRequest request;
    request.url = std::move(url);
    request.timeoutMs = RequestTimeoutMs;
    if (body)
    {
        request.method = Engine::EHttpMethod::Post;
        request.body = body->dump();
        request.headers = {{"Content-Type", "application/json"}};
    }
    TokenReader reader;
    {
        std::lock_guard lock(_tokenMutex);
        reader = _tokenReader;
    }
    std::string token;
    try
    {
        if (reader)
            token = reader();
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogException(fmt::format("[CloudStore] the token reader threw: {}", e.what()));
    }
    // Without a token the server answers as to someone not signed in.
    if (!token.empty())
        request.headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

std::string HttpCloudDocumentStore::Url(const std::string& collection, const std::string& documentId) const
{
    std::string url = _root + "documents/" + Encode(collection);
    if (!documentId.empty())
        url += "/" + Encode(documentId);
    return url;
}

void HttpCloudDocumentStore::Write(const std::string& collection, const std::string& documentId,
                                   const nlohmann::json& fields, const char* mode, WriteCallback onComplete)
{
    std::optional<CloudTaskResult> refused =
        CloudDocumentStoreBase::CheckDocumentAccess(collection, documentId);
    if (!refused && !fields.is_object())
        refused =
            CloudTaskResult::Failure(ECloudErrorCode::InvalidArgument, "Document fields must be a map.");
    if (refused)
        return CompleteLater(*_worker, std::move(onComplete), *refused);
    nlohmann::json body = {{"mode", mode}, {"fields", fields}};
    Engine::HttpRequest request = Request(Url(collection, documentId), &body);
    std::string where = collection + "/" + documentId;
    const bool update = std::string_view(mode) == "update";
    _http->Send(std::move(request),
                [onComplete = std::move(onComplete), where, update](const Engine::HttpResponse& response)
                {
                    if (!onComplete)
                        return;
                    if (response.ok)
                        return onComplete(CloudTaskResult::Success());
                    if (update && response.error == Engine::EHttpError::HttpStatus && response.status == 404)
                        return onComplete(CloudTaskResult::Failure(ECloudErrorCode::NotFound,
                                                                   "No document to update: " + where));
                    onComplete(FailureOf(response));
                });
}

void HttpCloudDocumentStore::Set(const std::string& collection, const std::string& documentId,
                                 const nlohmann::json& fields, ESetOption option, WriteCallback onComplete)
{
    Write(collection, documentId, fields, option == ESetOption::MergeAll ? "merge" : "set",
          std::move(onComplete));
}

void HttpCloudDocumentStore::Update(const std::string& collection, const std::string& documentId,
                                    const nlohmann::json& fields, WriteCallback onComplete)
{
    Write(collection, documentId, fields, "update", std::move(onComplete));
}

void HttpCloudDocumentStore::Add(const std::string& collection, const nlohmann::json& fields,
                                 AddCallback onComplete)
{
    std::optional<CloudTaskResult> refused = CheckCollectionAccess(collection);
    if (!refused && !fields.is_object())
        refused =
            CloudTaskResult::Failure(ECloudErrorCode::InvalidArgument, "Document fields must be a map.");
    if (refused)
        return CompleteLater(*_worker, std::move(onComplete), *refused, std::string());
    nlohmann::json body = {{"fields", fields}};
    _http->Send(Request(Url(collection), &body),
                [onComplete = std::move(onComplete)](const Engine::HttpResponse& response)
                {
                    if (!onComplete)
                        return;
                    if (!response.ok)
                        return onComplete(FailureOf(response), std::string());
                    auto answer = AnswerOf(response);
                    if (!answer || !answer->contains("id") || !(*answer)["id"].is_string())
                        return onComplete(Malformed(), std::string());
                    onComplete(CloudTaskResult::Success(), (*answer)["id"].get<std::string>());
                });
}

void HttpCloudDocumentStore::Get(const std::string& collection, const std::string& documentId,
                                 DocumentCallback onComplete)
{
    CloudDocumentSnapshot empty;
    empty.Id = documentId;
    if (auto refused = CloudDocumentStoreBase::CheckDocumentAccess(collection, documentId))
        return CompleteLater(*_worker, std::move(onComplete), *refused, empty);
    _http->Send(Request(Url(collection, documentId)),
                [empty, onComplete = std::move(onComplete)](const Engine::HttpResponse& response)
                {
                    if (!onComplete)
                        return;
                    if (!response.ok && response.error == Engine::EHttpError::HttpStatus &&
                        response.status == 404)
                        return onComplete(CloudTaskResult::Success(), empty);
                    if (!response.ok)
                        return onComplete(FailureOf(response), empty);
                    auto answer = AnswerOf(response);
                    if (!answer || !answer->contains("fields") || !(*answer)["fields"].is_object())
                        return onComplete(Malformed(), empty);
                    CloudDocumentSnapshot snapshot = empty;
                    snapshot.Exists = true;
                    snapshot.Fields = std::move((*answer)["fields"]);
                    onComplete(CloudTaskResult::Success(), snapshot);
                });
}

void HttpCloudDocumentStore::GetCollection(const std::string& collection, CollectionCallback onComplete)
{
    if (auto refused = CheckCollectionAccess(collection))
        return CompleteLater(*_worker, std::move(onComplete), *refused, std::vector<CloudDocumentSnapshot>());
    _http->Send(Request(Url(collection)),
                [onComplete = std::move(onComplete)](const Engine::HttpResponse& response)
                {
                    if (!onComplete)
                        return;
                    if (!response.ok)
                        return onComplete(FailureOf(response), {});
                    auto answer = AnswerOf(response);
                    if (!answer || !answer->contains("documents") || !(*answer)["documents"].is_array())
                        return onComplete(Malformed(), {});
                    std::vector<CloudDocumentSnapshot> documents;
                    for (auto& entry : (*answer)["documents"])
                    {
                        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
                            !entry.contains("fields") || !entry["fields"].is_object())
                            return onComplete(Malformed(), {});
                        documents.push_back({entry["id"].get<std::string>(), true, entry["fields"]});
                    }
                    onComplete(CloudTaskResult::Success(), documents);
                });
}
} // namespace Platform
