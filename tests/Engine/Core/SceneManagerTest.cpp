/*
 * Loads scenes from JSON files in a temporary folder and checks scene count, active scene,
 * listeners and the life of the scene objects. SetUp writes the files and sets the build list,
 * whose positions are the build indices passed to LoadScene and UnloadScene. A plain load is
 * complete when the call returns, while the async form finishes in the next frame. Unloaded
 * objects are destroyed at the end of the frame, so a Step comes before the checks that they are
 * gone.
 */
#include "Engine/Core/SceneManager.h"

#include "CoreFixture.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Support/TempDir.h"

#include <fstream>

namespace CoreTest
{
using Engine::ELoadSceneMode;
using Engine::GameObject;
using Engine::Scene;
using Engine::SceneManager;

// Records into a journal that outlives the scene objects.
class SceneProbe : public Engine::Behaviour
{
public:
    // Static because the probes are created from scene files, which leaves no place to hand them a
    // journal. It must be set before the first load, as Awake writes through it unchecked.
    static std::vector<std::string>* journal;

protected:
    void Awake() override { journal->push_back(Name() + ".Awake"); }
    void OnDestroy() override { journal->push_back(Name() + ".OnDestroy"); }
};
std::vector<std::string>* SceneProbe::journal = nullptr;

class SceneManagerTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        SceneProbe::journal = &journal;
        Engine::ComponentRegistry::Register<SceneProbe>("SceneProbe");
        Write("scenes/Splash.json", R"({"name": "Splash", "roots": [
            {"name": "SplashView", "components": [{"type": "SceneProbe"}]},
            {"name": "Launcher", "components": [{"type": "SceneProbe"}]}]})");
        Write("scenes/Game.json", R"({"name": "GameScene", "roots": [
            {"name": "ViewRoot", "components": [{"type": "SceneProbe"}],
             "children": [{"name": "Canvas"}]}]})");
        Write("scenes/Broken.json", R"({"name": "Broken", "roots": [)");
        Engine::Application::SetAssetsPath(_assets.Path().string());
        // Index 0 is Splash, 1 GameScene, 2 Broken, whose text stops inside the roots list, and 3
        // Missing, for which no file is written.
        SceneManager::SetBuildScenes(
            {"scenes/Splash.json", "scenes/Game.json", "scenes/Broken.json", "scenes/Missing.json"});
    }

    void Write(const std::string& relative, const std::string& text)
    {
        // An ofstream creates no folders, so they have to exist first. The stream below is a
        // temporary, closed at the end of its statement, so the file is complete before a load
        // reads it.
        std::filesystem::create_directories((_assets / relative).parent_path());
        std::ofstream(_assets / relative) << text;
    }

    EngineTest::TempDir _assets;
};

TEST_F(SceneManagerTest, AdditiveLoadUnloadAndKeptObjects)
{
    std::vector<std::string> loaded;
    std::vector<std::string> unloaded;
    // A plus sign marks an additive load, so one string checks both the scene and the mode.
    SceneManager::AddSceneLoadedListener(
        [&](Scene* scene, ELoadSceneMode mode)
        { loaded.push_back(scene->Name() + (mode == ELoadSceneMode::Additive ? "+" : "")); });
    SceneManager::AddSceneUnloadedListener([&](Scene* scene) { unloaded.push_back(scene->Name()); });

    Scene* splash = SceneManager::LoadScene(0);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Name(), "Splash");
    EXPECT_EQ(splash->BuildIndex(), 0);
    EXPECT_EQ(splash->RootCount(), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"SplashView.Awake", "Launcher.Awake"}));

    // Something the launch keeps for the whole run.
    GameObject* keeper = GameObject::Create("(Singleton)SoundManager");
    EXPECT_EQ(keeper->GetScene(), splash) << "new roots go to the active scene";
    GameObject::DontDestroyOnLoad(keeper);
    EXPECT_EQ(keeper->GetScene(), SceneManager::DontDestroyOnLoadScene());

    Scene* game = SceneManager::LoadScene(1, ELoadSceneMode::Additive);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), splash) << "an additive load leaves the active scene";
    EXPECT_NE(game->GetRootGameObjects()[0]->Find("Canvas"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Splash", "GameScene+"}));

    // A handle tests false once its object is destroyed, where a raw pointer would dangle.
    Engine::Handle<GameObject> splashView = splash->GetRootGameObjects()[0]->GetHandle();
    EXPECT_TRUE(SceneManager::UnloadScene(0));
    EXPECT_FALSE(SceneManager::UnloadScene(0)) << "already on its way out";
    // The active scene changes with the UnloadScene call itself, not with the end of the frame.
    EXPECT_EQ(SceneManager::GetActiveScene(), game);
    EXPECT_TRUE(splashView) << "objects go at the end of the frame";
    journal.clear();
    Step();
    EXPECT_FALSE(splashView);
    EXPECT_EQ(journal, (std::vector<std::string>{"SplashView.OnDestroy", "Launcher.OnDestroy"}));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Splash"}));
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0), game);

    // A single load replaces every scene but the kept objects.
    Engine::Handle<GameObject> kept = keeper->GetHandle();
    Engine::Handle<GameObject> viewRoot = game->GetRootGameObjects()[0]->GetHandle();
    Scene* splashAgain = SceneManager::LoadScene(0, ELoadSceneMode::Single);
    Step();
    EXPECT_FALSE(viewRoot);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), splashAgain);
    // Three roots remain: SplashView and Launcher from the new Splash, plus the keeper.
    EXPECT_EQ(Engine::AllRootObjects().size(), 3u);
}

TEST_F(SceneManagerTest, BrokenOrMissingSceneFilesLoadEmptyWithOneLine)
{
    Scene* broken = SceneManager::LoadScene(2, ELoadSceneMode::Additive);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->RootCount(), 0);
    Scene* missing = SceneManager::LoadScene(3, ELoadSceneMode::Additive);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->RootCount(), 0);
    // An index beyond the build list gives no scene at all, while an unreadable file still gives
    // an empty one.
    EXPECT_EQ(SceneManager::LoadScene(7), nullptr);

    const auto problems = log.Problems();
    // One line per failed load, in the order of the calls. Asserted so that the indexing below
    // stays in range.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("scenes/Broken.json"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("scenes/Missing.json"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("build index 7"), std::string::npos) << problems[2];
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOnTheNextFrame)
{
    Scene* done = nullptr;
    SceneManager::LoadSceneAsync(1, ELoadSceneMode::Additive, [&](Scene* scene) { done = scene; });
    // Nothing is loaded during the call; the scene and the callback come with the next Step.
    EXPECT_EQ(SceneManager::SceneCount(), 0);
    Step();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->Name(), "GameScene");
}

TEST_F(SceneManagerTest, DontDestroyOnLoadIsForRootsOnly)
{
    SceneManager::LoadScene(0);
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    // A child is refused: it stays in the active scene with its root, and the log gets one line.
    GameObject::DontDestroyOnLoad(child);
    EXPECT_EQ(child->GetScene(), SceneManager::GetActiveScene());
    EXPECT_EQ(log.CountContaining("only works for root objects"), 1u);
}
} // namespace CoreTest
