// Records of a kind: list entries and fields whose records are of different registered kinds of a
// base class or an interface, each naming its kind under "type". The records hold references and
// wired calls like any other field, prefab copies get records of their own, and mistakes name the
// file, the JSON pointer and the kinds that would fit.
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/content/content_validator.h"

namespace seaside::test {

// The reference and the wired event sit in the base, so records of the derived kinds can fill them
// without declaring them. A shape is an Object and not a Component: it belongs to the pointer that
// holds it, not to a game object.
class CtShape : public Object {
    SEASIDE_TYPE(CtShape, Object)

public:
    // Being pure virtual, this makes CtShape impossible to create, which is why a record that
    // names "CtShape" as its type is rejected below.
    virtual float Area() const = 0;
    Ref<Transform> _anchor;
    WiredEvent<> _onTouched;
};

class CtCircle : public CtShape {
    SEASIDE_TYPE(CtCircle, CtShape)

public:
    // A whole factor of 3 in place of pi keeps the result exact: radius 2 gives 3 * 2 * 2 = 12,
    // which the tests can compare without a tolerance.
    float Area() const override { return 3.0f * _radius * _radius; }
    float _radius = 1;
};

class CtSquare : public CtShape {
    SEASIDE_TYPE(CtSquare, CtShape)

public:
    float Area() const override { return _side * _side; }
    float _side = 1;
};

// Unlike CtShape, this base isn't an Object, so a field of this type shows that records also work
// through a plain interface.
class ICtReward {
    SEASIDE_INTERFACE(ICtReward)

public:
    // CtBoard deletes its reward through a pointer to this interface. Without a virtual destructor
    // that would be undefined behaviour.
    virtual ~ICtReward() = default;
    virtual int Value() const = 0;
};

// The type macro names only the Object base. The link to the interface is made by Implements in
// the registration at the end of the file.
class CtCoins : public Object, public ICtReward {
    SEASIDE_TYPE(CtCoins, Object)

public:
    int Value() const override { return _coins; }
    int _coins = 0;
};

class CtBoard : public Component {
    SEASIDE_TYPE(CtBoard, Component)

public:
    // The board owns its records through unique pointers, so two boards can't share one and a
    // prefab copy needs new ones. An entry may be null and still counts towards the size.
    std::vector<std::unique_ptr<CtShape>> _shapes;
    std::unique_ptr<ICtReward> _reward;
};

namespace {

// The paths start with /Board, the name of the root inside the prefab, although the instances are
// called A and B in the scene. They are resolved within each copy, so renaming an instance doesn't
// break them.
const char* const BoardPrefab = R"({"root": {"name": "Board", "components": [{"type": "CtBoard", "fields": {
  "_shapes": [
    {"type": "CtCircle", "fields": {"_radius": 2, "_anchor": "/Board/Pin",
                                    "_onTouched": [{"target": "/Board/Pin#CtLamp", "method": "TurnOn"}]}},
    null,
    {"type": "CtSquare", "fields": {"_side": 3}}
  ],
  "_reward": {"type": "CtCoins", "fields": {"_coins": 5}}}}],
  "children": [{"name": "Pin", "components": [{"type": "CtLamp"}]}]}})";

class PolymorphicRecordsTest : public ContentTest {
protected:
    // The argument is the inside of a JSON array: one or more objects separated by commas, without
    // the brackets. The build list names just this scene, which makes it index 0 for LoadScene.
    void WriteScene(const std::string& objects) const {
        _dir.Write("build.json", R"({"scenes": ["scenes/start.json"]})");
        _dir.Write("prefabs/board.json", BoardPrefab);
        _dir.Write("scenes/start.json", R"({"objects": [)" + objects + "]}");
    }
    CtBoard* Board(const std::string& path) { return ComponentAt<CtBoard>(path); }

    // GoogleTest creates a new fixture object for each test, so files written by one test aren't
    // seen by the next.
    TempContent _dir;
};

