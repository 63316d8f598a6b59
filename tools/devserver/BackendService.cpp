/*
 * Answers the sign-in, token renewal, device and cloud sign-in requests of a small account backend
 * held in two maps: users by the digest of their secret, tokens by the digest of the token. Handle
 * takes the lock and picks the Impl method for the path; that method checks the caller's token,
 * issues new ones, saves the state and builds the JSON answer. A secret sign-in yields an access
 * and a custom token, the access token renews both, and the custom token is traded for a session
 * token. The Impl methods do not lock, so they must be called with the mutex held. Load belongs
 * before the first request.
 */
#include "BackendService.h"

#include "BoundedInput.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Devserver
{
namespace
{
using Json = nlohmann::json;

constexpr const char* kSecretPath = "/auth/api/v1/tokens/provider/secret";
constexpr const char* kRenewTokenPath = "/auth/api/v1/renewals/token";
constexpr const char* kRenewCustomPath = "/auth/api/v1/renewals/firebase";
constexpr const char* kDevicePath = "/device/api/v1/devices";
constexpr const char* kCloudSignInPath = "/cloud/api/v1/accounts:signInWithCustomToken";
// A device record or a sign-in body is a few hundred bytes.
constexpr size_t kMaxBodyBytes = 64 * 1024;
constexpr size_t kMaxSecretBytes = 256;

// Writes two digits for each byte, high half first: the byte 0xAF becomes "af".
std::string Hex(const unsigned char* bytes, size_t size)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < size; ++i)
    {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

// SHA-256 gives 32 bytes, so a digest is 64 characters of text. These digests are the keys of both
// maps and of the state file; changing the function would orphan all stored users and tokens.
std::string Digest(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    return Hex(digest, size);
}

// The text is twice as long as the number of bytes asked for: 24 bytes give 48 characters.
std::string RandomToken(size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    RAND_bytes(random.data(), static_cast<int>(random.size()));
    return Hex(random.data(), random.size());
}

Json Error(const std::string& text)
{
    return Json{{"error", text}};
}

BackendService::Answer Reply(int status, const Json& body)
{
    return {status, body.dump()};
}

// The state file stores these as numbers (Access 0, Custom 1, Session 2), so a new kind belongs at
// the end; reordering would change the meaning of saved tokens.
enum class ETokenKind
{
    Access,
    Custom,
    Session,
};

// Names its user by uid, not by pointer, so that it can be saved and loaded as it is. expiresAt is
// in Unix seconds.
struct Token
{
    std::string uid;
    ETokenKind kind = ETokenKind::Access;
    int64_t expiresAt = 0;
};

// createdAt is in milliseconds, unlike the expiry times of the tokens, which are in seconds.
struct User
{
    std::string uid;
    int64_t uidInt = 0;
    int64_t createdAt = 0;
    // Digests of the current tokens: an older one is unknown from the moment it is replaced.
    std::string accessDigest;
    // Empty until the first custom token is issued.
    std::string customDigest;
    // Null until the user uploads a record.
    Json device;
};
} // namespace

// Header names compare without regard to case and the first match wins. The sizes are compared
// first because std::equal is given no end for the second text. A missing header and an empty one
// both give an empty text, and the callers refuse both alike.
std::string BackendService::Request::Header(const std::string& name) const
{
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(),
                                                    [](char a, char b) {
                                                        return std::tolower(static_cast<unsigned char>(a)) ==
                                                               std::tolower(static_cast<unsigned char>(b));
                                                    }))
            return value;
    return {};
}

struct BackendService::Impl
{
    Options options;
    // Mutable so that the const queries can lock it too. It is not recursive: only the public
    // methods of BackendService take it, once per call.
    mutable std::mutex mutex;
    // Digest of the secret -> user.
    std::map<std::string, User> users;
    // Digest of the token -> token.
    std::map<std::string, Token> tokens;
    // Saved with the state, so a number is not handed out again after a restart.
    int64_t nextUidInt = 100001;

