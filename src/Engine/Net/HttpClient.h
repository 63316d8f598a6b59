#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{
enum class EHttpMethod
{
    Get,
    Post,
};

enum class EHttpError
{
    None,
    // Not http or https (also a redirect to another scheme), not a URL at all, or a plain-http
    // request redirected to a host other than a loopback one.
    UnsupportedUrl,
    // Name resolution, connection or TLS failure: no response arrived.
    Network,
    Timeout,
    // A response arrived with a status outside 200-299.
    HttpStatus,
    // The body is larger than the request's maxBytes.
    TooLarge,
    // The connection ended before the announced Content-Length arrived.
    Truncated,
    // The target file could not be written or moved into place.
    File,
};

struct HttpRequest
{
    EHttpMethod method = EHttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent as the body of a POST.
    std::string body;
    // When set the body goes to this file instead of memory: it is written to a temporary file
    // beside it and renamed into place only when the transfer is complete and its status 2xx,
    // so an existing file is never replaced by a partial or failed download.
    std::filesystem::path destination;
    int connectTimeoutMs = 15000;
    // The whole transfer, connection included.
    int timeoutMs = 90000;
    int64_t maxBytes = 64 * 1024 * 1024;
};

struct HttpResponse
{
    // Complete, 2xx, within limits and, for file requests, in place. Everything else is failure.
    bool ok = false;
    EHttpError error = EHttpError::None;
    // The HTTP status of the last response; 0 when none arrived.
    long status = 0;
    // Why it failed, for logs; empty on success.
    std::string reason;
    // Memory requests: the body, also for a non-2xx status (the server's error text); empty
    // when the body did not arrive whole.
    std::string body;
    // File requests: the destination, on success.
    std::filesystem::path file;
};

// HTTP GET and POST on one worker thread (libcurl). Only http and https are spoken, redirects
// included; an https request is redirected only to https, a plain-http one only to a loopback
// host; TLS peers and host names are verified. Each request has a connect and a total
// time-out and a size cap. Completions are posted to the main-thread queue (or the poster given
// to the constructor) and the callback runs there, inside a guard that logs what it throws.
class HttpClient
{
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Poster = std::function<void(std::function<void()>)>;

    // An empty poster means Engine::MainThreadQueue::Post.
    explicit HttpClient(Poster poster = {});
    // Abandons what is in flight (no callbacks; temporary files removed) and joins the worker.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The game's client, created on first use.
    static HttpClient& Default();

    // Returns the request id (never 0).
    uint64_t Send(HttpRequest request, Callback onComplete);
    uint64_t Get(std::string url, Callback onComplete);
    uint64_t GetToFile(std::string url, std::filesystem::path destination, Callback onComplete);
    // Adds "Content-Type: application/json" unless headers name a content type.
    uint64_t PostJson(std::string url, std::string json,
                      std::vector<std::pair<std::string, std::string>> headers, Callback onComplete);

    // The callback of a cancelled request is not called.
    void Cancel(uint64_t id);
    // Fraction of the body received so far, 0 while the size is unknown; 1 once finished.
    float Progress(uint64_t id) const;
    // Requests sent and not yet completed or cancelled.
    size_t ActiveCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
} // namespace Engine
