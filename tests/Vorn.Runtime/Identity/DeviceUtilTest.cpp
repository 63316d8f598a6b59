/*
 * Exercises the device facts and the texts built from them, using a scripted plugin that hands
 * over one string of fields joined by '$'. A test sets that string, triggers the read, then looks
 * at the outcome through the static ZEBConfig getters, the captured log or the finished header and
 * JSON body. The facts are process-wide and a successful read is remembered, so the tests rely on
 * the fixture to reset them between runs. The last test covers the random ids that stand in when
 * the engine gives no usable identifier.
 */
#include "Vorn.Runtime/Identity/DeviceUtil.h"

#include "Vorn.Runtime/Identity/DeviceData.h"
#include "Vorn.Runtime/Identity/DeviceIDHelper.h"
#include "Vorn.Runtime/Identity/DeviceInfoData.h"
#include "Vorn.Runtime/Identity/IdentityFixture.h"

#include <nlohmann/json.hpp>
#include <regex>

namespace
{
using Vorn::DeviceUtil;
using Vorn::ZEBConfig;

class DeviceUtilTest : public VornTest::IdentityFixture
{
};

// Fields map by position: brand, language, model, a fourth one not checked here, timezone, locale,
// country.
TEST_F(DeviceUtilTest, SevenFieldsFillTheDeviceFactsOnce)
{
    plugin->SetDeviceInfo("b$en$m$x$UTC$en_US$US");
    EXPECT_TRUE(DeviceUtil::GetDeviceInfo());
    EXPECT_EQ(ZEBConfig::ZEB_BRAND(), "b");
    EXPECT_EQ(ZEBConfig::ZEB_LANGUAGE(), "en");
    EXPECT_EQ(ZEBConfig::ZEB_MODEL(), "m");
    EXPECT_EQ(ZEBConfig::ZEB_TIMEZONE(), "UTC");
    EXPECT_EQ(ZEBConfig::ZEB_LOCALE(), "en_US");
    EXPECT_EQ(ZEBConfig::ZEB_COUNTRY_CODE(), "US");
    EXPECT_EQ(log.CountContaining("GetDeviceInfo:b$en$m$x$UTC$en_US$US"), 1u);

    // The remembered read must win over the new string: the call count stays at 1 and the brand
    // stays "b", although GetDeviceInfo still returns true.
    plugin->SetDeviceInfo("other$fr$o$x$CET$fr_FR$FR");
    EXPECT_TRUE(DeviceUtil::GetDeviceInfo());
    EXPECT_EQ(plugin->DeviceInfoCalls(), 1);
    EXPECT_EQ(ZEBConfig::ZEB_BRAND(), "b");
}

TEST_F(DeviceUtilTest, TooFewFieldsKeepWhatArrivedAndTryAgainNextTime)
{
    // Six fields, so the country is missing. The locale before it is stored even though the call
    // returns false, and the country code falls back to the fixture's region "de".
    plugin->SetDeviceInfo("b$en$m$x$UTC$en_US");
    EXPECT_FALSE(DeviceUtil::GetDeviceInfo());
    EXPECT_EQ(ZEBConfig::ZEB_LOCALE(), "en_US");
    EXPECT_EQ(ZEBConfig::ZEB_COUNTRY_CODE(), "de");
    EXPECT_EQ(VornTest::Texts(log, Engine::ELogType::Error).size(), 1u);

    // A plugin with no string at all fails the same way. The log is not cleared in between, so the
    // error count is a running total.
    plugin->SetDeviceInfo(std::nullopt);
    EXPECT_FALSE(DeviceUtil::GetDeviceInfo());
    EXPECT_EQ(VornTest::Texts(log, Engine::ELogType::Error).size(), 2u);

    // A failed read is not remembered, so this one reaches the plugin again. The three calls are
    // the short string, the empty answer and this one.
    plugin->SetDeviceInfo("b$en$m$x$UTC$en_US$AT");
    EXPECT_TRUE(DeviceUtil::GetDeviceInfo());
    EXPECT_EQ(plugin->DeviceInfoCalls(), 3);
    EXPECT_EQ(ZEBConfig::ZEB_COUNTRY_CODE(), "AT");
}

TEST_F(DeviceUtilTest, OsLevelAndToast)
{
    plugin->SetSystemVersionSdkInt(33);
    EXPECT_EQ(DeviceUtil::GetAndroidOSVersionInt(), 33);
    // An unknown OS level is reported as 0, so callers that compare levels treat it as older than
    // any real one.
    plugin->SetSystemVersionSdkInt(std::nullopt);
    EXPECT_EQ(DeviceUtil::GetAndroidOSVersionInt(), 0);

    DeviceUtil::ShowToast("hello");
    EXPECT_EQ(plugin->Toasts(), std::vector<std::string>{"hello"});
    EXPECT_EQ(log.CountContaining("--------- INFORMATION --------\nhello\n--------- INFORMATION --------"),
              1u);
}

TEST_F(DeviceUtilTest, HeaderDropsControlCharactersFromEveryValue)
{
    // Line breaks and a tab are planted in brand, model and country. Only the control characters
    // go: "b\r\nX-Injected: 1" becomes "bX-Injected: 1", which keeps the header on one line, while
    // the space, colon and slash stay.
    plugin->SetDeviceInfo("b\r\nX-Injected: 1$en$m\n$x$Europe/Berlin$de_DE$DE\t");
    // GetDeviceInfo is not called here, so producing the header has to fetch the device facts by
    // itself.
    std::string header = Vorn::DeviceInfoData().ToString();
    // The androidId in this header is the settings id of the fixture, not the engine's device
    // identifier.
    EXPECT_EQ(header, "appIdentifier=com.vorn.test;appVersion=2.0.0;deviceType=android;deviceCountry=DE;"
                      "appCountry=DE;locale=de_DE;language=en;timezone=Europe/Berlin;brand=bX-Injected: 1;"
                      "model=m;androidId=a1b2c3d4e5f60718");
    EXPECT_EQ(log.CountContaining("[Vorn.DeviceInfoData]::ZEB.Auth.User DeviceInfo Header:[appIdentifier="),
              1u);
}

TEST_F(DeviceUtilTest, DeviceUploadBodyHasItsFieldsInOrder)
{
    plugin->SetDeviceInfo("b$en$m$x$UTC$en_US$US");
    ZEBConfig::SetZEB_UID("1234");
    ZEBConfig::SetFIREBASE_PUSH_TOKEN("push-token");
    // ordered_json keeps the keys in the order of the text. Plain nlohmann::json would sort them
    // by name and the order check below would prove nothing.
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(Vorn::DeviceData(true).ToString());
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"pushNotificationEnable",
                                              "deviceId",
                                              "uid",
                                              "androidId",
                                              "appCountry",
                                              "deviceCountry",
                                              "language",
                                              "locale",
                                              "deviceToken",
                                              "deviceType",
                                              "pushType",
                                              "appIdentifier",
                                              "appVersion",
                                              "brand",
                                              "model",
                                              "timezone",
                                              "firebaseAppInstanceId",
                                              "idfa",
                                              "idfv",
                                              "adid",
                                              "gpsAdid",
                                              "userUuid"}));
    EXPECT_EQ(body["pushNotificationEnable"], true);
    EXPECT_EQ(body["deviceId"], system->deviceId);
    // Unlike the header, the upload body puts the engine identifier in both deviceId and
    // androidId.
    EXPECT_EQ(body["androidId"], system->deviceId);
    EXPECT_EQ(body["deviceToken"], "push-token");
    EXPECT_EQ(body["pushType"], "FCM");
    EXPECT_EQ(body["adid"], "not_set");
    // Built from the uid "1234": the closing digits 31 32 33 34 are the character codes of '1' to
    // '4' in hex, padded with zeros on the left.
    EXPECT_EQ(body["userUuid"], "1b6eb100-0000-0000-0000-000031323334");
}

TEST_F(DeviceUtilTest, RandomIdsReplaceMissingEngineIdentifiers)
{
    // Lower-case version 4 form: the third group starts with 4 and the fourth with 8, 9, a or b.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::string a = Vorn::DeviceIDHelper::UUID();
    EXPECT_TRUE(std::regex_match(a, uuid)) << a;
    EXPECT_NE(a, Vorn::DeviceIDHelper::UUID());
    EXPECT_EQ(Vorn::DeviceIDHelper::AndroidID(), system->deviceId);
    system->deviceId = "00000000-0000-0000-0000-000000000000";
    // With no usable engine identifier both getters fall back to a random id of the same form, so
    // callers still get a well-formed value.
    EXPECT_TRUE(std::regex_match(Vorn::DeviceIDHelper::IDFV(), uuid));
    system->deviceId.clear();
    EXPECT_TRUE(std::regex_match(Vorn::DeviceIDHelper::AndroidID(), uuid));
}
} // namespace
