/*
 * Holds identity values, tokens and device facts for the whole process in one state behind one
 * mutex. Cached preferences are loaded on first use and written through by their setters, while a
 * few values go straight to the store. Device facts live in memory only, filled from the
 * platform's system info and by DeviceUtil. Some getters create what is missing: the UUID comes
 * from the user id, and the device id and first-open time are saved when first asked for. After
 * ClearMemory the getters load from the store again.
 */
#include "Vorn.Runtime/Identity/ZEBConfig.h"

#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Identity/DevicePlatform.h"
#include "Vorn.Runtime/Identity/IDHelper.h"
#include "Vorn.Runtime/Settings/VornSettings.h"
#include "Vorn.Runtime/Utils/TimeUtil.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <mutex>

namespace Vorn
{
namespace
{
constexpr const char* kNoSupport = "no_support_for_android";
constexpr const char* kNotSet = "not_set";

struct State
{
    // Recursive because ZEB_UUID calls ZEB_UID while holding it; a plain mutex would deadlock
    // there.
    std::recursive_mutex mutex;
    bool identityRead = false;
    // An empty string means "not loaded yet", so a value that is empty in the store too is looked
    // up again on each read.
    std::string uid, uuid, deviceId, authToken, firebaseAuthToken, pushToken, firebaseId, adjustDeviceId,
        googleAdid, createdTimestamp, firstOpenTime, androidId;
    // The other platform's ids are kept when set but never read back here.
    std::string idfaStub, idfvStub;
    std::string packageName, appVersion, countryCode, brand, language, model, timezone, locale;
    bool newUser = false;
};

State& S()
{
    static State state;
    return state;
}

Engine::PreferenceStore& Prefs()
{
    return Engine::PreferenceStore::Default();
}

// The app's identity and the region, taken once (on the first use that needs them).
void EnsureIdentity(State& s)
{
    // Callers hold the mutex, which guards both the flag and the fields.
    if (s.identityRead)
        return;
    // Set before the platform is asked, so the questions are put once even if one of them throws.
    // ClearMemory allows another attempt.
    s.identityRead = true;
    auto system = DevicePlatform::SystemInfo();
    s.packageName = system->ApplicationIdentifier();
    s.appVersion = system->ApplicationVersion();
    s.countryCode = system->CurrentRegion();
}

// Call with the mutex held: the result refers into the shared state, and the getters copy it
// before the lock ends. A default is cached like a stored value but not written to the store.
const std::string& Cached(std::string& cache, const char* key, const char* defaultValue = "")
{
    if (cache.empty())
        cache = Prefs().GetString(key, defaultValue);
    return cache;
}

// Moves a value written under a key of an older SDK to its current key, once.
const std::string& CachedWithLegacy(std::string& cache, const char* legacyKey, const char* key)
{
    if (!cache.empty())
        return cache;
    // The old key is looked at first and wins over a value already under the current one. Once
    // moved it is gone, so later loads take the else branch.
    std::string legacy = Prefs().GetString(legacyKey, "");
    if (!legacy.empty())
    {
        Prefs().DeleteKey(legacyKey);
        Prefs().SetString(key, legacy);
        cache = std::move(legacy);
    }
    else
    {
        cache = Prefs().GetString(key, "");
    }
    return cache;
}

// An empty value is ignored, so the setters built on this (the user id and the three tokens) can
// replace a value but not clear it.
void SetNonEmpty(std::string& cache, const char* key, std::string_view value)
{
    if (value.empty())
        return;
    cache = value;
    Prefs().SetString(key, value);
}

// The attribution and advertising ids change only to a new, non-empty value.
void SetChanged(std::string& cache, const char* key, std::string_view value)
{
    // Compared with the memory copy, not the store: before the first read the copy is empty, and a
    // value equal to the stored one is written once more.
    if (value.empty() || value == cache)
        return;
    cache = value;
    Prefs().SetString(key, value);
}

// The member pointer picks the field, as in Fact(&State::brand), so one function does the locking
// and first read for each fact. The result is a copy made under the lock.
std::string Fact(std::string State::*field)
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureIdentity(s);
    return s.*field;
}

void SetFact(std::string State::*field, std::string_view value)
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Needed before a write too. Otherwise a country code set before the first read would be
    // overwritten by CurrentRegion() when a later getter triggers that read.
    EnsureIdentity(s);
    s.*field = value;
}
} // namespace

std::string ZEBConfig::ZEB_UID()
{
    std::lock_guard lock(S().mutex);
    return Cached(S().uid, "ZEB_UID");
}

