/*
 * Turns the JSON entries of one content file into dormant objects. Build hands an entry to
 * BuildObject or BuildInstance, and both return to Build through ReadChildren, so plain objects
 * and prefab instances can nest in each other. Problems are recorded with the JSON pointer of the
 * faulty value and reading goes on where it can, so that one pass reports as many as possible.
 * Component fields are read through the shared context, whose queued references are resolved
 * against the collected roots in Finish.
 */
#include "engine/content/file_builder.h"

#include <algorithm>

#include "engine/content/content_loader.h"
#include "engine/content/content_path.h"
#include "engine/content/object_path.h"
#include "engine/core/application.h"

namespace seaside {
namespace {

void ForEachComponent(GameObject& root, const std::function<void(Component&)>& visit) {
    for (const auto& c : root.Components()) visit(*c);
    for (Transform* child : root.GetTransform().Children()) ForEachComponent(child->GetGameObject(), visit);
}

}  // namespace

// The file name is copied into _file before it is moved into _context. Members are initialized in
// declaration order, so declaring _context ahead of _file would leave _file with a moved-from
// string.
FileBuilder::FileBuilder(ContentLoader& loader, std::string file, Scene& target,
                         std::vector<ContentError>& errors)
    : _loader(loader),
      _file(file),
      _target(target),
      _errors(errors),
      _context(std::move(file), errors, &loader.Assets()) {}

// The holder is empty by now, since each copy made under it is detached straight away, so this
// destroys no instance.
FileBuilder::~FileBuilder() {
    if (_holder) DiscardBuiltObjects({_holder});
}

// Unknown keys are reported one by one but stop nothing: the callers here ignore the result and go
// on to read the keys they know.
bool FileBuilder::CheckKeys(const Json& entry, const std::string& pointer,
                            std::initializer_list<std::string_view> allowed, const char* what) {
    bool ok = true;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        _context.Error(JsonPointerAppend(pointer, it.key()), "unknown field \"" + it.key() + "\" of " + what);
        ok = false;
    }
    return ok;
}

GameObject* FileBuilder::Build(const Json& entry, const std::string& pointer, Transform* parent) {
    if (!entry.is_object()) {
        _context.Error(pointer,
                       "expected an object {\"name\", ...} or a prefab instance {\"prefab\", ...}, found " +
                           detail::JsonTypeName(entry));
        return nullptr;
    }
    // The mere presence of "prefab" makes an entry an instance, even when its value has the wrong
    // type; BuildInstance then reports that.
    GameObject* made = entry.contains("prefab") ? BuildInstance(entry, pointer, parent)
                                                : BuildObject(entry, pointer, parent);
    // Only parentless objects are roots. Children are reached through their parents, so adding
    // them here would let a path start in the middle of a hierarchy.
    if (made && !parent) _roots.push_back(made);
    return made;
}

void FileBuilder::Finish() {
    _context.ResolvePending(_roots);
}

// Creates the object first and fills it in afterwards, so a bad part costs only that part: the
// object is returned even when its name, transform or some components were refused.
GameObject* FileBuilder::BuildObject(const Json& entry, const std::string& pointer, Transform* parent) {
    CheckKeys(entry, pointer, {"name", "active", "layer", "tag", "transform", "components", "children"},
              "an object");
    // Stands in when the name is missing or not a string, so the components and children of the
    // entry are still read and their problems reported in the same pass.
    std::string name = "GameObject";
    const auto nameIt = entry.find("name");
    if (nameIt == entry.end()) {
        _context.Error(pointer, "missing field \"name\"");
    } else if (!nameIt->is_string()) {
        _context.Error(pointer + "/name", "expected string, found " + detail::JsonTypeName(*nameIt));
    } else {
        name = nameIt->get<std::string>();
    }
    GameObject* object = GameObject::CreateIn(_target, std::move(name), parent);
    ReadActiveLayerTag(entry, pointer, *object);
    if (const auto t = entry.find("transform"); t != entry.end())
        ReadTransform(*t, pointer + "/transform", object->GetTransform());
    if (const auto list = entry.find("components"); list != entry.end()) {
        if (!list->is_array()) {
            _context.Error(pointer + "/components",
                           "expected list of components, found " + detail::JsonTypeName(*list));
        } else {
            // Pointers count from 0, so a problem in the third component is reported below
            // "/components/2".
            for (std::size_t i = 0; i < list->size(); ++i)
                ReadComponent((*list)[i], JsonPointerAppend(pointer + "/components", i), *object);
        }
    }
    ReadChildren(entry, pointer, *object);
    return object;
}

