#pragma once
// Object paths inside content files ("Dock/Crate/Lid"): each name must match exactly one object
// among its siblings. A name that two siblings share makes the path ambiguous, an error rather than
// a silent pick of the first, because which one is first depends on the order the file lists them.
#include <string>
#include <string_view>
#include <vector>

namespace seaside {

class GameObject;

namespace ObjectPath {

struct Lookup {
    GameObject* object = nullptr;  // the one object the path names, or nullptr
    std::string ambiguous;         // when two or more siblings share a name: the path up to it
    std::size_t matches = 0;       // how many objects that part of the path matched
};

// Follows path from a list of objects that its first name is looked up in (a file's roots).
Lookup Follow(const std::vector<GameObject*>& firstLevel, std::string_view path);
// Follows path below root (its first name among root's children); an empty path names root.
Lookup FollowBelow(GameObject& root, std::string_view path);

// "\"Lid\" names 2 objects": the message for an ambiguous lookup, with prefix before the path.
std::string AmbiguityMessage(const Lookup& lookup, std::string_view prefix = "");

}  // namespace ObjectPath
}  // namespace seaside
