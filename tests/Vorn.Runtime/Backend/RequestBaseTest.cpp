// Backend requests against the local server: tries, pauses, the give-up, unusable answers and
// what the token requests store.
#include "Engine/SecretText.h"
#include "Vorn.Runtime/Backend/AuthUserRequest.h"
#include "Vorn.Runtime/Backend/RefreshFirebaseTokenRequest.h"
#include "Vorn.Runtime/Backend/RefreshTokenRequest.h"
#include "Vorn.Runtime/BackendFixture.h"

#include <string>

namespace
{
using Vorn::ServerConst;
using Vorn::ZEBConfig;

// The path AuthUserRequest calls. Faults and request counts are keyed by it, without the leading
// slash, which the fixture adds.
constexpr const char* kSecretPath = "auth/api/v1/tokens/provider/secret";

class RequestBaseTest : public VornTest::BackendFixture
{
protected:
    // Counts the callbacks of one request. It is shared with the lambdas by value, so the counters
    // live as long as a callback that may still run.
    struct Outcome
    {
        int successes = 0;
        int failures = 0;
        int rejections = 0;
    };

    // Sends a sign-in at once and returns it, so that the caller can look at its state later. A
    // retryTimes of 1 makes the first failure final, and -1 sets no limit. The rejected callback
    // is installed on demand, because its presence changes how a 401 is handled.
    std::shared_ptr<Vorn::AuthUserRequest> SignIn(int retryTimes, std::shared_ptr<Outcome> outcome,
                                                  bool withRejected = false)
    {
        auto request = std::make_shared<Vorn::AuthUserRequest>();
        request->SetRetryTimes(retryTimes)
            .SetTimeOut(1)
            .SetSuccessCallBack([outcome] { ++outcome->successes; })
            .SetFailCallBack([outcome] { ++outcome->failures; });
        if (withRejected)
            request->SetRejectedCallBack([outcome] { ++outcome->rejections; });
        request->Send();
        return request;
    }

