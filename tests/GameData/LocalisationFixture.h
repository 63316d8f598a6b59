/*
 * Gives the localisation tests a controlled language layer: its own term tables, a device whose
 * answers a test can set, and a list of the language events raised. SetUp installs these in the
 * static ILUtil and TearDown takes them out again, so the order of the steps in both matters.
 * Derived fixtures change the terms by overriding one virtual method.
 */
#pragma once

#include "Engine/Localisation/Localisation.h"
#include "GameData/IDeviceLanguageSource.h"
#include "GameData/ILUtil.h"
#include "Support/LogCapture.h"
#include "VornFramework/Event/EventMgr.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace GameDataTest
{
class FakeDeviceLanguage : public VornFramework::IDeviceLanguageSource
{
public:
    VornFramework::ESystemLanguage SystemLanguage() override { return system; }
    std::string DeviceLanguageCode() override { return code; }

    // Public, so a test can still change the answers after the object has been handed to ILUtil.
    VornFramework::ESystemLanguage system = VornFramework::ESystemLanguage::English;
    std::string code;
};

// Small tables of its own, a scripted device and a record of language events; the layer is put
// back to English on the packaged tables afterwards.
class LocalisationFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT ends SetUp and the test body is skipped, so no test runs on half-loaded
        // tables.
        ASSERT_TRUE(tables.LoadJson(TablesJson(), "fixture"));
        VornFramework::ILUtil::SetLocalisation(&tables);
        VornFramework::ILUtil::SetDeviceLanguageSource(device);
        // Needs the tables set above, and comes before the listener is added so that events starts
        // empty.
        VornFramework::ILUtil::ChangeLanguage(ILLanguage::English, false);
        VornFramework::EventMgr::Instance().AddListener(this, &LocalisationFixture::OnLanguageChange);
    }

    void TearDown() override
    {
        // The listener goes first, so the switch back to English is not recorded. ILUtil holds a
        // raw pointer to tables, which must be cleared before this object is destroyed.
        VornFramework::EventMgr::Instance().RemoveListener(this, &LocalisationFixture::OnLanguageChange);
        VornFramework::ILUtil::ChangeLanguage(ILLanguage::English, false);
        VornFramework::ILUtil::SetDeviceLanguageSource(nullptr);
        VornFramework::ILUtil::SetLocalisation(nullptr);
    }

    void OnLanguageChange(const EventLanguageChange& e) { events.push_back(e.CurrentLanguage); }

    // Overridden by fixtures that need other terms.
    virtual std::string TablesJson() const
    {
        return R"({
          "languages": {"ar": {"rtl": true}, "en": {"rtl": false}},
          "terms": {
            "level": {"en": "Level", "es-ES": "Nivel", "ar": "المستوى", "ko": "레벨"},
            "only_en": {"en": "English only"},
            "empty_es": {"en": "Filled", "es-ES": ""},
            "time_hour": {"en": "h", "ja": "時間"},
            "time_minute": {"en": "m", "ja": "分"},
            "time_second": {"en": "s", "ja": "秒"}
          }
        })";
    }

    Engine::Localisation tables;
    std::shared_ptr<FakeDeviceLanguage> device = std::make_shared<FakeDeviceLanguage>();
    std::vector<ILLanguage> events;
    EngineTest::LogCapture log;
};
} // namespace GameDataTest
