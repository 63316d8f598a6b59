/*
 * Drives the singleton base classes through small component types that differ mainly in the
 * attribute they return: how the instance is obtained, whether it survives scene loads, which
 * template it comes from and whether it may be set from outside. A first call to Instance()
 * follows the attribute's ways in order and then keeps returning the same component. Instances and
 * scene objects are process-wide, so the fixture resets the application around each test.
 * Destruction takes effect at a tick, which is why several tests advance one frame before looking
 * at handles. Failures are recognised by their exact log text.
 */
#include "Vorn.Runtime/Utils/MonoSingleton.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Debug.h"
#include "Support/LogLines.h"
#include "VornFramework/Singleton/MonoSingleton.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using Vorn::EMonoSingletonType;
using Vorn::MonoSingletonAttribute;

// Created on demand on a new object; its Awake reads Instance() again to test re-entry during
// creation.
class Fresh : public Vorn::MonoSingleton<Fresh>
{
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::CreateOnNewGameObject}; }
    // Counted per component, so it shows a repeated Awake but not a second component; the test
    // looks for those by searching the scenes.
    int Awakes = 0;

protected:
    void Awake() override
    {
        MonoSingletonBase::Awake();
        ++Awakes;
        // A read of the instance while it is being made must not make another.
        (void)Instance();
    }
};

// Can only be found, not created. It derives from the VornFramework template, so that variant is
// covered as well.
class InScene : public VornFramework::MonoSingleton<InScene>
{
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::ExitsInScene}; }
};

// Lists two ways, tried in order: look in the scene first, create a new object if that finds
// nothing.
class SceneOrNew : public Vorn::MonoSingleton<SceneOrNew>
{
public:
    static MonoSingletonAttribute SingletonAttribute()
    {
        return {{EMonoSingletonType::ExitsInScene, EMonoSingletonType::CreateOnNewGameObject}};
    }
};

// The second attribute argument ties the instance to its scene, so it is not moved to the scene
// that survives loads.
class SceneScoped : public Vorn::MonoSingleton<SceneScoped>
{
public:
    static MonoSingletonAttribute SingletonAttribute()
    {
        return {EMonoSingletonType::CreateOnNewGameObject, true};
    }
};

// Declares no SingletonAttribute(), so both reading and setting the instance must report an error.
class NoAttribute : public Vorn::MonoSingleton<NoAttribute>
{
};

// The fourth attribute argument permits SetInstance, which is refused for the other types here.
class Settable : public Vorn::MonoSingleton<Settable>
{
public:
    static MonoSingletonAttribute SingletonAttribute()
    {
        return {EMonoSingletonType::CreateOnNewGameObject, false, "", true};
    }
};

// The third argument names the template to load, matching SingletonProbe.json written by the test
// below.
class FromTemplate : public Vorn::MonoSingleton<FromTemplate>
{
public:
    static MonoSingletonAttribute SingletonAttribute()
    {
        return {EMonoSingletonType::LoadedFromResources, false, "SingletonProbe"};
    }
};

class MissingTemplate : public VornFramework::MonoSingleton<MissingTemplate>
{
public:
    static MonoSingletonAttribute SingletonAttribute()
    {
        return {{EMonoSingletonType::LoadedFromResources}, false, "NoSuchTemplate"};
    }
};

// Asks for loading but leaves the path at its default, which must be rejected before any template
// is looked up.
class EmptyPath : public Vorn::MonoSingleton<EmptyPath>
{
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::LoadedFromResources}; }
};

class MonoSingletonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset before the test as well as after it, so objects left by tests outside this fixture
        // cannot be found as instances.
        Engine::Application::Reset();
        Engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override { Engine::Application::Reset(); }
    EngineTest::LogCapture _log;
    std::vector<std::string> Errors() const { return VornTest::Texts(_log, Engine::ELogType::Error); }
};

