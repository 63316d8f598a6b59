// The launch against the local content server and backend: a new player is given a user id and
// tokens, signs in to the cloud and the device record reaches the backend; the next run keeps the
// user id; the player's cloud document is theirs alone, by the id token of the sign-in. A backend
// that answers 500 holds the sign-in but not the launch.
#include "App/LocalServerGame.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "GameServices/VornSDKService.h"
#include "Platform/CloudStore/CloudAuthSession.h"
#include "Platform/CloudStore/CloudPlatform.h"
#include "Support/CloudStoreCalls.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "VornSDK/VornSDK.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <string>

namespace
{
using Vorn::ZEBConfig;

using LaunchSignInTest = AppTest::LocalServerGame;

TEST_F(LaunchSignInTest, ANewPlayerIsSignedInAndTheNextRunKeepsTheUser)
{
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Vorn::VornSDK::FirebaseUser().has_value(); }));
    const std::string uid = ZEBConfig::ZEB_UID();
    EXPECT_FALSE(uid.empty());
    EXPECT_FALSE(ZEBConfig::ZEB_AUTH_TOKEN().empty());
    EXPECT_FALSE(ZEBConfig::FIREBASE_AUTH_TOKEN().empty());
    // The first level end past level 1 asks for notifications; the push token it brings sends
    // the device record.
    VornFramework::VornSDKService::CheckNotificationOnLevelEnd(2);
    EXPECT_TRUE(RunUntil([&] { return server->CountRequests("/device/api/v1/devices") > 0; }));
    EXPECT_TRUE(RunUntil([&] { return steps == 10; }));
    // Neither the device id (the sign-in secret) nor a token reaches the log.
    for (const std::string& secret :
         {ZEBConfig::ZEB_DEVICE_ID(), ZEBConfig::ZEB_AUTH_TOKEN(), ZEBConfig::FIREBASE_AUTH_TOKEN()})
        EXPECT_EQ(log.CountContaining(secret), 0u);

    App::GameBoot::Shutdown();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Vorn::VornSDK::FirebaseUser().has_value(); }));
    EXPECT_EQ(ZEBConfig::ZEB_UID(), uid);
    EXPECT_EQ(server->CountRequests("/auth/api/v1/tokens/provider/secret"), 1u);
}

// The game's own document store, as the launch set it up.
class GameDocumentStore : public CloudStoreTesting::CloudStoreCalls
{
public:
    using CloudStoreCalls::Get;
    using CloudStoreCalls::Set;

protected:
    Platform::ICloudDocumentStore& Store() override { return *Platform::CloudPlatform::DocumentStore(); }
};

TEST_F(LaunchSignInTest, TheSignedInPlayerReachesTheirOwnDocumentOnlyWithTheirIdToken)
{
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Vorn::VornSDK::FirebaseUser().has_value(); }));
    const std::string uid = ZEBConfig::ZEB_UID();
    const std::string idToken = Platform::CloudAuthSession::IdToken();
    ASSERT_FALSE(idToken.empty());
    GameDocumentStore store;
    ASSERT_TRUE(store.Set("users", uid, {{"Note", "mine"}}, Platform::ESetOption::MergeAll).IsSuccess());
    auto [read, document] = store.Get("users", uid);
    ASSERT_TRUE(read.IsSuccess());
    EXPECT_EQ(document.Fields.value("Note", ""), "mine");
    EXPECT_EQ(server->Document("users", uid)->value("Note", ""), "mine");

    // The same user without the token (a sign-in that gave none) is refused by the server.
    Platform::CloudAuthSession::SetSignedInUser(Platform::CloudUser{uid, false});
    EXPECT_EQ(store.Get("users", uid).first.Code, Platform::ECloudErrorCode::PermissionDenied);
    EXPECT_EQ(store.Set("users", uid, {{"Note", "forged"}}, Platform::ESetOption::MergeAll).Code,
              Platform::ECloudErrorCode::PermissionDenied);
    Platform::CloudAuthSession::SetSignedInUser(Platform::CloudUser{uid, false}, idToken);

    // Any other token: the backend's own access token is not a cloud id token.
    httplib::Client client("127.0.0.1", server->Port());
    for (const std::string& token : {std::string("made-up"), ZEBConfig::ZEB_AUTH_TOKEN(), idToken + "x"})
    {
        auto answer = client.Get("/documents/users/" + uid, {{"Authorization", "Bearer " + token}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 401);
    }
    EXPECT_EQ(server->Document("users", uid)->value("Note", ""), "mine");
    EXPECT_EQ(log.CountContaining(idToken), 0u);
}

TEST_F(LaunchSignInTest, ABackendThatAnswers500HoldsTheSignInButNotTheLaunch)
{
    Devserver::Fault fault;
    fault.path = "/auth/api/v1/tokens/provider/secret";
    fault.status = 500;
    server->AddFault(fault);
    Boot();
    EXPECT_TRUE(RunUntil([&] { return steps == 10; }));
    EXPECT_TRUE(ZEBConfig::ZEB_UID().empty());
    EXPECT_FALSE(Vorn::VornSDK::FirebaseUser().has_value());
}
} // namespace
