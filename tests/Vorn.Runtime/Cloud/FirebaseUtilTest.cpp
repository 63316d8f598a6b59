// The cloud start-up and both sign-ins against the local backend, with scripted cloud services.
#include "Platform/Cloud/LocalCloudAuth.h"
#include "Platform/Cloud/LocalCloudServices.h"
#include "Platform/RemoteConfig/ScriptedRemoteConfigService.h"
#include "Vorn.Runtime/BackendFixture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Vorn::FirebaseUtil;
using Vorn::ZEBConfig;

constexpr const char* kSecretPath = "auth/api/v1/tokens/provider/secret";
constexpr const char* kRenewTokenPath = "auth/api/v1/renewals/token";
constexpr const char* kRenewCustomPath = "auth/api/v1/renewals/firebase";
constexpr const char* kDevicePath = "device/api/v1/devices";
constexpr const char* kCloudSignInPath = "cloud/api/v1/accounts:signInWithCustomToken";

// The callbacks given to Init append to the vectors here, so comparing a whole vector checks how
// often a result came as well as its value. The scripted services are members, so that a test can
// change their answers in mid-run.
class FirebaseUtilTest : public VornTest::BackendFixture
{
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        app = std::make_shared<Platform::ScriptedCloudApp>();
        installations = std::make_shared<Platform::ScriptedCloudInstallations>();
        messaging = std::make_shared<Platform::ScriptedCloudMessaging>();
        installations->SetAnswer(true, "installation-1");
        messaging->SetAnswer("push-token-abcdefghijklmnop");
        UseServices();
    }

    // The app, installations and messaging objects are the same ones on each call, so their
    // scripted answers and counters carry over a NextRun. The sign-in service is built anew from
    // the server's current URL, so this must run after StartServer, as it does through NextRun in
    // the looping tests.
    void UseServices()
    {
        Platform::CloudServices::SetApp(app);
        Platform::CloudServices::SetInstallations(installations);
        Platform::CloudServices::SetMessaging(messaging);
        Platform::CloudServices::SetAuth(std::make_shared<Platform::LocalCloudAuth>(server->RootUrl()));
    }

    void Init()
    {
        FirebaseUtil::Init([this](bool ok) { deps.push_back(ok); },
                           [this](const std::string& id) { firebaseIds.push_back(id); },
                           [this](bool ok) { uidResults.push_back(ok); },
                           [this](bool ok, const std::optional<Platform::CloudUser>& user)
                           {
                               logins.push_back(ok);
                               if (user)
                                   cloudUid = user->UserId;
                           });
    }

    // A later run of the game: the same preferences, nothing in memory.
    void NextRun()
    {
        // The result vectors must be emptied along with the runtime's state: a Pump waiting for
        // !logins.empty() would otherwise return at once on the earlier run's entry. Clearing the
        // recorded requests makes later counts cover the new run only, while the backend keeps its
        // users.
        FirebaseUtil::Reset();
        Vorn::VornDeviceInfoUploader::Instance().Reset();
        ZEBConfig::ClearMemory();
        Platform::CloudAuthSession::SetSignedInUser(std::nullopt);
        Engine::Application::Reset();
        server->ClearRequests();
        deps.clear();
        firebaseIds.clear();
        uidResults.clear();
        logins.clear();
        cloudUid.clear();
        UseServices();
    }

    void FirstRunSignedIn()
    {
        Init();
        ASSERT_TRUE(Pump([&] { return !logins.empty(); }));
    }

    // The order the server saw the given paths in.
    std::vector<std::string> Order(std::initializer_list<std::string> paths) const
    {
        // Entries follow the server's record: a path requested twice appears twice, and paths not
        // asked for are dropped.
        std::vector<std::string> order;
        for (const auto& request : server->Requests())
            for (const auto& path : paths)
                if (request.path == "/" + path)
                    order.push_back(path);
        return order;
    }

    std::shared_ptr<Platform::ScriptedCloudApp> app;
    std::shared_ptr<Platform::ScriptedCloudInstallations> installations;
    std::shared_ptr<Platform::ScriptedCloudMessaging> messaging;
    std::vector<bool> deps;
    std::vector<std::string> firebaseIds;
    std::vector<bool> uidResults;
    std::vector<bool> logins;
    std::string cloudUid;
};