TEST_F(MonoSingletonTest, CreatesOneNamedObjectKeptAcrossLoads)
{
    // Asking whether an instance exists must not create one; Instance() on the next line does.
    EXPECT_FALSE(Fresh::InstanceExists());
    Fresh* first = Fresh::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Fresh::Instance(), first);
    first->Touch();
    // Neither the nested read in Awake nor the later calls may wake the component again.
    EXPECT_EQ(first->Awakes, 1);
    EXPECT_EQ(first->GetGameObject()->Name(), "(Singleton)Fresh");
    EXPECT_EQ(first->GetGameObject()->GetScene(), Engine::SceneManager::DontDestroyOnLoadScene());
    size_t count = 0;
    // Searches all root objects, since a duplicate made by the nested read could sit on an object
    // of its own.
    for (Engine::GameObject* root : Engine::AllRootObjects())
        count += root->GetComponentsInChildren<Fresh>(true).size();
    EXPECT_EQ(count, 1u);
    EXPECT_TRUE(Errors().empty());

    SceneScoped* scoped = SceneScoped::Instance();
    ASSERT_NE(scoped, nullptr);
    EXPECT_NE(scoped->GetGameObject()->GetScene(), Engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(MonoSingletonTest, SecondComponentDestroysItsOwnObject)
{
    Fresh* first = Fresh::Instance();
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    other->AddComponent<Fresh>();
    // A handle can be asked whether its object is still alive; the raw pointer would dangle after
    // the tick.
    auto otherHandle = other->GetHandle();
    Engine::Application::Tick(0.016f);
    EXPECT_FALSE(otherHandle);
    // The earlier component stays the instance; the later one goes, along with the object it was
    // added to.
    EXPECT_EQ(Fresh::Instance(), first);
    EXPECT_TRUE(Fresh::InstanceExists());
}

TEST_F(MonoSingletonTest, ExitsInSceneFindsOrReports)
{
    EXPECT_EQ(InScene::Instance(), nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "Cannot find an object with a InScene .  Please add one to the scene.");

    Engine::GameObject* root = Engine::GameObject::Create("ViewRoot");
    // Placed below a root so the test can tell moving the whole hierarchy from moving only the
    // object that holds the component.
    Engine::GameObject* holder = Engine::GameObject::Create("Manager", root);
    InScene* placed = holder->AddComponent<InScene>();
    EXPECT_EQ(InScene::Instance(), placed);
    // The root of the found object is what stays across loads.
    EXPECT_EQ(root->GetScene(), Engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(MonoSingletonTest, OnlyTheLastWayReportsItsFailure)
{
    SceneOrNew* made = SceneOrNew::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject()->Name(), "(Singleton)SceneOrNew");
    // The scene search found nothing, but creation succeeded afterwards, so the first miss must
    // stay silent.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MonoSingletonTest, DestroyInstanceOnlyComponentThenFresh)
{
    Fresh* first = Fresh::Instance();
    auto object = first->GetGameObject()->GetHandle();
    // With false only the component is destroyed. The instance is forgotten at once, before the
    // tick removes the component.
    Fresh::DestroyInstance(false);
    EXPECT_FALSE(Fresh::InstanceExists());
    Engine::Application::Tick(0.016f);
    EXPECT_TRUE(object); // the object stays, without the component
    EXPECT_EQ(object->GetComponent<Fresh>(), nullptr);
    Fresh* second = Fresh::Instance();
    ASSERT_NE(second, nullptr);
    // The old object is still alive, but it is not reused for the new instance.
    EXPECT_NE(second->GetGameObject(), object.Get());

    Fresh::DestroyInstance(true);
    // The component can still be reached here because destruction waits for the tick; after the
    // tick only the handle may be used.
    auto secondObject = second->GetGameObject()->GetHandle();
    Engine::Application::Tick(0.016f);
    EXPECT_FALSE(secondObject);
}

TEST_F(MonoSingletonTest, AttributeRules)
{
    EXPECT_EQ(NoAttribute::Instance(), nullptr);
    NoAttribute::SetInstance(nullptr);
    Fresh* fresh = Fresh::Instance();
    Fresh::SetInstance(nullptr);
    // The refused call must leave the existing instance in place, not clear it.
    EXPECT_EQ(Fresh::Instance(), fresh);
    // One error each from reading NoAttribute, setting NoAttribute and setting Fresh.
    ASSERT_EQ(Errors().size(), 3u);
    EXPECT_EQ(Errors()[0], "Cannot find MonoSingleton attribute on NoAttribute");
    EXPECT_EQ(Errors()[1], "Cannot find MonoSingleton attribute on NoAttribute");
    EXPECT_EQ(Errors()[2], "Fresh is not allowed to set instances.  Please set the allowSetInstace flag to "
                           "true to enable this feature.");

    Engine::GameObject* object = Engine::GameObject::Create("Chosen");
    Settable* chosen = object->AddComponent<Settable>();
    Settable::SetInstance(chosen);
    EXPECT_EQ(Settable::Instance(), chosen);
}

TEST_F(MonoSingletonTest, LoadedFromResources)
{
    EXPECT_EQ(EmptyPath::Instance(), nullptr);
    EXPECT_EQ(MissingTemplate::Instance(), nullptr);
    // Only a lower bound, because just the first and last messages are fixed; others may be logged
    // in between.
    ASSERT_GE(Errors().size(), 2u);
    EXPECT_EQ(Errors().front(),
              "MonoSingletonAttribute.resourcesLoadPath is not a valid Resources location in EmptyPath");
    EXPECT_EQ(Errors().back(),
              "Failed to load prefab with MissingTemplate component attached to it from folder "
              "Resources/NoSuchTemplate.  Please add a prefab with the component to that location, or "
              "update the location.");

    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    fs::path assets = fs::temp_directory_path() / ("vorn_mono_assets_" + std::to_string(::getpid()));
    fs::create_directories(assets);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded. Its "type" must equal the name registered below.
    std::ofstream(assets / "SingletonProbe.json")
        << R"({"name": "Probe", "components": [{"type": "FromTemplateProbe"}]})";
    std::string oldAssets = Engine::Application::AssetsPath();
    Engine::Application::SetAssetsPath(assets.string());
    Engine::ComponentRegistry::Register<FromTemplate>("FromTemplateProbe");
    // Drops templates cached earlier, so the lookup goes to the new assets path.
    Engine::ObjectTemplate::ClearCache();
    FromTemplate* loaded = FromTemplate::Instance();
    // Path, cache and directory are restored before the assertions, because a failing ASSERT
    // leaves the test at once and would skip the cleanup.
    Engine::Application::SetAssetsPath(oldAssets);
    Engine::ObjectTemplate::ClearCache();
    fs::remove_all(assets);
    ASSERT_NE(loaded, nullptr);
    // The template calls its object "Probe"; loading it as a singleton renames it.
    EXPECT_EQ(loaded->GetGameObject()->Name(), "(Singleton)FromTemplate");
    EXPECT_EQ(loaded->GetGameObject()->GetScene(), Engine::SceneManager::DontDestroyOnLoadScene());
}

// Needs no fixture, since these functions only build text from their arguments.
TEST(MonoSingletonTextTest, GameAndSdkAddComponentTexts)
{
    // The flag picks the wording: true joins the type name directly to "to", false puts a space
    // between them.
    EXPECT_EQ(
        Vorn::Detail::AddComponentFailedText("SoundManager", true),
        "Failed to add component of SoundManagerto new gameobject.  Please check your memory constraints.");
    EXPECT_EQ(Vorn::Detail::AddComponentFailedText("CoroutineHelper", false),
              "Failed to add component of CoroutineHelper to new gameobject.  Please check your memory "
              "constraints.");
    // The namespace is dropped from the type name.
    EXPECT_EQ(Vorn::Detail::ShortTypeName(typeid(Vorn::MonoSingletonAttribute)), "MonoSingletonAttribute");
}
} // namespace