    // Counts failed tries by their log line, so the text must match the logged one letter for
    // letter.
    size_t TryFailures() const { return log.CountContaining("reqeust fail."); }
};

TEST_F(RequestBaseTest, DefaultLimitGivesUpAfterThreeTriesFiveSecondsApart)
{
    Fault(kSecretPath, 500);
    auto outcome = std::make_shared<Outcome>();
    // Built by hand instead of through SignIn, because SignIn would set a limit and hide the
    // default one.
    auto request = std::make_shared<Vorn::AuthUserRequest>();
    request->SetFailCallBack([outcome] { ++outcome->failures; });
    request->Send();
    for (size_t attempt = 1; attempt <= 3; ++attempt)
    {
        ASSERT_TRUE(Pump([&] { return TryFailures() == attempt; })) << attempt;
        EXPECT_EQ(Requests(kSecretPath), attempt);
        if (attempt < 3)
        {
            // 4.5 s is still inside the pause, so the request count must not move. One more second
            // makes 5.5 s and lets the next try start.
            StepSeconds(4.5);
            EXPECT_EQ(Requests(kSecretPath), attempt) << "the pause is 5 s";
            StepSeconds(1.0);
        }
    }
    EXPECT_EQ(outcome->failures, 1);
    EXPECT_EQ(log.CountContaining("请求超出重试次数限制，请求失败"), 1u);
    EXPECT_EQ(log.CountContaining("responseCode:500, result:ProtocolError"), 3u);
    // Thirty seconds would cover six more pauses, and the short Pump, whose condition is never
    // met, gives a stray request time to show up.
    StepSeconds(30);
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(Requests(kSecretPath), 3u);
    EXPECT_EQ(request->CurrentRetryTimes(), 0);
}

TEST_F(RequestBaseTest, UnlimitedTriesGoOnUntilOneSucceeds)
{
    // The fault is used up after four requests, so the fifth is answered normally.
    Fault(kSecretPath, 503, 4);
    auto outcome = std::make_shared<Outcome>();
    auto request = SignIn(-1, outcome);
    for (int i = 0; i < 5 && outcome->successes == 0; ++i)
    {
        // Round i waits for failure i + 1 or for the success, then steps over the pause. Stepping
        // before the failure is logged would spend the time while no pause is running.
        Pump([&] { return outcome->successes == 1 || TryFailures() == static_cast<size_t>(i + 1); });
        StepSeconds(5);
    }
    ASSERT_TRUE(Pump([&] { return outcome->successes == 1; }));
    EXPECT_EQ(Requests(kSecretPath), 5u);
    EXPECT_EQ(outcome->failures, 0);
    EXPECT_EQ(request->CurrentRetryTimes(), 0);
}

// A success status whose answer cannot be used is a failed try, never stored.
TEST_F(RequestBaseTest, UnusableAnswersAreFailedTries)
{
    // One unusable answer and the result name its failure is logged under. A truncate of -1 sends
    // the whole body.
    struct Case
    {
        const char* name;
        std::string body;
        int truncate;
        const char* result;
    };
    // The rows fall into two groups. Bodies that arrive whole but do not hold the expected data
    // end as DataProcessingError, including 100 nested arrays. The body with a uid of 307200
    // letters and the one cut after 12 bytes end as ProtocolError.
    const Case cases[] = {
        {"not JSON", "<html>ok</html>", -1, "DataProcessingError"},
        {"no data", R"({"ok":true})", -1, "DataProcessingError"},
        {"data not an object", R"({"data":"u1"})", -1, "DataProcessingError"},
        {"mistyped uid", R"({"data":{"uid":17,"token":"t"}})", -1, "DataProcessingError"},
        {"no token", R"({"data":{"uid":"u1"}})", -1, "DataProcessingError"},
        {"too deep", R"({"data":)" + std::string(100, '[') + std::string(100, ']') + "}", -1,
         "DataProcessingError"},
        {"huge", R"({"data":{"uid":")" + std::string(300 * 1024, 'u') + R"("}})", -1, "ProtocolError"},
        {"cut", R"({"data":{"uid":"u1","token":"t0123456789"}})", 12, "ProtocolError"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A body fault without a count stays in force, so the one from the row before has to go
        // first.
        server->ClearFaults();
        FaultBody(kSecretPath, c.body, c.truncate);
        // The log collects over all rows, so a rise is checked instead of a fixed number.
        size_t before = log.CountContaining(c.result);
        auto outcome = std::make_shared<Outcome>();
        SignIn(1, outcome);
        ASSERT_TRUE(Pump([&] { return outcome->failures == 1; }));
        EXPECT_EQ(outcome->successes, 0);
        EXPECT_GT(log.CountContaining(c.result), before);
        // Even where the body held a valid uid, as in the row without a token, nothing may be
        // stored.
        EXPECT_EQ(ZEBConfig::ZEB_UID(), "");
        EXPECT_EQ(ZEBConfig::ZEB_AUTH_TOKEN(), "");
    }
}

TEST_F(RequestBaseTest, SlowAnswerTimesOut)
{
    // The server holds the answer back for 3000 ms, longer than the timeout SignIn sets, so the
    // status 200 never counts.
    Fault(kSecretPath, 200, 1, 3000);
    auto outcome = std::make_shared<Outcome>();
    SignIn(1, outcome);
    ASSERT_TRUE(Pump([&] { return outcome->failures == 1; }));
    EXPECT_EQ(log.CountContaining("result:ConnectionError"), 1u);
}

TEST_F(RequestBaseTest, RefusedCredentialsEndTheRequestWhenAskedTo)
{
    Fault(kSecretPath, 401);
    auto rejected = std::make_shared<Outcome>();
    // Tries are unlimited here, so the rejected callback is the one thing that ends the request.
    // The fail callback stays silent.
    SignIn(-1, rejected, true);
    ASSERT_TRUE(Pump([&] { return rejected->rejections == 1; }));
    StepSeconds(30);
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(Requests(kSecretPath), 1u);
    EXPECT_EQ(rejected->failures, 0);

    // Without that wish a 401 is a failed try like any other.
    auto plain = std::make_shared<Outcome>();
    SignIn(2, plain);
    // The log is shared with the refused request above. A count of 1 therefore also shows that a
    // rejection is not logged as a failed try.
    ASSERT_TRUE(Pump([&] { return TryFailures() == 1; }));
    StepSeconds(5);
    ASSERT_TRUE(Pump([&] { return plain->failures == 1; }));
    // One request from the rejected sign-in and two from this one.
    EXPECT_EQ(Requests(kSecretPath), 3u);
}

TEST_F(RequestBaseTest, NoHostFailsAtOnce)
{
    // Without a host no request goes out, but the caller still hears of the failure through its
    // callback.
    ServerConst::SetApiHost("");
    auto outcome = std::make_shared<Outcome>();
    SignIn(1, outcome);
    ASSERT_TRUE(Pump([&] { return outcome->failures == 1; }));
    EXPECT_EQ(Requests(kSecretPath), 0u);
}

TEST(ServerConstTest, FullUrlAndHostRules)
{
    // A missing final slash is added, and paths may come with or without a leading one, so joining
    // them gives exactly one slash between the two.
    ASSERT_TRUE(ServerConst::SetApiHost("https://backend.example.com"));
    EXPECT_EQ(ServerConst::API_HOST(), "https://backend.example.com/");
    EXPECT_EQ(ServerConst::GetFullUrl("/auth/api/v1/renewals/token"),
              ServerConst::GetFullUrl("auth/api/v1/renewals/token"));
    EXPECT_EQ(ServerConst::GetFullUrl(ServerConst::API_DEVICE_UPLOAD),
              "https://backend.example.com/device/api/v1/devices");

    struct Case
    {
        const char* host;
        bool accepted;
    };
    const Case cases[] = {{"http://127.0.0.1:8080/", true},
                          {"http://localhost:9/", true},
                          {"http://backend.example.com/", false},
                          {"ftp://backend.example.com/", false},
                          {"not an address", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(ServerConst::SetApiHost(c.host), c.accepted);
        // A refused host leaves the address empty instead of keeping the one before: the third row
        // follows an accepted localhost and must still end with none.
        EXPECT_EQ(ServerConst::API_HOST().empty(), !c.accepted);
    }
    // The host is static state, and this test has no fixture to restore it.
    ServerConst::Reset();
}

TEST_F(RequestBaseTest, SignInStoresTheUserAndBothTokensAndLogsNoSecret)
{
    auto outcome = std::make_shared<Outcome>();
    SignIn(1, outcome);
    ASSERT_TRUE(Pump([&] { return outcome->successes == 1; }));
    const std::string uid = ZEBConfig::ZEB_UID();
    EXPECT_EQ(server->Backend().UidOfSecret(ZEBConfig::ZEB_DEVICE_ID()), uid);
    EXPECT_FALSE(ZEBConfig::ZEB_AUTH_TOKEN().empty());
    EXPECT_FALSE(ZEBConfig::FIREBASE_AUTH_TOKEN().empty());
    EXPECT_TRUE(ZEBConfig::ZEB_NEW_USER());
    // The creation time is stored as text in milliseconds, the token times below as numbers in
    // seconds.
    EXPECT_EQ(ZEBConfig::USER_CREATED_TIMESTAMP(), std::to_string(VornTest::ServiceNow * 1000));
    EXPECT_EQ(ZEBConfig::ZEB_AUTH_TOKEN_TIME(), VornTest::ServiceNow);
    EXPECT_EQ(ZEBConfig::ZEB_FIREBASE_TOKEN_TIME(), VornTest::ServiceNow);
    EXPECT_FALSE(ZEBConfig::ZEB_UUID().empty());

    // Renewals: empty bodies, new tokens, nothing secret in the log.
    std::string oldToken = ZEBConfig::ZEB_AUTH_TOKEN();
    std::string oldCustom = ZEBConfig::FIREBASE_AUTH_TOKEN();
    // Time has to move before the renewals, so that their stamps, ServiceNow + 60, differ from
    // those of the sign-in.
    StepSeconds(60);
    auto renewed = std::make_shared<Outcome>();
    std::shared_ptr<Vorn::RequestBase> renewals[] = {std::make_shared<Vorn::RefreshTokenRequest>(),
                                                     std::make_shared<Vorn::RefreshFirebaseTokenRequest>()};
    for (auto& renewal : renewals)
    {
        renewal->SetRetryTimes(1).SetSuccessCallBack([renewed] { ++renewed->successes; });
        renewal->Send();
        ASSERT_TRUE(Pump([&] { return renewed->successes + renewed->failures >= 1; }));
        ASSERT_EQ(renewed->successes, 1);
        // Set back to zero, so that the wait for the second renewal is not met by the first one's
        // success.
        renewed->successes = 0;
    }
    EXPECT_NE(ZEBConfig::ZEB_AUTH_TOKEN(), oldToken);
    EXPECT_NE(ZEBConfig::FIREBASE_AUTH_TOKEN(), oldCustom);
    EXPECT_EQ(ZEBConfig::ZEB_AUTH_TOKEN_TIME(), VornTest::ServiceNow + 60);
    EXPECT_EQ(ZEBConfig::ZEB_FIREBASE_TOKEN_TIME(), VornTest::ServiceNow + 60);
    EXPECT_EQ(ZEBConfig::ZEB_UID(), uid);

    std::string all = AllLog();
    // Replaced tokens are searched for as well as current ones, since both were sent at some
    // point.
    for (const std::string& secret : {ZEBConfig::ZEB_DEVICE_ID(), ZEBConfig::ZEB_AUTH_TOKEN(),
                                      ZEBConfig::FIREBASE_AUTH_TOKEN(), oldToken, oldCustom})
        EXPECT_EQ(all.find(secret), std::string::npos) << "a secret reached the log";
    // Shows that the request lines were really captured; an empty log would pass the loop above.
    EXPECT_NE(all.find("AuthUserRequest json: "), std::string::npos);
}
} // namespace
