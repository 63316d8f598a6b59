/*
 * Drives HttpCloudDocumentStore over loopback against a ContentServer that the fixture starts for
 * each test. Calls go from the inherited helpers through the store and over HTTP to the server,
 * and the tests look at the answer as well as at what the server holds or has recorded. Access is
 * checked on two sides: by the store before sending, and by the server's token verifier, which is
 * off until a test sets one. Failures come from faults added to the server or from stopping it.
 */
#include "Platform/CloudStore/HttpCloudDocumentStore.h"

#include "Engine/Debug.h"
#include "Platform/CloudStore/CloudAuthSession.h"
#include "Support/CloudStoreCalls.h"
#include "devserver/ContentServer.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace
{
using namespace Platform;
using nlohmann::json;

using CloudStoreTesting::Await;

// The store against a loopback devserver with its documents in memory.
class HttpCloudDocumentStoreTest : public ::testing::Test, protected CloudStoreTesting::CloudStoreCalls
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        CloudAuthSession::SetSignedInUser(CloudUser{"u1", true});
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        content = std::filesystem::temp_directory_path() / ("vorn_docs_" + std::to_string(::getpid()));
        std::filesystem::create_directories(content);
        server = std::make_unique<Devserver::ContentServer>(Devserver::ContentServer::Options{content, {}});
        // The server's own sign-in is not used here: the tests that need a token check set one.
        server->SetTokenVerifier(nullptr);
        ASSERT_TRUE(server->Start());
        // The store is given the server's address, so it is built after the server has started. If
        // the start fails, the assertion leaves SetUp before this line.
        store = std::make_unique<HttpCloudDocumentStore>(server->RootUrl());
    }
    void TearDown() override
    {
        // The store goes before the server it talks to, and the server before the directory it
        // serves. One test has stopped the server already, so Stop has to accept a second call.
        store.reset();
        server->Stop();
        std::filesystem::remove_all(content);
        CloudAuthSession::SetSignedInUser(std::nullopt);
        Engine::Debug::SetEchoToStderr(true);
    }

    ICloudDocumentStore& Store() override { return *store; }

    std::filesystem::path content;
    std::unique_ptr<Devserver::ContentServer> server;
    std::unique_ptr<HttpCloudDocumentStore> store;
};

TEST_F(HttpCloudDocumentStoreTest, DocumentsRoundTripThroughTheServer)
{
    ASSERT_TRUE(Set("game_config", "doc", {{"a", 1}, {"nested", {{"x", 1}, {"y", 2}}}}).IsSuccess());
    ASSERT_TRUE(
        Set("game_config", "doc", {{"b", 2}, {"nested", {{"y", 3}}}}, ESetOption::MergeAll).IsSuccess());
    auto [result, document] = Get("game_config", "doc");
    ASSERT_TRUE(result.IsSuccess());
    ASSERT_TRUE(document.Exists);
    EXPECT_EQ(document.Id, "doc");
    EXPECT_EQ(document.Fields, (json{{"a", 1}, {"b", 2}, {"nested", {{"x", 1}, {"y", 3}}}}));
    // Looks at the server's own copy, which shows that the merged fields are stored there and not
    // just returned by the store.
    EXPECT_EQ(server->Document("game_config", "doc"), document.Fields);

    ASSERT_TRUE(Update("game_config", "doc", {{"a", 5}}).IsSuccess());
    EXPECT_EQ(Get("game_config", "doc").second.Fields["a"], 5);
    EXPECT_EQ(Update("game_config", "nothing", {{"d", 4}}).FullText(),
              "NOT_FOUND: No document to update: game_config/nothing");
    auto [absentResult, absent] = Get("game_config", "nothing");
    EXPECT_TRUE(absentResult.IsSuccess());
    EXPECT_FALSE(absent.Exists);

    std::string id = Add("events", {{"n", 1}});
    EXPECT_EQ(id.size(), 20u);
    // Ids travel percent-encoded.
    ASSERT_TRUE(Set("events", "0 first+", {{"n", 0}}).IsSuccess());
    auto [listed, documents] = List("events");
    ASSERT_TRUE(listed.IsSuccess());
    ASSERT_EQ(documents.size(), 2u);
    // The id has to come back exactly: a '+' decoded as a space would give a different one. It is
    // also listed first although it was written second.
    EXPECT_EQ(documents[0].Id, "0 first+");
    EXPECT_EQ(documents[1].Id, id);
}

