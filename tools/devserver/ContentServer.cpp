/*
 * Runs a local HTTP server that hands out content files, keeps JSON documents in named
 * collections, passes sign-in requests to the BackendService and can spoil its own answers on
 * request. The pre-routing hook records each request, then a route builds a status and a body, and
 * Impl::Answer sends them after applying a matching fault. One mutex guards documents, faults, the
 * request log and the verifier; Answer, TakeFault and AccessStatus lock it themselves, so routes
 * must let go of it before calling them. Start loads the saved state, binds the port and listens
 * on its own thread until Stop, which the destructor also calls.
 */
#include "ContentServer.h"

#include "BoundedInput.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <httplib.h>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

namespace Devserver
{
namespace
{
using Json = nlohmann::json;
using Collection = std::map<std::string, Json>;

// A missing key counts as success and leaves out alone, so the default in the caller's field
// stands. A number with a fraction such as 1.5 is refused, not rounded.
bool ReadInt(const Json& object, const char* key, int& out, std::string& error)
{
    auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_number_integer())
    {
        error = std::string("\"") + key + "\" is not an integer";
        return false;
    }
    out = it->get<int>();
    return true;
}

// A content path: relative, "/"-separated, without empty, "." or ".." parts.
bool IsSafeContentPath(const std::string& relative)
{
    // A backslash separates folders on Windows and would slip past the split at "/" below; a zero
    // byte would end the name early in system calls.
    if (relative.empty() || relative.find('\\') != std::string::npos ||
        relative.find('\0') != std::string::npos)
        return false;
    std::stringstream parts(relative);
    std::string part;
    size_t count = 0;
    while (std::getline(parts, part, '/'))
    {
        // A leading slash shows up as an empty first part. That matters because joining a folder
        // with an absolute path drops the folder.
        if (part.empty() || part == "." || part == "..")
            return false;
        ++count;
    }
    // getline yields no empty part after a final slash, so "a/b/" passes the loop and has to be
    // caught here.
    return count > 0 && relative.back() != '/';
}

std::string ContentType(const std::filesystem::path& file)
{
    // The comparison is exact: "A.PNG" goes out as application/octet-stream.
    std::string ext = file.extension().string();
    if (ext == ".json")
        return "application/json";
    if (ext == ".png")
        return "image/png";
    if (ext == ".txt")
        return "text/plain";
    return "application/octet-stream";
}

// Maps merge key by key at every depth; any other value replaces what was there.
void Merge(Json& into, const Json& from)
{
    // Also covers the outermost call, where a value that is not a map replaces the target whole.
    if (!into.is_object() || !from.is_object())
    {
        into = from;
        return;
    }
    // Merging {"a": {"y": 3}, "b": 4} into {"a": {"x": 1}, "b": 2} gives {"a": {"x": 1, "y": 3},
    // "b": 4}. Arrays are replaced, not joined, and an empty map leaves an existing map unchanged.
    for (auto it = from.begin(); it != from.end(); ++it)
    {
        auto found = into.find(it.key());
        if (found != into.end() && found->is_object() && it->is_object())
            Merge(*found, *it);
        else
            into[it.key()] = *it;
    }
}

std::string NewDocumentId()
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread: request handlers run on several threads, and a shared one would
    // need a lock.
    thread_local std::mt19937 random{std::random_device{}()};
    std::string id;
    // sizeof counts the closing zero of the text, hence the minus one: 62 characters to choose
    // from.
    for (int i = 0; i < 20; ++i)
        id += kAlphabet[random() % (sizeof(kAlphabet) - 1)];
    return id;
}

constexpr const char* kUsersCollection = "users";

// Whether path lies inside folder, after resolving what exists of both.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist yet, as with a documents file
    // that has not been written.
    const auto file = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    const auto root = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    // Paths are compared part by part, not as text: "/srv/content2/a" is not inside
    // "/srv/content", because "content2" and "content" differ as whole parts. When root is used up
    // first, all its parts matched; the folder itself therefore counts as inside.
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end();
}

// Gives an empty text for a missing header and for any other scheme; AccessStatus treats that as
// no token. The match is exact, so "bearer x" is not taken.
std::string BearerToken(const httplib::Request& req)
{
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    return header.rfind(kBearer, 0) == 0 ? header.substr(kBearer.size()) : std::string();
}

