#pragma once

#include "Engine/Core/JsonInput.h"
#include "Platform/CloudStore/ICloudDocumentStore.h"
#include "Vorn.Runtime/Cloud/DocumentStoreCalls.h"
#include "Vorn.Runtime/RemoteConfig/RemoteDefaults.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace VornFramework
{
// The game's thin layer over the cloud document store and the remote configuration: document
// writes and reads with completion actions, the update-stamp read, typed remote getters, the
// dictionary of the game's default remote values and the two hooks through which configs take
// part in remote configuration.
//
// Completions run either on the main thread (through the main-thread queue) or on the store's
// worker thread ("Async" reads and the field-map write with an action): those must not touch
// engine objects. Read failures reach the caller only through the failure action and one error
// line under "FireStore"; a failed write only skips its action.
class FirebaseUtil
{
public:
    using FieldMap = Vorn::DocumentStoreCalls::FieldMap;
    using SetOptions = Platform::ESetOption;
    using FailureAction = Vorn::DocumentStoreCalls::FailureAction;
    using DefaultsHandler = std::function<void(Vorn::RemoteDefaults& defaultParams)>;
    using FetchSuccessHandler = std::function<void()>;

    static constexpr const char* TAG = "FireStore";
    static constexpr const char* StarBtnShowDelay = "star_btn_show_delay";
    static constexpr const char* RewardBtnShowDelay = "reward_btn_show_delay";
    static constexpr const char* main_level_arrange_debug_url = "main_level_arrange_debug_url";
    static constexpr const char* fb_event_mapping = "fb_event_mapping";
    static constexpr const char* level_end_ad_show = "level_end_ad_show";

    // ---- Remote configuration ----

    static bool IsFirebaseInitialized();
    static bool GetRemoteBooleanValue(const std::string& key);
    static int64_t GetRemoteLongValue(const std::string& key);
    static int32_t GetRemoteIntValue(const std::string& key);
    static std::string GetRemoteStringValue(const std::string& key);
    static double GetRemoteDoubleValue(const std::string& key);

    // The key's remote text parsed into T; nullopt when the text is empty or is no valid T.
    template <class T> static std::optional<T> GetRemoteConfig(const std::string& key)
    {
        std::string error;
        return ParseJson<T>(GetRemoteStringValue(key), error);
    }
    // Parses into a T made with its defaults (fields the text leaves out keep them); nullopt with
    // the reason for text that is no JSON or does not fit T.
    template <class T> static std::optional<T> ParseJson(const std::string& text, std::string& error);

    // The hooks; each add returns an id for its remove. Safe from any thread; a raise calls the
    // handlers that were added when it began, on the raising thread.
    static int AddOnSetDefaultParams(DefaultsHandler handler);
    static void RemoveOnSetDefaultParams(int id);
    static int AddOnFetchRemoteSuccess(FetchSuccessHandler handler);
    static void RemoveOnFetchRemoteSuccess(int id);

    // Raises the defaults hook with `defaults`, then sets the game's own entries. Called once, while
    // the SDK's init configuration is built.
    static const Vorn::RemoteDefaults& InitSetDefaultParams();
    static const Vorn::RemoteDefaults& defaults();
    // Raises the fetch-success hook; called after each successful remote fetch.
    static void InvokeFetchRemoteSuccess();

    // ---- Cloud documents ----

    // Adds the record as a new document with a generated id.
    template <class T> static void FireStore_SetDocument(const std::string& collection, const T& record)
    {
        Calls::Store()->Add(collection, Calls::ToFields(record), nullptr);
    }
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, FieldMap>) static void FireStore_SetData(
        const std::string& collection, const std::string& document, const T& record, SetOptions options)
    {
        FireStore_SetData(collection, document, Calls::ToFields(record), options);
    }
    // The action runs on the main thread once the write has succeeded.
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, FieldMap>) static void FireStore_SetData(
        const std::string& collection, const std::string& document, const T& record, SetOptions options,
        std::function<void()> action)
    {
        Calls::Store()->Set(collection, document, Calls::ToFields(record), options,
                            OnSuccessOnMainThread(std::move(action)));
    }
    static void FireStore_SetData(const std::string& collection, const std::string& document,
                                  const FieldMap& fields, SetOptions options);
    // The action runs on the store's worker thread once the write has succeeded.
    static void FireStore_SetData(const std::string& collection, const std::string& document,
                                  const FieldMap& fields, SetOptions options, std::function<void()> action);
    static void FireStore_UpdateData(const std::string& collection, const std::string& document,
                                     const FieldMap& fields);
    static void FireStore_UpdateData(const std::string& collection, const std::string& document,
                                     const std::string& field, const nlohmann::json& value);

    using FieldsAction = Vorn::DocumentStoreCalls::FieldsAction;
    static void FireStore_GetDocumentData(const std::string& collection, const std::string& document,
                                          FieldsAction success, FailureAction failure);
    static void FireStore_GetDocumentDataAsync(const std::string& collection, const std::string& document,
                                               FieldsAction success, FailureAction failure);
    template <class T>
    static void FireStore_GetDocumentData(const std::string& collection, const std::string& document,
                                          std::function<void(const T&)> success, FailureAction failure)
    {
        Calls::ReadDocument(TAG, collection, document, Calls::EDelivery::MainThread,
                            Calls::Converted<T>(std::move(success), failure, ConvertFailure), failure);
    }
    template <class T>
    static void FireStore_GetDocumentDataAsync(const std::string& collection, const std::string& document,
                                               std::function<void(const T&)> success, FailureAction failure)
    {
        Calls::ReadDocument(TAG, collection, document, Calls::EDelivery::Worker,
                            Calls::Converted<T>(std::move(success), failure, ConvertFailure), failure);
    }
    // Documents that do not convert to T are left out of the list (logged).
    template <class T>
    static void FireStore_GetCollections(const std::string& collection,
                                         std::function<void(const std::vector<T>&)> success,
                                         FailureAction failure)
    {
        Calls::ReadCollection(TAG, collection, Calls::EDelivery::MainThread,
                              Calls::ConvertedList<T>(TAG, std::move(success)), std::move(failure));
    }
    template <class T>
    static void FireStore_GetCollectionsAsync(const std::string& collection,
                                              std::function<void(const std::vector<T>&)> success,
                                              FailureAction failure)
    {
        Calls::ReadCollection(TAG, collection, Calls::EDelivery::Worker,
                              Calls::ConvertedList<T>(TAG, std::move(success)), std::move(failure));
    }

    // The document's field as whole-second Unix time, on the main thread. The field holds
    // "yyyyMMddTHHmmss" in UTC; a missing document, a missing field and a value that is not such
    // a text all go to the failure action.
    static void FireStore_GetConfigUpdateTime(const std::string& collection, const std::string& document,
                                              const std::string& field, std::function<void(int64_t)> success,
                                              FailureAction failure);

    // Clears the hooks and the defaults (tests).
    static void Reset();

private:
    using Calls = Vorn::DocumentStoreCalls;
    // What a typed read's failure action hears when the document is not such a record.
    static constexpr const char* ConvertFailure = "conver to is null";

    static Platform::ICloudDocumentStore::WriteCallback OnSuccessOnMainThread(std::function<void()> action);
};

template <class T> std::optional<T> FirebaseUtil::ParseJson(const std::string& text, std::string& error)
{
    if (text.empty())
    {
        error = "no value";
        return std::nullopt;
    }
    try
    {
        T value{};
        if constexpr (requires(const nlohmann::ordered_json& j, T& t) { from_json(j, t); })
        {
            const auto json = Engine::ParseOrderedJsonInput(text, "a config text", &error);
            if (json.is_discarded())
                return std::nullopt;
            from_json(json, value);
        }
        else
        {
            const auto json = Engine::ParseJsonInput(text, "a config text", &error);
            if (json.is_discarded())
                return std::nullopt;
            json.get_to(value);
        }
        return value;
    }
    catch (const std::exception& e)
    {
        error = e.what();
        return std::nullopt;
    }
}
} // namespace VornFramework
