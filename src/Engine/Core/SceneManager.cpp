/*
 * Keeps the process-wide set of scenes and moves each through loading, use and unloading.
 * LoadScene lists a new scene, fills it from JSON, then tells the listeners. Unloading has two
 * steps: BeginUnload takes the scene off the loaded list and asks for its objects to be destroyed,
 * and FinishUnloads later clears what is left, tells the listeners and frees the scene. Async
 * loads wait in a queue until ProcessAsyncLoads runs them through LoadScene. The kept scene stands
 * outside the loaded list, so neither a Single load nor UnloadScene reaches it.
 */
#include "Engine/Core/SceneManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Internal/DetailAccess.h"
#include "Engine/Core/Internal/Lifecycle.h"
#include "Engine/Core/Internal/SceneRegistry.h"
#include "Engine/Core/Internal/TemplateBuilder.h"
#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine
{
namespace
{
using A = DetailAccess;

// A load request held until ProcessAsyncLoads. The index is not checked before then, so a bad one
// reaches completed as a null scene.
struct AsyncLoad
{
    int buildIndex;
    ELoadSceneMode mode;
    std::function<void(Scene*)> completed;
};

struct SceneState
{
    std::vector<std::string> buildScenes;
    // In load order. Scenes are held by pointer, so their addresses stay fixed when the vector
    // grows or a scene moves to unloading.
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<std::unique_ptr<Scene>> unloading;
    std::unique_ptr<Scene> kept;
    // Points at an entry of loaded; null once the last loaded scene has left.
    Scene* active = nullptr;
    std::vector<AsyncLoad> asyncLoads;
    // Shared by both listener lists, so an id belongs to one listener across the two.
    int nextListenerId = 1;
    std::vector<std::pair<int, std::function<void(Scene*, ELoadSceneMode)>>> loadedListeners;
    std::vector<std::pair<int, std::function<void(Scene*)>>> unloadedListeners;
};

SceneState& State()
{
    // Never destroyed: objects still loaded when the process ends without Application::Reset are
    // left to it. Their destructors reach the lifecycle and routine state, which is built later
    // and so would be destroyed first.
    static SceneState* state = new SceneState();
    return *state;
}

std::string ResolvePath(const std::string& path)
{
    std::filesystem::path p(path);
    if (p.is_absolute())
        return path;
    return (std::filesystem::path(Application::AssetsPath()) / p).string();
}

bool ReadFile(const std::string& path, std::string& text)
{
    // Binary mode keeps the bytes as stored. An empty file counts as read and gives an empty text.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Fills a new scene from its file; a missing or broken file leaves it empty, logged once.
void Populate(Scene& scene, const std::string& file)
{
    std::string text;
    if (!ReadFile(file, text))
    {
        Debug::LogError(
            fmt::format("[Scene] \"{}\" could not be read; loading an empty scene", scene.Path()));
        return;
    }
    nlohmann::json json = ParseJsonInput(text, fmt::format("scene \"{}\"", scene.Path()));
    if (json.is_discarded() || !json.is_object())
    {
        Debug::LogError(
            fmt::format("[Scene] \"{}\" is not a JSON object; loading an empty scene", scene.Path()));
        return;
    }
    // Replaces the name LoadScene took from the file path; without a string here that name stays.
    if (auto name = json.find("name"); name != json.end() && name->is_string())
        A::SceneName(scene) = name->get<std::string>();
    auto roots = json.find("roots");
    // A scene without "roots" is accepted as empty, with nothing logged.
    if (roots == json.end())
        return;
    if (!roots->is_array())
    {
        Debug::LogError(
            fmt::format("[Scene] \"{}\": \"roots\" is not a list; loading an empty scene", scene.Path()));
        return;
    }
    // The label tells which root a message is about: the third one of "a.json" is
    // "a.json:roots[2]".
    for (size_t i = 0; i < roots->size(); ++i)
        Detail::BuildFromJson((*roots)[i], fmt::format("{}:roots[{}]", scene.Path(), i), nullptr, &scene);
}

void NotifyLoaded(Scene* scene, ELoadSceneMode mode)
{
    // Works on a copy, so a listener may add or remove listeners without upsetting the loop. Such
    // changes count from the next load on.
    auto listeners = State().loadedListeners;
    for (auto& [id, listener] : listeners)
        Detail::Guarded("sceneLoaded listener", nullptr, [&] { listener(scene, mode); });
}

// First step of an unload. The scene object stays alive in the unloading list, so the roots'
// pointers to it remain valid until FinishUnloads.
void BeginUnload(SceneState& s, size_t index)
{
    std::unique_ptr<Scene> scene = std::move(s.loaded[index]);
    s.loaded.erase(s.loaded.begin() + static_cast<std::ptrdiff_t>(index));
    A::Loaded(*scene) = false;
    for (GameObject* root : scene->GetRootGameObjects())
        GameObject::Destroy(root);
    // The oldest remaining scene takes over. With none left, the next load or SceneForNewRoot sets
    // a new active scene.
    if (s.active == scene.get())
        s.active = s.loaded.empty() ? nullptr : s.loaded.front().get();
    s.unloading.push_back(std::move(scene));
}

int IndexOfLoaded(const SceneState& s, const Scene* scene)
{
    for (size_t i = 0; i < s.loaded.size(); ++i)
        if (s.loaded[i].get() == scene)
            return static_cast<int>(i);
    return -1;
}
} // namespace

namespace Detail
{
// Gives parentless objects a home even before the first load. The untitled scene is an ordinary
// loaded scene, so a later Single load unloads it.
Scene* SceneForNewRoot()
{
    SceneState& s = State();
    if (!s.active)
    {
        s.loaded.push_back(std::make_unique<Scene>("Untitled", -1, ""));
        s.active = s.loaded.back().get();
    }
    return s.active;
}

Scene* KeptScene()
{
    SceneState& s = State();
    if (!s.kept)
        s.kept = std::make_unique<Scene>("DontDestroyOnLoad", -1, "");
    return s.kept.get();
}

void AddRoot(Scene& scene, std::unique_ptr<GameObject> root)
{
    // Set before the move below, which leaves root null.
    A::SceneOf(*root) = &scene;
    A::Roots(scene).push_back(std::move(root));
    Transform::MarkChanged();
}

// Hands ownership of a root to the caller and clears its scene. Null, with nothing changed, when
// the object is not a root of this scene.
std::unique_ptr<GameObject> TakeRoot(Scene& scene, const GameObject& root)
{
    auto& roots = A::Roots(scene);
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots.end())
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    A::SceneOf(*owned) = nullptr;
    Transform::MarkChanged();
    return owned;
}

// The scene's live list, not a copy: reordering it reorders the roots. Null when the object has no
// scene.
std::vector<std::unique_ptr<GameObject>>* RootListOf(GameObject& root)
{
    Scene* scene = A::SceneOf(root);
    return scene ? &A::Roots(*scene) : nullptr;
}

bool FinishUnloads()
{
    SceneState& s = State();
    if (s.unloading.empty())
        return false;
    std::vector<std::unique_ptr<Scene>> done;
    // Swapped out first, so an unload begun by a destructor or listener below waits for the next
    // call instead of changing the list being walked.
    done.swap(s.unloading);
    for (auto& scene : done)
    {
        // Roots that arrived after the unload was asked for go with the scene.
        while (!A::Roots(*scene).empty())
            DestroyNow(*A::Roots(*scene).back());
        // The scene is empty by now but still valid, so listeners can read its name. It is freed
        // when done goes out of scope, so they must not keep the pointer.
        auto listeners = s.unloadedListeners;
        for (auto& [id, listener] : listeners)
            Guarded("sceneUnloaded listener", nullptr, [&] { listener(scene.get()); });
    }
    return true;
}

void ProcessAsyncLoads()
{
    SceneState& s = State();
    if (s.asyncLoads.empty())
        return;
    std::vector<AsyncLoad> loads;
    // A load queued from a completion lands in the fresh list and runs at the next call, so a
    // completion that queues again cannot loop forever here.
    loads.swap(s.asyncLoads);
    for (AsyncLoad& load : loads)
    {
        Scene* scene = SceneManager::LoadScene(load.buildIndex, load.mode);
        if (load.completed)
            Guarded("LoadSceneAsync completion", nullptr, [&] { load.completed(scene); });
    }
}

void ResetScenes()
{
    SceneState& s = State();
    auto destroyAll = [](Scene& scene)
    {
        // The list is read afresh each time round, because destroying one root may change it.
        while (!A::Roots(scene).empty())
            DestroyNow(*A::Roots(scene).back());
    };
    for (auto& scene : s.loaded)
        destroyAll(*scene);
    for (auto& scene : s.unloading)
        destroyAll(*scene);
    if (s.kept)
        destroyAll(*s.kept);
    // Drops the build list, listeners and pending async loads too. Listener ids start again at 1,
    // so an id from before the reset may match a new listener.
    s = SceneState();
}
} // namespace Detail

// A snapshot of raw pointers: loaded scenes in load order, then the kept scene. Roots of scenes
// being unloaded are left out.
std::vector<GameObject*> AllRootObjects()
{
    SceneState& s = State();
    std::vector<GameObject*> roots;
    for (const auto& scene : s.loaded)
        for (const auto& root : A::Roots(*scene))
            roots.push_back(root.get());
    if (s.kept)
        for (const auto& root : A::Roots(*s.kept))
            roots.push_back(root.get());
    return roots;
}

void SceneManager::SetBuildScenes(std::vector<std::string> paths)
{
    State().buildScenes = std::move(paths);
}

int SceneManager::BuildSceneCount()
{
    return static_cast<int>(State().buildScenes.size());
}

Scene* SceneManager::LoadScene(int buildIndex, ELoadSceneMode mode)
{
    SceneState& s = State();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(s.buildScenes.size()))
    {
        Debug::LogError(fmt::format("[Scene] No scene with build index {} ({} in the build list)", buildIndex,
                                    s.buildScenes.size()));
        return nullptr;
    }
    // Taken from the back, so no entries have to shift. Active ends up null, which lets the new
    // scene become active below.
    if (mode == ELoadSceneMode::Single)
        while (!s.loaded.empty())
            BeginUnload(s, s.loaded.size() - 1);

    const std::string& path = s.buildScenes[static_cast<size_t>(buildIndex)];
    // Named after the file for now: "Scenes/Game.json" gives "Game".
    s.loaded.push_back(
        std::make_unique<Scene>(std::filesystem::path(path).stem().string(), buildIndex, path));
    Scene* scene = s.loaded.back().get();
    // After an additive load the earlier active scene stays. This comes before Populate, so
    // parentless objects made meanwhile find an active scene.
    if (!s.active)
        s.active = scene;

    Populate(*scene, ResolvePath(path));
    NotifyLoaded(scene, mode);
    return scene;
}