// Sends directly, without looking for a fault. The control routes use it so that a fault cannot
// keep a test from clearing faults, and so that they can answer while holding the lock.
void AnswerJson(httplib::Response& res, int status, const Json& body)
{
    res.status = status;
    res.set_content(body.dump(), "application/json");
}
} // namespace

std::optional<Fault> Fault::FromJson(const std::string& text, std::string& error)
{
    Json json = ParseInput(text);
    if (!json.is_object())
    {
        error = "a fault is a JSON object";
        return std::nullopt;
    }
    Fault fault;
    auto path = json.find("path");
    if (path == json.end() || !path->is_string() || path->get<std::string>().empty() ||
        path->get<std::string>().front() != '/')
    {
        error = "\"path\" must be a request path starting with \"/\"";
        return std::nullopt;
    }
    fault.path = path->get<std::string>();
    // The chain stops at the first bad field, so error names that one. Absent fields keep the
    // defaults of Fault.
    if (!ReadInt(json, "status", fault.status, error) || !ReadInt(json, "delay_ms", fault.delayMs, error) ||
        !ReadInt(json, "truncate", fault.truncateBytes, error) || !ReadInt(json, "times", fault.times, error))
        return std::nullopt;
    // The body stays unset when the key is absent, which differs from an empty text: an empty body
    // does replace the answer.
    if (auto body = json.find("body"); body != json.end())
    {
        if (!body->is_string())
        {
            error = "\"body\" is not a text";
            return std::nullopt;
        }
        fault.body = body->get<std::string>();
    }
    return fault;
}

struct ContentServer::Impl
{
    Options options;
    httplib::Server server;
    std::thread thread;
    int port = 0;

    // Not recursive. The backend has a lock of its own and is not covered by this one.
    mutable std::mutex mutex;
    // Wakes the answers that a fault is holding back, so that Stop need not sit out their delay.
    std::condition_variable stopped;
    bool stopping = false;
    // Order matters: the earliest fault for a path is used up before a later one for the same
    // path.
    std::vector<Fault> faults;
    std::map<std::string, Collection> documents;
    // Grows with each request until ClearRequests.
    std::vector<RequestRecord> requests;
    // May be empty; the user documents are then open to every caller.
    TokenVerifier verifier;
    std::unique_ptr<BackendService> backend;

    bool LoadDocuments(std::string& error);
    // 0 when the request may touch the document, else the status that refuses it.
    int AccessStatus(const httplib::Request& req, const std::string& collection, const std::string& id);
    // Called with the lock held.
    void SaveDocuments();
    std::optional<Fault> TakeFault(const std::string& path);
    void Answer(const httplib::Request& req, httplib::Response& res, int status, const std::string& type,
                std::string body);
    void Routes();
    void ServeFile(const httplib::Request& req, httplib::Response& res);
};

// A file that does not exist yet is a normal first start with no documents. A broken one gives
// false and a reason that names the collection or document at fault.
bool ContentServer::Impl::LoadDocuments(std::string& error)
{
    if (options.documentsFile.empty() || !std::filesystem::exists(options.documentsFile))
        return true;
    std::ifstream in(options.documentsFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Json json = ParseInput(text);
    if (!json.is_object())
    {
        error = options.documentsFile.string() + " is not a JSON object of collections";
        return false;
    }
    for (auto& [collection, members] : json.items())
    {
        if (!members.is_object())
        {
            error = "collection " + collection + " is not an object of documents";
            return false;
        }
        for (auto& [id, fields] : members.items())
        {
            if (!fields.is_object())
            {
                error = "document " + collection + "/" + id + " is not an object of fields";
                return false;
            }
            documents[collection][id] = fields;
        }
    }
    return true;
}

void ContentServer::Impl::SaveDocuments()
{
    if (options.documentsFile.empty())
        return;
    // Keys appear only together with a document, so a collection without documents is not written.
    Json json = Json::object();
    for (const auto& [collection, members] : documents)
        for (const auto& [id, fields] : members)
            json[collection][id] = fields;
    // The text goes to a ".part" file that then takes the real name; a write that breaks off
    // leaves the previous documents in place. The stream is closed by the end of the block, before
    // the rename.
    auto temp = options.documentsFile;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << json.dump(2) << "\n";
        if (!out)
            return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, options.documentsFile, ec);
}

