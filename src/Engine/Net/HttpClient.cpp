/*
 * Runs HTTP requests on a worker thread through a libcurl multi handle and hands each outcome to a
 * poster. Send registers a Transfer in active, queues it in incoming and wakes the worker; Run
 * then starts it, curl's callbacks fill it, Finish sorts the outcome into one error kind, and
 * Deliver posts the callback. On the way the id passes from active to the shared posted set.
 * Cancel looks in both, to either drop a queued callback or have the worker abandon the transfer.
 */
#include "Engine/Net/HttpClient.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Debug.h"
#include "Engine/Net/UrlRules.h"
#include "Engine/Version.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <curl/curl.h>
#include <deque>
#include <fcntl.h>
#include <fmt/core.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace Engine
{
namespace
{
constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 8;

void GlobalInit()
{
    // curl_global_init is meant to run once, before other curl calls, and several clients may be
    // constructed, so call_once guards it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasHttpScheme(const std::string& url)
{
    auto colon = url.find("://");
    if (colon == std::string::npos)
        return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https";
}

bool IsHttps(const std::string& url)
{
    return url.size() > 8 && std::equal(url.begin(), url.begin() + 8, "https://",
                                        [](unsigned char a, char b) { return std::tolower(a) == b; });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// One request on the worker.
struct Transfer
{
    uint64_t id = 0;
    HttpRequest request;
    HttpClient::Callback callback;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    // -1 means that no temporary file is open and the body is collected in memory.
    int fd = -1;
    std::filesystem::path tempPath;
    // Bytes accepted so far, used for the maxBytes check and compared with the announced length in
    // Finish.
    int64_t received = 0;
    bool overflow = false;
    bool fileError = false;
    // A plain-http request: its redirects may lead only to a loopback host.
    bool plainHttp = false;
    // The redirect target that was refused, as a log shows it.
    std::string refusedRedirect;
    // Atomic because the worker writes them in OnProgress while Progress reads them from another
    // thread.
    std::atomic<int64_t> progressNow{0};
    std::atomic<int64_t> progressTotal{0};
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

size_t WriteBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Checked before the chunk is stored, so the cap is never passed: with maxBytes 100 and 90
    // received, a chunk of 10 is taken and one of 11 aborts.
    if (transfer->received + static_cast<int64_t>(bytes) > transfer->request.maxBytes)
    {
        // Curl reports the abort merely as a write error, so this flag tells Finish the real
        // cause.
        transfer->overflow = true;
        return 0; // aborts the transfer
    }
    if (transfer->fd >= 0)
    {
        size_t done = 0;
        // write may take fewer bytes than asked, so it is repeated from where it stopped; an
        // interruption by a signal is retried.
        while (done < bytes)
        {
            ssize_t n = ::write(transfer->fd, data + done, bytes - done);
            if (n < 0)
            {
                if (errno == EINTR)
                    continue;
                transfer->fileError = true;
                return 0;
            }
            done += static_cast<size_t>(n);
        }
    }
    else
        transfer->body.append(data, bytes);
    transfer->received += static_cast<int64_t>(bytes);
    return bytes;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The host a Location header sends the request to; a relative one stays on the current host.
std::string RedirectHost(CURL* easy, std::string_view location)
{
    // A target such as "//host/x" has no scheme, so one is put in front to let its host be parsed.
    if (location.substr(0, 2) == "//")
        return UrlRules::Host("http:" + std::string(location));
    if (location.find("://") != std::string_view::npos &&
        location.find("://") < location.find_first_of("/?#"))
        return UrlRules::Host(location);
    const char* current = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current);
    return current ? UrlRules::Host(current) : std::string();
}

// Whoever sits on an unencrypted path could redirect a plain-http request anywhere and have the
// answer taken as the local server's: such a request follows redirects only to a loopback host.
size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    constexpr std::string_view kLocation = "location:";
    // Curl calls this once per header line, and returning the full count lets the line through.
    // Requests that began as https are not checked here, because Start limits their redirects to
    // https.
    if (!transfer->plainHttp || line.size() < kLocation.size() ||
        !EqualsIgnoreCase(line.substr(0, kLocation.size()), kLocation))
        return bytes;
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    // Location can also come with a status such as 201, where curl follows nothing, so only 3xx is
    // checked.
    if (status < 300 || status > 399)
        return bytes;
    const std::string_view location = Trim(line.substr(kLocation.size()));
    if (UrlRules::IsLoopbackHost(RedirectHost(transfer->easy, location)))
        return bytes;
    transfer->refusedRedirect = UrlRules::ForLog(location);
    return 0; // aborts the transfer before the redirect is followed
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto* transfer = static_cast<Transfer*>(user);
    transfer->progressNow = now;
    transfer->progressTotal = total;
    return 0;
}

// The query and user information are left out: they may carry an access token.
std::string Describe(const HttpRequest& request)
{
    return fmt::format("{} {}", request.method == EHttpMethod::Post ? "POST" : "GET",
                       UrlRules::ForLog(request.url));
}
} // namespace

// Completions posted and not yet run; shared with the posted actions.
struct DeliveryState
{
    // Where both locks are held, as in Deliver, this one is taken after Impl::mutex. Cancel and
    // ActiveCount hold one at a time; the opposite nesting could deadlock.
    std::mutex mutex;
    std::unordered_set<uint64_t> posted;
};

struct HttpClient::Impl
{
    Poster poster;
    std::shared_ptr<DeliveryState> delivery = std::make_shared<DeliveryState>();
    std::thread worker;
    CURLM* multi = nullptr;

    // Guards incoming, cancelled, active and stopping, which callers share with the worker.
    // Discard locks it, so Discard must not be called while it is held.
    mutable std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> incoming;
    // Ids whose cancel the worker has not handled yet; Run takes them in bulk, and Deliver removes
    // one whose transfer finished first.
    std::unordered_set<uint64_t> cancelled;
    // Every request sent and not yet finished; read for progress from the main thread.
    std::unordered_map<uint64_t, Transfer*> active;
    bool stopping = false;
    std::atomic<uint64_t> nextId{1};

    // Worker-owned.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;

    void Run();
    void Start(std::unique_ptr<Transfer> transfer);
    void Finish(CURL* easy, CURLcode code);
    void Discard(std::unique_ptr<Transfer> transfer);
    void Deliver(std::unique_ptr<Transfer> transfer, HttpResponse response);
    bool OpenTempFile(Transfer& transfer, std::string& reason);
    void CloseTempFile(Transfer& transfer, bool keep);
};

HttpClient::HttpClient(Poster poster) : _impl(std::make_unique<Impl>())
{
    GlobalInit();
    if (!poster)
        poster = [](std::function<void()> action) { MainThreadQueue::Post(std::move(action)); };
    _impl->poster = std::move(poster);
    _impl->multi = curl_multi_init();
    // Started last, since Run uses the multi handle straight away.
    _impl->worker = std::thread([impl = _impl.get()] { impl->Run(); });
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard lock(_impl->mutex);
        _impl->stopping = true;
    }
    // Without this the worker could sit in its poll for up to a second before it sees stopping.
    curl_multi_wakeup(_impl->multi);
    _impl->worker.join();
    // Must follow the join: until it ends, the worker uses the multi handle and removes the
    // remaining easy handles from it.
    curl_multi_cleanup(_impl->multi);
}

HttpClient& HttpClient::Default()
{
    // The queue's state must outlive the client (statics die in reverse order of creation), since
    // the worker posts to it until the client's destructor has joined it.
    MainThreadQueue::PendingCount();
    static HttpClient client;
    return client;
}

uint64_t HttpClient::Send(HttpRequest request, Callback onComplete)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->id = _impl->nextId++;
    transfer->request = std::move(request);
    transfer->callback = std::move(onComplete);
    uint64_t id = transfer->id;
    {
        // Both containers change under one lock, so the worker cannot finish a transfer that
        // active does not list yet. active holds a bare pointer; ownership goes to incoming and
        // later to running.
        std::lock_guard lock(_impl->mutex);
        _impl->active.emplace(id, transfer.get());
        _impl->incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(_impl->multi);
    return id;
}

uint64_t HttpClient::Get(std::string url, Callback onComplete)
{
    HttpRequest request;
    request.url = std::move(url);
    return Send(std::move(request), std::move(onComplete));
}

uint64_t HttpClient::GetToFile(std::string url, std::filesystem::path destination, Callback onComplete)
{
    HttpRequest request;
    request.url = std::move(url);
    // An empty destination makes this an ordinary in-memory request, since Start and Finish test
    // it for emptiness.
    request.destination = std::move(destination);
    return Send(std::move(request), std::move(onComplete));
}

uint64_t HttpClient::PostJson(std::string url, std::string json,
                              std::vector<std::pair<std::string, std::string>> headers, Callback onComplete)
{
    HttpRequest request;
    request.method = EHttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(json);
    // Compared without regard to case, so a caller's "content-type" counts and the header is not
    // sent twice.
    bool hasContentType =
        std::any_of(headers.begin(), headers.end(),
                    [](auto& header) { return EqualsIgnoreCase(header.first, "Content-Type"); });
    if (!hasContentType)
        headers.emplace_back("Content-Type", "application/json");
    request.headers = std::move(headers);
    return Send(std::move(request), std::move(onComplete));
}

void HttpClient::Cancel(uint64_t id)
{
    {
        std::lock_guard lock(_impl->delivery->mutex);
        // The request has finished and its callback is queued. Taking the id out is enough, as the
        // posted action returns when it does not find it.
        if (_impl->delivery->posted.erase(id) > 0)
            return;
    }
    {
        std::lock_guard lock(_impl->mutex);
        // Unknown and finished ids are ignored; otherwise they would stay in cancelled with no
        // transfer to match.
        if (!_impl->active.contains(id))
            return;
        _impl->cancelled.insert(id);
    }
    curl_multi_wakeup(_impl->multi);
}

float HttpClient::Progress(uint64_t id) const
{
    // The lock keeps the Transfer alive while it is read: Discard needs the same lock to take it
    // out of active before it is destroyed.
    std::lock_guard lock(_impl->mutex);
    auto it = _impl->active.find(id);
    // An id that was never issued also ends here and reads as finished.
    if (it == _impl->active.end())
        return 1.0f;
    int64_t total = it->second->progressTotal;
    int64_t now = it->second->progressNow;
    // Curl gives a total of 0 while the size is unknown, and this also avoids dividing by zero.
    // With 25 of 100 bytes the result is 0.25.
    if (total <= 0)
        return 0.0f;
    return std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f);
}