// Copies the prefab's template and then applies the entry on top of it: name, flags and transform
// of the copy's root, then the overrides, then extra children. Returns nullptr if the template
// cannot be had, in which case the entry's other keys are not read.
GameObject* FileBuilder::BuildInstance(const Json& entry, const std::string& pointer, Transform* parent) {
    CheckKeys(entry, pointer,
              {"prefab", "name", "active", "layer", "tag", "transform", "overrides", "children"},
              "a prefab instance");
    // The const operator[] requires the key to exist, which Build has established with contains.
    const Json& prefab = entry["prefab"];
    if (!prefab.is_string()) {
        _context.Error(pointer + "/prefab", "expected string, found " + detail::JsonTypeName(prefab));
        return nullptr;
    }
    const std::string prefabPath = prefab.get<std::string>();
    const ContentLocation here{_file, pointer + "/prefab"};
    GameObject* prefabRoot = _loader.PrefabTemplate(prefabPath, _errors, &here);
    if (!prefabRoot) return nullptr;

    GameObject* instance = InstantiateDormant(*prefabRoot, parent);
    // Comes before ApplyOverrides, which records a more exact pointer for the components it
    // changes.
    RecordSubtreeOrigin(*instance, pointer);
    if (const auto name = entry.find("name"); name != entry.end()) {
        if (name->is_string()) {
            instance->SetName(name->get<std::string>());
        } else {
            _context.Error(pointer + "/name", "expected string, found " + detail::JsonTypeName(*name));
        }
    }
    ReadActiveLayerTag(entry, pointer, *instance);
    if (const auto t = entry.find("transform"); t != entry.end())
        ReadTransform(*t, pointer + "/transform", instance->GetTransform());
    // Overrides go before the children of this entry, so their paths meet only objects of the
    // prefab. An added child with the name of a prefab object could otherwise make a path
    // ambiguous.
    if (const auto overrides = entry.find("overrides"); overrides != entry.end())
        ApplyOverrides(*overrides, pointer + "/overrides", *instance, prefabPath);
    ReadChildren(entry, pointer, *instance);
    return instance;
}

GameObject* FileBuilder::InstantiateDormant(const GameObject& prefab, Transform* parent) {
    // Under a dormant parent, or parentless in the scene under construction, a copy stays dormant.
    if (parent || &_target != &SceneManager::TemplateScene()) return Instantiate(prefab, parent);
    // A parentless copy in the template scene needs a dormant parent while it is being made. One
    // holder is created on first need and reused; it is not put in _roots, so no reference path
    // can start from it.
    if (!_holder) _holder = GameObject::CreateIn(_target, "(instancing)");
    GameObject* copy = Instantiate(prefab, &_holder->GetTransform());
    // Makes the copy a root again and leaves the holder empty, so that destroying the holder later
    // does not take the copy along.
    copy->GetTransform().SetParent(nullptr, false);
    return copy;
}

// Shared by plain objects and instances. A key that is absent changes nothing, so an instance
// keeps the values of its prefab; a value of the wrong type is reported and also changes nothing.
void FileBuilder::ReadActiveLayerTag(const Json& entry, const std::string& pointer, GameObject& object) {
    if (const auto active = entry.find("active"); active != entry.end()) {
        if (active->is_boolean()) {
            object.SetActive(active->get<bool>());
        } else {
            _context.Error(pointer + "/active", "expected bool, found " + detail::JsonTypeName(*active));
        }
    }
    if (const auto layer = entry.find("layer"); layer != entry.end()) {
        // The integer test comes first because get would throw on a string. Comparing as 64 bits
        // keeps a large number from being narrowed into range: 4294967301 cut to 32 bits would
        // pass as layer 5. A number written as 2.0 is not an integer here and is refused.
        if (layer->is_number_integer() && layer->get<std::int64_t>() >= 0 &&
            layer->get<std::int64_t>() <= 31) {
            object.SetLayer(layer->get<int>());
        } else {
            _context.Error(pointer + "/layer",
                           "expected layer 0..31, found " +
                               (layer->is_number() ? layer->dump() : detail::JsonTypeName(*layer)));
        }
    }
    if (const auto tag = entry.find("tag"); tag != entry.end()) {
        if (tag->is_string()) {
            object.SetTag(tag->get<std::string>());
        } else {
            _context.Error(pointer + "/tag", "expected string, found " + detail::JsonTypeName(*tag));
        }
    }
}