int ContentServer::Impl::AccessStatus(const httplib::Request& req, const std::string& collection,
                                      const std::string& id)
{
    if (collection != kUsersCollection)
        return 0;
    // The verifier is copied under the lock and called without it. It may take other locks or run
    // for a while, and SetTokenVerifier may exchange it meanwhile.
    TokenVerifier check;
    {
        std::lock_guard lock(mutex);
        check = verifier;
    }
    if (!check)
        return 0;
    const std::string token = BearerToken(req);
    const std::optional<std::string> user = token.empty() ? std::nullopt : check(token);
    // 401 says that the token is missing or not valid; 403 says that it is valid but belongs to
    // another user.
    if (!user)
        return 401;
    return *user == id ? 0 : 403;
}

std::optional<Fault> ContentServer::Impl::TakeFault(const std::string& path)
{
    std::lock_guard lock(mutex);
    for (auto it = faults.begin(); it != faults.end(); ++it)
    {
        if (it->path != path)
            continue;
        // Copied first, because the erase below ends the life of the element.
        Fault fault = *it;
        // Only a positive count runs down: with times 2 the first request leaves 1, the second
        // reaches 0 and removes the fault. A count of 0 or less stays until the faults are
        // cleared.
        if (it->times > 0 && --it->times == 0)
            faults.erase(it);
        return fault;
    }
    return std::nullopt;
}

// Faults act on the finished answer, so the work behind it is already done: a sign-in answered
// with a faked 503 has still created its user. Call it without the lock, which it takes itself.
void ContentServer::Impl::Answer(const httplib::Request& req, httplib::Response& res, int status,
                                 const std::string& type, std::string body)
{
    auto fault = TakeFault(req.path);
    if (!fault)
    {
        res.status = status;
        res.set_content(body, type);
        return;
    }
    if (fault->delayMs > 0)
    {
        // Waiting on the condition gives up the mutex, so other requests go on during the delay.
        // Stop ends the wait at once, and the answer is then still sent.
        std::unique_lock lock(mutex);
        stopped.wait_for(lock, std::chrono::milliseconds(fault->delayMs), [this] { return stopping; });
    }
    std::string contentType = type;
    // A fault's status wins over its body. With neither, the real answer is kept, and only the
    // delay or the cut applies.
    if (fault->status != 0)
    {
        status = fault->status;
        body = "fault " + std::to_string(status);
        contentType = "text/plain";
    }
    else if (fault->body)
    {
        // A replaced body is sent as a success even where the real answer was a 404; the content
        // type stays that of the real answer.
        status = 200;
        body = *fault->body;
    }
    res.status = status;
    // A negative value means no cut, and a cut at or beyond the end changes nothing. The sign is
    // tested before the cast, which would turn -1 into a huge size.
    if (fault->truncateBytes < 0 || static_cast<size_t>(fault->truncateBytes) >= body.size())
    {
        res.set_content(body, contentType);
        return;
    }
    const size_t keep = static_cast<size_t>(fault->truncateBytes);
    // Read before the body is moved into the lambda below.
    const size_t length = body.size();
    // Announces the full length and delivers less: with 100 bytes and a cut at 40, the first call
    // writes 40, the next comes with offset 40 and returns false. The client sees a transfer that
    // broke off.
    res.set_content_provider(
        length, contentType,
        [data = std::move(body), keep](size_t offset, size_t size, httplib::DataSink& sink)
        {
            // Stopping short closes the connection before the announced length.
            if (offset >= keep)
                return false;
            // Writes no further than the cut, even when the library asks for more.
            sink.write(data.data() + offset, std::min(size, keep - offset));
            return true;
        });
}

