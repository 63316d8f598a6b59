#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;

// A loaded scene: a named set of root objects, owned here. Made and destroyed by SceneManager.
class Scene
{
public:
    Scene(std::string name, int buildIndex, std::string path);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // -1 for scenes that did not come from the build list (the untitled and kept-objects scenes).
    int BuildIndex() const { return _buildIndex; }
    const std::string& Path() const { return _path; }
    // False once an unload has been asked for (the objects go at the end of the frame).
    bool IsLoaded() const { return _loaded; }

    int RootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend struct DetailAccess;

    std::string _name;
    int _buildIndex;
    std::string _path;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _roots;
};
} // namespace Engine