TEST_F(PolymorphicRecordsTest, EntriesOfDifferentKindsKeepTheirFieldsReferencesAndWiredCallsPerCopy) {
    WriteScene(R"({"prefab": "prefabs/board.json", "name": "A"},
                  {"prefab": "prefabs/board.json", "name": "B", "transform": {"localPosition": [4, 0, 0]}})");
    OpenOrFail(_dir.Dir());
    ASSERT_TRUE(SceneManager::LoadScene(0));

    // A's event has already been raised when B is checked. If that call had also reached B's lamp,
    // B would count 2 instead of 1.
    for (const char* name : {"A", "B"}) {
        SCOPED_TRACE(name);
        CtBoard* board = Board(name);
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->_shapes.size(), 3u);
        // The cast checks the actual class behind the base pointer, and the area then checks that
        // the field was read: 12 for radius 2, and 9 for side 3 further down.
        ASSERT_NE(dynamic_cast<CtCircle*>(board->_shapes[0].get()), nullptr);
        EXPECT_EQ(board->_shapes[0]->Area(), 12.0f);
        EXPECT_EQ(board->_shapes[1], nullptr) << "null is an empty entry";
        ASSERT_NE(dynamic_cast<CtSquare*>(board->_shapes[2].get()), nullptr);
        EXPECT_EQ(board->_shapes[2]->Area(), 9.0f);
        ASSERT_NE(board->_reward, nullptr);
        EXPECT_EQ(board->_reward->Value(), 5);

        GameObject* pin = SceneManager::ActiveScene()->Find(std::string(name) + "/Pin");
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(board->_shapes[0]->_anchor.Get(), &pin->GetTransform()) << "the reference points into this copy";
        board->_shapes[0]->_onTouched.Invoke();
        EXPECT_EQ(pin->GetComponent<CtLamp>()->turnedOn, 1) << "the wired call reaches this copy's lamp";
    }
    EXPECT_NE(Board("A")->_shapes[0].get(), Board("B")->_shapes[0].get());
}

// The paths in this override are written in the scene and start at its root, so they can reach
// Post, which the prefab knows nothing about.
TEST_F(PolymorphicRecordsTest, AnOverrideReplacesTheListWithRecordsThatSeeTheScene) {
    WriteScene(R"({"name": "Post", "components": [{"type": "CtLamp"}]},
                  {"prefab": "prefabs/board.json", "name": "A", "overrides": {"#CtBoard": {"_shapes": [
                    {"type": "CtSquare", "fields": {"_anchor": "/Post",
                                                    "_onTouched": [{"target": "/Post#CtLamp", "method": "TurnOn"}]}}]}}})");
    OpenOrFail(_dir.Dir());
    ASSERT_TRUE(SceneManager::LoadScene(0));
    CtBoard* board = Board("A");
    ASSERT_NE(board, nullptr);
    // The prefab's list has three entries and the override has one. A size of 1 shows that lists
    // are replaced and not merged entry by entry.
    ASSERT_EQ(board->_shapes.size(), 1u);
    GameObject* post = SceneManager::ActiveScene()->Find("Post");
    EXPECT_EQ(board->_shapes[0]->_anchor.Get(), &post->GetTransform());
    board->_shapes[0]->_onTouched.Invoke();
    EXPECT_EQ(post->GetComponent<CtLamp>()->turnedOn, 1);
}