TEST_F(HttpCloudDocumentStoreTest, TheRulesAreCheckedBeforeAnythingIsSent)
{
    EXPECT_TRUE(Set("users", "u1", {{"Coin", 1}}).IsSuccess());
    // The permitted write above did reach the server. Clearing the record leaves it to the refused
    // calls, so an empty list at the end proves that none was sent.
    server->ClearRequests();
    EXPECT_EQ(Set("users", "u2", {{"Coin", 1}}).Code, ECloudErrorCode::PermissionDenied);
    EXPECT_EQ(Get("users", "u2").first.Code, ECloudErrorCode::PermissionDenied);
    EXPECT_EQ(List("users").first.Code, ECloudErrorCode::PermissionDenied);
    EXPECT_EQ(Set("game_config", "a/b", {{"x", 1}}).Code, ECloudErrorCode::InvalidArgument);
    EXPECT_EQ(Set("game_config", "a", json::array({1})).Code, ECloudErrorCode::InvalidArgument);
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(HttpCloudDocumentStoreTest, TheServerLetsAPlayerReachOnlyTheirOwnDocumentByTheToken)
{
    // The server's sign-in knows a token "token-<uid>" for each player.
    server->SetTokenVerifier(
        [](const std::string& token) -> std::optional<std::string>
        {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "forged-u1" yields no user.
            if (token.rfind("token-", 0) != 0)
                return std::nullopt;
            // Skips the six characters of "token-", so "token-u1" becomes "u1".
            return token.substr(6);
        });
    // Put straight into the server, so the document exists before a token has been accepted.
    server->SetDocument("users", "u1", {{"Coin", 1}});
    struct Case
    {
        const char* name;
        // No value means that no reader is installed, while an empty string means that a reader is
        // installed and returns nothing.
        std::optional<std::string> token;
        bool allowed;
    };
    const Case cases[] = {
        {"no token reader", std::nullopt, false},     {"not signed in yet", "", false},
        {"the player's own token", "token-u1", true}, {"another player's token", "token-u2", false},
        {"a forged token", "forged-u1", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.token)
            store->SetTokenReader([token = *c.token] { return token; });
        else
            store->SetTokenReader(nullptr);
        const ECloudErrorCode expected =
            c.allowed ? ECloudErrorCode::None : ECloudErrorCode::PermissionDenied;
        // The signed-in user is u1 in each row, so the store's own rule lets these calls pass and
        // the token alone decides the outcome.
        EXPECT_EQ(Get("users", "u1").first.Code, expected);
        EXPECT_EQ(Set("users", "u1", {{"Coin", 2}}, ESetOption::MergeAll).Code, expected);
        // Shared documents need no token.
        EXPECT_TRUE(Get("game_config", "main_level_config").first.IsSuccess());
    }
    // Coin went from 1 to 2 through the one permitted row; the refused rows tried to write the
    // same value.
    EXPECT_EQ(server->Document("users", "u1"), (json{{"Coin", 2}}));
}

TEST_F(HttpCloudDocumentStoreTest, AnUnreachableOrBrokenServerIsAFailureNotAMissingDocument)
{
    // The document does exist, so an answer of "absent" below would be wrong and not merely vague.
    server->SetDocument("game_config", "main_level_config", {{"update_at", "20250101T000000"}});
    Devserver::Fault garbage;
    garbage.path = "/documents/game_config/main_level_config";
    garbage.body = "<html>proxy error</html>";
    // The fault is spent after one request, so the next request to this path meets whatever is
    // added later.
    garbage.times = 1;
    server->AddFault(garbage);
    EXPECT_EQ(Get("game_config", "main_level_config").first.Code, ECloudErrorCode::Internal);
    // A listing nested past the JSON limit is refused the same way, before anything copies it.
    Devserver::Fault deep;
    deep.path = "/documents/game_config";
    // The brackets balance, so the text is well-formed JSON and its depth is the reason for the
    // refusal.
    deep.body = R"({"documents":)" + std::string(65000, '[') + std::string(65000, ']') + "}";
    deep.times = 1;
    server->AddFault(deep);
    EXPECT_EQ(List("game_config").first.Code, ECloudErrorCode::Internal);

    // The copy keeps the path and the single use; dropping the body and setting 503 makes it an
    // outage. That is expected as Unavailable, where an unreadable body is Internal.
    Devserver::Fault down = garbage;
    down.body.reset();
    down.status = 503;
    server->AddFault(down);
    auto [failed, snapshot] = Get("game_config", "main_level_config");
    EXPECT_EQ(failed.Code, ECloudErrorCode::Unavailable);
    EXPECT_FALSE(snapshot.Exists);

    // With no server listening, reads and writes report the same code as for a 503.
    server->Stop();
    auto [unreachable, nothing] = Get("game_config", "main_level_config");
    EXPECT_EQ(unreachable.Code, ECloudErrorCode::Unavailable);
    EXPECT_EQ(Set("game_config", "x", {{"a", 1}}).Code, ECloudErrorCode::Unavailable);
}

TEST_F(HttpCloudDocumentStoreTest, CompletesOnTheStoresOwnThread)
{
    // The first pass sends a real request. The second asks for users/u2, which the store refuses
    // without sending; that early answer must also come from another thread and not from inside
    // the call.
    for (bool refused : {false, true})
    {
        std::promise<std::thread::id> done;
        auto future = done.get_future();
        store->Get(refused ? "users" : "game_config", refused ? "u2" : "doc",
                   [&](const CloudTaskResult&, const CloudDocumentSnapshot&)
                   { done.set_value(std::this_thread::get_id()); });
        EXPECT_NE(Await(future), std::this_thread::get_id());
    }
}
} // namespace