void ZEBConfig::SetZEB_UID(std::string_view value)
{
    std::lock_guard lock(S().mutex);
    SetNonEmpty(S().uid, "ZEB_UID", value);
}

int64_t ZEBConfig::ZEB_UID_INT()
{
    std::string text = Prefs().GetString("ZEB_UID_INT", "0");
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in range: "12a", an empty text or an overflow gives 0. It
    // is kept as text because the store's integer calls are used here with 32-bit values.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void ZEBConfig::SetZEB_UID_INT(int64_t value)
{
    Prefs().SetString("ZEB_UID_INT", std::to_string(value));
}

std::string ZEBConfig::ZEB_UUID()
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    // A saved UUID is returned as it is; only a missing one is derived.
    if (!Cached(s.uuid, "ZEB_UUID").empty())
        return s.uuid;
    std::string uid = ZEB_UID();
    // Nothing is stored without a user id, so a call made after the id is set can still derive the
    // UUID.
    if (uid.empty())
        return {};
    s.uuid = IDHelper::GenUUID(uid);
    Prefs().SetString("ZEB_UUID", s.uuid);
    return s.uuid;
}

void ZEBConfig::SetZEB_UUID(std::string_view value)
{
    std::lock_guard lock(S().mutex);
    // Unlike the user id's setter this accepts "", after which ZEB_UUID derives the value from the
    // user id again.
    S().uuid = value;
    Prefs().SetString("ZEB_UUID", value);
}

std::string ZEBConfig::ZEB_DEVICE_ID()
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!Cached(s.deviceId, "SavedDeviceId").empty())
        return s.deviceId;
    // The platform's first answer is saved and returned from then on, in later runs too, even if
    // the platform comes to answer differently.
    s.deviceId = DevicePlatform::SystemInfo()->DeviceUniqueIdentifier();
    Prefs().SetString("SavedDeviceId", s.deviceId);
    return s.deviceId;
}

std::string ZEBConfig::SavedDeviceId()
{
    // Looks without creating: "" means that no id has been saved, whereas ZEB_DEVICE_ID would save
    // one.
    return Prefs().GetString("SavedDeviceId", "");
}

void ZEBConfig::SetSavedDeviceId(std::string_view value)
{
    // Goes past the cached copy. If ZEB_DEVICE_ID has already loaded an id, it returns that one
    // until ClearMemory.
    Prefs().SetString("SavedDeviceId", value);
}

std::string ZEBConfig::ZEB_AUTH_TOKEN()
{
    std::lock_guard lock(S().mutex);
    return CachedWithLegacy(S().authToken, "ZEB_TOKEN", "ZEB_AUTH_TOKEN");
}

void ZEBConfig::SetZEB_AUTH_TOKEN(std::string_view value)
{
    std::lock_guard lock(S().mutex);
    SetNonEmpty(S().authToken, "ZEB_AUTH_TOKEN", value);
}

std::string ZEBConfig::FIREBASE_AUTH_TOKEN()
{
    std::lock_guard lock(S().mutex);
    return CachedWithLegacy(S().firebaseAuthToken, "ZEB_FIREBASE_TOKEN", "FIREBASE_AUTH_TOKEN");
}

void ZEBConfig::SetFIREBASE_AUTH_TOKEN(std::string_view value)
{
    std::lock_guard lock(S().mutex);
    SetNonEmpty(S().firebaseAuthToken, "FIREBASE_AUTH_TOKEN", value);
}

std::string ZEBConfig::FIREBASE_PUSH_TOKEN()
{
    std::lock_guard lock(S().mutex);
    return CachedWithLegacy(S().pushToken, "ZEB_PUSH_TOKEN", "FIREBASE_PUSH_TOKEN");
}

void ZEBConfig::SetFIREBASE_PUSH_TOKEN(std::string_view value)
{
    std::lock_guard lock(S().mutex);
    SetNonEmpty(S().pushToken, "FIREBASE_PUSH_TOKEN", value);
}

int32_t ZEBConfig::ZEB_AUTH_TOKEN_TIME()
{
    // Read from the store on each call, with 0 for a time that was never saved.
    return Prefs().GetInt("ZEB_AUTH_TOKEN_TIME", 0);
}

void ZEBConfig::SetZEB_AUTH_TOKEN_TIME(int32_t value)
{
    Prefs().SetInt("ZEB_AUTH_TOKEN_TIME", value);
}

