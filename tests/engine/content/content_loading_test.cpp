// Loading the fixture content (tests/data/content/basic): references by path, prefab instances as
// independent copies, shared assets, defaults for absent fields, wired calls, and the hand-over from
// the start scene to the gameplay scene through the build list.
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/content/asset_database.h"
#include "engine/content/content_loader.h"
#include "engine/content/content_validator.h"

#include <filesystem>

namespace seaside::test {
namespace {

// Opens the checked-in content directory, builds scenes and prefabs from it and compares the live
// objects with what was authored. GameplaySceneTest does the opening and building in SetUp, and
// its tests then look objects up by path. The ContentFlowTest cases open the content themselves,
// because the order of opening, validating, loading and resetting is what they examine. Both rest
// on ContentTest, which closes the content and zeroes the shared g_ct counters before a test;
// content must be open before a scene or prefab is asked for by path.
class GameplaySceneTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        OpenOrFail(FixtureDir("basic"));
        LogCapture log;
        // Broken references show up as logged errors rather than as a return value, so the capture
        // has to exist before the scene is built. A failed assertion here keeps the test body from
        // running.
        scene = &SceneManager::CreateScene("gameplay", Content::Scene("scenes/gameplay.json"));
        ASSERT_EQ(log.Count(LogLevel::Error), 0u) << (log.Entries().empty() ? "" : log.Entries()[0].message);
    }
    // A missing object is recorded as a failure, yet the test goes on with a null pointer. To
    // check that an object is absent, call scene->Find directly, as the Sticker check does.
    GameObject* Find(const std::string& path) const {
        GameObject* object = scene->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    // Null has two causes: the object is missing, which Find has already reported, or it has no
    // CtCrate, which nothing reports. Tests that want a clean failure assert on the result before
    // using it.
    CtCrate* Crate(const std::string& path) const {
        GameObject* object = Find(path);
        return object ? object->GetComponent<CtCrate>() : nullptr;
    }
    // Borrowed from SceneManager, and null until SetUp has built the scene.
    Scene* scene = nullptr;
};

TEST_F(GameplaySceneTest, ObjectsKeepTheirAuthoredStateAndTransform) {
    GameObject* shelf = Find("Shelf");
    EXPECT_EQ(shelf->Layer(), 3);
    EXPECT_EQ(shelf->Tag(), "Shop");
    const Transform& t = shelf->GetTransform();
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 2, 3));
    // Compared by the angle between the rotations, with a tolerance, because converting from Euler
    // angles rounds.
    EXPECT_LT(Quat::Angle(t.LocalRotation(), Quat::Euler(0, 90, 0)), 0.01f);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(Crate("Shelf")->Enabled());
    EXPECT_EQ(Crate("Shelf")->_label, "shelf");
}

TEST_F(GameplaySceneTest, ReferencesResolveByPathIntoInstancesAndForward) {
    CtCrate* shelf = Crate("Shelf");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->_lid.Get(), Find("CrateB/Lid")) << "a path enters a prefab instance";
    EXPECT_EQ(shelf->_anchor.Get(), &Find("Stall/Box/Lid")->GetTransform())
        << "and an instance nested in one";
    EXPECT_EQ(shelf->_neighbour.Get(), Crate("Later")) << "an object defined later in the file";
    // The reference holds the crate's ICtUsable base, so the expected pointer is converted to that
    // base before the comparison.
    EXPECT_EQ(shelf->_usable.Get(), static_cast<ICtUsable*>(Crate("Later")))
        << "an interface reference given an object takes its first implementing component";
}

