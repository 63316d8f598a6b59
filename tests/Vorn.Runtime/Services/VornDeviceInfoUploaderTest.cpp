// The device-record upload against the local backend: readiness, the retry schedule and the
// shared success callbacks.
#include "Engine/SecretText.h"
#include "Vorn.Runtime/Backend/AuthUserRequest.h"
#include "Vorn.Runtime/BackendFixture.h"

namespace
{
using Vorn::VornDeviceInfoUploader;
using Vorn::ZEBConfig;

// The same string selects the endpoint to fail and the endpoint whose requests are counted, so a
// fault and a count always concern the same traffic.
constexpr const char* kDevicePath = "device/api/v1/devices";

class VornDeviceInfoUploaderTest : public VornTest::BackendFixture
{
protected:
    // Sends one auth request with a single try and pumps until its success callback has run. The
    // callback writes to a local by reference, which is why the method must not return before the
    // wait is over.
    void SignIn()
    {
        bool done = false;
        auto request = std::make_shared<Vorn::AuthUserRequest>();
        request->SetRetryTimes(1).SetSuccessCallBack([&done] { done = true; });
        request->Send();
        ASSERT_TRUE(Pump([&] { return done; }));
    }

    VornDeviceInfoUploader& Uploader() { return VornDeviceInfoUploader::Instance(); }
    // Counts retries by log text, so this wording has to match the uploader's message letter for
    // letter, "ino" included.
    size_t Retries() const { return log.CountContaining("Upload device ino will retry after"); }
};

TEST_F(VornDeviceInfoUploaderTest, RecordReachesTheBackendAndEveryWaitingCallbackRuns)
{
    SignIn();
    ZEBConfig::SetFIREBASE_PUSH_TOKEN("push-token-0123456789abcdef");
    int first = 0;
    int second = 0;
    Uploader().Upload([&] { ++first; });
    EXPECT_TRUE(Uploader().IsOnRequesting());
    // This call arrives while the first is still in flight. It adds a callback to the running
    // request instead of starting another, which the count of 1 below confirms.
    Uploader().Upload([&] { ++second; });
    ASSERT_TRUE(Pump([&] { return first == 1; }));
    // Checked without pumping again: the joined callback must have run by the time the first one
    // was seen.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Requests(kDevicePath), 1u);
    auto record = server->Backend().DeviceRecord(ZEBConfig::ZEB_UID());
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["deviceToken"], "push-token-0123456789abcdef");
    EXPECT_EQ((*record)["pushNotificationEnable"], true);
    EXPECT_TRUE(ZEBConfig::IS_UPLOAD_DEVICE_SUCCESS());

    // Reuses the counter that already stands at 1, so reaching 2 means this send's own callback
    // ran.
    Uploader().SetPushNotificationEnabled(false, [&] { ++first; });
    ASSERT_TRUE(Pump([&] { return first == 2; }));
    EXPECT_EQ((*server->Backend().DeviceRecord(ZEBConfig::ZEB_UID()))["pushNotificationEnable"], false);

    // The log may say that device data was sent, but neither the push token nor the device id may
    // appear in it.
    std::string all = AllLog();
    EXPECT_EQ(all.find("push-token-0123456789abcdef"), std::string::npos);
    EXPECT_EQ(all.find(ZEBConfig::ZEB_DEVICE_ID()), std::string::npos);
    EXPECT_NE(all.find("[SDK] --- Send DeviceData:"), std::string::npos);
}

// Each send is one try; the retries come 1, 2, 4, 8 and 16 s after the failures.
TEST_F(VornDeviceInfoUploaderTest, SixFailuresAreSentAtTheScheduleThenGivenUp)
{
    SignIn();
    ZEBConfig::SetFIREBASE_PUSH_TOKEN("push-token");
    Fault(kDevicePath, 500);
    int successes = 0;
    Uploader().Upload([&] { ++successes; });
    const float delays[] = {1, 2, 4, 8, 16};
    for (size_t i = 0; i < 5; ++i)
    {
        ASSERT_TRUE(Pump([&] { return Retries() == i + 1; })) << i;
        EXPECT_EQ(Requests(kDevicePath), i + 1);
        // Stops half a second short of the delay to show that the retry is not early, then steps
        // the rest. After failure 3 the delay is 4 s: at 3.5 s there are still 3 requests, and the
        // last 0.5 s releases the fourth.
        StepSeconds(delays[i] - 0.5);
        EXPECT_EQ(Requests(kDevicePath), i + 1) << "too early after failure " << i + 1;
        StepSeconds(0.5);
    }
    // The first send plus five retries makes six requests; the sixth failure logs the give-up line
    // instead of scheduling again.
    ASSERT_TRUE(Pump([&] { return log.CountContaining("Upload failed,reach max failed times: 5") == 1; }));
    EXPECT_EQ(Requests(kDevicePath), 6u);
    StepSeconds(60);
    server->ClearFaults();
    // The condition is always false, so this pump just runs to its limit and gives a stray seventh
    // request the chance to show up.
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(Requests(kDevicePath), 6u);
    EXPECT_EQ(successes, 0);
}

// A device that is not ready waits: nothing is sent until the push token is there.
TEST_F(VornDeviceInfoUploaderTest, NotReadyWaitsInsteadOfSending)
{
    SignIn();
    int successes = 0;
    Uploader().Upload([&] { ++successes; });
    StepSeconds(8);
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(Requests(kDevicePath), 0u);
    // Upload is not called again after this: the waiting call notices the token by itself and
    // still runs its callback.
    ZEBConfig::SetFIREBASE_PUSH_TOKEN("push-token");
    StepSeconds(8);
    ASSERT_TRUE(Pump([&] { return successes == 1; }));
    EXPECT_EQ(Requests(kDevicePath), 1u);
    EXPECT_EQ(Uploader().RetryCount(), 0) << "waiting spends no retries";
}
} // namespace