size_t HttpClient::ActiveCount() const
{
    // Requests whose callback is queued have left active but still count until the posted action
    // starts.
    size_t posted = 0;
    {
        std::lock_guard lock(_impl->delivery->mutex);
        posted = _impl->delivery->posted.size();
    }
    std::lock_guard lock(_impl->mutex);
    return _impl->active.size() + posted;
}

void HttpClient::Impl::Run()
{
    for (;;)
    {
        // The shared containers are swapped out under the lock and worked through without it,
        // since Start and Discard can lock the mutex themselves.
        std::deque<std::unique_ptr<Transfer>> starting;
        std::unordered_set<uint64_t> cancelling;
        {
            std::lock_guard lock(mutex);
            if (stopping)
                break;
            starting.swap(incoming);
            cancelling.swap(cancelled);
        }
        for (auto& transfer : starting)
        {
            // Cancelled before the worker saw it, so it never connects and its callback is not
            // posted.
            if (cancelling.contains(transfer->id))
                Discard(std::move(transfer));
            else
                Start(std::move(transfer));
        }
        for (auto it = running.begin(); it != running.end();)
        {
            if (cancelling.contains(it->second->id))
            {
                // Ownership is taken before the erase, which would otherwise destroy the Transfer
                // while curl still holds pointers into it.
                auto transfer = std::move(it->second);
                it = running.erase(it);
                Discard(std::move(transfer));
            }
            else
                ++it;
        }

        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued))
        {
            // Finish removes the easy handle, after which curl's message is no longer valid, so
            // its fields are passed by value and message is not used again.
            if (message->msg == CURLMSG_DONE)
                Finish(message->easy_handle, message->data.result);
        }
        // Sleeps until there is socket activity, a curl time-out, a wakeup or one second has
        // passed. A wakeup sent before the poll begins is not lost: it makes the next poll return
        // at once.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Shutting down: nothing more is delivered.
    for (auto& [easy, transfer] : running)
        Discard(std::move(transfer));
    running.clear();
    // Taken only now because Discard above locks the same non-recursive mutex. Transfers still in
    // incoming were never started, so they have no curl handle to release.
    std::lock_guard lock(mutex);
    for (auto& transfer : incoming)
        CloseTempFile(*transfer, false);
    incoming.clear();
    active.clear();
}