int32_t ZEBConfig::ZEB_FIREBASE_TOKEN_TIME()
{
    return Prefs().GetInt("ZEB_FIREBASE_TOKEN_TIME", 0);
}

void ZEBConfig::SetZEB_FIREBASE_TOKEN_TIME(int32_t value)
{
    Prefs().SetInt("ZEB_FIREBASE_TOKEN_TIME", value);
}

std::string ZEBConfig::FIREBASE_ID()
{
    std::lock_guard lock(S().mutex);
    return Cached(S().firebaseId, "FIREBASE_ID");
}

void ZEBConfig::SetFIREBASE_ID(std::string_view value)
{
    std::lock_guard lock(S().mutex);
    // An empty id is stored as well and clears the old one, unlike in the token setters.
    S().firebaseId = value;
    Prefs().SetString("FIREBASE_ID", value);
}

std::string ZEBConfig::ADJUST_DEVICE_ID()
{
    std::lock_guard lock(S().mutex);
    // Until an id is known, "not_set" is cached in its place. A real id differs from it, so
    // SetChanged lets the id through.
    return Cached(S().adjustDeviceId, "ADJUST_DEVICE_ID", kNotSet);
}

void ZEBConfig::SetADJUST_DEVICE_ID(std::string_view value)
{
    std::lock_guard lock(S().mutex);
    SetChanged(S().adjustDeviceId, "ADJUST_DEVICE_ID", value);
}

std::string ZEBConfig::GOOGLE_ADID()
{
    std::lock_guard lock(S().mutex);
    return Cached(S().googleAdid, "GOOGLE_ADID");
}

void ZEBConfig::SetGOOGLE_ADID(std::string_view value)
{
    std::lock_guard lock(S().mutex);
    SetChanged(S().googleAdid, "GOOGLE_ADID", value);
}

std::string ZEBConfig::ADJUST_GOOGLE_ADID()
{
    return Prefs().GetString("ADJUST_GOOGLE_ADID", "");
}

void ZEBConfig::SetADJUST_GOOGLE_ADID(std::string_view value)
{
    Prefs().SetString("ADJUST_GOOGLE_ADID", value);
}

std::string ZEBConfig::USER_CREATED_TIMESTAMP()
{
    std::lock_guard lock(S().mutex);
    return CachedWithLegacy(S().createdTimestamp, "ZEB_CREATED_TIMESTAMP", "USER_CREATED_TIMESTAMP");
}

void ZEBConfig::SetUSER_CREATED_TIMESTAMP(std::string_view value)
{
    std::lock_guard lock(S().mutex);
    // Stored without a check, so "" clears the timestamp.
    S().createdTimestamp = value;
    Prefs().SetString("USER_CREATED_TIMESTAMP", value);
}

std::string ZEBConfig::FIRST_OPEN_TIME()
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!Cached(s.firstOpenTime, "FIRST_OPEN_TIME").empty())
        return s.firstOpenTime;
    // The time of the first call that finds nothing saved, in the milliseconds that
    // GetFirstOpenDate expects. Later runs read it back from the store.
    s.firstOpenTime = std::to_string(TimeUtil::GetCurrentTimeStamp());
    Prefs().SetString("FIRST_OPEN_TIME", s.firstOpenTime);
    return s.firstOpenTime;
}

bool ZEBConfig::IS_UPLOAD_DEVICE_SUCCESS()
{
    // Only a stored 1 counts as success; a missing key reads as 0 and gives false.
    return Prefs().GetInt("IS_UPLOAD_DEVICE_SUCCESS", 0) == 1;
}

void ZEBConfig::SetIS_UPLOAD_DEVICE_SUCCESS(bool value)
{
    Prefs().SetInt("IS_UPLOAD_DEVICE_SUCCESS", value ? 1 : 0);
}

std::string ZEBConfig::IDFA()
{
    return kNoSupport;
}

void ZEBConfig::SetIDFA(std::string_view value)
{
    std::lock_guard lock(S().mutex);
    if (!value.empty())
        S().idfaStub = value;
}

std::string ZEBConfig::IDFV()
{
    return kNoSupport;
}

void ZEBConfig::SetIDFV(std::string_view value)
{
    std::lock_guard lock(S().mutex);
    if (!value.empty())
        S().idfvStub = value;
}

