#pragma once

#include "BackendService.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Devserver
{
// A scripted misbehaviour of the server for one request path.
struct Fault
{
    // The exact request path ("/level/main_level_arrange.json"; the fallback host's copy is
    // "/fallback/level/main_level_arrange.json").
    std::string path;
    // Answer with this status instead (a short text body).
    int status = 0;
    // Wait this long before answering (cut short when the server stops).
    int delayMs = 0;
    // Announce the whole body but send only this many bytes, then close the connection.
    int truncateBytes = -1;
    // Answer 200 with this body instead of the real one (wrong content).
    std::optional<std::string> body;
    // How many requests it applies to; -1: every one.
    int times = -1;

    // {"path": "/x", "status": 500, "delay_ms": 0, "truncate": 10, "body": "...", "times": 1}
    static std::optional<Fault> FromJson(const std::string& text, std::string& error);
};

struct RequestRecord
{
    std::string method;
    std::string path;
};

// The content server for local play and tests, on a loopback port:
//   GET  /<file> and /fallback/<file>    the content folder (the second plays the fallback host)
//   GET  /documents/<collection>[/<id>]  cloud documents: {"fields": {...}} / {"documents": [...]}
//   POST /documents/<collection>/<id>    {"mode": "set" | "merge" | "update", "fields": {...}}
//   POST /documents/<collection>         {"fields": {...}} adds one, answering {"id": "..."}
//   POST /control/faults                 adds a Fault (its JSON form); /control/faults/clear drops all
//   GET  /control/requests               the requests served so far
//   POST /auth/api/v1/..., /device/api/v1/devices, /cloud/api/v1/...  the studio backend and the
//                                        cloud sign-in (BackendService), its state in
//                                        "backend_state.json" beside the documents file
// Documents come from a JSON file of collection -> id -> fields (written back on every change),
// which lies outside the content folder so that it is never served, or start empty. The players'
// collection "users" is never listed or added to. Everything is thread-safe: requests are served
// on the server's own threads.
class ContentServer
{
public:
    struct Options
    {
        std::filesystem::path contentDir;
        // Empty: documents live in memory only. Never inside contentDir.
        std::filesystem::path documentsFile;
        std::string host = "127.0.0.1";
        // 0: a free port.
        int port = 0;
        // The backend's clock in Unix seconds; empty: the system clock.
        std::function<int64_t()> now = {};
    };

    explicit ContentServer(Options options);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Binds and serves from its own thread; returns once requests are accepted (false when the
    // port cannot be bound, or the documents file is unreadable or inside the content folder).
    bool Start(std::string* error = nullptr);
    void Stop();
    int Port() const;
    // "http://127.0.0.1:<port>/"
    std::string RootUrl() const;

    // The user id a sign-in token stands for; nullopt for a token that is not valid.
    using TokenVerifier = std::function<std::optional<std::string>(const std::string& token)>;
    // A player's document "users/<id>" is read and written only with the header
    // "Authorization: Bearer <token>" of the user <id>: 401 without a valid token, 403 for
    // another player's document. By default the tokens are the id tokens of the cloud sign-in
    // served here (BackendService::UidOfIdToken); tests may set another verifier, or none to let
    // anyone in.
    void SetTokenVerifier(TokenVerifier verifier);

    void AddFault(Fault fault);
    void ClearFaults();

    void SetDocument(const std::string& collection, const std::string& id, nlohmann::json fields);
    std::optional<nlohmann::json> Document(const std::string& collection, const std::string& id) const;

    BackendService& Backend();

    std::vector<RequestRecord> Requests() const;
    // Requests of that exact path so far.
    size_t CountRequests(const std::string& path) const;
    void ClearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
} // namespace Devserver