TEST_F(GameplaySceneTest, PrefabInstancesAreIndependentCopies) {
    CtCrate* a = Crate("CrateA");
    CtCrate* b = Crate("CrateB");
    ASSERT_TRUE(a && b);
    // CtCrate's own default is 10, so 4 shows that the prefab's value was read and 8 that the
    // instance's override was applied over it.
    EXPECT_EQ(a->_capacity, 8) << "instance override";
    EXPECT_EQ(b->_capacity, 4) << "prefab value";
    EXPECT_EQ(Crate("Stall/Box")->_capacity, 2) << "override of an instance nested in a prefab";

    // Internal references point inside each copy, never into the template or the other copy.
    EXPECT_EQ(a->_lid.Get(), Find("CrateA/Lid"));
    EXPECT_EQ(b->_lid.Get(), Find("CrateB/Lid"));
    EXPECT_EQ(a->_anchor.Get(), &Find("CrateA/Lid")->GetTransform());
    EXPECT_EQ(Crate("Stall")->_lid.Get(), Find("Stall/Box/Lid"));

    // Writes to one copy after loading; if the copies shared state, the 99 or the new label would
    // appear in the other.
    a->_capacity = 99;
    a->_label = "changed";
    EXPECT_EQ(b->_capacity, 4);
    EXPECT_EQ(b->_label, "crate");
    // The lamp's class default is 1, so 3 can only come from content, and it reached a child
    // inside the instance.
    EXPECT_EQ(Find("CrateA/Lid")->GetComponent<CtLamp>()->_brightness, 3.0f);
    EXPECT_EQ(Find("CrateB/Lid")->GetComponent<CtLamp>()->_brightness, 1.0f);

    // Wired calls of each copy reach that copy's own lamp.
    a->Open();
    // Opening the crate invokes its wired event. Had the call kept the template's target or the
    // other copy's, this count would still be 0.
    EXPECT_EQ(Find("CrateA/Lid")->GetComponent<CtLamp>()->turnedOn, 1);
    EXPECT_EQ(Find("CrateB/Lid")->GetComponent<CtLamp>()->turnedOn, 0);

    EXPECT_EQ(Find("CrateA")->GetTransform().LocalPosition(), Vector3(5, 0, 0)) << "instance transform";
    EXPECT_EQ(Find("CrateA/Lid")->GetTransform().LocalPosition(), Vector3(0, 0.5f, 0)) << "prefab transform";
    EXPECT_NE(scene->Find("CrateB/Sticker"), nullptr) << "extra child of one instance";
    EXPECT_EQ(scene->Find("CrateA/Sticker"), nullptr);

    std::vector<ContentError> errors;
    // Fetched after the crate in the scene was set to 99, so a capacity of 4 also shows that
    // instances do not write through to the template.
    GameObject* prefab = Content::Loader().PrefabTemplate("prefabs/crate.json", errors);
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->GetScene(), &SceneManager::TemplateScene());
    EXPECT_EQ(prefab->GetComponent<CtCrate>()->_capacity, 4) << "the template stays as authored";
    EXPECT_FALSE(prefab->GetComponent<CtCrate>()->IsAwake()) << "templates stay dormant";
}

TEST_F(GameplaySceneTest, APrefabMayBeAnInstanceOfAnotherPrefab) {
    CtCrate* big = Crate("BigCrate");
    ASSERT_NE(big, nullptr);
    // Several layers meet in this object. The class gives capacity 10 and weight 1.5, the base
    // prefab sets capacity 4, the variant raises it to 40, and the scene sets the weight to 9.
    EXPECT_EQ(big->_capacity, 40) << "the variant's override";
    EXPECT_EQ(big->_label, "big");
    EXPECT_EQ(big->_weight, 9.0f) << "the scene's override on top";
    EXPECT_EQ(big->_lid.Get(), Find("BigCrate/Lid")) << "references of the base prefab follow each copy";
    EXPECT_EQ(Find("BigCrate")->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(Crate("CrateA")->_label, "crate") << "the base prefab is unchanged";
}

TEST_F(GameplaySceneTest, AbsentFieldsKeepTheirDefaults) {
    CtCrate* later = Crate("Later");
    EXPECT_EQ(later->_label, "later");
    // These literals repeat the member initialisers of CtCrate in the fixture header and must
    // change along with them.
    EXPECT_EQ(later->_capacity, 10);
    EXPECT_EQ(later->_weight, 1.5f);
    EXPECT_EQ(later->_offset, Vector3(0, 1, 0));
    EXPECT_FALSE(later->_lid);
    EXPECT_TRUE(later->Enabled());
    EXPECT_EQ(later->_content->_startAmount, 7) << "money.json leaves _startAmount out";
}

TEST_F(GameplaySceneTest, AssetsAreLoadedOnceAndShared) {
    CtResource* money = Crate("Shelf")->_content.Get();
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(Crate("Later")->_content.Get(), money);
    EXPECT_EQ(Content::Load<CtResource>("assets/resources/money.json"), money);
    // Two scene references and an explicit Load have asked for this asset by now, yet OnLoaded ran
    // once.
    EXPECT_EQ(money->loadedCalls, 1);
    EXPECT_EQ(money->ContentPath(), "assets/resources/money.json");

    // A cycle between assets: both exist before either reads its fields.
    CtResource* gem = money->_exchange.Get();
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->_id, "gem");
    EXPECT_EQ(gem->_exchange.Get(), money);
    EXPECT_EQ(gem->loadedCalls, 1);

    const auto& accepted = Crate("Shelf")->_accepted;
    // The third entry is an empty reference; it keeps its slot in the list instead of being
    // dropped.
    ASSERT_EQ(accepted.size(), 3u);
    EXPECT_EQ(accepted[0].Get(), money);
    EXPECT_EQ(accepted[1].Get(), gem);
    EXPECT_FALSE(accepted[2]);

    LogCapture log;
    // The path exists but holds another type: the caller gets null and a logged error, not a
    // wrongly typed pointer.
    EXPECT_EQ(Content::Load<CtResource>("assets/prices/crate_price.json"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "assets/prices/crate_price.json: the asset is a CtPrice, not a CtResource"));
}