std::string ZEBConfig::ANDROID_ID()
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.androidId.empty())
        return s.androidId;
    // Set before the attempt, so an absent id and an exception both leave "not_set". As that is
    // not empty, the test above then answers at once, and a failed read is neither repeated nor
    // logged again until ClearMemory.
    s.androidId = kNotSet;
    try
    {
        auto id = DevicePlatform::SystemInfo()->SecureSettingsId();
        if (id)
            s.androidId = *id;
        else
            Engine::Debug::LogException("[ZEBConfig] the settings id \"android_id\" cannot be read");
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogException(std::string("[ZEBConfig] reading \"android_id\" failed: ") + e.what());
    }
    return s.androidId;
}

std::string ZEBConfig::ZEB_APP_PACKAGE_NAME()
{
    return Fact(&State::packageName);
}

std::string ZEBConfig::ZEB_APP_VERSION()
{
    return Fact(&State::appVersion);
}

std::string ZEBConfig::ZEB_IOS_APP_GROUP()
{
    return "group." + ZEB_APP_PACKAGE_NAME();
}

std::string ZEBConfig::ZEB_COUNTRY_CODE()
{
    return Fact(&State::countryCode);
}

void ZEBConfig::SetZEB_COUNTRY_CODE(std::string_view value)
{
    SetFact(&State::countryCode, value);
}

std::string ZEBConfig::ZEB_BRAND()
{
    return Fact(&State::brand);
}

void ZEBConfig::SetZEB_BRAND(std::string_view value)
{
    SetFact(&State::brand, value);
}

std::string ZEBConfig::ZEB_LANGUAGE()
{
    return Fact(&State::language);
}

void ZEBConfig::SetZEB_LANGUAGE(std::string_view value)
{
    SetFact(&State::language, value);
}

std::string ZEBConfig::ZEB_MODEL()
{
    return Fact(&State::model);
}

void ZEBConfig::SetZEB_MODEL(std::string_view value)
{
    SetFact(&State::model, value);
}

std::string ZEBConfig::ZEB_TIMEZONE()
{
    return Fact(&State::timezone);
}

void ZEBConfig::SetZEB_TIMEZONE(std::string_view value)
{
    SetFact(&State::timezone, value);
}

std::string ZEBConfig::ZEB_LOCALE()
{
    return Fact(&State::locale);
}

void ZEBConfig::SetZEB_LOCALE(std::string_view value)
{
    SetFact(&State::locale, value);
}

bool ZEBConfig::ZEB_NEW_USER()
{
    std::lock_guard lock(S().mutex);
    // Kept in memory only, so it is false again in each new run until set.
    return S().newUser;
}

void ZEBConfig::SetZEB_NEW_USER(bool value)
{
    std::lock_guard lock(S().mutex);
    S().newUser = value;
}

std::string ZEBConfig::ZEB_X_APP_ID()
{
    return VornSettings::Instance().ZEBSetting.AppId();
}

int32_t ZEBConfig::TOKEN_VALID_TIME()
{
    return VornSettings::Instance().ZEBSetting.TokenValidTime();
}

std::string ZEBConfig::GetCountryCode()
{
    std::string code = ZEB_COUNTRY_CODE();
    // Changes a copy, so ZEB_COUNTRY_CODE keeps its own spelling: "us" there is "US" here. The
    // lambda takes unsigned char because std::toupper is undefined for negative values.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

DateTime ZEBConfig::GetFirstOpenDate()
{
    std::string text = FIRST_OPEN_TIME();
    int64_t milliseconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    // Needed because from_chars stores what it could read: "123x" leaves 123 behind, which is
    // turned into 0 here.
    if (error != std::errc() || end != text.data() + text.size())
        milliseconds = 0;
    return TimeUtil::ConvertTimeSpanToDateTime(milliseconds);
}

// Empties the cached side only; preferences stay and are loaded again on demand. Package name,
// version and region are asked for anew, but brand, language, model, time zone and locale stay
// empty until they are set again.
void ZEBConfig::ClearMemory()
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.identityRead = false;
    // A string added to State belongs in this list too, or its old value would survive the
    // clearing.
    for (std::string* field :
         {&s.uid,           &s.uuid,       &s.deviceId,       &s.authToken,  &s.firebaseAuthToken,
          &s.pushToken,     &s.firebaseId, &s.adjustDeviceId, &s.googleAdid, &s.createdTimestamp,
          &s.firstOpenTime, &s.androidId,  &s.packageName,    &s.appVersion, &s.countryCode,
          &s.brand,         &s.language,   &s.model,          &s.timezone,   &s.locale,
          &s.idfaStub,      &s.idfvStub})
        field->clear();
    s.newUser = false;
}
} // namespace Vorn