    // Seconds since the Unix epoch. A clock given in the options lets a test move time forward
    // without waiting.
    int64_t Now() const
    {
        if (options.now)
            return options.now();
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // The map is keyed by the secret's digest, so finding a uid takes a walk over all users. The
    // pointer stays good while other users are added, since std::map does not move its elements.
    User* UserByUid(const std::string& uid)
    {
        for (auto& [digest, user] : users)
            if (user.uid == uid)
                return &user;
        return nullptr;
    }

    // The token's user when the token is the user's current one of that kind (and, unless
    // expired ones are allowed, still valid).
    User* Check(const std::string& token, ETokenKind kind, bool allowExpired)
    {
        if (token.empty())
            return nullptr;
        auto found = tokens.find(Digest(token));
        if (found == tokens.end() || found->second.kind != kind)
            return nullptr;
        // A token is already expired in the second expiresAt names: issued at 1000 with a life of
        // 3600, it is last accepted at 4599.
        if (!allowExpired && found->second.expiresAt <= Now())
            return nullptr;
        User* user = UserByUid(found->second.uid);
        if (!user)
            return nullptr;
        // For a session token this picks the custom digest, but the next test ignores it: several
        // session tokens may be valid at once, while access and custom tokens have one current
        // digest each.
        const std::string& current = kind == ETokenKind::Access ? user->accessDigest : user->customDigest;
        if (kind != ETokenKind::Session && current != found->first)
            return nullptr;
        return user;
    }

    // Returns the token in clear text, the only time it exists here; the maps keep just its
    // digest. The caller has to save afterwards.
    std::string Issue(User& user, ETokenKind kind)
    {
        std::string token = RandomToken(24);
        std::string digest = Digest(token);
        // Session tokens share the lifetime of custom tokens.
        int64_t lifetime =
            kind == ETokenKind::Access ? options.accessTokenSeconds : options.customTokenSeconds;
        std::string& current = kind == ETokenKind::Access ? user.accessDigest : user.customDigest;
        if (kind != ETokenKind::Session)
        {
            // The old token must be erased before its digest is overwritten, or its entry would
            // stay in the map. A new user's digest is empty and matches no entry.
            tokens.erase(current);
            current = digest;
        }
        else
        {
            // A user may hold several id tokens (one per sign-in); the expired ones go.
            std::erase_if(tokens,
                          [&](const auto& entry)
                          {
                              return entry.second.kind == ETokenKind::Session &&
                                     entry.second.uid == user.uid && entry.second.expiresAt <= Now();
                          });
        }
        tokens[digest] = Token{user.uid, kind, Now() + lifetime};
        return token;
    }

    // All three token answers have this shape. A renewal leaves the token it did not renew as an
    // empty text.
    Json TokenData(const User& user, bool newUser, const std::string& token,
                   const std::string& customToken) const
    {
        return Json{{"data",
                     {{"uid", user.uid},
                      {"token", token},
                      {"newUser", newUser},
                      {"uidInt", user.uidInt},
                      {"firebaseToken", customToken},
                      {"createdAtTimestamp", user.createdAt}}}};
    }

    bool Load(std::string& error);
    void Save() const;
    Answer SignIn(const Request& request);
    Answer RenewAccess(const Request& request);
    Answer RenewCustom(const Request& request);
    Answer UploadDevice(const Request& request);
    Answer CloudSignIn(const Request& request);
};

bool BackendService::Impl::Load(std::string& error)
{
    if (options.stateFile.empty() || !std::filesystem::exists(options.stateFile))
        return true;
    std::ifstream in(options.stateFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Json json = ParseInput(text);
    // is_object comes first because value() throws on anything else; text that does not parse is
    // no object either. A missing "users" or "tokens" falls back to null and is refused here.
    if (!json.is_object() || !json.value("users", Json()).is_object() ||
        !json.value("tokens", Json()).is_object())
    {
        error = options.stateFile.string() + " is not a backend state";
        return false;
    }
    // at() and get() throw on a missing field or a wrong type, which becomes the reason returned.
    // The entries read up to then stay in the maps, so a caller should not go on after false.
    try
    {
        nextUidInt = json.value("nextUidInt", nextUidInt);
        for (auto& [digest, value] : json["users"].items())
            users[digest] = User{value.at("uid").get<std::string>(),   value.at("uidInt").get<int64_t>(),
                                 value.at("createdAt").get<int64_t>(), value.value("access", std::string()),
                                 value.value("custom", std::string()), value.value("device", Json())};
        for (auto& [digest, value] : json["tokens"].items())
            tokens[digest] = Token{value.at("uid").get<std::string>(),
                                   static_cast<ETokenKind>(value.at("kind").get<int>()),
                                   value.at("expiresAt").get<int64_t>()};
    }
    catch (const std::exception& e)
    {
        error = options.stateFile.string() + ": " + e.what();
        return false;
    }
    return true;
}

void BackendService::Impl::Save() const
{
    if (options.stateFile.empty())
        return;
    Json json{{"nextUidInt", nextUidInt}, {"users", Json::object()}, {"tokens", Json::object()}};
    for (const auto& [digest, user] : users)
        json["users"][digest] = Json{{"uid", user.uid},
                                     {"uidInt", user.uidInt},
                                     {"createdAt", user.createdAt},
                                     {"access", user.accessDigest},
                                     {"custom", user.customDigest},
                                     {"device", user.device}};
    for (const auto& [digest, token] : tokens)
        json["tokens"][digest] =
            Json{{"uid", token.uid}, {"kind", static_cast<int>(token.kind)}, {"expiresAt", token.expiresAt}};
    // The state goes to a file beside the real one, which then takes its name, so a write that
    // breaks off leaves the previous state readable. The inner block closes the stream before the
    // rename.
    auto temp = options.stateFile;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << json.dump(2) << "\n";
        if (!out)
            return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, options.stateFile, ec);
}

BackendService::Answer BackendService::Impl::SignIn(const Request& request)
{
    if (request.Header("X-APP-ID").empty())
        return Reply(400, Error("X-APP-ID is missing"));
    Json body = ParseInput(request.body);
    // find() is used only on an object; for other input the iterator is a placeholder, and the
    // is_object test below ends the check before it is looked at.
    auto secret = body.is_object() ? body.find("secret") : body.end();
    if (!body.is_object() || secret == body.end() || !secret->is_string() ||
        secret->get<std::string>().empty() || secret->get<std::string>().size() > kMaxSecretBytes)
        return Reply(400, Error("expected {\"secret\": <device id>}"));
    std::string key = Digest(secret->get<std::string>());
    // Has to be asked before users[key], which creates the entry.
    bool newUser = !users.count(key);
    User& user = users[key];
    if (newUser)
    {
        user.uidInt = nextUidInt++;
        user.uid = "u" + RandomToken(8);
        // Now() counts seconds; the stored timestamp is in milliseconds.
        user.createdAt = Now() * 1000;
    }
    // Each sign-in replaces both current tokens, so a second client with the same secret makes the
    // tokens of the first one unknown.
    std::string token = Issue(user, ETokenKind::Access);
    std::string custom = Issue(user, ETokenKind::Custom);
    Save();
    return Reply(200, TokenData(user, newUser, token, custom));
}

BackendService::Answer BackendService::Impl::RenewAccess(const Request& request)
{
    // The current token renews itself also after it expired; a replaced or unknown one never.
    User* user = Check(request.Header("X-ACCESS-TOKEN"), ETokenKind::Access, true);
    // The uid header must name the token's own user; a token paired with another uid is refused
    // like an unknown one.
    if (!user || user->uid != request.Header("X-UID") || request.Header("X-APP-ID").empty())
        return Reply(401, Error("unknown access token"));
    // From here on the token that made this request is no longer accepted. The custom token is
    // left alone and is empty in the answer.
    std::string token = Issue(*user, ETokenKind::Access);
    Save();
    return Reply(200, TokenData(*user, false, token, ""));
}

BackendService::Answer BackendService::Impl::RenewCustom(const Request& request)
{
    // Unlike the renewal of the access token, this needs one that has not expired; an expired one
    // has to be renewed first.
    User* user = Check(request.Header("X-ACCESS-TOKEN"), ETokenKind::Access, false);
    if (!user || user->uid != request.Header("X-UID") || request.Header("X-APP-ID").empty())
        return Reply(401, Error("unknown or expired access token"));
    std::string custom = Issue(*user, ETokenKind::Custom);
    Save();
    return Reply(200, TokenData(*user, false, "", custom));
}

BackendService::Answer BackendService::Impl::UploadDevice(const Request& request)
{
    User* user = Check(request.Header("X-ACCESS-TOKEN"), ETokenKind::Access, false);
    if (!user || request.Header("X-APP-ID").empty())
        return Reply(401, Error("unknown or expired access token"));
    Json body = ParseInput(request.body);
    if (!body.is_object())
        return Reply(400, Error("expected the device record"));
    // The new record replaces the old one as a whole; nothing is merged.
    user->device = body;
    Save();
    return Reply(200, Json{{"data", {{"uid", user->uid}}}});
}

BackendService::Answer BackendService::Impl::CloudSignIn(const Request& request)
{
    Json body = ParseInput(request.body);
    auto token = body.is_object() ? body.find("token") : body.end();
    // The custom token is not used up: it can sign in again until it expires or is replaced, and
    // each sign-in adds one more session token.
    User* user = token != body.end() && token->is_string()
                     ? Check(token->get<std::string>(), ETokenKind::Custom, false)
                     : nullptr;
    if (!user)
        return Reply(401, Error("INVALID_CUSTOM_TOKEN"));
    std::string session = Issue(*user, ETokenKind::Session);
    Save();
    return Reply(200, Json{{"uid", user->uid}, {"idToken", session}});
}

BackendService::BackendService(Options options) : _impl(std::make_unique<Impl>())
{
    _impl->options = std::move(options);
}

// Defined here, where Impl is a complete type; the unique_ptr in the header could not delete it
// otherwise.
BackendService::~BackendService() = default;

bool BackendService::Load(std::string& error)
{
    std::lock_guard lock(_impl->mutex);
    return _impl->Load(error);
}

// Compares whole paths, so a trailing slash or a longer path is not served. It touches no state
// and needs no lock.
bool BackendService::Serves(const std::string& path)
{
    return path == kSecretPath || path == kRenewTokenPath || path == kRenewCustomPath ||
           path == kDevicePath || path == kCloudSignInPath;
}

BackendService::Answer BackendService::Handle(const Request& request)
{
    if (request.body.size() > kMaxBodyBytes)
        return Reply(413, Error("the body is too large"));
    // Held for the whole request, the saving included, so requests run one after another and each
    // save shows a finished change.
    std::lock_guard lock(_impl->mutex);
    if (request.path == kSecretPath)
        return _impl->SignIn(request);
    if (request.path == kRenewTokenPath)
        return _impl->RenewAccess(request);
    if (request.path == kRenewCustomPath)
        return _impl->RenewCustom(request);
    if (request.path == kDevicePath)
        return _impl->UploadDevice(request);
    if (request.path == kCloudSignInPath)
        return _impl->CloudSignIn(request);
    return Reply(404, Error("not found"));
}

std::optional<std::string> BackendService::UidOfSecret(const std::string& secret) const
{
    std::lock_guard lock(_impl->mutex);
    auto found = _impl->users.find(Digest(secret));
    if (found == _impl->users.end())
        return std::nullopt;
    return found->second.uid;
}

// A user without an upload gives nullopt, just like an unknown uid.
std::optional<nlohmann::json> BackendService::DeviceRecord(const std::string& uid) const
{
    std::lock_guard lock(_impl->mutex);
    for (const auto& [digest, user] : _impl->users)
        if (user.uid == uid && !user.device.is_null())
            return user.device;
    return std::nullopt;
}

// Access and custom tokens are refused here too, because Check also compares the kind.
std::optional<std::string> BackendService::UidOfIdToken(const std::string& token) const
{
    std::lock_guard lock(_impl->mutex);
    const User* user = _impl->Check(token, ETokenKind::Session, false);
    if (!user)
        return std::nullopt;
    return user->uid;
}

size_t BackendService::UserCount() const
{
    std::lock_guard lock(_impl->mutex);
    return _impl->users.size();
}
} // namespace Devserver
