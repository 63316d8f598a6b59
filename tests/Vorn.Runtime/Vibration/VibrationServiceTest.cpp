/*
 * Checks the vibration service against a local handler that records the calls it receives instead
 * of driving hardware. A call such as Light() starts the plugin on first use, turns the request
 * into a JSON record and passes it to the installed handler, whose call list the tests then read.
 * Service and handler are both process-wide, so they are replaced together before each test and
 * put back afterwards.
 */
#include "Vorn.Runtime/Vibration/VibrationService.h"

#include "Engine/Debug.h"
#include "Platform/Vibration/LocalVibrationHandler.h"
#include "Platform/Vibration/VibrationPlatform.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using Platform::LocalVibrationHandler;
using Platform::VibrationCapabilities;
using Platform::VibrationPlatform;
using Vorn::Vibration::VibrateData;
using Vorn::Vibration::VibrationService;
using Vorn::Vibration::VibrationStyle;

class VibrationServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        // Default capabilities describe a device without a vibrator; tests that need more call Use
        // again.
        Use(VibrationCapabilities{});
    }
    void TearDown() override
    {
        VibrationService::Reset();
        // Later tests get a default handler instead of one configured here.
        VibrationPlatform::SetHandler(std::make_unique<LocalVibrationHandler>());
        Engine::Debug::SetEchoToStderr(true);
    }

    // Installs a fresh handler with the given capabilities. The service is reset first so that it
    // forgets its earlier start and initialises the new handler too. The platform owns the
    // handler, so the returned reference, like any taken before, is valid only until the next
    // replacement.
    LocalVibrationHandler& Use(VibrationCapabilities capabilities)
    {
        VibrationService::Reset();
        VibrationPlatform::SetHandler(std::make_unique<LocalVibrationHandler>(capabilities));
        return *VibrationPlatform::LocalHandler();
    }

    EngineTest::LogCapture log;
};

TEST_F(VibrationServiceTest, PresetsSendVibrateWithTheirStyleAndEmptyLists)
{
    struct Case
    {
        void (*send)();
        const char* json;
    };
    const Case cases[] = {
        {VibrationService::Light, R"({"style":"Light","pattern":[],"intensities":[]})"},
        {VibrationService::Medium, R"({"style":"Medium","pattern":[],"intensities":[]})"},
        {VibrationService::Heavy, R"({"style":"Heavy","pattern":[],"intensities":[]})"},
        {VibrationService::Selection, R"({"style":"Selection","pattern":[],"intensities":[]})"},
        // Double is a style of its own, not a two-pulse pattern.
        {VibrationService::Double, R"({"style":"Double","pattern":[],"intensities":[]})"},
    };
    LocalVibrationHandler& handler = *VibrationPlatform::LocalHandler();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        // Removes the previous preset's record, and the start-up call of the first one, so that
        // exactly one vibrate call is expected per case.
        handler.ClearCalls();
        c.send();
        ASSERT_EQ(handler.VibrateCalls().size(), 1u);
        EXPECT_EQ(handler.VibrateCalls()[0].command, "Vibrate");
        EXPECT_EQ(handler.VibrateCalls()[0].json, c.json);
    }
}

TEST_F(VibrationServiceTest, ThePluginIsInitialisedOnceBeforeItsFirstUse)
{
    LocalVibrationHandler& handler = *VibrationPlatform::LocalHandler();
    // Installing a handler does not start it; that waits for the first service call.
    EXPECT_TRUE(handler.Calls().empty());
    VibrationService::Light();
    VibrationService::HasVibrator();
    // Two service calls make three handler calls: initialize comes once, ahead of the first, and
    // is not repeated for the second.
    ASSERT_EQ(handler.Calls().size(), 3u);
    EXPECT_EQ(handler.Calls()[0].method, "initialize");
    EXPECT_EQ(handler.Calls()[1].method, "vibrate");
    EXPECT_EQ(handler.Calls()[2].method, "hasVibrator");
}

TEST_F(VibrationServiceTest, CustomRecordsGoOutUnchanged)
{
    LocalVibrationHandler& handler = *VibrationPlatform::LocalHandler();
    VibrationService::CustomVibrate(VibrateData({100, 50, 200}, {255, 1, 128}, std::nullopt));
    // Empty lists are still written as empty arrays, so the record keeps the same three fields.
    VibrationService::CustomVibrate(VibrateData({}, {}, VibrationStyle::Custom));
    ASSERT_EQ(handler.VibrateCalls().size(), 2u);
    EXPECT_EQ(handler.VibrateCalls()[0].json,
              R"({"style":"","pattern":[100,50,200],"intensities":[255,1,128]})");
    EXPECT_EQ(handler.VibrateCalls()[1].json, R"({"style":"Custom","pattern":[],"intensities":[]})");
}

TEST_F(VibrationServiceTest, QueriesForwardTheDevicesCapabilities)
{
    EXPECT_FALSE(VibrationService::HasVibrator()); // a desktop has none
    EXPECT_FALSE(VibrationService::HasCustomVibrationsSupport());
    // The mixed values show that the queries do not all return one flag. In order they are
    // vibrator, amplitude control, custom vibrations and effects.
    Use({true, false, true, false});
    EXPECT_TRUE(VibrationService::HasVibrator());
    EXPECT_FALSE(VibrationService::HasAmplitudeControl());
    EXPECT_TRUE(VibrationService::HasCustomVibrationsSupport());
    EXPECT_FALSE(VibrationService::HasVibrationEffect());
}

TEST_F(VibrationServiceTest, APluginThatCannotStartLeavesVibrationOff)
{
    // With all capabilities present, a false answer below can only come from the failed start.
    LocalVibrationHandler& handler = Use({true, true, true, true});
    // Has to be set before the first service call, because that call performs the start.
    handler.SetFailInitialize(true);
    EXPECT_FALSE(VibrationService::HasVibrator());
    VibrationService::Light();
    EXPECT_FALSE(VibrationService::HasVibrationEffect());
    // Light() returned normally, but nothing reached the device.
    EXPECT_TRUE(handler.VibrateCalls().empty());
    // One start, one log line; no retry on every call.
    EXPECT_EQ(handler.Calls().size(), 1u);
    EXPECT_EQ(log.CountContaining("[Vibration] The vibration plugin could not be started"), 1u);
}
} // namespace
