/*
 * Checks that an object with the keep-alive component moves to the persistent scene, and that the
 * platform helpers return their fixed answers. The first test runs on a freshly reset application
 * and resets it again at the end, because scenes and objects are shared by the whole process. The
 * second creates no objects.
 */
#include "VornFramework/Components/DontDestroy.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "VornFramework/Platform/CustomException.h"
#include "VornFramework/Platform/NetworkUtil.h"
#include "VornFramework/Platform/PlatformUtil.h"

#include <gtest/gtest.h>

namespace
{
TEST(DontDestroyTest, ObjectIsKeptOnceItStarts)
{
    Engine::Application::Reset();
    Engine::GameObject* object = Engine::GameObject::Create("Keeper");
    object->AddComponent<VornFramework::DontDestroy>();
    // Adding the component is not enough; the move is checked after one tick, in which the object
    // starts.
    Engine::Application::Tick(0.016f);
    EXPECT_EQ(object->GetScene(), Engine::SceneManager::DontDestroyOnLoadScene());
    VornFramework::RegisterFoundationComponents();
    // The second call is deliberate: registering the same components twice must be harmless.
    VornFramework::RegisterFoundationComponents();
    EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered("DontDestroy"));
    Engine::Application::Reset();
}

TEST(PlatformProbeTest, ConstantsAndPaths)
{
    EXPECT_FALSE(VornFramework::PlatformUtil::IsDebug());
    EXPECT_TRUE(VornFramework::PlatformUtil::IsEnableLog());
    EXPECT_EQ(VornFramework::PlatformUtil::GetPlatformName(), "Android");
    // The relative path is joined to the assets path with a single slash.
    EXPECT_EQ(VornFramework::PlatformUtil::GetSteamingAssetsPath("config/a.json"),
              Engine::Application::AssetsPath() + "/config/a.json");
    EXPECT_TRUE(VornFramework::NetworkUtil::IsNetAvaliable());
    EXPECT_STREQ(VornFramework::CustomException("layout failed").what(), "layout failed");
    EXPECT_STREQ(VornFramework::CustomException().what(), "");
}
} // namespace