// Only the keys present change; the setters keep the cached world pose in step.
void FileBuilder::ReadTransform(const Json& json, const std::string& pointer, Transform& transform) {
    // Also reached from ApplyOverrides, so the same keys and messages apply to an instance's
    // "Transform" override.
    if (!json.is_object()) {
        _context.Error(pointer,
                       "expected an object {\"localPosition\", \"localRotation\", \"localScale\"}, found " +
                           detail::JsonTypeName(json));
        return;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string p = JsonPointerAppend(pointer, it.key());
        if (it.key() == "localPosition") {
            Vector3 v;
            // The setter runs only after a successful read, so a malformed value leaves the
            // current position as it was.
            if (FieldTraits<Vector3>::Read(v, it.value(), _context, p)) transform.SetLocalPosition(v);
        } else if (it.key() == "localRotation") {
            Quaternion q;
            if (FieldTraits<Quaternion>::Read(q, it.value(), _context, p)) transform.SetLocalRotation(q);
        } else if (it.key() == "localScale") {
            Vector3 v;
            if (FieldTraits<Vector3>::Read(v, it.value(), _context, p)) transform.SetLocalScale(v);
        } else {
            _context.Error(p, "unknown field \"" + it.key() + "\" of a transform");
        }
    }
}

// Settles the type before anything is created, then adds the component and reads its settings. An
// entry whose type is refused adds nothing, and its fields are not looked at; a bad "enabled" or
// "fields" leaves the component in place.
void FileBuilder::ReadComponent(const Json& json, const std::string& pointer, GameObject& object) {
    if (!json.is_object()) {
        _context.Error(pointer, "expected a component {\"type\", \"enabled\", \"fields\"}, found " +
                                    detail::JsonTypeName(json));
        return;
    }
    CheckKeys(json, pointer, {"type", "enabled", "fields"}, "a component");
    const auto type = json.find("type");
    if (type == json.end()) {
        _context.Error(pointer, "missing field \"type\"");
        return;
    }
    if (!type->is_string()) {
        _context.Error(pointer + "/type", "expected string, found " + detail::JsonTypeName(*type));
        return;
    }
    const std::string typeName = type->get<std::string>();
    const TypeInfo* info = Registry::Find(typeName);
    std::string problem;
    // The null test must stay first, because the branches after it dereference info. The first
    // problem found is the one reported.
    if (!info) {
        problem = "unknown type \"" + typeName + "\"";
    } else if (info == &Transform::StaticType()) {
        problem = "the transform is authored under \"transform\", not as a component";
    } else if (info->kind != TypeKind::Component) {
        // This test is what the cast to Component below relies on; an asset or record type must
        // not get past it.
        problem = "\"" + typeName + "\" is " + TypeKindName(info->kind) + ", not a component type";
    } else if (!info->factory) {
        problem = "\"" + typeName + "\" is abstract and cannot be created";
    }
    if (!problem.empty()) {
        _context.Error(pointer + "/type", problem);
        return;
    }
    std::unique_ptr<Object> made = info->factory();
    // Ownership passes from the Object pointer to a Component pointer and on to the game object,
    // which leaves a plain pointer to work with here.
    Component* component =
        object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    // Ties the component to its own entry, so that a later content check can name this place in
    // the file.
    _loader.RecordOrigin(*component, {_file, pointer});
    if (const auto enabled = json.find("enabled"); enabled != json.end()) {
        if (enabled->is_boolean()) {
            component->SetEnabled(enabled->get<bool>());
        } else {
            _context.Error(pointer + "/enabled", "expected bool, found " + detail::JsonTypeName(*enabled));
        }
    }
    if (const auto fields = json.find("fields"); fields != json.end()) {
        if (fields->is_object()) {
            Registry::ReadFields(*info, static_cast<Object*>(component), *fields, _context,
                                 pointer + "/fields");
        } else {
            _context.Error(pointer + "/fields",
                           "expected an object of field values, found " + detail::JsonTypeName(*fields));
        }
    }
}

