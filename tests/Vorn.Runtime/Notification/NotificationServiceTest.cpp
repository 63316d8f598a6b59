// The notification permission over a scripted notifications package.
#include "Platform/Notification/LocalNotificationPlatform.h"
#include "Vorn.Runtime/Notification/NotificationAgentAndroid.h"
#include "Vorn.Runtime/ServiceFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
using Platform::EPermissionAnswer;
using Vorn::Notification::NotificationAgentAndroid;
using Vorn::Notification::NotificationService;

// Requests, status reads and the saved preference all run against one scripted package, which a
// test adjusts through the package member before it asks.
class NotificationServiceTest : public VornTest::ServiceFixture
{
protected:
    void SetUp() override
    {
        // The base set-up resets NotificationPlatform, so this test's package has to be installed
        // after it.
        ServiceFixture::SetUp();
        package = std::make_shared<Platform::ScriptedNotificationPlatform>();
        Platform::NotificationPlatform::SetPackage(package);
    }

    // Issues all the requests before any frame is pumped, then waits up to one second for that
    // many answers. If one never comes, the returned list is shorter and the caller's comparison
    // fails instead of hanging.
    std::vector<std::string> Request(int callers = 1)
    {
        // The callbacks share ownership of the list, so an answer that comes after the wait has
        // ended still writes to a live vector.
        auto answers = std::make_shared<std::vector<std::string>>();
        for (int i = 0; i < callers; ++i)
            NotificationService::RequestPermission([answers](const std::string& s)
                                                   { answers->push_back(s); });
        Pump([&] { return answers->size() == static_cast<size_t>(callers); }, 1.0);
        return *answers;
    }

    static std::string Saved()
    {
        return Engine::PreferenceStore::Default().GetString(NotificationAgentAndroid::SavedStatusKey, "");
    }

    std::shared_ptr<Platform::ScriptedNotificationPlatform> package;
};

TEST_F(NotificationServiceTest, RequestOutcomes)
{
    struct Case
    {
        const char* name;
        int apiLevel;
        bool apiLevelFails;
        // What the package reports before any dialog; nullopt scripts no earlier answer.
        std::optional<EPermissionAnswer> given;
        // What a dialog would give. The rows expecting no dialog set Denied here, so their
        // "granted" cannot have come from one.
        EPermissionAnswer answer;
        const char* status;
        int dialogs;
        size_t channels;
    };
    // Android asks for this permission at run time from level 33. Level 30 is therefore granted
    // with no dialog and one channel, while the last row has the same 30 but fails to read it, and
    // so shows a dialog and makes no channel.
    const Case cases[] = {
        {"no runtime permission", 30, false, std::nullopt, EPermissionAnswer::Denied, "granted", 0, 1},
        {"already given", 33, false, EPermissionAnswer::Granted, EPermissionAnswer::Denied, "granted", 0, 0},
        {"the user allows", 34, false, std::nullopt, EPermissionAnswer::Granted, "granted", 1, 0},
        {"the user denies", 33, false, std::nullopt, EPermissionAnswer::Denied, "denied", 1, 0},
        {"unreadable level asks", 30, true, std::nullopt, EPermissionAnswer::Granted, "granted", 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // SetUp ran once for the whole table, so each row clears the saved status and takes a new
        // package, or it would start from the previous row's answer.
        ResetServices();
        package = std::make_shared<Platform::ScriptedNotificationPlatform>();
        Platform::NotificationPlatform::SetPackage(package);
        package->SetApiLevel(c.apiLevel);
        package->SetApiLevelFails(c.apiLevelFails);
        package->SetGiven(c.given);
        package->SetAnswer(c.answer);
        NotificationService::Initialize();
        EXPECT_EQ(Request(), std::vector<std::string>{c.status});
        EXPECT_EQ(Saved(), c.status);
        EXPECT_EQ(NotificationService::IsPermissionGranted(), std::string(c.status) == "granted");
        EXPECT_EQ(package->Dialogs(), c.dialogs);
        // Stops the test on a wrong count, so the index below is reached only when the expected
        // channel exists.
        ASSERT_EQ(package->Channels().size(), c.channels);
        if (c.channels)
        {
            EXPECT_EQ(package->Channels()[0].id, "default_notification_channel_id");
        }
    }
}

TEST_F(NotificationServiceTest, DontAskAgainIsAskedAndDeniedAtOnce)
{
    package->SetAnswer(EPermissionAnswer::DeniedAndDontAskAgain);
    EXPECT_EQ(Request(), std::vector<std::string>{"denied"});
    package->SetAnswer(EPermissionAnswer::Granted);
    // Granted is scripted by now, yet the refusal holds. The dialog count of 2 shows that the
    // package was asked again and the answer was not simply remembered.
    EXPECT_EQ(Request(), std::vector<std::string>{"denied"});
    EXPECT_EQ(package->Dialogs(), 2);
}

// A second request while the dialog is open waits for the same answer; the first caller is
// not forgotten.
TEST_F(NotificationServiceTest, EveryCallerOfAnOpenDialogHearsTheAnswer)
{
    EXPECT_EQ(Request(2), (std::vector<std::string>{"granted", "granted"}));
    EXPECT_EQ(package->Dialogs(), 1);
}

TEST_F(NotificationServiceTest, StatusBeforeInitialiseAndAfterAFailingPackage)
{
    // Written straight to the store, without a request, so that the saved status and the package
    // disagree.
    Engine::PreferenceStore::Default().SetString(NotificationAgentAndroid::SavedStatusKey, "granted");
    EXPECT_EQ(NotificationService::GetStatus(), "denied") << "the package's answer replaces the saved one";
    package->SetPackageFails(true);
    package->SetGiven(EPermissionAnswer::Granted);
    // Granted is scripted together with the failure, so "denied" can only be the status kept from
    // the call before.
    EXPECT_EQ(NotificationService::GetStatus(), "denied") << "a failing package leaves the last status";
    EXPECT_GE(log.CountContaining("UserPermissionToPost failed"), 1u);
}

TEST_F(NotificationServiceTest, NoAgentAnswersDenied)
{
    NotificationService::SetAgent(nullptr);
    EXPECT_EQ(NotificationService::GetStatus(), "denied");
    EXPECT_EQ(Request(), std::vector<std::string>{"denied"});
    // One line comes from GetStatus and one from the request, which still calls its callback
    // without an agent.
    EXPECT_EQ(log.CountContaining("[SDK][Noti] --- Agent is missing, return default status: denied"), 2u);
}
} // namespace
