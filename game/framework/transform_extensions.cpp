#include "game/framework/transform_extensions.h"

#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace seaside::TransformExtensions {

void ClearChildren(Transform& parent) {
    // Handles, not the live child list: outside a frame a destruction is immediate and changes the
    // list, and a child's OnDestroy may destroy a sibling.
    std::vector<Ref<GameObject>> children;
    children.reserve(parent.ChildCount());
    for (Transform* child : parent.Children()) children.emplace_back(&child->GetGameObject());
    for (const Ref<GameObject>& child : children) Destroy(child.Get());
}

}  // namespace seaside::TransformExtensions
