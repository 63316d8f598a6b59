#pragma once

#include "Platform/CloudStore/ICloudDocumentStore.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Engine
{
class HttpClient;
struct HttpRequest;
} // namespace Engine

namespace Platform
{
class CallbackWorker;

// The document store of a content server's documents endpoint (the devserver for local play):
//   GET  <root>documents/<collection>/<id>  -> {"fields": {...}}, 404 when there is none
//   GET  <root>documents/<collection>       -> {"documents": [{"id", "fields"}, ...]} by id
//   POST <root>documents/<collection>/<id>  <- {"mode": "set" | "merge" | "update", "fields"}
//   POST <root>documents/<collection>       <- {"fields"} -> {"id"}
// The service's access rules are checked here, before anything is sent, and by the server from the
// sign-in token each request carries once a token reader is set. Requests complete on the store's
// own thread. A failure to reach the server is Unavailable, never a missing document.
class HttpCloudDocumentStore : public ICloudDocumentStore
{
public:
    static constexpr int RequestTimeoutMs = 15000;

    // root: scheme, host and a closing "/".
    explicit HttpCloudDocumentStore(std::string root);
    ~HttpCloudDocumentStore() override;
    HttpCloudDocumentStore(const HttpCloudDocumentStore&) = delete;
    HttpCloudDocumentStore& operator=(const HttpCloudDocumentStore&) = delete;

    const std::string& Root() const { return _root; }

    // The signed-in user's current token; empty while no one is signed in. Read for every request
    // on the thread that makes it, and sent as "Authorization: Bearer <token>".
    using TokenReader = std::function<std::string()>;
    void SetTokenReader(TokenReader reader);

    void Set(const std::string& collection, const std::string& documentId, const nlohmann::json& fields,
             ESetOption option, WriteCallback onComplete) override;
    void Add(const std::string& collection, const nlohmann::json& fields, AddCallback onComplete) override;
    void Update(const std::string& collection, const std::string& documentId, const nlohmann::json& fields,
                WriteCallback onComplete) override;
    void Get(const std::string& collection, const std::string& documentId,
             DocumentCallback onComplete) override;
    void GetCollection(const std::string& collection, CollectionCallback onComplete) override;

private:
    void Write(const std::string& collection, const std::string& documentId, const nlohmann::json& fields,
               const char* mode, WriteCallback onComplete);
    std::string Url(const std::string& collection, const std::string& documentId = {}) const;
    Engine::HttpRequest Request(std::string url, const nlohmann::json* body = nullptr) const;

    std::string _root;
    mutable std::mutex _tokenMutex;
    TokenReader _tokenReader;
    std::unique_ptr<CallbackWorker> _worker;
    // Destroyed first: requests still in flight are dropped before the worker goes.
    std::unique_ptr<Engine::HttpClient> _http;
};
} // namespace Platform
