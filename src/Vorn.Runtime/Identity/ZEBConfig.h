#pragma once

#include "Vorn.Runtime/Utils/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vorn
{
// The SDK's store of persistent identifiers and tokens, each under its fixed preference key and
// (where marked) cached in memory after its first read, plus the device facts of the device
// plugin and the app's identity. Tokens are secrets: nothing here ever logs one. Safe from any
// thread (platform callbacks write tokens from theirs).
class ZEBConfig
{
public:
    // Seconds a cloud custom token stays valid.
    static constexpr int32_t FIREBASE_TOKEN_VALID_TIME = 3600;

    // Backend user id ("ZEB_UID"), cached; an empty value is ignored.
    static std::string ZEB_UID();
    static void SetZEB_UID(std::string_view value);
    // "ZEB_UID_INT" as decimal text; 0 when absent or not a number.
    static int64_t ZEB_UID_INT();
    static void SetZEB_UID_INT(int64_t value);
    // "ZEB_UUID", cached; derived from ZEB_UID (and stored) when absent, "" without a user id.
    static std::string ZEB_UUID();
    static void SetZEB_UUID(std::string_view value);
    // "SavedDeviceId", cached; the engine's device identifier, stored there on first need.
    static std::string ZEB_DEVICE_ID();
    // "SavedDeviceId" read and written directly.
    static std::string SavedDeviceId();
    static void SetSavedDeviceId(std::string_view value);

    // Tokens, cached, moved once from their legacy keys; an empty value is ignored.
    static std::string ZEB_AUTH_TOKEN();
    static void SetZEB_AUTH_TOKEN(std::string_view value);
    static std::string FIREBASE_AUTH_TOKEN();
    static void SetFIREBASE_AUTH_TOKEN(std::string_view value);
    static std::string FIREBASE_PUSH_TOKEN();
    static void SetFIREBASE_PUSH_TOKEN(std::string_view value);
    // Issue times of the two auth tokens, whole seconds.
    static int32_t ZEB_AUTH_TOKEN_TIME();
    static void SetZEB_AUTH_TOKEN_TIME(int32_t value);
    static int32_t ZEB_FIREBASE_TOKEN_TIME();
    static void SetZEB_FIREBASE_TOKEN_TIME(int32_t value);

    // The cloud analytics instance id, cached.
    static std::string FIREBASE_ID();
    static void SetFIREBASE_ID(std::string_view value);
    // The attribution device id, cached, "not_set" when absent; empty or unchanged values are
    // ignored. The same rule for the advertising id (default "").
    static std::string ADJUST_DEVICE_ID();
    static void SetADJUST_DEVICE_ID(std::string_view value);
    static std::string GOOGLE_ADID();
    static void SetGOOGLE_ADID(std::string_view value);
    static std::string ADJUST_GOOGLE_ADID();
    static void SetADJUST_GOOGLE_ADID(std::string_view value);
    // Cached, moved once from its legacy key; every value is written, the empty one included.
    static std::string USER_CREATED_TIMESTAMP();
    static void SetUSER_CREATED_TIMESTAMP(std::string_view value);
    // Unix milliseconds as decimal text, fixed at the first read of a fresh install.
    static std::string FIRST_OPEN_TIME();
    static bool IS_UPLOAD_DEVICE_SUCCESS();
    static void SetIS_UPLOAD_DEVICE_SUCCESS(bool value);

    // The other platform's ids: always "no_support_for_android" here.
    static std::string IDFA();
    static void SetIDFA(std::string_view value);
    static std::string IDFV();
    static void SetIDFV(std::string_view value);
    // The OS settings id, read once per run; "not_set" when it cannot be read.
    static std::string ANDROID_ID();

    static std::string ZEB_APP_PACKAGE_NAME();
    static std::string ZEB_APP_VERSION();
    static std::string ZEB_IOS_APP_GROUP();
    // The region's two letters until the device plugin reports its country.
    static std::string ZEB_COUNTRY_CODE();
    static void SetZEB_COUNTRY_CODE(std::string_view value);
    static std::string ZEB_BRAND();
    static void SetZEB_BRAND(std::string_view value);
    static std::string ZEB_LANGUAGE();
    static void SetZEB_LANGUAGE(std::string_view value);
    static std::string ZEB_MODEL();
    static void SetZEB_MODEL(std::string_view value);
    static std::string ZEB_TIMEZONE();
    static void SetZEB_TIMEZONE(std::string_view value);
    static std::string ZEB_LOCALE();
    static void SetZEB_LOCALE(std::string_view value);
    static bool ZEB_NEW_USER();
    static void SetZEB_NEW_USER(bool value);
    // From the settings asset: the backend application id and the token validity (seconds).
    static std::string ZEB_X_APP_ID();
    static int32_t TOKEN_VALID_TIME();

    // ZEB_COUNTRY_CODE in upper case.
    static std::string GetCountryCode();
    static std::string GetDeviceType() { return "android"; }
    // 1970-01-01 UTC plus FIRST_OPEN_TIME; 1970-01-01 when that is not a number.
    static DateTime GetFirstOpenDate();

    // Forgets every cached and once-set value; the next reads go to the store again. For tests
    // and a new session after the store was replaced.
    static void ClearMemory();
};
} // namespace Vorn
