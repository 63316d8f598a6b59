/*
 * Wraps the remote configuration service: fetching, activating, listening for pushed changes and
 * reading values. Service completions pass through HandOver, which posts the work to the main
 * thread and drops it if the object has gone. A fetch and a pushed change both activate before the
 * result is reported. Keyed reads go straight to the service and fall back to the caller's
 * default.
 */
#include "Vorn.Runtime/RemoteConfig/FirebaseRemoteService.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigPlatform.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Vorn
{
namespace
{
constexpr const char* kTag = "[Remote][Firebase]";
// Values are fetched at most once an hour unless a fetch names its own cache age.
constexpr int64_t kMinimumFetchIntervalMs = 3600000;
} // namespace

// A std::exception during setup is logged and leaves IsInitialized false. With no service the
// object can still be called: fetches report failure and reads give defaults.
FirebaseRemoteService::FirebaseRemoteService(double fetchTimeoutInSeconds, UpdateCallback onConfigUpdate,
                                             std::shared_ptr<Platform::IRemoteConfigService> service,
                                             Poster poster)
    : _onConfigUpdate(std::move(onConfigUpdate)), _poster(std::move(poster))
{
    try
    {
        _service = service ? std::move(service) : RemoteConfigPlatform::Service();
        if (!_service)
            throw std::runtime_error("no remote configuration service");
        Platform::RemoteConfigSettings settings;
        // 1.5 s becomes 1500 ms; the cast drops any fraction of a millisecond.
        settings.fetchTimeoutMs = static_cast<int64_t>(fetchTimeoutInSeconds * 1000.0);
        settings.minimumFetchIntervalMs = kMinimumFetchIntervalMs;
        _service->SetConfigSettings(settings);
        // Pushed updates come on the service's thread: only the hand-over runs there.
        _listenerId =
            _service->AddUpdateListener([this, alive = std::weak_ptr<bool>(_alive),
                                         poster = _poster](const Platform::RemoteConfigUpdate& update)
                                        { HandOver(poster, alive, [this, update] { OnUpdate(update); }); });
        // Set only after the settings and the listener call went through without throwing.
        _initialized = true;
        Log::I("", "{0} init complete, fetch Timeout: {1}s", kTag, fetchTimeoutInSeconds);
    }
    catch (const std::exception& e)
    {
        Log::E(std::string("[Remote][Firebase] 初始化失败: ") + e.what());
        _initialized = false;
    }
}

FirebaseRemoteService::~FirebaseRemoteService()
{
    *_alive = false;
    // The token is cleared first, so work that runs while the listener is being removed already
    // sees the object as gone.
    Dispose();
}

void FirebaseRemoteService::Dispose()
{
    // Zero means no listener, which makes a second call harmless. The service is kept, so fetches
    // and reads still work afterwards.
    if (_service && _listenerId != 0)
        _service->RemoveUpdateListener(_listenerId);
    _listenerId = 0;
}

void FirebaseRemoteService::HandOver(const Poster& poster, const std::weak_ptr<bool>& alive,
                                     std::function<void()> work)
{
    // The token is tested when the work runs, not when it is posted. Destroy this object on the
    // thread that runs posted work, or it could vanish between the test and the end of the work.
    auto guarded = [alive, work = std::move(work)]
    {
        if (auto token = alive.lock(); token && *token)
            work();
    };
    if (poster)
        poster(std::move(guarded));
    else
        Engine::MainThreadQueue::Post(std::move(guarded));
}

// Runs Fetch, Activate and the callback as a chain, with a hand-over after each service call. The
// callback hears nothing if this object is destroyed before the chain ends.
void FirebaseRemoteService::FetchAllConfigsAsync(FetchCallback callback)
{
    auto fail = [callback]
    {
        if (callback)
            callback(false, nullptr);
    };
    try
    {
        Log::I("[Remote][Firebase] start fetch");
        if (!_service)
            throw std::runtime_error("no remote configuration service");
        // The zero cache age overrides the hourly minimum, so a recent fetch does not hold this
        // one back.
        _service->Fetch(
            0,
            [this, callback, fail, alive = std::weak_ptr<bool>(_alive),
             poster = _poster](Platform::ERemoteTaskStatus status, const std::string&)
            {
                HandOver(
                    poster, alive,
                    [this, callback, fail, status]
                    {
                        if (status != Platform::ERemoteTaskStatus::RanToCompletion)
                        {
                            fail();
                            Log::E("[Remote][Firebase] fetch failed");
                            return;
                        }
                        // Posted work can run after the outer try has been left, so a throw from
                        // Activate needs its own catch.
                        try
                        {
                            _service->Activate(
                                [this, callback, fail, alive = std::weak_ptr<bool>(_alive),
                                 poster = _poster](Platform::ERemoteTaskStatus activation, bool)
                                {
                                    // The activation may complete on the service's thread again,
                                    // hence a second hand-over.
                                    HandOver(
                                        poster, alive,
                                        [this, callback, fail, activation]
                                        {
                                            // The unnamed bool is not consulted: an activation
                                            // that completed without changing anything still
                                            // counts as success.
                                            if (activation != Platform::ERemoteTaskStatus::RanToCompletion)
                                            {
                                                fail();
                                                Log::E("", "{0} active failed: {1}", kTag,
                                                       Platform::ToString(activation));
                                                return;
                                            }
                                            std::map<std::string, std::string> values = GetAllConfigValues();
                                            // The map is local, so the pointer is good only during
                                            // the callback; copy what must outlast it.
                                            if (callback)
                                                callback(true, &values);
                                            Log::I("[Remote][Firebase] active success");
                                        });
                                });
                        }
                        catch (const std::exception& e)
                        {
                            fail();
                            Log::E(std::string("[Remote][Firebase] Fetch config get error: ") + e.what());
                        }
                    });
            });
    }
    catch (const std::exception& e)
    {
        // Runs at once on the calling thread, so the callback can fire before this method returns.
        fail();
        Log::E(std::string("[Remote][Firebase] Fetch config get error: ") + e.what());
    }
}

void FirebaseRemoteService::OnUpdate(const Platform::RemoteConfigUpdate& update)
{
    if (update.errorCode != 0)
    {
        Log::E("", "{0} Update ConfigValue error: {1}", kTag, update.errorCode);
        return;
    }
    try
    {
        // Copied because the update belongs to the posted work, which may be finished before
        // Activate completes.
        std::vector<std::string> keys = update.keys;
        _service->Activate(
            [this, keys, alive = std::weak_ptr<bool>(_alive),
             poster = _poster](Platform::ERemoteTaskStatus status, bool activated)
            {
                HandOver(poster, alive,
                         [this, keys, status, activated]
                         {
                             // Unlike a fetch, this also needs activated to be true; otherwise the
                             // keys are not reported.
                             if (status == Platform::ERemoteTaskStatus::RanToCompletion && activated)
                             {
                                 if (_onConfigUpdate)
                                     _onConfigUpdate(keys);
                                 Log::I("", "{0} Active ConfigValue success, new value: {1}", kTag,
                                        keys.size());
                             }
                             else
                             {
                                 Log::E("[Remote][Firebase] Active ConfigValue failed");
                             }
                         });
            });
    }
    catch (const std::exception& e)
    {
        Log::E(std::string("[Remote][Firebase] Active ConfigValue failed: ") + e.what());
    }
}

std::map<std::string, std::string> FirebaseRemoteService::GetAllConfigValues() const
{
    std::map<std::string, std::string> values;
    if (!_service)
        return values;
    for (auto& [key, value] : _service->AllValues())
        values[key] = value.text;
    return values;
}

std::optional<Platform::RemoteValue> FirebaseRemoteService::Find(const std::string& key) const
{
    if (!_service)
        return std::nullopt;
    Platform::RemoteValue value = _service->GetValue(key);
    // Static marks a key with neither a remote nor a default value; treating it as absent lets the
    // caller's default apply.
    if (value.source == Platform::ERemoteValueSource::Static)
        return std::nullopt;
    return value;
}

std::string FirebaseRemoteService::GetStringValue(const std::string& key,
                                                  const std::string& defaultValue) const
{
    auto value = Find(key);
    // A key that exists with empty text returns that text, not the default.
    return value ? value->text : defaultValue;
}

int64_t FirebaseRemoteService::GetLongValue(const std::string& key, int64_t defaultValue) const
{
    auto value = Find(key);
    // The default serves twice: here for an unknown key, and as the argument AsLong gets for the
    // conversion.
    return value ? BuildConfigValue(*value, std::nullopt).AsLong(defaultValue) : defaultValue;
}

bool FirebaseRemoteService::GetBoolValue(const std::string& key, bool defaultValue) const
{
    auto value = Find(key);
    return value ? BuildConfigValue(*value, std::nullopt).AsBool(defaultValue) : defaultValue;
}

double FirebaseRemoteService::GetDoubleValue(const std::string& key, double defaultValue) const
{
    auto value = Find(key);
    return value ? BuildConfigValue(*value, std::nullopt).AsDouble(defaultValue) : defaultValue;
}

VornConfigValue FirebaseRemoteService::BuildConfigValue(const Platform::RemoteValue& value,
                                                        std::optional<DateTime> time)
{
    // Local also covers a source outside the three cases.
    ValueSource source = ValueSource::Local;
    switch (value.source)
    {
    case Platform::ERemoteValueSource::Remote:
        source = ValueSource::Remote;
        break;
    case Platform::ERemoteValueSource::Default:
        source = ValueSource::Default;
        break;
    case Platform::ERemoteValueSource::Static:
        source = ValueSource::Local;
        break;
    }
    // Without a time the value is stamped with the epoch, as happens for the typed getters above.
    return VornConfigValue(source, time ? *time : VornConfigValue::Epoch(), value.text);
}
} // namespace Vorn