void ContentServer::Impl::ServeFile(const httplib::Request& req, httplib::Response& res)
{
    // Drops the leading slash. A request for "/" leaves an empty path, which is answered with 404.
    std::string relative = req.path.substr(1);
    // "/fallback/a.png" serves the same file as "/a.png". Faults go by the full request path, so
    // one address can be made to fail while the other still works.
    if (relative.rfind("fallback/", 0) == 0)
        relative = relative.substr(9);
    std::filesystem::path file = options.contentDir / relative;
    std::error_code ec;
    // The name is judged before the disk is asked. Folders fail the second test, so there are no
    // listings.
    if (!IsSafeContentPath(relative) || !std::filesystem::is_regular_file(file, ec))
    {
        Answer(req, res, 404, "text/plain", "not found");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Answer(req, res, 200, ContentType(file), std::move(bytes));
}

// httplib tries the patterns of a method in the order they were added, so the GET route that
// matches everything has to stay last. The lambdas keep this Impl by pointer; it must outlive the
// listening thread.
void ContentServer::Impl::Routes()
{
    // One request per connection: a stop then never waits for idle keep-alive connections.
    server.set_keep_alive_max_count(1);
    // Larger bodies are refused by the library before a handler sees them.
    server.set_payload_max_length(MaxRequestBytes);
    server.set_pre_routing_handler(
        [this](const httplib::Request& req, httplib::Response&)
        {
            std::lock_guard lock(mutex);
            // Recorded before a route is chosen, so the log also holds unknown paths, control
            // calls and requests that a fault spoils. Unhandled lets the normal routing go on.
            requests.push_back({req.method, req.path});
            return httplib::Server::HandlerResponse::Unhandled;
        });

    server.Post("/control/faults",
                [this](const httplib::Request& req, httplib::Response& res)
                {
                    std::string error;
                    auto fault = Fault::FromJson(req.body, error);
                    if (!fault)
                        return AnswerJson(res, 400, {{"error", error}});
                    std::lock_guard lock(mutex);
                    faults.push_back(std::move(*fault));
                    AnswerJson(res, 200, Json::object());
                });
    server.Post("/control/faults/clear",
                [this](const httplib::Request&, httplib::Response& res)
                {
                    std::lock_guard lock(mutex);
                    faults.clear();
                    AnswerJson(res, 200, Json::object());
                });
    server.Get("/control/requests",
               [this](const httplib::Request&, httplib::Response& res)
               {
                   Json list = Json::array();
                   // Held while the list is built, since other requests append to the log at the
                   // same time.
                   std::lock_guard lock(mutex);
                   for (const auto& request : requests)
                       list.push_back({{"method", request.method}, {"path", request.path}});
                   AnswerJson(res, 200, list);
               });

    server.Post(R"(/(auth|device|cloud)/.*)",
                [this](const httplib::Request& req, httplib::Response& res)
                {
                    // The pattern takes everything under the three prefixes; this narrows it to
                    // the paths the backend knows. The others get a JSON 404 that a fault can
                    // still change.
                    if (!BackendService::Serves(req.path))
                        return Answer(req, res, 404, "application/json", R"({"error":"not found"})");
                    BackendService::Request request;
                    request.path = req.path;
                    request.body = req.body;
                    for (const auto& [name, value] : req.headers)
                        request.headers.emplace_back(name, value);
                    // Runs without this server's lock; the backend locks itself.
                    BackendService::Answer answer = backend->Handle(request);
                    Answer(req, res, answer.status, "application/json", std::move(answer.body));
                });

    server.Get(R"(/documents/([^/]+)/([^/]+))",
               [this](const httplib::Request& req, httplib::Response& res)
               {
                   // Zero means allowed; any other value is the status to send.
                   if (int refused = AccessStatus(req, req.matches[1], req.matches[2]))
                       return Answer(req, res, refused, "application/json",
                                     Json{{"error", "permission denied"}}.dump());
                   Json answer;
                   int status = 404;
                   {
                       // The lock covers only the copying of the document. Answer takes the same
                       // mutex and would block for ever if it were still held.
                       std::lock_guard lock(mutex);
                       auto collection = documents.find(req.matches[1]);
                       if (collection != documents.end())
                       {
                           auto document = collection->second.find(req.matches[2]);
                           if (document != collection->second.end())
                           {
                               status = 200;
                               answer = {{"fields", document->second}};
                           }
                       }
                   }
                   if (status == 404)
                       answer = {{"error", "no document"}};
                   Answer(req, res, status, "application/json", answer.dump());
               });
    server.Get(
        R"(/documents/([^/]+))",
        [this](const httplib::Request& req, httplib::Response& res)
        {
            // No one may list the players.
            if (req.matches[1] == kUsersCollection)
                return Answer(req, res, 403, "application/json", Json{{"error", "permission denied"}}.dump());
            // An unknown collection gives an empty list with 200, not a 404.
            Json list = Json::array();
            {
                std::lock_guard lock(mutex);
                if (auto collection = documents.find(req.matches[1]); collection != documents.end())
                    for (const auto& [id, fields] : collection->second)
                        list.push_back({{"id", id}, {"fields", fields}});
            }
            Answer(req, res, 200, "application/json", Json{{"documents", list}}.dump());
        });
    server.Post(R"(/documents/([^/]+)/([^/]+))",
                [this](const httplib::Request& req, httplib::Response& res)
                {
                    if (int refused = AccessStatus(req, req.matches[1], req.matches[2]))
                        return Answer(req, res, refused, "application/json",
                                      Json{{"error", "permission denied"}}.dump());
                    Json body = ParseInput(req.body);
                    // Without a "mode" the document is set. value() throws on anything that is not
                    // an object, hence the test before it.
                    std::string mode =
                        body.is_object() ? body.value("mode", std::string("set")) : std::string();
                    if (!body.is_object() || !body.contains("fields") || !body["fields"].is_object() ||
                        (mode != "set" && mode != "merge" && mode != "update"))
                        return Answer(req, res, 400, "application/json",
                                      Json{{"error", "expected {\"mode\", \"fields\"}"}}.dump());
                    int status = 200;
                    {
                        std::lock_guard lock(mutex);
                        auto& collection = documents[req.matches[1]];
                        auto existing = collection.find(req.matches[2]);
                        // Only update demands an existing document; set and merge create one. For
                        // a stored {"a": {"x": 1, "y": 2}} and fields {"a": {"x": 5}}, merge gives
                        // {"a": {"x": 5, "y": 2}}, while update replaces the top-level key and
                        // gives {"a": {"x": 5}}. Set drops every field not sent.
                        if (mode == "update" && existing == collection.end())
                            status = 404;
                        else if (mode == "set" || existing == collection.end())
                            collection[req.matches[2]] = body["fields"];
                        else if (mode == "merge")
                            Merge(existing->second, body["fields"]);
                        else
                            for (auto& [key, value] : body["fields"].items())
                                existing->second[key] = value;
                        // A refused update has changed no document, so there is nothing to save.
                        if (status == 200)
                            SaveDocuments();
                    }
                    Json answer = status == 200 ? Json::object() : Json{{"error", "no document"}};
                    Answer(req, res, status, "application/json", answer.dump());
                });
    server.Post(
        R"(/documents/([^/]+))",
        [this](const httplib::Request& req, httplib::Response& res)
        {
            // A generated id is never the caller's own.
            if (req.matches[1] == kUsersCollection)
                return Answer(req, res, 403, "application/json", Json{{"error", "permission denied"}}.dump());
            Json body = ParseInput(req.body);
            if (!body.is_object() || !body.contains("fields") || !body["fields"].is_object())
                return Answer(req, res, 400, "application/json",
                              Json{{"error", "expected {\"fields\"}"}}.dump());
            // The id is made before the lock is taken and returned in the answer, the caller's way
            // to learn it.
            std::string id = NewDocumentId();
            {
                std::lock_guard lock(mutex);
                documents[req.matches[1]][id] = body["fields"];
                SaveDocuments();
            }
            Answer(req, res, 200, "application/json", Json{{"id", id}}.dump());
        });

    // Whatever no earlier GET route took is looked up as a content file.
    server.Get(R"(/(.*))",
               [this](const httplib::Request& req, httplib::Response& res) { ServeFile(req, res); });
}

ContentServer::ContentServer(Options options) : _impl(std::make_unique<Impl>())
{
    _impl->options = std::move(options);
    BackendService::Options backend;
    // The accounts are kept beside the documents, in the same folder. Without a documents file
    // both live in memory only and are gone when the server ends.
    if (!_impl->options.documentsFile.empty())
        backend.stateFile = _impl->options.documentsFile.parent_path() / "backend_state.json";
    // Both share one clock, so a test that moves the time also lets tokens expire.
    backend.now = _impl->options.now;
    _impl->backend = std::make_unique<BackendService>(std::move(backend));
    // Players reach their own documents with the id token of their cloud sign-in here.
    _impl->verifier = [backend = _impl->backend.get()](const std::string& token)
    { return backend->UidOfIdToken(token); };
    // Comes last, when options, backend and verifier are in place.
    _impl->Routes();
}

ContentServer::~ContentServer()
{
    // A std::thread destroyed while it can still be joined ends the program, so the listener has
    // to be stopped first.
    Stop();
}

bool ContentServer::Start(std::string* error)
{
    std::string reason;
    const Options& options = _impl->options;
    // A GET for any file in the content folder is answered without a token, so documents kept
    // there could be fetched past the access check.
    if (!options.documentsFile.empty() && !options.contentDir.empty() &&
        IsInside(options.documentsFile, options.contentDir))
        reason = "the documents file " + options.documentsFile.string() +
                 " must lie outside the served folder " + options.contentDir.string();
    // The order counts: a reason already set skips both loads, and the documents are read before
    // the accounts. Nothing is bound yet, so a failure leaves no open port.
    if (!reason.empty() || !_impl->LoadDocuments(reason) || !_impl->backend->Load(reason))
    {
        if (error)
            *error = reason;
        return false;
    }
    const std::string& host = _impl->options.host;
    // A positive port is used as given or fails; otherwise the system picks a free one, which
    // Port() then tells.
    if (_impl->options.port > 0)
        _impl->port =
            _impl->server.bind_to_port(host.c_str(), _impl->options.port) ? _impl->options.port : -1;
    else
        _impl->port = _impl->server.bind_to_any_port(host.c_str());
    if (_impl->port <= 0)
    {
        if (error)
            *error = "cannot bind " + host +
                     (_impl->options.port > 0 ? ":" + std::to_string(_impl->options.port) : "");
        // Clears the -1 of a failed bind, so that Port() gives 0 for a server that is not running.
        _impl->port = 0;
        return false;
    }
    // The port is bound before the thread starts, so bind errors can be returned from here and the
    // port number is known at once.
    _impl->thread = std::thread([impl = _impl.get()] { impl->server.listen_after_bind(); });
    // stop() before listening has begun would be lost and the join would wait for ever.
    for (int i = 0; i < 5000 && !_impl->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void ContentServer::Stop()
{
    // Makes Stop harmless before Start, after a failed Start and when called again, as the
    // destructor does.
    if (!_impl->thread.joinable())
        return;
    {
        // The flag changes under the mutex so that a delayed answer cannot miss it between testing
        // the flag and going to sleep.
        std::lock_guard lock(_impl->mutex);
        _impl->stopping = true;
    }
    // Wakes the delayed answers before the join, which would otherwise last until their delays had
    // run out.
    _impl->stopped.notify_all();
    _impl->server.stop();
    _impl->thread.join();
}

// 0 until Start has succeeded; the number stays readable after Stop.
int ContentServer::Port() const
{
    return _impl->port;
}

// Ends in a slash, so a content path can be appended without one. Only meaningful once Start has
// set the port.
std::string ContentServer::RootUrl() const
{
    return "http://" + _impl->options.host + ":" + std::to_string(_impl->port) + "/";
}

// Replaces the check against the own backend; an empty verifier switches the check off. A request
// that has already copied the old one finishes with it.
void ContentServer::SetTokenVerifier(TokenVerifier verifier)
{
    std::lock_guard lock(_impl->mutex);
    _impl->verifier = std::move(verifier);
}

// Goes to the end of the queue, behind faults already waiting for the same path. Unlike the
// control route it does not check the fields.
void ContentServer::AddFault(Fault fault)
{
    std::lock_guard lock(_impl->mutex);
    _impl->faults.push_back(std::move(fault));
}

void ContentServer::ClearFaults()
{
    std::lock_guard lock(_impl->mutex);
    _impl->faults.clear();
}

// Replaces the whole document and saves at once, with no access check and no fault, since it does
// not pass through a route.
void ContentServer::SetDocument(const std::string& collection, const std::string& id, nlohmann::json fields)
{
    std::lock_guard lock(_impl->mutex);
    _impl->documents[collection][id] = std::move(fields);
    _impl->SaveDocuments();
}

// Returns a copy, which stays valid when a later request changes or replaces the document.
std::optional<nlohmann::json> ContentServer::Document(const std::string& collection,
                                                      const std::string& id) const
{
    std::lock_guard lock(_impl->mutex);
    auto found = _impl->documents.find(collection);
    if (found == _impl->documents.end())
        return std::nullopt;
    auto document = found->second.find(id);
    if (document == found->second.end())
        return std::nullopt;
    return document->second;
}

// The reference lasts as long as this server. No lock is needed here, as the backend guards its
// own state.
BackendService& ContentServer::Backend()
{
    return *_impl->backend;
}

// A copy, so the caller can walk it while further requests arrive.
std::vector<RequestRecord> ContentServer::Requests() const
{
    std::lock_guard lock(_impl->mutex);
    return _impl->requests;
}

// Compares the whole path and ignores the method, so a GET and a POST to one path count as two.
size_t ContentServer::CountRequests(const std::string& path) const
{
    std::lock_guard lock(_impl->mutex);
    return static_cast<size_t>(std::count_if(_impl->requests.begin(), _impl->requests.end(),
                                             [&](const RequestRecord& record)
                                             { return record.path == path; }));
}

void ContentServer::ClearRequests()
{
    std::lock_guard lock(_impl->mutex);
    _impl->requests.clear();
}
} // namespace Devserver