// A missing "children" key means no children. A child that cannot be built has been reported by
// then, so the result of Build is ignored and its siblings are still made.
void FileBuilder::ReadChildren(const Json& entry, const std::string& pointer, GameObject& object) {
    const auto children = entry.find("children");
    if (children == entry.end()) return;
    if (!children->is_array()) {
        _context.Error(pointer + "/children",
                       "expected list of objects, found " + detail::JsonTypeName(*children));
        return;
    }
    for (std::size_t i = 0; i < children->size(); ++i)
        Build((*children)[i], JsonPointerAppend(pointer + "/children", i), &object.GetTransform());
}

// Each key picks one component inside the instance and its value sets some of that component's
// fields. The entries are independent: a bad one is reported and skipped, and the rest still
// apply.
void FileBuilder::ApplyOverrides(const Json& overrides, const std::string& pointer, GameObject& instance,
                                 const std::string& prefabPath) {
    if (!overrides.is_object()) {
        _context.Error(pointer, "expected an object {\"<path>#<ComponentType>\": {fields}}, found " +
                                    detail::JsonTypeName(overrides));
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& key = it.key();
        const std::string p = JsonPointerAppend(pointer, key);
        const std::size_t hash = key.find('#');
        if (hash == std::string::npos) {
            _context.Error(p, "expected a key \"<object path inside the instance>#<ComponentType>\"");
            continue;
        }
        // For "Body/Lamp#Light" the hash is at 9, which gives the path "Body/Lamp" and the type
        // "Light". A key that starts with '#' has an empty path and means the instance itself.
        const std::string objectPath = key.substr(0, hash);
        const std::string typeName = key.substr(hash + 1);
        const ObjectPath::Lookup lookup = ObjectPath::FollowBelow(instance, objectPath);
        // Tested before the missing object, so that two equally named candidates are reported as
        // ambiguous and not as absent.
        if (!lookup.ambiguous.empty()) {
            _context.Error(p, ObjectPath::AmbiguityMessage(lookup) + " (inside the instance of \"" + prefabPath +
                                  "\")");
            continue;
        }
        Transform* target = lookup.object ? &lookup.object->GetTransform() : nullptr;
        if (!target) {
            _context.Error(
                p, "there is no object \"" + objectPath + "\" inside the instance of \"" + prefabPath + "\"");
            continue;
        }
        const TypeInfo* type = Registry::Find(typeName);
        if (!type) {
            _context.Error(p, "unknown type \"" + typeName + "\"");
            continue;
        }
        if (!it.value().is_object()) {
            _context.Error(p,
                           "expected an object of field values, found " + detail::JsonTypeName(it.value()));
            continue;
        }
        // The transform goes through ReadTransform and its setters instead of the registry's field
        // reader, because writing the fields directly would leave the cached world pose behind.
        if (type == &Transform::StaticType()) {
            ReadTransform(it.value(), p, *target);
            continue;
        }
        Component* component = target->GetGameObject().GetComponent(*type);
        if (!component) {
            _context.Error(
                p, "\"" + (objectPath.empty() ? instance.Name() : objectPath) + "\" has no " + typeName);
            continue;
        }
        // From here on, problems found in this component point at the override and not at the
        // instance entry as a whole.
        _loader.RecordOrigin(*component, {_file, p});
        // Uses the component's own type, not the one named in the key: a lookup by an interface
        // can find a component of another concrete type, whose fields are the ones to be read.
        Registry::ReadFields(component->GetType(), static_cast<Object*>(component), it.value(), _context, p);
    }
}

// The copied components are new objects without an origin of their own. Giving them the pointer of
// the instance entry makes their problems show up in the file that uses the prefab.
void FileBuilder::RecordSubtreeOrigin(GameObject& root, const std::string& pointer) {
    ForEachComponent(root, [&](Component& c) { _loader.RecordOrigin(c, {_file, pointer}); });
}

}  // namespace seaside
