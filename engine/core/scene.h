#pragma once
// Scene: owns its objects. Objects are kept in creation order; the hierarchy lives in transforms.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace seaside {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }  // -1 for scenes outside the build list

    // Objects in creation order (objects pending destruction included until they go).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }
    std::vector<GameObject*> RootObjects() const;
    // Finds an object by path from a root: "Root/Child/Grandchild". Inactive objects included.
    GameObject* Find(std::string_view path) const;

private:
    friend class Runtime;
    friend class GameObject;

    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

}  // namespace seaside
