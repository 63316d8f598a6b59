// The local backend: users by secret, expiring tokens, renewals, device records and the cloud
// sign-in, and its state across restarts.
#include "devserver/BackendService.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
using Devserver::BackendService;
using nlohmann::json;

// Calls the service in-process through Handle, without a network. Its state lives in a folder of
// this process, and its clock is a field the tests move.
class BackendServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("vorn_backend_state_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, since its users would
        // be loaded as known ones.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Restart();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void Restart()
    {
        // The new service replaces the old one before it loads, so whatever a test finds after a
        // restart came from the state file.
        BackendService::Options options;
        options.stateFile = dir / "backend_state.json";
        // Reads the field on each call, so adding to now moves time for the service already
        // running.
        options.now = [this] { return now; };
        service = std::make_unique<BackendService>(options);
        std::string error;
        // On the first call from SetUp there is no state file yet, and loading must succeed then
        // too.
        ASSERT_TRUE(service->Load(error)) << error;
    }

    BackendService::Answer Post(const std::string& path, std::string body,
                                std::vector<std::pair<std::string, std::string>> headers = {})
    {
        headers.emplace_back("X-APP-ID", "app");
        return service->Handle({path, std::move(headers), std::move(body)});
    }

    json SignIn(const std::string& secret)
    {
        // Returns the data part of the answer, from which tests take uid, token, firebaseToken and
        // newUser.
        auto answer = Post("/auth/api/v1/tokens/provider/secret", json{{"secret", secret}}.dump());
        EXPECT_EQ(answer.status, 200);
        return json::parse(answer.body)["data"];
    }

    int Renew(const std::string& path, const json& user)
    {
        // Sends whatever uid and token the object holds, so a made-up pair can be tried as easily
        // as a real one.
        return Post(path, "", {{"X-UID", user["uid"]}, {"X-ACCESS-TOKEN", user["token"]}}).status;
    }

    int CloudSignIn(const std::string& token)
    {
        return Post("/cloud/api/v1/accounts:signInWithCustomToken", json{{"token", token}}.dump()).status;
    }

    std::filesystem::path dir;
    int64_t now = 1748736000;
    std::unique_ptr<BackendService> service;
};