TEST_F(PolymorphicRecordsTest, MistakesNameTheFilePointerAndTheKindsThatFit) {
    // The order is alphabetical. The list includes CtShapeKindForTests, which derives from CtShape
    // through CtSquare, and leaves out the abstract CtShape itself.
    const std::string shapes = "one of CtCircle, CtShapeKindForTests, CtSquare";
    struct Case {
        const char* name;
        const char* fields;
        // This is a string and not a plain pointer because some cases append the list of kinds. It
        // starts at the JSON pointer; the file name is put in front in the loop.
        std::string expected;
    };
    // The numbers in a pointer are array positions, so _shapes/0/type is the type of the first
    // shape. A wrong kind is reported at its "type" value, while a record without one is reported
    // at the record, as there is no value to point to.
    const Case cases[] = {
        {"unknown kind", R"({"_shapes": [{"type": "CtTriangle"}]})",
         R"(/objects/0/components/0/fields/_shapes/0/type: unknown kind "CtTriangle": expected a kind of CtShape, )" +
             shapes},
        {"kind of another base", R"({"_shapes": [{"type": "CtCoins"}]})",
         R"(/objects/0/components/0/fields/_shapes/0/type: "CtCoins" is not a kind of CtShape: expected a kind of CtShape, )" +
             shapes},
        {"abstract base", R"({"_shapes": [{"type": "CtShape"}]})",
         R"(/objects/0/components/0/fields/_shapes/0/type: "CtShape" is not a kind of CtShape: expected a kind of CtShape, )" +
             shapes},
        {"interface field", R"({"_reward": {"type": "CtSquare"}})",
         R"(/objects/0/components/0/fields/_reward/type: "CtSquare" is not a kind of ICtReward: expected a kind of ICtReward, one of CtCoins)"},
        {"no kind", R"({"_reward": {"fields": {"_coins": 1}}})",
         R"(/objects/0/components/0/fields/_reward: missing field "type": the kind of ICtReward, one of CtCoins)"},
        {"not a record", R"({"_shapes": [3]})",
         R"(/objects/0/components/0/fields/_shapes/0: expected record {"type": <kind of CtShape>, "fields": {...}} or null, found integer)"},
        {"field of the kind", R"({"_shapes": [{"type": "CtSquare", "fields": {"_radius": 1}}]})",
         R"(/objects/0/components/0/fields/_shapes/0/fields/_radius: unknown field "_radius" of CtSquare)"},
        {"value of a field", R"({"_reward": {"type": "CtCoins", "fields": {"_coins": "many"}}})",
         R"(/objects/0/components/0/fields/_reward/fields/_coins: expected integer, found string)"},
        {"stray key", R"({"_reward": {"type": "CtCoins", "coins": 1}})",
         R"(/objects/0/components/0/fields/_reward/coins: unknown field "coins" of a record of a kind of ICtReward (expected "type" and "fields"))"},
        {"dangling reference", R"({"_shapes": [{"type": "CtCircle", "fields": {"_anchor": "/Nowhere"}}]})",
         R"(/objects/0/components/0/fields/_shapes/0/fields/_anchor: dangling reference "/Nowhere": there is no object "/Nowhere")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _dir.Write("build.json", R"({"scenes": ["scenes/start.json"]})");
        // The case supplies the whole value of "fields" with its own braces. The tail then closes
        // the component, the component list, the object, the object list and the document, in that
        // order.
        _dir.Write("scenes/start.json",
                   std::string(R"({"objects": [{"name": "A", "components": [{"type": "CtBoard", "fields": )") + c.fields +
                       "}]}]}");
        const std::vector<ContentError> errors = ValidateContent(_dir.Dir());
        // Every case holds one mistake, so a second error would be a follow-on of the first. The
        // assertion also guards the access to errors[0] below.
        ASSERT_EQ(errors.size(), 1u) << ContentErrors::Join(errors);
        EXPECT_EQ(errors[0].ToString(), "scenes/start.json:" + c.expected);
    }
}

}  // namespace

// A concrete kind registered under a name of its own, to show the list of kinds is sorted by name.
class CtShapeKindForTests : public CtSquare {
    SEASIDE_TYPE(CtShapeKindForTests, CtSquare)
};

}  // namespace seaside::test

namespace seaside {
using namespace seaside::test;
// CtShape is registered although it can't be created: this entry is what lets a circle or square
// record set _anchor and _onTouched.
SEASIDE_REGISTER(CtShape) { t.Field("_anchor", &CtShape::_anchor).Field("_onTouched", &CtShape::_onTouched); }
SEASIDE_REGISTER(CtCircle) { t.Field("_radius", &CtCircle::_radius); }
// A kind lists its own fields and gets those of its bases, not those of its siblings. That is why
// "_radius" in a CtSquare record is an unknown field.
SEASIDE_REGISTER(CtSquare) { t.Field("_side", &CtSquare::_side); }
// CtCoins is the one type here that declares it implements this interface, so the errors for
// _reward offer a single kind.
SEASIDE_REGISTER_INTERFACE(ICtReward)
SEASIDE_REGISTER(CtCoins) { t.Implements<ICtReward>().Field("_coins", &CtCoins::_coins); }
SEASIDE_REGISTER(CtBoard) { t.Field("_shapes", &CtBoard::_shapes).Field("_reward", &CtBoard::_reward); }
// The body is empty because the class adds no fields. Registering it is enough to put its name in
// the list of kinds.
SEASIDE_REGISTER(CtShapeKindForTests) {}
}  // namespace seaside
