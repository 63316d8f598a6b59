/*
 * Carries the game's calls to the remote configuration and the cloud document store. On the
 * configuration side, two hook lists and one table of defaults are shared by the whole process:
 * InitSetDefaultParams passes the table to the defaults handlers and then adds the game's entries,
 * and InvokeFetchRemoteSuccess raises the other list. On the document side, calls go on to
 * DocumentStoreCalls or its store, and the methods differ mainly in the thread their completion
 * runs on. Handlers and default roots must be in place before InitSetDefaultParams runs.
 */
#include "GameData/Cloud/FirebaseUtil.h"

#include "Engine/Core/MainThreadQueue.h"
#include "GameData/Cloud/FirebaseConst.h"
#include "Platform/CloudStore/CloudPlatform.h"
#include "Vorn.Runtime/Analytics/CloudPlatformState.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/DateTime.h"
#include "VornFramework/Utils/TimeUtil.h"
#include "VornSDK/VornSDK.h"

#include <exception>
#include <map>
#include <mutex>

namespace VornFramework
{
namespace
{
// A list of handlers that may be added to and removed from any thread; a raise walks a copy.
template <class Handler> class HookList
{
public:
    int Add(Handler handler)
    {
        std::lock_guard lock(_mutex);
        // Ids count up and are not reused, even after Clear, so a late Remove with an old id
        // cannot hit a newer handler.
        int id = _nextId++;
        _handlers.emplace(id, std::move(handler));
        return id;
    }
    void Remove(int id)
    {
        std::lock_guard lock(_mutex);
        _handlers.erase(id);
    }
    // The copy lets the raise call handlers with the mutex released, so a handler may add or
    // remove hooks without a deadlock. A handler removed during a raise can still be called by it.
    // The map sorts by id, so handlers come in the order they were added.
    std::vector<Handler> Snapshot() const
    {
        std::lock_guard lock(_mutex);
        std::vector<Handler> copy;
        for (const auto& [id, handler] : _handlers)
            copy.push_back(handler);
        return copy;
    }
    void Clear()
    {
        std::lock_guard lock(_mutex);
        _handlers.clear();
    }

private:
    mutable std::mutex _mutex;
    std::map<int, Handler> _handlers;
    int _nextId = 1;
};

// Built on first call, so code that registers during static initialisation finds a finished list.
HookList<FirebaseUtil::DefaultsHandler>& DefaultsHooks()
{
    static HookList<FirebaseUtil::DefaultsHandler> hooks;
    return hooks;
}

HookList<FirebaseUtil::FetchSuccessHandler>& FetchHooks()
{
    static HookList<FirebaseUtil::FetchSuccessHandler> hooks;
    return hooks;
}

Vorn::RemoteDefaults& Defaults()
{
    static Vorn::RemoteDefaults defaults;
    return defaults;
}

// Handlers are other subsystems' code: one that throws is logged and the rest still run.
template <class F> void Guarded(const F& call)
{
    try
    {
        // The catch takes everything, including types not derived from std::exception, so nothing
        // a handler throws reaches the loop over the hooks.
        call();
    }
    catch (...)
    {
        Vorn::Log::Exception(std::current_exception());
    }
}

// The defaults of the rating prompt and of the interstitial pacing, as their configs write them.
constexpr const char* kAppRateDefault =
    R"({"enable":true,"gap_days":3,"last_pop_gap_days":10,"finish_games":100})";
// Must stay readable by InterstitialConfig's from_json, where a key dropped from this text would
// turn into 0 or false.
constexpr const char* kAppInterstitialDefault =
    R"({"level":5,"inter_cold":60,"reward_cold":60,"can_replace_reward":true,"cancel_btn_delay":5})";

// A stamp value echoed in a failure text, cut short: it comes from the network.
std::string Quoted(const nlohmann::json& value)
{
    // A dump of 200 bytes comes out as 64 bytes and three dots, 67 in all; one of exactly 64 stays
    // whole.
    std::string text = value.dump();
    return text.size() > 64 ? text.substr(0, 64) + "..." : text;
}
} // namespace

// ---- Remote configuration ----

bool FirebaseUtil::IsFirebaseInitialized()
{
    return Vorn::CloudPlatformState::IsFirebaseInitialized();
}

bool FirebaseUtil::GetRemoteBooleanValue(const std::string& key)
{
    return Vorn::VornSDK::GetRemoteBool(key, false);
}

int64_t FirebaseUtil::GetRemoteLongValue(const std::string& key)
{
    return Vorn::VornSDK::GetRemoteLong(key, 0);
}

int32_t FirebaseUtil::GetRemoteIntValue(const std::string& key)
{
    return Vorn::VornSDK::GetRemoteInt(key, 0);
}

std::string FirebaseUtil::GetRemoteStringValue(const std::string& key)
{
    return Vorn::VornSDK::GetRemoteString(key, "");
}

double FirebaseUtil::GetRemoteDoubleValue(const std::string& key)
{
    return Vorn::VornSDK::GetRemoteDouble(key, 0.0);
}

// A handler takes part only if it is added before InitSetDefaultParams raises the hook; adding one
// later does not call it.
int FirebaseUtil::AddOnSetDefaultParams(DefaultsHandler handler)
{
    return DefaultsHooks().Add(std::move(handler));
}

void FirebaseUtil::RemoveOnSetDefaultParams(int id)
{
    DefaultsHooks().Remove(id);
}

int FirebaseUtil::AddOnFetchRemoteSuccess(FetchSuccessHandler handler)
{
    return FetchHooks().Add(std::move(handler));
}

void FirebaseUtil::RemoveOnFetchRemoteSuccess(int id)
{
    FetchHooks().Remove(id);
}

const Vorn::RemoteDefaults& FirebaseUtil::InitSetDefaultParams()
{
    Vorn::RemoteDefaults& defaults = Defaults();
    // Handlers run before the entries below are set, so on the first call they do not find those
    // entries in the table.
    for (const auto& handler : DefaultsHooks().Snapshot())
        Guarded([&] { handler(defaults); });
    // The std::string is spelled out because a bare const char* converts to bool by a standard
    // conversion, which overload resolution prefers to building a string.
    defaults.Set("app_rate", std::string(kAppRateDefault));
    defaults.Set("app_interstitial", std::string(kAppInterstitialDefault));
    defaults.Set("enable_open_push", false);
    defaults.Set(StarBtnShowDelay, 0.5);
    defaults.Set(RewardBtnShowDelay, 0.5);
    // The braces fix the type at 32 bits, the width that GetRemoteIntValue reads.
    defaults.Set(level_end_ad_show, int32_t{2});
    // The address is put together now, so a SetCDNRoot made later does not change this entry.
    // Nothing is inserted between the parts, which is why the root has to end in a slash.
    defaults.Set(main_level_arrange_debug_url,
                 FirebaseConst::CDNRoot() + "level/main_level_arrange_debug.json");
    defaults.Set("test_value", int32_t{0});
    return defaults;
}

// Only returns the table; before InitSetDefaultParams has run, the game's entries are not in it.
const Vorn::RemoteDefaults& FirebaseUtil::defaults()
{
    return Defaults();
}

void FirebaseUtil::InvokeFetchRemoteSuccess()
{
    for (const auto& handler : FetchHooks().Snapshot())
        Guarded(handler);
}

void FirebaseUtil::Reset()
{
    DefaultsHooks().Clear();
    FetchHooks().Clear();
    // Assigns into the same object, so references handed out earlier stay valid and see the fresh
    // table.
    Defaults() = Vorn::RemoteDefaults();
}

// ---- Cloud documents ----

Platform::ICloudDocumentStore::WriteCallback FirebaseUtil::OnSuccessOnMainThread(std::function<void()> action)
{
    // Gives the store no callback at all instead of a wrapper that would post an empty function;
    // calling an empty std::function throws.
    if (!action)
        return nullptr;
    return [action = std::move(action)](const Platform::CloudTaskResult& result)
    {
        // A failed write ends here without a log line or a call, so a caller that must know about
        // failure cannot rely on the action.
        if (result.IsSuccess())
            Engine::MainThreadQueue::Post(action);
    };
}

void FirebaseUtil::FireStore_SetData(const std::string& collection, const std::string& document,
                                     const FieldMap& fields, SetOptions options)
{
    Calls::Store()->Set(collection, document, fields, options, nullptr);
}

void FirebaseUtil::FireStore_SetData(const std::string& collection, const std::string& document,
                                     const FieldMap& fields, SetOptions options, std::function<void()> action)
{
    // Calls the action directly from the store's callback, whereas the template overload for
    // records goes through OnSuccessOnMainThread. Passing a FieldMap instead of a record thus also
    // changes the thread the action runs on.
    Calls::Store()->Set(collection, document, fields, options,
                        [action = std::move(action)](const Platform::CloudTaskResult& result)
                        {
                            if (result.IsSuccess() && action)
                                action();
                        });
}

void FirebaseUtil::FireStore_UpdateData(const std::string& collection, const std::string& document,
                                        const FieldMap& fields)
{
    Calls::Store()->Update(collection, document, fields, nullptr);
}

void FirebaseUtil::FireStore_UpdateData(const std::string& collection, const std::string& document,
                                        const std::string& field, const nlohmann::json& value)
{
    // Wraps the single value as a one-entry object, so field "a" with value 3 is sent as {"a":3}.
    FieldMap fields = FieldMap::object();
    fields[field] = value;
    Calls::Store()->Update(collection, document, fields, nullptr);
}

void FirebaseUtil::FireStore_GetDocumentData(const std::string& collection, const std::string& document,
                                             FieldsAction success, FailureAction failure)
{
    Calls::ReadDocument(TAG, collection, document, Calls::EDelivery::MainThread, std::move(success),
                        std::move(failure));
}

void FirebaseUtil::FireStore_GetDocumentDataAsync(const std::string& collection, const std::string& document,
                                                  FieldsAction success, FailureAction failure)
{
    Calls::ReadDocument(TAG, collection, document, Calls::EDelivery::Worker, std::move(success),
                        std::move(failure));
}

void FirebaseUtil::FireStore_GetConfigUpdateTime(const std::string& collection, const std::string& document,
                                                 const std::string& field,
                                                 std::function<void(int64_t)> success, FailureAction failure)
{
    // For failures found here, where the log and the caller get the same text. A failed store call
    // is handled apart, because its log line takes FullText while the caller gets only Message.
    auto fail = [failure](const std::string& message)
    {
        Vorn::Log::E(TAG, message);
        Calls::Fail(failure, message);
    };
    // The store may answer after this method has returned. Capturing by value copies the strings
    // behind the reference parameters, which could be gone by then.
    Calls::Store()->Get(
        collection, document,
        [=](const Platform::CloudTaskResult& result, const Platform::CloudDocumentSnapshot& snapshot)
        {
            // The inner capture copies result and snapshot as well, since the posted work runs
            // after the store's callback may have ended.
            Engine::MainThreadQueue::Post(
                [=]
                {
                    if (!result.IsSuccess())
                    {
                        Vorn::Log::E(TAG, result.FullText());
                        return Calls::Fail(failure, result.Message);
                    }
                    std::string where = "firestore collection:" + collection + ", document:" + document;
                    if (!snapshot.Exists)
                        return fail(where + " no document exist");
                    auto value = snapshot.Fields.find(field);
                    if (value == snapshot.Fields.end())
                        return fail(where + "不包含update_at字段");
                    // The stamp is written in UTC; reading it in the device's zone would move
                    // it by the zone's offset, and an unreadable one must not pass as "oldest".
                    std::optional<Vorn::DateTime> stamp;
                    // The type test comes first because get<std::string> throws on any other JSON
                    // type. A number therefore leaves stamp empty and ends in the same failure as
                    // a text that does not parse.
                    if (value->is_string())
                        stamp = Vorn::DateTime::ParseStampText(value->get<std::string>(),
                                                               Vorn::EDateTimeKind::Utc);
                    if (!stamp)
                        return fail(where + ", " + field +
                                    " is not a yyyyMMddTHHmmss time: " + Quoted(*value));
                    // A field of 19700102T000000 arrives as 86400, one day after the epoch; read
                    // as local time in UTC+8 it would have been 57600.
                    if (success)
                        success(TimeUtil::GetTimeStamp(*stamp));
                });
        });
}
} // namespace VornFramework
