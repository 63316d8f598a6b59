#pragma once

#include "Platform/CloudStore/CloudUser.h"
#include "Vorn.Runtime/Cloud/DocumentStoreCalls.h"
#include "Vorn.Runtime/RemoteConfig/RemoteDefaults.h"
#include "Vorn.Runtime/Utils/JsonParser.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vorn
{
// Brings the cloud platform up and keeps the player signed in: the dependency check, crash
// reporting, the platform's own remote values, push messaging, the analytics instance id, the
// backend sign-in (user id and tokens) and the cloud sign-in with the backend's custom token.
// Outcomes go back through the callbacks given to Init. Not the game's FirebaseUtil. Main thread;
// platform answers are brought here.
class FirebaseUtil
{
public:
    using BoolCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(const std::string&)>;
    using LoginCallback = std::function<void(bool, const std::optional<Platform::CloudUser>&)>;
    using DefaultsHandler = std::function<void(RemoteDefaults&)>;
    using FetchSuccessHandler = std::function<void()>;

    static constexpr const char* TAG = "Firebase";
    // The cloud sign-in's pause grows by this after each wait for a token or the network.
    static constexpr float RetryDelayStep = 10.0f;
    static constexpr float MaxRetryDelay = 60.0f;
    // Token renewals, the push token and the remote fetch try again after this.
    static constexpr int RetryWaitSeconds = 10;

    // Once per run.
    static void Init(BoolCallback onDepsCheckResult, TextCallback onGetFirebaseId,
                     BoolCallback onGetVornUIDResult, LoginCallback onFirebaseLoginResult);
    // Asks the platform again when the last check found it unavailable (or has not answered);
    // the dependency-check callback hears the new result, and the start-up runs on success.
    static void RecheckDependencies();
    static bool IsFirebaseInitialized();
    static bool IsReady();

    static void SetAutoFetchFcmToken(bool enabled);
    // Only the first call does anything.
    static void StartFetchFcmToken();

    // Crash reporting, each skipped until the platform is available.
    static void SetUserID(const std::string& id);
    static void SetCustomData(const std::string& key, const std::string& value);
    static void LogMessage(const std::string& text);
    static void LogException(const std::exception& exception);

    // The platform's remote values.
    static std::string GetRemoteStringValue(const std::string& key);
    static int64_t GetRemoteLongValue(const std::string& key);
    static double GetRemoteDoubleValue(const std::string& key);
    static bool GetRemoteBooleanValue(const std::string& key);
    // The defaults map's integer when the value is not one; -1 with neither.
    static int32_t GetRemoteIntValue(const std::string& key);
    static float GetRemoteFloatValue(const std::string& key);
    // The value's text, else the default's, read from JSON; T{} with neither.
    template <class T> static T GetRemoteConfig(const std::string& key)
    {
        std::string text = GetRemoteConfigText(key);
        return text.empty() ? T{} : JsonParser::ToObject<T>(text);
    }
    static bool HasRemoteKey(const std::string& key);
    static bool IsFetchSuccess();
    static void AppendDefaultValue(const std::string& key, RemoteDefaultValue value);
    static int AddOnSetDefaultParams(DefaultsHandler handler);
    static void RemoveOnSetDefaultParams(int id);
    static int AddOnFetchRemoteSuccess(FetchSuccessHandler handler);
    static void RemoveOnFetchRemoteSuccess(int id);

    // The cloud sign-in with the stored custom token, retried until it succeeds.
    static void StartLoginWithFirebase();
    // An empty token means the stored one.
    static void LoginFirebaseWithToken(LoginCallback completion, std::string token, bool autoRetry);
    static float SignInRetryDelay();

    // The cloud document store. Writes go to the store with no answer; reads answer on the main
    // thread, or on the store's worker thread for the Async forms (whose actions must not touch
    // engine objects). A failed read reaches onFail with its text (logged), a missing document
    // with "no document exist", a document that is no T with "document is not the record asked for".
    using FieldMap = DocumentStoreCalls::FieldMap;
    using SetOptions = Platform::ESetOption;
    using FailAction = DocumentStoreCalls::FailureAction;
    using MapAction = DocumentStoreCalls::FieldsAction;

    // Adds the record as a new document with a generated id.
    template <class T> static void FireStore_SetDocument(const std::string& collection, const T& data)
    {
        DocumentStoreCalls::Store()->Add(collection, DocumentStoreCalls::ToFields(data), nullptr);
    }
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, FieldMap>) static void FireStore_SetData(
        const std::string& collection, const std::string& document, const T& data, SetOptions options)
    {
        FireStore_SetData(collection, document, DocumentStoreCalls::ToFields(data), options);
    }
    static void FireStore_SetData(const std::string& collection, const std::string& document,
                                  const FieldMap& data, SetOptions options);
    static void FireStore_UpdateData(const std::string& collection, const std::string& document,
                                     const FieldMap& data);
    static void FireStore_UpdateData(const std::string& collection, const std::string& document,
                                     const std::string& field, const nlohmann::json& value);

    static void FireStore_GetDocumentData(const std::string& collection, const std::string& document,
                                          MapAction onSuccess, FailAction onFail);
    static void FireStore_GetDocumentDataAsync(const std::string& collection, const std::string& document,
                                               MapAction onSuccess, FailAction onFail);
    template <class T>
    static void FireStore_GetDocumentData(const std::string& collection, const std::string& document,
                                          std::function<void(const T&)> onSuccess, FailAction onFail)
    {
        ReadRecord<T>(collection, document, DocumentStoreCalls::EDelivery::MainThread, std::move(onSuccess),
                      std::move(onFail));
    }
    template <class T>
    static void FireStore_GetDocumentDataAsync(const std::string& collection, const std::string& document,
                                               std::function<void(const T&)> onSuccess, FailAction onFail)
    {
        ReadRecord<T>(collection, document, DocumentStoreCalls::EDelivery::Worker, std::move(onSuccess),
                      std::move(onFail));
    }
    // Every document of the collection as T, in the store's order; those that are no T are left
    // out (logged).
    template <class T>
    static void FireStore_GetCollections(const std::string& collection,
                                         std::function<void(const std::vector<T>&)> onSuccess,
                                         FailAction onFail)
    {
        DocumentStoreCalls::ReadCollection(TAG, collection, DocumentStoreCalls::EDelivery::MainThread,
                                           DocumentStoreCalls::ConvertedList<T>(TAG, std::move(onSuccess)),
                                           std::move(onFail));
    }
    template <class T>
    static void FireStore_GetCollectionsAsync(const std::string& collection,
                                              std::function<void(const std::vector<T>&)> onSuccess,
                                              FailAction onFail)
    {
        DocumentStoreCalls::ReadCollection(TAG, collection, DocumentStoreCalls::EDelivery::Worker,
                                           DocumentStoreCalls::ConvertedList<T>(TAG, std::move(onSuccess)),
                                           std::move(onFail));
    }

    // Tests: a fresh run (pending retries and answers are dropped).
    static void Reset();

private:
    static constexpr const char* NotTheRecord = "document is not the record asked for";

    static std::string GetRemoteConfigText(const std::string& key);

    template <class T>
    static void ReadRecord(const std::string& collection, const std::string& document,
                           DocumentStoreCalls::EDelivery delivery, std::function<void(const T&)> onSuccess,
                           FailAction onFail)
    {
        // A document that is no T is a failed read too: logged like the others.
        FailAction notTheRecord = [onFail, collection, document](const std::string& error)
        {
            LogNotTheRecord(collection, document);
            DocumentStoreCalls::Fail(onFail, error);
        };
        DocumentStoreCalls::ReadDocument(
            TAG, collection, document, delivery,
            DocumentStoreCalls::Converted<T>(std::move(onSuccess), std::move(notTheRecord), NotTheRecord),
            std::move(onFail));
    }
    static void LogNotTheRecord(const std::string& collection, const std::string& document);
};
} // namespace Vorn