TEST_F(GameplaySceneTest, WiredCallsReachTheirTargets) {
    // The shelf's crate is disabled, but calling Open directly still invokes its wired event.
    Crate("Shelf")->Open();
    EXPECT_EQ(Find("CrateA/Lid")->GetComponent<CtLamp>()->_brightness, 0.25f) << "component by #Type";
    // Find still returns the object after it was switched off, so its state can be read.
    EXPECT_FALSE(Find("Later")->ActiveSelf()) << "a scene object's own method";
}

class ContentFlowTest : public ContentTest {};

TEST_F(ContentFlowTest, StartSceneHandsOverToGameplayKeepingPersistentObjects) {
    OpenOrFail(FixtureDir("basic"));
    ASSERT_EQ(SceneManager::BuildListSize(), 2);
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "start");
    EXPECT_NE(SceneManager::ActiveScene()->Find("Splash"), nullptr);
    // CtKeeper marks its object persistent in Awake, which runs within LoadScene, so the object
    // has moved before the first Step.
    GameObject* persistent = SceneManager::PersistentScene().Find("Persistent");
    ASSERT_NE(persistent, nullptr) << "the keeper moved its object out of the start scene when it woke";

    Step();  // the loader's first frame asks for build index 1, which replaces the start scene at its end
    EXPECT_EQ(SceneManager::LastLoadedBuildIndex(), 1);
    Scene* gameplay = SceneManager::ActiveScene();
    EXPECT_EQ(gameplay->Name(), "gameplay");
    EXPECT_EQ(gameplay->Find("Splash"), nullptr);
    EXPECT_NE(gameplay->Find("Shelf"), nullptr);
    // The same pointer as before, so the object survived the change of scene and was not rebuilt.
    EXPECT_EQ(SceneManager::PersistentScene().Find("Persistent"), persistent);
    CtCrate* bank = SceneManager::PersistentScene().Find("Persistent/Bank")->GetComponent<CtCrate>();
    EXPECT_EQ(bank->_content.Get(), gameplay->Find("Shelf")->GetComponent<CtCrate>()->_content.Get())
        << "the asset loaded for the start scene is the one the gameplay scene gets";
}

// The names of a scene's objects in the order the scene lists them.
std::vector<std::string> ObjectNames(const Scene& scene) {
    std::vector<std::string> names;
    for (const auto& object : scene.Objects()) names.push_back(object->Name());
    return names;
}

