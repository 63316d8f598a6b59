/*
 * Checks how ZEBConfig's static getters and setters move values between memory, the preference
 * store and the engine. Tests write to the store directly to play an earlier run, and call
 * ClearMemory to play a restart in which only the store survives. What a getter returns after such
 * a step shows which source it used.
 */
#include "Vorn.Runtime/Identity/ZEBConfig.h"

#include "Vorn.Runtime/Identity/IdentityFixture.h"

namespace
{
using Vorn::ZEBConfig;

class ZEBConfigTest : public VornTest::IdentityFixture
{
};

// The getters are static and share one signature, so a plain function pointer is enough to run
// them from a table.
struct LegacyCase
{
    const char* legacyKey;
    const char* key;
    std::string (*read)();
};

TEST_F(ZEBConfigTest, LegacyValuesMoveToTheirCurrentKeysOnce)
{
    const LegacyCase cases[] = {
        {"ZEB_TOKEN", "ZEB_AUTH_TOKEN", &ZEBConfig::ZEB_AUTH_TOKEN},
        {"ZEB_FIREBASE_TOKEN", "FIREBASE_AUTH_TOKEN", &ZEBConfig::FIREBASE_AUTH_TOKEN},
        {"ZEB_PUSH_TOKEN", "FIREBASE_PUSH_TOKEN", &ZEBConfig::FIREBASE_PUSH_TOKEN},
        {"ZEB_CREATED_TIMESTAMP", "USER_CREATED_TIMESTAMP", &ZEBConfig::USER_CREATED_TIMESTAMP},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        // Both keys are filled to show which one wins: the legacy value replaces the current one
        // and its own key is removed.
        Prefs().SetString(c.key, "current");
        Prefs().SetString(c.legacyKey, "legacy");
        EXPECT_EQ(c.read(), "legacy");
        EXPECT_FALSE(Prefs().HasKey(c.legacyKey));
        EXPECT_EQ(Prefs().GetString(c.key), "legacy");

        // The second read comes from memory and does not touch the store.
        Prefs().SetString(c.legacyKey, "later");
        EXPECT_EQ(c.read(), "legacy");
        // The value is still under the legacy key, which proves that the second read did not
        // migrate again.
        EXPECT_EQ(Prefs().GetString(c.legacyKey), "later");
    }
}

TEST_F(ZEBConfigTest, WithoutALegacyValueTheCurrentKeyIsRead)
{
    Prefs().SetString("ZEB_AUTH_TOKEN", "stored");
    EXPECT_EQ(ZEBConfig::ZEB_AUTH_TOKEN(), "stored");
    EXPECT_FALSE(Prefs().HasKey("ZEB_TOKEN"));
}

TEST_F(ZEBConfigTest, SettersFollowTheirRules)
{
    ZEBConfig::SetZEB_UID("u1");
    // Empty text is ignored for the user id and the auth token, so an earlier value cannot be
    // wiped this way.
    ZEBConfig::SetZEB_UID("");
    EXPECT_EQ(ZEBConfig::ZEB_UID(), "u1");
    ZEBConfig::SetZEB_AUTH_TOKEN("t1");
    ZEBConfig::SetZEB_AUTH_TOKEN("");
    EXPECT_EQ(Prefs().GetString("ZEB_AUTH_TOKEN"), "t1");

    EXPECT_EQ(ZEBConfig::ADJUST_DEVICE_ID(), "not_set");
    // Nothing is written for an empty id, and "not_set" is only what the getter returns, not
    // something kept in the store.
    ZEBConfig::SetADJUST_DEVICE_ID("");
    EXPECT_FALSE(Prefs().HasKey("ADJUST_DEVICE_ID"));
    ZEBConfig::SetADJUST_DEVICE_ID("adj");
    EXPECT_EQ(ZEBConfig::ADJUST_DEVICE_ID(), "adj");
    EXPECT_EQ(Prefs().GetString("ADJUST_DEVICE_ID"), "adj");

    ZEBConfig::SetUSER_CREATED_TIMESTAMP("123");
    // This setter does accept empty text. The default "x" tells a stored empty value from a
    // missing key.
    ZEBConfig::SetUSER_CREATED_TIMESTAMP("");
    EXPECT_EQ(Prefs().GetString("USER_CREATED_TIMESTAMP", "x"), "");

    // Setting the value changes nothing that can be read: on Android both getters return a fixed
    // text.
    ZEBConfig::SetIDFA("idfa");
    EXPECT_EQ(ZEBConfig::IDFA(), "no_support_for_android");
    EXPECT_EQ(ZEBConfig::IDFV(), "no_support_for_android");

    // Only 1 counts as true, so the 2 is read as false.
    Prefs().SetInt("IS_UPLOAD_DEVICE_SUCCESS", 2);
    EXPECT_FALSE(ZEBConfig::IS_UPLOAD_DEVICE_SUCCESS());
    ZEBConfig::SetIS_UPLOAD_DEVICE_SUCCESS(true);
    EXPECT_EQ(Prefs().GetInt("IS_UPLOAD_DEVICE_SUCCESS"), 1);

    EXPECT_EQ(ZEBConfig::ZEB_UID_INT(), 0);
    // This is 2^53 + 1, which a double cannot hold. It comes back exact because it is stored as
    // decimal text.
    ZEBConfig::SetZEB_UID_INT(9007199254740993LL);
    EXPECT_EQ(Prefs().GetString("ZEB_UID_INT"), "9007199254740993");
    EXPECT_EQ(ZEBConfig::ZEB_UID_INT(), 9007199254740993LL);
    // Text that is only partly a number gives 0, not 12. The change is seen without ClearMemory,
    // so this getter reads the store on each call.
    Prefs().SetString("ZEB_UID_INT", "12x");
    EXPECT_EQ(ZEBConfig::ZEB_UID_INT(), 0);
}

TEST_F(ZEBConfigTest, UserUuidIsDerivedFromTheUserIdAndStored)
{
    // Without a user id nothing is stored, so an empty result does not block the real one once the
    // id is known.
    EXPECT_EQ(ZEBConfig::ZEB_UUID(), "");
    EXPECT_FALSE(Prefs().HasKey("ZEB_UUID"));
    ZEBConfig::SetZEB_UID("1234");
    EXPECT_EQ(ZEBConfig::ZEB_UUID(), "1b6eb100-0000-0000-0000-000031323334");
    EXPECT_EQ(Prefs().GetString("ZEB_UUID"), "1b6eb100-0000-0000-0000-000031323334");
}

TEST_F(ZEBConfigTest, DeviceIdIsTheEngineIdentifierStoredOnFirstNeed)
{
    // SavedDeviceId only looks; it is ZEB_DEVICE_ID that fetches the engine identifier and stores
    // it.
    EXPECT_EQ(ZEBConfig::SavedDeviceId(), "");
    EXPECT_EQ(ZEBConfig::ZEB_DEVICE_ID(), system->deviceId);
    EXPECT_EQ(ZEBConfig::SavedDeviceId(), system->deviceId);

    ZEBConfig::ClearMemory();
    // A stored id wins over the engine's, so a device keeps its id even if the engine later
    // reports another.
    Prefs().SetString("SavedDeviceId", "saved-earlier");
    EXPECT_EQ(ZEBConfig::ZEB_DEVICE_ID(), "saved-earlier");
}

TEST_F(ZEBConfigTest, FirstOpenTimeIsFixedAtTheFirstRead)
{
    std::string first = ZEBConfig::FIRST_OPEN_TIME();
    EXPECT_EQ(first, "1704447000000");
    // One day in milliseconds. With memory cleared as well, the unchanged result can only come
    // from the store.
    Vorn::WallClock::Advance(86400 * 1000);
    ZEBConfig::ClearMemory();
    EXPECT_EQ(ZEBConfig::FIRST_OPEN_TIME(), first);
    EXPECT_EQ(ZEBConfig::GetFirstOpenDate(),
              Vorn::DateTime(2024, 1, 5, 9, 30, 0, 0, Vorn::EDateTimeKind::Utc));

    // Text that is not a number gives the Unix epoch instead of an error.
    Prefs().SetString("FIRST_OPEN_TIME", "garbage");
    ZEBConfig::ClearMemory();
    EXPECT_EQ(ZEBConfig::GetFirstOpenDate(),
              Vorn::DateTime(1970, 1, 1, 0, 0, 0, 0, Vorn::EDateTimeKind::Utc));
}

TEST_F(ZEBConfigTest, AppIdentityAndRegionComeFromTheEngine)
{
    EXPECT_EQ(ZEBConfig::ZEB_APP_PACKAGE_NAME(), "com.vorn.test");
    EXPECT_EQ(ZEBConfig::ZEB_APP_VERSION(), "2.0.0");
    EXPECT_EQ(ZEBConfig::ZEB_IOS_APP_GROUP(), "group.com.vorn.test");
    // No device string was read, so the region of the engine is used, in its own case.
    // GetCountryCode returns it in upper case.
    EXPECT_EQ(ZEBConfig::ZEB_COUNTRY_CODE(), "de");
    EXPECT_EQ(ZEBConfig::GetCountryCode(), "DE");
    EXPECT_EQ(ZEBConfig::ZEB_LANGUAGE(), "");
    EXPECT_EQ(ZEBConfig::GetDeviceType(), "android");
}

TEST_F(ZEBConfigTest, SettingsIdIsReadOncePerRun)
{
    EXPECT_EQ(ZEBConfig::ANDROID_ID(), "a1b2c3d4e5f60718");
    // Memory still holds the first answer, so the new one is not seen until ClearMemory.
    system->androidId = "changed";
    EXPECT_EQ(ZEBConfig::ANDROID_ID(), "a1b2c3d4e5f60718");

    ZEBConfig::ClearMemory();
    system->androidId.reset();
    EXPECT_EQ(ZEBConfig::ANDROID_ID(), "not_set");
    EXPECT_EQ(VornTest::Texts(log, Engine::ELogType::Exception).size(), 1u);
}
} // namespace