bool HttpClient::Impl::OpenTempFile(Transfer& transfer, std::string& reason)
{
    const auto& destination = transfer.request.destination;
    auto dir = destination.parent_path();
    std::error_code ec;
    // If the directory cannot be made, mkstemp below fails and that is what gets reported.
    if (!dir.empty())
        std::filesystem::create_directories(dir, ec);
    // The temporary file sits in the destination's own directory so that the rename stays within
    // one filesystem. For "maps/a.bin" the pattern is "maps/.a.bin.part-XXXXXX", whose last six
    // characters mkstemp replaces in place.
    std::string pattern = (dir / ("." + destination.filename().string() + ".part-XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0)
    {
        reason = fmt::format("cannot create a temporary file beside {}", destination.string());
        return false;
    }
    transfer.fd = fd;
    transfer.tempPath = pattern;
    return true;
}

// keep: move the finished temporary file into place; otherwise remove it.
void HttpClient::Impl::CloseTempFile(Transfer& transfer, bool keep)
{
    if (transfer.fd < 0)
        return;
    // fsync before the rename: a crash right after must not leave an empty file in place.
    bool synced = !keep || ::fsync(transfer.fd) == 0;
    ::close(transfer.fd);
    // Discard calls this again after Finish has done so; the reset makes that second call return
    // early instead of closing a stale descriptor.
    transfer.fd = -1;
    std::error_code ec;
    if (keep && synced)
    {
        std::filesystem::rename(transfer.tempPath, transfer.request.destination, ec);
        if (!ec)
            return;
        // Finish looks at this flag after the call and turns the apparent success into a File
        // error.
        transfer.fileError = true;
    }
    else if (keep)
        transfer.fileError = true;
    std::filesystem::remove(transfer.tempPath, ec);
}

// Validates before it creates the curl handle: early failures go straight to Deliver with easy
// still null and never enter running.
void HttpClient::Impl::Start(std::unique_ptr<Transfer> transfer)
{
    // Refers into the heap object, so it stays valid when the unique_ptr moves into running, but
    // not after Deliver, which destroys the transfer.
    const HttpRequest& request = transfer->request;
    if (!HasHttpScheme(request.url))
    {
        HttpResponse response;
        response.error = EHttpError::UnsupportedUrl;
        response.reason = "only http and https addresses are allowed";
        Deliver(std::move(transfer), std::move(response));
        return;
    }
    for (const auto& [name, value] : request.headers)
    {
        // A line break in a header would start a header (or a request) of its own.
        if (name.empty() || name.find_first_of("\r\n:") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos)
        {
            HttpResponse response;
            response.error = EHttpError::UnsupportedUrl;
            response.reason = fmt::format("header \"{}\" is malformed", name);
            Deliver(std::move(transfer), std::move(response));
            return;
        }
    }
    std::string reason;
    if (!request.destination.empty() && !OpenTempFile(*transfer, reason))
    {
        HttpResponse response;
        response.error = EHttpError::File;
        response.reason = reason;
        Deliver(std::move(transfer), std::move(response));
        return;
    }

    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    // A redirect never takes an https request down to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(request.url) ? "https" : kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    transfer->plainHttp = !IsHttps(request.url);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    // The raw pointers given to curl stay good because running owns the same heap object until the
    // handle is cleaned up.
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
    // Refuses a body whose announced length is too large before downloading it; WriteBody enforces
    // the cap when no length was announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kGameName);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    // Progress reporting is off by default in curl, and OnProgress would not be called without
    // this.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (request.method == EHttpMethod::Post)
    {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Curl does not copy these bytes, so request.body must stay unchanged until the transfer
        // ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    for (const auto& [name, value] : request.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers)
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    curl_multi_add_handle(multi, easy);
    running.emplace(easy, std::move(transfer));
}

// The order of the tests matters. When OnHeader or WriteBody aborts, curl returns a general write
// error, so the transfer's own flags are read before that code; otherwise a refused redirect would
// be reported as Network.
void HttpClient::Impl::Finish(CURL* easy, CURLcode code)
{
    auto it = running.find(easy);
    if (it == running.end())
        return;
    auto transfer = std::move(it->second);
    running.erase(it);

    HttpResponse response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Stays -1 when no length was announced, and the length comparison below then does not apply.
    curl_off_t announced = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // The error buffer has the more specific text but can be empty, hence the fallback to curl's
    // generic message.
    const std::string curlReason =
        transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(code);

    if (!transfer->refusedRedirect.empty())
    {
        response.error = EHttpError::UnsupportedUrl;
        response.reason = fmt::format("a plain-http request is redirected only to a loopback host, not to {}",
                                      transfer->refusedRedirect);
    }
    else if (transfer->overflow || code == CURLE_FILESIZE_EXCEEDED)
    {
        response.error = EHttpError::TooLarge;
        response.reason = fmt::format("response larger than {} bytes", transfer->request.maxBytes);
    }
    else if (transfer->fileError)
    {
        response.error = EHttpError::File;
        response.reason = fmt::format("cannot write {}", transfer->request.destination.string());
    }
    else if (code == CURLE_OPERATION_TIMEDOUT)
    {
        response.error = EHttpError::Timeout;
        response.reason = curlReason;
    }
    else if (code == CURLE_PARTIAL_FILE ||
             (code == CURLE_OK && announced >= 0 && announced != transfer->received))
    {
        // Also covers a transfer that curl calls successful but whose count differs: 500 bytes
        // announced and 300 received gives Truncated.
        response.error = EHttpError::Truncated;
        response.reason = fmt::format("body ended after {} of {} bytes", transfer->received,
                                      static_cast<int64_t>(announced));
    }
    else if (code == CURLE_UNSUPPORTED_PROTOCOL)
    {
        response.error = EHttpError::UnsupportedUrl;
        response.reason = curlReason;
    }
    else if (code != CURLE_OK)
    {
        response.error = EHttpError::Network;
        response.reason = curlReason;
    }
    else if (response.status < 200 || response.status > 299)
    {
        // Curl counts a 404 as a completed transfer, since CURLOPT_FAILONERROR is not set, so the
        // status is judged here.
        response.error = EHttpError::HttpStatus;
        response.reason = fmt::format("HTTP {}", response.status);
    }

    if (transfer->fd >= 0)
    {
        // Moving the file into place can still fail, which is why ok is worked out only after this
        // step.
        CloseTempFile(*transfer, response.error == EHttpError::None);
        if (response.error == EHttpError::None && transfer->fileError)
        {
            response.error = EHttpError::File;
            response.reason =
                fmt::format("cannot move the download into {}", transfer->request.destination.string());
        }
    }
    response.ok = response.error == EHttpError::None;
    if (response.ok && !transfer->request.destination.empty())
        response.file = transfer->request.destination;
    // A partial body is never handed out; an error status's body is whole and may explain it.
    else if (response.ok || response.error == EHttpError::HttpStatus)
        response.body = std::move(transfer->body);
    Deliver(std::move(transfer), std::move(response));
}

// Releases what a transfer holds, whether or not it was started, and drops it from active. It
// calls no callback, so Run uses it directly for cancelled requests.
void HttpClient::Impl::Discard(std::unique_ptr<Transfer> transfer)
{
    CloseTempFile(*transfer, false);
    if (transfer->easy)
    {
        // Curl requires an easy handle to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfer->easy = nullptr;
    }
    // Freed after the easy handle, which refers to the list until then.
    curl_slist_free_all(transfer->headers);
    transfer->headers = nullptr;
    std::lock_guard lock(mutex);
    active.erase(transfer->id);
}

void HttpClient::Impl::Deliver(std::unique_ptr<Transfer> transfer, HttpResponse response)
{
    if (!response.ok)
        Debug::LogWarning(fmt::format("[Http] {} failed: {}", Describe(transfer->request), response.reason));
    auto callback = std::move(transfer->callback);
    uint64_t id = transfer->id;
    {
        std::lock_guard lock(delivery->mutex);
        // Entered before Discard drops the id from active, so that there is no moment in the
        // hand-over when the id is in neither set.
        delivery->posted.insert(id);
    }
    Discard(std::move(transfer));
    {
        // A cancel that raced with completion wins: the caller said it no longer wants it.
        std::lock_guard lock(mutex);
        // Catches a cancel recorded while the id was known only to active; once the id is in
        // posted, Cancel removes it there instead.
        if (cancelled.erase(id) > 0)
        {
            std::lock_guard deliveryLock(delivery->mutex);
            delivery->posted.erase(id);
            return;
        }
    }
    // The shared state, not the client, is captured: the action may run after the client is gone.
    poster(
        [delivery = delivery, id, callback = std::move(callback), response = std::move(response)]
        {
            {
                // The lock ends before the callback runs, so the callback may itself call Cancel
                // or ActiveCount, which take the same mutex. Once the id is erased, Cancel can no
                // longer stop the callback.
                std::lock_guard lock(delivery->mutex);
                if (delivery->posted.erase(id) == 0)
                    return; // cancelled while queued
            }
            if (!callback)
                return;
            try
            {
                callback(response);
            }
            catch (const std::exception& e)
            {
                Debug::LogException(fmt::format("[Http] completion callback threw: {}", e.what()));
            }
            catch (...)
            {
                Debug::LogException("[Http] completion callback threw");
            }
        });
}
} // namespace Engine