TEST_F(FirebaseUtilTest, FreshInstallSignsInToBothAndASecondRunKeepsTheUser)
{
    Init();
    EXPECT_FALSE(FirebaseUtil::IsReady()) << "the check answers later";
    ASSERT_TRUE(Pump([&] { return !deps.empty(); }));
    EXPECT_EQ(deps, std::vector<bool>{true});
    EXPECT_TRUE(FirebaseUtil::IsReady());
    EXPECT_TRUE(uidResults.empty()) << "the own sign-in reports only once the backend answered";
    ASSERT_TRUE(Pump([&] { return !logins.empty(); }));
    EXPECT_EQ(uidResults, std::vector<bool>{true});
    EXPECT_EQ(logins, std::vector<bool>{true});
    const std::string uid = ZEBConfig::ZEB_UID();
    // The stored device id is the secret the backend knows the user by. The backend, the login
    // callback and the cloud session must all name the same uid.
    EXPECT_EQ(server->Backend().UidOfSecret(ZEBConfig::ZEB_DEVICE_ID()), uid);
    EXPECT_EQ(cloudUid, uid);
    ASSERT_TRUE(Platform::CloudAuthSession::SignedInUser());
    EXPECT_EQ(Platform::CloudAuthSession::SignedInUser()->UserId, uid);
    ASSERT_TRUE(Pump([&] { return server->Backend().DeviceRecord(uid).has_value(); }));
    EXPECT_EQ((*server->Backend().DeviceRecord(uid))["deviceToken"], "push-token-abcdefghijklmnop");
    ASSERT_TRUE(Pump([&] { return !firebaseIds.empty(); }));
    EXPECT_EQ(ZEBConfig::FIREBASE_ID(), "installation-1");

    NextRun();
    Init();
    ASSERT_TRUE(Pump([&] { return !deps.empty(); }));
    EXPECT_EQ(uidResults, std::vector<bool>{true}) << "a stored user is reported before any traffic";
    ASSERT_TRUE(Pump([&] { return !logins.empty(); }));
    EXPECT_EQ(ZEBConfig::ZEB_UID(), uid);
    EXPECT_EQ(cloudUid, uid);
    // No secret request and no renewal: the stored tokens were young enough to be used again. A
    // single backend user shows that the second run made no new account.
    EXPECT_EQ(Requests(kSecretPath), 0u);
    EXPECT_EQ(Requests(kRenewTokenPath) + Requests(kRenewCustomPath), 0u);
    EXPECT_EQ(server->Backend().UserCount(), 1u);

    std::string all = AllLog();
    // An empty string is found at position 0, so this check also fails if one of the tokens was
    // never stored.
    for (const std::string& secret :
         {ZEBConfig::ZEB_DEVICE_ID(), ZEBConfig::ZEB_AUTH_TOKEN(), ZEBConfig::FIREBASE_AUTH_TOKEN(),
          std::string("push-token-abcdefghijklmnop")})
        EXPECT_EQ(all.find(secret), std::string::npos) << "a secret reached the log";
}