void SceneManager::LoadSceneAsync(int buildIndex, ELoadSceneMode mode, std::function<void(Scene*)> completed)
{
    State().asyncLoads.push_back({buildIndex, mode, std::move(completed)});
}

bool SceneManager::UnloadScene(int buildIndex)
{
    // An unknown index gives a null scene, which the overload below answers with false.
    return UnloadScene(GetSceneByBuildIndex(buildIndex));
}

// The pointer is only compared, not followed, so null, the kept scene or one already unloading
// gives false.
bool SceneManager::UnloadScene(Scene* scene)
{
    SceneState& s = State();
    const int index = IndexOfLoaded(s, scene);
    if (index < 0)
        return false;
    BeginUnload(s, static_cast<size_t>(index));
    return true;
}

Scene* SceneManager::GetActiveScene()
{
    return State().active;
}

bool SceneManager::SetActiveScene(Scene* scene)
{
    SceneState& s = State();
    if (IndexOfLoaded(s, scene) < 0)
        return false;
    s.active = scene;
    return true;
}

// The same index can be loaded twice additively; the one loaded first is returned.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex)
{
    for (const auto& scene : State().loaded)
        if (scene->BuildIndex() == buildIndex)
            return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name)
{
    for (const auto& scene : State().loaded)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

int SceneManager::SceneCount()
{
    return static_cast<int>(State().loaded.size());
}

Scene* SceneManager::GetSceneAt(int index)
{
    const auto& loaded = State().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size()))
        return nullptr;
    return loaded[static_cast<size_t>(index)].get();
}

Scene* SceneManager::DontDestroyOnLoadScene()
{
    return Detail::KeptScene();
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene*, ELoadSceneMode)> listener)
{
    SceneState& s = State();
    s.loadedListeners.emplace_back(s.nextListenerId, std::move(listener));
    return s.nextListenerId++;
}

int SceneManager::AddSceneUnloadedListener(std::function<void(Scene*)> listener)
{
    SceneState& s = State();
    s.unloadedListeners.emplace_back(s.nextListenerId, std::move(listener));
    return s.nextListenerId++;
}

void SceneManager::RemoveListener(int id)
{
    SceneState& s = State();
    std::erase_if(s.loadedListeners, [id](const auto& entry) { return entry.first == id; });
    std::erase_if(s.unloadedListeners, [id](const auto& entry) { return entry.first == id; });
}
} // namespace Engine
