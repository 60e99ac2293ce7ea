// Instantiation: a deep copy of a hierarchy. Each component is made fresh by its registered factory
// and its authored fields are copied; references inside the copied hierarchy point to the copies.
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"

namespace seaside {
namespace {

// Maps the objects of a hierarchy being instantiated to their copies.
class CloneMap final : public CopyContext {
public:
    std::unordered_map<const Object*, Object*> map;
    // References that lead out of the hierarchy, and null ones, have no entry and come back
    // unchanged, so a copy shares outside objects with its original.
    Object* Map(Object* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

}  // namespace

// Works in two passes. cloneOne builds every object and component and records them in map;
// CopyFields then runs over pairs. Copying fields during the first pass would leave a reference to
// a later sibling pointing at the original, since its copy would not exist yet.
GameObject* Runtime::Clone(const GameObject& original, Transform* parent, const Vector3* position,
                           const Quaternion* rotation) {
    CloneMap map;
    std::vector<std::pair<Component*, Component*>> pairs;
    Scene& scene = parent ? *parent->GetGameObject().GetScene() : SceneForNewObject(nullptr);

    auto cloneOne = [&](auto& self, const GameObject& source, Transform* copyParent) -> GameObject* {
        auto object = std::make_unique<GameObject>();
        GameObject* copy = object.get();
        copy->SetName(source.Name());
        copy->_scene = &scene;
        copy->_dormant = true;  // woken once the whole hierarchy exists
        // Only the object's own flag is taken over. A source that is set active under an inactive
        // parent has a cached false, yet its copy starts as true, because the copy may end up
        // under another parent.
        copy->_activeSelf = source._activeSelf;
        copy->_activeInHierarchy = source._activeSelf;  // a root for now; SetParent refreshes it
        copy->_layer = source._layer;
        copy->_tag = source._tag;
        scene._objects.push_back(std::move(object));
        const Transform& st = source.GetTransform();
        copy->GetTransform().SetLocalPositionAndRotation(st.LocalPosition(), st.LocalRotation());
        copy->GetTransform().SetLocalScale(st.LocalScale());
        if (copyParent) copy->GetTransform().SetParent(copyParent, false);
        map.map[&source] = copy;
        map.map[&st] = &copy->GetTransform();
        // Starts at 1: the GameObject constructor has already made the transform in slot 0, and
        // its values are copied above.
        for (std::size_t i = 1; i < source._components.size(); ++i) {
            Component* c = source._components[i].get();
            const TypeInfo& type = c->GetType();
            // An unregistered subclass can report the TypeInfo of its base, whose factory would
            // build the wrong class, so the reported type must equal the dynamic one. A skipped
            // component gets no map entry, and references to it keep pointing at the original.
            if (type.type != std::type_index(typeid(*c)) || !type.factory) {
                Log::Error("The component type " + std::string(typeid(*c).name()) +
                               " is not registered and cannot be instantiated",
                           &source);
                continue;
            }
            std::unique_ptr<Object> made = type.factory();
            std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
            component->_enabled = c->_enabled;
            component->SetName(c->Name());
            Component* raw = copy->Attach(std::move(component));
            map.map[c] = raw;
            pairs.emplace_back(c, raw);
        }
        for (Transform* child : st.Children()) self(self, child->GetGameObject(), &copy->GetTransform());
        return copy;
    };

    GameObject* root = cloneOne(cloneOne, original, nullptr);
    for (auto& [source, copy] : pairs) Registry::CopyFields(source->GetType(), *source, *copy, map);
    // The root joins its parent only after the walk. If parent lies inside the original hierarchy,
    // joining earlier could make the walk meet the copy itself.
    if (parent) root->GetTransform().SetParent(parent, false);
    if (position) root->GetTransform().SetPosition(*position);
    if (rotation) root->GetTransform().SetRotation(*rotation);

    // A copy stays asleep in the template scene, in the scene under construction, or below a
    // dormant parent.
    const bool staysDormant = &scene == templateScene.get() || &scene == constructing ||
                              (parent && parent->GetGameObject()._dormant);
    if (!staysDormant) WakeDormant(*root);
    return root;
}

}  // namespace seaside
