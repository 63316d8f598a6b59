#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Scene;

enum class ELoadSceneMode
{
    Single,
    Additive,
};

// Scenes by build index: index 0 is the splash, 1 the game scene. A scene file is JSON:
//   {"name": "Splash", "roots": [ <object template>, ... ]}
// (object templates as described in ObjectTemplate.h). A missing or broken file is logged in
// one line naming it and loads as an empty scene.
// Objects created without a parent go to the active scene: the first loaded scene until
// SetActiveScene says otherwise (an untitled scene is made when none is loaded).
class SceneManager
{
public:
    // Scene file paths by build index; relative paths are under Application::AssetsPath().
    static void SetBuildScenes(std::vector<std::string> paths);
    static int BuildSceneCount();

    // Loads now; Single first unloads every other scene (kept objects stay). Null for an index
    // outside the build list (logged).
    static Scene* LoadScene(int buildIndex, ELoadSceneMode mode = ELoadSceneMode::Single);
    // Loads at the start of the next frame, then calls completed (may be empty).
    static void LoadSceneAsync(int buildIndex, ELoadSceneMode mode,
                               std::function<void(Scene*)> completed = {});
    // Destroys the scene's objects at the end of the frame; false when it is not loaded.
    static bool UnloadScene(int buildIndex);
    static bool UnloadScene(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene* GetSceneByName(std::string_view name);
    // Loaded scenes in load order (the kept-objects scene not included).
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    // Holds the objects marked DontDestroyOnLoad.
    static Scene* DontDestroyOnLoadScene();

    static int AddSceneLoadedListener(std::function<void(Scene*, ELoadSceneMode)> listener);
    static int AddSceneUnloadedListener(std::function<void(Scene*)> listener);
    static void RemoveListener(int id);
};
} // namespace Engine
