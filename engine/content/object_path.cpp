/*
 * Follows slash-separated names down the object hierarchy one level at a time, and each name must
 * match exactly one object among its siblings. Both entry points end in the same walk over
 * transform children and differ in where the first name is looked up. The walk stops at the first
 * level whose match count is not one; the Lookup then holds a null object and that level's count,
 * zero for a missing name and two or more for an ambiguous one.
 */
#include "engine/content/object_path.h"

#include "engine/core/game_object.h"

namespace seaside {
namespace {

// The objects of a list named name: the first one, and how many there are.
template <class Range, class ToObject>
std::size_t FindNamed(const Range& objects, std::string_view name, ToObject toObject, GameObject*& found) {
    std::size_t count = 0;
    for (const auto& entry : objects) {
        GameObject* object = toObject(entry);
        if (!object || object->Name() != name) continue;
        // Counting goes on after the first match so that duplicates show up; with no match, found
        // is left as the caller set it.
        if (count++ == 0) found = object;
    }
    return count;
}

GameObject* Self(GameObject* object) {
    return object;
}
GameObject* OwnerOf(Transform* transform) {
    return &transform->GetGameObject();
}

// Walks the rest of a path through children, starting from an object already found.
ObjectPath::Lookup FollowChildren(GameObject& start, std::string_view consumed, std::string_view rest) {
    ObjectPath::Lookup lookup;
    lookup.object = &start;
    std::string walked(consumed);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        // With two objects named Crate under Dock, "Dock/Crate/Lid" stops with walked at
        // "Dock/Crate", so the message names the level that clashed rather than the whole path.
        walked += (walked.empty() ? "" : "/") + std::string(name);
        GameObject* next = nullptr;
        const std::size_t count = FindNamed(lookup.object->GetTransform().Children(), name, OwnerOf, next);
        if (count != 1) {
            lookup.object = nullptr;
            lookup.matches = count;
            if (count > 1) lookup.ambiguous = walked;
            return lookup;
        }
        lookup.object = next;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    lookup.matches = 1;
    return lookup;
}

}  // namespace

// An empty path is still looked up here, as an object with an empty name, whereas FollowBelow
// answers it with root itself.
ObjectPath::Lookup ObjectPath::Follow(const std::vector<GameObject*>& firstLevel, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    GameObject* first = nullptr;
    const std::size_t count = FindNamed(firstLevel, name, Self, first);
    if (count != 1) {
        Lookup lookup;
        lookup.matches = count;
        if (count > 1) lookup.ambiguous = std::string(name);
        return lookup;
    }
    return FollowChildren(*first, name, slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1));
}

ObjectPath::Lookup ObjectPath::FollowBelow(GameObject& root, std::string_view path) {
    return FollowChildren(root, "", path);
}

std::string ObjectPath::AmbiguityMessage(const Lookup& lookup, std::string_view prefix) {
    return "\"" + std::string(prefix) + lookup.ambiguous + "\" names " + std::to_string(lookup.matches) +
           " objects: sibling objects on a path need names of their own";
}

}  // namespace seaside