TEST_F(FirebaseUtilTest, TokenAgesDecideTheRenewals)
{
    struct Case
    {
        const char* name;
        int64_t later;
        int64_t ownAge;
        int64_t customAge;
        std::vector<std::string> paths;
        // The access token's renewal does not hold the cloud sign-in back: their order is open.
        bool ordered;
    };
    // Ages are in seconds. The rows lie on both sides of the limits: an own token of one day is
    // kept and one of 8 days renewed, a custom token of 30 minutes is kept and one of 2 hours
    // renewed. The custom token's renewal must come before the cloud sign-in, which uses its
    // result.
    const Case cases[] = {
        {"own token 8 days old", 1800, 8 * 86400, 1800, {kCloudSignInPath, kRenewTokenPath}, false},
        {"custom token 2 hours old", 7200, 86400, 7200, {kRenewCustomPath, kCloudSignInPath}, true},
        {"both fresh", 60, 60, 60, {kCloudSignInPath}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each row gets its own server and first user. NextRun follows StartServer to point the
        // sign-in service at the new URL, and a second NextRun drops the first run's requests from
        // the count.
        ResetServices();
        StartServer();
        NextRun();
        FirstRunSignedIn();
        NextRun();
        Vorn::WallClock::Advance(c.later * 1000);
        int64_t now = Vorn::WallClock::NowSeconds();
        ZEBConfig::SetZEB_AUTH_TOKEN_TIME(static_cast<int32_t>(now - c.ownAge));
        ZEBConfig::SetZEB_FIREBASE_TOKEN_TIME(static_cast<int32_t>(now - c.customAge));
        Init();
        auto order = [&] { return Order({kRenewTokenPath, kRenewCustomPath, kCloudSignInPath}); };
        // A login alone is not enough to wait for, because the access token's renewal may reach
        // the server after it. Requiring the exact number of paths means that a surplus request
        // makes the wait fail too.
        ASSERT_TRUE(Pump([&] { return !logins.empty() && order().size() == c.paths.size(); }));
        EXPECT_EQ(logins, std::vector<bool>{true});
        std::vector<std::string> seen = order();
        std::vector<std::string> expected = c.paths;
        if (!c.ordered)
        {
            std::sort(seen.begin(), seen.end());
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(FirebaseUtilTest, OfflineSignInWaitsLongerEachTimeUpToAMinute)
{
    FirstRunSignedIn();
    NextRun();
    const char* attempt = "[Auth] sign in with the stored custom token";
    const size_t firstRun = log.CountContaining(attempt);
    Vorn::NetworkUtil::SetReachabilityProbe([] { return false; });
    Init();
    ASSERT_TRUE(Pump([&] { return !deps.empty(); }));
    ASSERT_EQ(log.CountContaining(attempt), firstRun + 1);
    std::vector<int> gaps;
    int waited = 0;
    // The clock moves one second a turn, so gaps come out in whole seconds. The limit of 400
    // applies to a single gap, since waited starts again at 0 after each try; it ends the loop if
    // the tries stop.
    while (gaps.size() < 7 && waited < 400)
    {
        size_t before = log.CountContaining(attempt);
        StepSeconds(1, 1.0f);
        ++waited;
        if (log.CountContaining(attempt) > before)
        {
            gaps.push_back(waited);
            waited = 0;
        }
    }
    // Each wait is 10 s longer than the last until 60: the seventh gap is 60 again, not 70.
    EXPECT_EQ(gaps, (std::vector<int>{10, 20, 30, 40, 50, 60, 60}));
    EXPECT_TRUE(logins.empty());
    Vorn::NetworkUtil::SetReachabilityProbe({});
    // The next try may be up to a minute away, so the clock has to move that far before a login
    // can come.
    StepSeconds(60, 1.0f);
    ASSERT_TRUE(Pump([&] { return !logins.empty(); }));
    EXPECT_EQ(FirebaseUtil::SignInRetryDelay(), FirebaseUtil::RetryDelayStep);
}

// A token the backend refuses is fetched anew, not sent again for ever.
TEST_F(FirebaseUtilTest, RefusedTokensAreFetchedAnew)
{
    struct Case
    {
        const char* name;
        bool bogusAccess;
        bool bogusCustom;
        size_t signIns;
    };
    const Case cases[] = {{"custom token unknown", false, true, 0}, {"both tokens unknown", true, true, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetServices();
        StartServer();
        NextRun();
        FirstRunSignedIn();
        const std::string uid = ZEBConfig::ZEB_UID();
        NextRun();
        // The bogus tokens go in after NextRun, which clears what ZEBConfig holds in memory, and
        // before Init starts the sign-ins.
        if (c.bogusAccess)
            ZEBConfig::SetZEB_AUTH_TOKEN("bogus-access-token-0000");
        if (c.bogusCustom)
            ZEBConfig::SetFIREBASE_AUTH_TOKEN("bogus-custom-token-0000");
        Init();
        ASSERT_TRUE(Pump([&] { return !logins.empty(); }, 10.0));
        EXPECT_EQ(logins, std::vector<bool>{true});
        EXPECT_EQ(cloudUid, uid);
        // With only the custom token unknown, the cloud sign-in is refused, a renewal brings a new
        // token and the second sign-in succeeds. With both unknown, the renewal is refused as
        // well, and one request to the secret path supplies the tokens for the second sign-in.
        // Both rows therefore count two sign-ins and one renewal.
        EXPECT_EQ(Requests(kCloudSignInPath), 2u);
        // With the access token refused too, the new sign-in brings a new custom token as well.
        EXPECT_EQ(Requests(kRenewCustomPath), 1u);
        EXPECT_EQ(Requests(kSecretPath), c.signIns);
        EXPECT_EQ(ZEBConfig::ZEB_UID(), uid);
    }
}

TEST_F(FirebaseUtilTest, UnavailablePlatformStartsNothingUntilARecheckFindsIt)
{
    app->SetStatus(Platform::EDependencyStatus::UnavailableMissing);
    Init();
    ASSERT_TRUE(Pump([&] { return !deps.empty(); }));
    EXPECT_EQ(deps, std::vector<bool>{false});
    EXPECT_FALSE(FirebaseUtil::IsFirebaseInitialized());
    EXPECT_EQ(log.CountContaining("Could not resolve all Firebase dependencies: UnavailableMissing"), 1u);
    // Half a minute of stepped time would set off a retry timer, and the short pump gives a
    // request time to arrive.
    StepSeconds(30);
    Pump([] { return false; }, 0.05);
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_TRUE(uidResults.empty());

    app->SetStatus(Platform::EDependencyStatus::Available);
    FirebaseUtil::RecheckDependencies();
    ASSERT_TRUE(Pump([&] { return !logins.empty(); }));
    // The recheck answers through the callback handed to Init, so both results are in one vector.
    // Two checks in all: nothing repeated the check unasked.
    EXPECT_EQ(deps, (std::vector<bool>{false, true}));
    EXPECT_EQ(app->Checks(), 2);
}

TEST_F(FirebaseUtilTest, BackendErrorsHoldTheOwnSignInUntilItAnswers)
{
    Fault(kSecretPath, 500, 2);
    Init();
    // The log text is matched letter for letter, spelling included, so a change to the message has
    // to be made here too.
    ASSERT_TRUE(Pump([&] { return log.CountContaining("reqeust fail.") == 1; }));
    EXPECT_TRUE(uidResults.empty());
    StepSeconds(5);
    ASSERT_TRUE(Pump([&] { return log.CountContaining("reqeust fail.") == 2; }));
    StepSeconds(5);
    ASSERT_TRUE(Pump([&] { return !logins.empty(); }));
    EXPECT_EQ(uidResults, std::vector<bool>{true});
    // Two failed requests and one answered. The failures were not reported to the caller as false;
    // it heard the final true only.
    EXPECT_EQ(Requests(kSecretPath), 3u);
}

TEST_F(FirebaseUtilTest, PushTokenIsFetchedOnceAndRetriedAfterFailures)
{
    messaging->SetAnswer("", "SERVICE_NOT_AVAILABLE");
    FirstRunSignedIn();
    EXPECT_EQ(messaging->Requests(), 1);
    // A second call while the first fetch has not succeeded must not send another request.
    FirebaseUtil::StartFetchFcmToken();
    EXPECT_EQ(messaging->Requests(), 1);
    ASSERT_TRUE(Pump(
        [&] { return log.CountContaining("--- FCMToken get failed -> EX:SERVICE_NOT_AVAILABLE") == 1; }));
    messaging->SetAnswer("push-token-later-0123456789");
    // The retry comes within 10 s and finds the new answer, and the late token is still uploaded.
    StepSeconds(10);
    ASSERT_TRUE(Pump([&] { return ZEBConfig::FIREBASE_PUSH_TOKEN() == "push-token-later-0123456789"; }));
    EXPECT_EQ(messaging->Requests(), 2);
    ASSERT_TRUE(Pump([&] { return log.CountContaining("--- FCMToken Upload Success!") == 1; }));
}

TEST_F(FirebaseUtilTest, RemoteIntFallsBackToTheDefault)
{
    auto remote = std::make_shared<Platform::ScriptedRemoteConfigService>();
    Vorn::RemoteConfigPlatform::SetService(remote);
    FirebaseUtil::AppendDefaultValue("with_default", int32_t{7});
    // The platform's values are text whatever the defaults map says.
    remote->SetDefaults({{"with_default", "text"}, {"without_default", "text"}, {"number", "12"}});
    // Text that reads as a number wins, so "12" gives 12. Text that does not falls back to the
    // value registered with AppendDefaultValue, here 7, and without one to -1.
    EXPECT_EQ(FirebaseUtil::GetRemoteIntValue("number"), 12);
    EXPECT_EQ(FirebaseUtil::GetRemoteIntValue("with_default"), 7);
    EXPECT_EQ(FirebaseUtil::GetRemoteIntValue("without_default"), -1);
}
} // namespace