TEST_F(ContentFlowTest, ALaunchAfterValidationUsesTheObjectsValidationBuilt) {
    std::vector<std::string> fresh;
    {
        OpenOrFail(FixtureDir("basic"));
        // Records the expected order from an ordinary build. Closing and resetting afterwards,
        // counters included, keeps this build from affecting the checks below.
        fresh = ObjectNames(SceneManager::CreateScene("gameplay", Content::Scene("scenes/gameplay.json")));
        Content::Close();
        Application::Reset();
        g_ct = {};
    }
    TempContent dir;
    // Works on a copy because the test overwrites a scene file later.
    std::filesystem::copy(FixtureDir("basic"), dir.Dir(), std::filesystem::copy_options::recursive);
    // Besides checking the files, this call leaves behind the built objects that the next Open of
    // the same directory takes over.
    ASSERT_TRUE(ValidateContent(dir.Dir()).empty());
    // The files change after the check: the launch that follows still builds nothing from them.
    dir.Write("scenes/gameplay.json", R"({"objects": [{"name": "Changed"}]})");
    const int onLoadedBefore = g_ct.onLoaded;
    OpenOrFail(dir.Dir());
    EXPECT_GT(g_ct.onLoaded, onLoadedBefore) << "the adopted assets run OnLoaded when the game takes them";
    // The counters were zeroed before validation, so this covers both steps: neither validating
    // nor opening woke a component.
    EXPECT_EQ(g_ct.awakes, 0);

    Scene& gameplay = SceneManager::CreateScene("gameplay", Content::Scene("scenes/gameplay.json"));
    // Reading the file now would give the single name "Changed", so matching names show that the
    // kept build was used.
    EXPECT_EQ(ObjectNames(gameplay), fresh) << "the same objects in the same order as a fresh build";
    EXPECT_GT(g_ct.awakes, 0) << "and they wake like freshly built ones";
    CtCrate* shelf = gameplay.Find("Shelf")->GetComponent<CtCrate>();
    ASSERT_NE(shelf, nullptr);
    EXPECT_TRUE(shelf->IsAwake());
    EXPECT_EQ(shelf->_content.Get(), Content::Load<CtResource>("assets/resources/money.json"))
        << "its references point at the game's assets";

    // The kept build is used once: building the scene again reads the file.
    Scene& again = SceneManager::CreateScene("gameplay", Content::Scene("scenes/gameplay.json"));
    EXPECT_EQ(ObjectNames(again), std::vector<std::string>{"Changed"});
}

TEST_F(ContentFlowTest, PrefabsInstantiatedAtRunTimeWakeInsideTheCall) {
    OpenOrFail(FixtureDir("basic"));
    // An empty scene wakes nothing, so the count of 2 below comes from the prefab alone.
    SceneManager::CreateScene("s");
    GameObject* parent = GameObject::Create("Parent");
    GameObject* first = Content::InstantiatePrefab("prefabs/crate.json", &parent->GetTransform());
    ASSERT_NE(first, nullptr);
    // Checked with no Step in between: both Awake calls must have finished before
    // InstantiatePrefab returned.
    EXPECT_EQ(g_ct.awakes, 2) << "crate and lamp";
    EXPECT_TRUE(first->GetComponent<CtCrate>()->IsAwake());
    EXPECT_EQ(first->GetTransform().Parent(), &parent->GetTransform());
    GameObject* second = Content::InstantiatePrefab("prefabs/crate.json");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetComponent<CtCrate>()->_lid.Get(),
              &second->GetTransform().Find("Lid")->GetGameObject());
    first->GetComponent<CtCrate>()->_capacity = 1;
    EXPECT_EQ(second->GetComponent<CtCrate>()->_capacity, 4);

    LogCapture log;
    // A missing prefab gives null and a logged error. The double colon in the message comes from
    // an empty pointer between path and text, since the fault concerns the file as a whole.
    EXPECT_EQ(Content::InstantiatePrefab("prefabs/none.json"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefabs/none.json:: missing file \"prefabs/none.json\""));
}

TEST_F(ContentFlowTest, AResetWorldHasNoContentAndOpeningItAgainBuildsFreshTemplates) {
    OpenOrFail(FixtureDir("basic"));
    SceneManager::CreateScene("s");
    ASSERT_NE(Content::InstantiatePrefab("prefabs/stall.json"), nullptr);
    Application::Reset();  // the content and its templates go with the world
    EXPECT_FALSE(Content::IsOpen());
    // Reset closed the content, so it must be opened again before a prefab can be instantiated.
    OpenOrFail(FixtureDir("basic"));
    SceneManager::CreateScene("s");
    GameObject* again = Content::InstantiatePrefab("prefabs/stall.json");
    ASSERT_NE(again, nullptr);
    // The reference must lead into the new instance, through the crate nested in the stall, and
    // not to an object from before the reset.
    EXPECT_EQ(again->GetComponent<CtCrate>()->_lid.Get(),
              &again->GetTransform().Find("Box/Lid")->GetGameObject());
}

}  // namespace
}  // namespace seaside::test