TEST_F(BackendServiceTest, OneUserPerSecretKeptAcrossRestartsWithoutSecretsInTheClear)
{
    json first = SignIn("device-a");
    EXPECT_TRUE(first["newUser"]);
    json again = SignIn("device-a");
    EXPECT_FALSE(again["newUser"]);
    EXPECT_EQ(again["uid"], first["uid"]);
    EXPECT_NE(SignIn("device-b")["uid"], first["uid"]);
    Restart();
    EXPECT_EQ(SignIn("device-a")["uid"], first["uid"]);
    // Four sign-ins with two secrets leave two users, counted after the restart.
    EXPECT_EQ(service->UserCount(), 2u);

    std::ifstream in(dir / "backend_state.json");
    // Read as plain text rather than parsed, so a secret or token would be found under any key.
    std::string state((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(state.find("device-a"), std::string::npos);
    EXPECT_EQ(state.find(first["token"].get<std::string>()), std::string::npos);
}

TEST_F(BackendServiceTest, TokensExpireAndReplacedOnesAreUnknown)
{
    json user = SignIn("device-a");
    EXPECT_EQ(CloudSignIn(user["firebaseToken"]), 200);
    EXPECT_EQ(CloudSignIn("made-up"), 401);
    EXPECT_EQ(Renew("/auth/api/v1/renewals/firebase", user), 200);
    EXPECT_EQ(CloudSignIn(user["firebaseToken"]), 401) << "replaced by the renewal";

    now += 3600;
    json fresh = SignIn("device-a");
    // Exactly 3600 seconds after the sign-in the token is already refused: the last second does
    // not count.
    now += 3600;
    EXPECT_EQ(CloudSignIn(fresh["firebaseToken"]), 401) << "an hour old";

    // The expired access token no longer opens the cloud renewal or the device route, but its own
    // renewal still takes it.
    now += 8 * 86400;
    EXPECT_EQ(Renew("/auth/api/v1/renewals/firebase", fresh), 401) << "the access token expired";
    EXPECT_EQ(Post("/device/api/v1/devices", "{}", {{"X-ACCESS-TOKEN", fresh["token"]}}).status, 401);
    // The order matters: this call replaces the token, so the same call on the next line sends one
    // that is no longer current.
    EXPECT_EQ(Renew("/auth/api/v1/renewals/token", fresh), 200) << "the current token renews itself";
    EXPECT_EQ(Renew("/auth/api/v1/renewals/token", fresh), 401) << "but only once";
    EXPECT_EQ(Renew("/auth/api/v1/renewals/token", json{{"uid", fresh["uid"]}, {"token", "made-up"}}), 401);
}

TEST_F(BackendServiceTest, AnIdTokenStandsForItsUserUntilItExpires)
{
    json a = SignIn("device-a");
    json b = SignIn("device-b");
    // Can be called twice for one user because the custom token stays usable after a sign-in; for
    // device-a the two calls are 1800 seconds apart.
    auto idTokenOf = [&](const json& user)
    {
        auto answer = Post("/cloud/api/v1/accounts:signInWithCustomToken",
                           json{{"token", user["firebaseToken"]}}.dump());
        EXPECT_EQ(answer.status, 200);
        return json::parse(answer.body)["idToken"].get<std::string>();
    };
    const std::string first = idTokenOf(a);
    now += 1800;
    const std::string second = idTokenOf(a);
    const std::string other = idTokenOf(b);
    EXPECT_EQ(service->UidOfIdToken(first), a["uid"]);
    EXPECT_EQ(service->UidOfIdToken(second), a["uid"]) << "each sign-in keeps its own token";
    EXPECT_EQ(service->UidOfIdToken(other), b["uid"]);
    // The last two are real tokens of the same user but of other kinds, which must not pass for an
    // id token.
    for (const std::string& notOne : {std::string(), std::string("made-up"), a["token"].get<std::string>(),
                                      a["firebaseToken"].get<std::string>()})
        EXPECT_FALSE(service->UidOfIdToken(notOne)) << "'" << notOne << "'";

    // The first token is now 3600 seconds old and the second 1800, so only the first has run out.
    now += 1800;
    EXPECT_FALSE(service->UidOfIdToken(first)) << "an hour old";
    EXPECT_EQ(service->UidOfIdToken(second), a["uid"]);
    Restart();
    EXPECT_EQ(service->UidOfIdToken(second), a["uid"]) << "kept across restarts";
}

TEST_F(BackendServiceTest, RequestsWithoutWhatTheyNeedAreRefused)
{
    struct Case
    {
        const char* path;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        int status;
    };
    json user = SignIn("device-a");
    // Covers bodies that do not parse, an empty and an overlong secret, and a body refused for its
    // size with 413 instead of 400. "[]" parses but is not an object. The last row pairs a valid
    // token with another uid.
    const Case cases[] = {
        {"/auth/api/v1/tokens/provider/secret", "not json", {}, 400},
        {"/auth/api/v1/tokens/provider/secret", R"({"secret":""})", {}, 400},
        {"/auth/api/v1/tokens/provider/secret", json{{"secret", std::string(300, 's')}}.dump(), {}, 400},
        {"/auth/api/v1/tokens/provider/secret", std::string(70 * 1024, ' '), {}, 413},
        {"/device/api/v1/devices", "[]", {{"X-ACCESS-TOKEN", user["token"]}}, 400},
        {"/device/api/v1/devices", R"({"deviceToken":"p"})", {{"X-ACCESS-TOKEN", user["token"]}}, 200},
        {"/auth/api/v1/renewals/token",
         "",
         {{"X-UID", "someone-else"}, {"X-ACCESS-TOKEN", user["token"]}},
         401},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Post(c.path, c.body, c.headers).status, c.status) << c.path << " " << c.body.substr(0, 40);
    // The request named no user, only the access token, so the service found the uid for the
    // record from that.
    EXPECT_EQ((*service->DeviceRecord(user["uid"]))["deviceToken"], "p");
    // Goes to Handle directly because Post would add the app id.
    EXPECT_EQ(service->Handle({"/auth/api/v1/tokens/provider/secret", {}, R"({"secret":"x"})"}).status, 400)
        << "no app id";
}
} // namespace
