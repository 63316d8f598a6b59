#pragma once

// Internal to the object core: where root objects live, for GameObject and the lifecycle.

#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
class Scene;

namespace Detail
{
// The active scene, or a new untitled one when no scene is loaded.
Scene* SceneForNewRoot();
Scene* KeptScene();
void AddRoot(Scene& scene, std::unique_ptr<GameObject> root);
std::unique_ptr<GameObject> TakeRoot(Scene& scene, const GameObject& root);
std::vector<std::unique_ptr<GameObject>>* RootListOf(GameObject& root);
// Deletes scenes whose unload was asked for once their objects are gone; true when it did any.
bool FinishUnloads();
void ProcessAsyncLoads();
void ResetScenes();
} // namespace Detail
} // namespace Engine
