#pragma once
// Types and helpers shared by the content tests: a few registered components and assets (named Ct*
// so they never meet other tests' types in the registry), lifecycle counters, and a temporary
// content directory written from strings.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/content_check.h"
#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/wired_event.h"
#include "support/test_world.h"

namespace seaside::test {

// Lifecycle steps seen by the types below (validation must run none).
struct CtCounters {
    int awakes = 0;
    int onLoaded = 0;
};
inline CtCounters g_ct;

class CtResource : public Asset {
    SEASIDE_TYPE(CtResource, Asset)

public:
    std::string _id = "none";
    int _startAmount = 7;
    Ref<CtResource> _exchange;
    int loadedCalls = 0;
    void OnLoaded() override {
        ++loadedCalls;
        ++g_ct.onLoaded;
    }
};

class CtPrice : public Asset, public IContentCheck {
    SEASIDE_TYPE(CtPrice, Asset)

public:
    Ref<CtResource> _resource;
    int _amount = 10;
    void CheckContent(ContentCheckReport& report) const override {
        if (_amount < 0) report.Error("a price must not be negative");
    }
};

class ICtUsable {
    SEASIDE_INTERFACE(ICtUsable)

public:
    virtual ~ICtUsable() = default;
};

class CtLamp : public Component {
    SEASIDE_TYPE(CtLamp, Component)

public:
    float _brightness = 1.0f;
    int turnedOn = 0;
    void TurnOn() { ++turnedOn; }
    void SetBrightness(float value) { _brightness = value; }
    void Awake() override { ++g_ct.awakes; }
};

class CtCrate : public Component, public ICtUsable {
    SEASIDE_TYPE(CtCrate, Component)

public:
    int _capacity = 10;
    float _weight = 1.5f;
    std::string _label = "crate";
    Vector3 _offset{0, 1, 0};
    Ref<CtResource> _content;
    Ref<GameObject> _lid;
    Ref<CtCrate> _neighbour;
    Ref<Transform> _anchor;
    Ref<ICtUsable> _usable;
    std::vector<Ref<CtResource>> _accepted;
    WiredEvent<> _onOpened;
    void Open() { _onOpened.Invoke(); }
    void Awake() override { ++g_ct.awakes; }
};

// Marks its object persistent as soon as it wakes.
class CtKeeper : public Component {
    SEASIDE_TYPE(CtKeeper, Component)

public:
    void Awake() override {
        ++g_ct.awakes;
        DontDestroyOnLoad(gameObject());
    }
};

// Loads another scene of the build list at its first frame.
class CtSceneSwitch : public Component {
    SEASIDE_TYPE(CtSceneSwitch, Component)

public:
    int _sceneIndex = 1;
    void Start() override { SceneManager::LoadScene(_sceneIndex); }
};

// An authoring check on a component: the resource must be set.
class CtChecked : public Component, public IContentCheck {
    SEASIDE_TYPE(CtChecked, Component)

public:
    Ref<CtResource> _required;
    void CheckContent(ContentCheckReport& report) const override {
        if (!_required) report.Error("_required is not set");
    }
};

// A content directory in the temporary folder, removed again with the object.
class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void Write(const std::string& path, const std::string& text) const;
    void Remove(const std::string& path) const;
    const std::string& Dir() const { return _dir; }

private:
    std::string _dir;
};

// The checked-in fixture content directory (tests/data/content/<name>).
std::string FixtureDir(const std::string& name);

// A world test that starts with no content directory open and fresh counters.
class ContentTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Content::Close();
        g_ct = {};
    }
    void TearDown() override {
        WorldTest::TearDown();
        Content::Close();
    }
    // Opens a directory and fails the test on any error.
    static void OpenOrFail(const std::string& dir) {
        std::vector<ContentError> errors;
        ASSERT_TRUE(Content::Open(dir, errors)) << ContentErrors::Join(errors);
    }
};

template <class T>
T* ComponentAt(const std::string& path) {
    Scene* scene = SceneManager::ActiveScene();
    GameObject* object = scene ? scene->Find(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace seaside::test
