/*
 * Holds a scene's basic data and hands out its root objects as raw pointers, while ownership stays
 * with the scene.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/GameObject.h"

namespace Engine
{
Scene::Scene(std::string name, int buildIndex, std::string path)
    : _name(std::move(name)), _buildIndex(buildIndex), _path(std::move(path))
{
}

Scene::~Scene()
{
    while (!_roots.empty())
    {
        // Taken off the list before it dies, so code run by its destructor cannot find it among
        // the roots.
        std::unique_ptr<GameObject> root = std::move(_roots.back());
        _roots.pop_back();
        root.reset();
    }
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}
} // namespace Engine
