#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform
{
// Where the service's value of a key comes from: nowhere (Static, an empty text), the in-app
// defaults given to the service, or the last activated fetch.
enum class ERemoteValueSource
{
    Static,
    Default,
    Remote,
};

struct RemoteValue
{
    std::string text;
    ERemoteValueSource source = ERemoteValueSource::Static;
};

// How an asynchronous step of the service ended.
enum class ERemoteTaskStatus
{
    RanToCompletion,
    Faulted,
    Canceled,
};

enum class ERemoteFetchStatus
{
    NoFetchYet,
    Success,
    Failure,
    Pending,
};

struct RemoteConfigSettings
{
    int64_t fetchTimeoutMs = 60000;
    // The platform's throttle for fetches that name no cache age; every Fetch here names one.
    int64_t minimumFetchIntervalMs = 12LL * 3600 * 1000;
};

// A server-pushed change: a non-zero errorCode means the push failed and keys is empty.
struct RemoteConfigUpdate
{
    int errorCode = 0;
    std::vector<std::string> keys;
};

// The cloud platform's remote configuration service. Fetched values stay apart until Activate
// makes them the active ones. Completions and pushed updates may arrive on any thread; the
// queries are safe from any thread.
class IRemoteConfigService
{
public:
    using FetchCallback = std::function<void(ERemoteTaskStatus status, const std::string& error)>;
    // activated is false when the fetched values were already the active ones.
    using ActivateCallback = std::function<void(ERemoteTaskStatus status, bool activated)>;
    using UpdateListener = std::function<void(const RemoteConfigUpdate& update)>;

    virtual ~IRemoteConfigService() = default;

    virtual void SetConfigSettings(const RemoteConfigSettings& settings) = 0;
    // In-app defaults by their text form; replaces the previous defaults.
    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;

    // A fetch younger than cacheExpirationSeconds answers from what was fetched before.
    virtual void Fetch(int64_t cacheExpirationSeconds, FetchCallback onComplete) = 0;
    virtual void Activate(ActivateCallback onComplete) = 0;
    virtual ERemoteFetchStatus LastFetchStatus() const = 0;

    // Every key with an active or a default value.
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::map<std::string, RemoteValue> AllValues() const = 0;
    virtual RemoteValue GetValue(const std::string& key) const = 0;

    // Returns an id for RemoveUpdateListener.
    virtual int AddUpdateListener(UpdateListener listener) = 0;
    virtual void RemoveUpdateListener(int id) = 0;
};

const char* ToString(ERemoteTaskStatus status);
} // namespace Platform
