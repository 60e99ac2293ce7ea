// Broken content: each case writes a small content directory and expects the exact report lines,
// "<file>:<json pointer>: <message>", from validation. A scene that fails builds nothing, and no
// mutation of a valid file crashes the loader.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "content_fixture.h"
#include "engine/content/content_validator.h"

namespace seaside::test {
namespace {

// Feeds broken content to the validator and the loader and pins down what they report and what
// they leave behind. BrokenCases() supplies the table for one parameterised test, which lays a
// case's files over a small valid base and compares the full list of report lines. Further tests
// load a scene whose last reference dangles, open directories without a usable build list, and
// damage copies of the fixture content at random to compare validation with building. ContentTest
// closes the content and clears the counters in g_ct before a test, so the counts read here belong
// to that test's own calls.
struct BrokenCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // written over the base content
    std::vector<std::string> expected;
};

// One crate with a single component whose fields are given.
std::string CrateScene(const std::string& fields) {
    // Expects the text of a JSON object and closes the five brackets opened before it. The crate
    // sits on object "A", so its fields lie under "/objects/0/components/0/fields/", and a case
    // can refer to the crate itself as "/A#CtCrate".
    return R"({"objects": [{"name": "A", "components": [{"type": "CtCrate", "fields": )" + fields + "}]}]}";
}

// Objects nested `depth` deep through their children.
std::string DeepScene(int depth) {
    // An object adds two levels, its own braces and its "children" array, on top of the root
    // object and the "objects" array: a depth of 20000 gives 40002 levels. No commas are needed
    // because no array holds more than one object, and the innermost "children" stays empty.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}
// The place where an array nested in arrays passes the limit: its 129th level.
std::string DeepArrayPointer() {
    // The outermost array is level 1 and has the empty pointer. A "/0" leads one level further in,
    // so the loop adds 128 of them to name the array at level 129.
    std::string pointer;
    for (int level = 1; level < 129; ++level) pointer += "/0";
    return pointer;
}
std::string DeepSceneError() {
    std::string pointer = "/objects/0";
    // The root object is level 1, "objects" is level 2 and "/objects/0" is level 3. A
    // "/children/0" goes down two levels, an array and an object, so the loop runs for levels 3, 5
    // and so on up to 127, which is 63 times, and the pointer ends at level 3 + 126 = 129.
    for (int level = 3; level < 128; level += 2) pointer += "/children/0";
    return "scenes/start.json:" + pointer + ": the file is nested deeper than 128 levels";
}

// Override keys are paths from below the root, so the lamp is "Lid#CtLamp" there, without the "P".
const std::string LampPrefab =
    R"({"root": {"name": "P", "children": [{"name": "Lid", "components": [{"type": "CtLamp"}]}]}})";

// Expected lines must stand in report order. A broken prefab or asset is listed ahead of the "has
// errors" line at its use; two uses of one broken prefab give its own problem once and that line
// twice. References are resolved after the objects exist, so in PathsThroughSiblingsOfOneName the
// override of object 4 is reported before the fields of object 3. With custom checks the scene's
// line comes before that of the prefab or asset.
std::vector<BrokenCase> BrokenCases() {
    // A problem of the whole file has an empty pointer, which leaves two colons in a row. A "/"
    // inside a key is written "~1" in a pointer, so "Lid/Deep#CtLamp" appears as
    // "Lid~1Deep#CtLamp". The upper end of a declared range is allowed: 1000 passes, 1001 is
    // reported. JSON columns count from 1, and an overflowing number is reported at its first
    // character, column 25 for "1e999". An override key that begins with "#" addresses the root of
    // the instance, which is how the second use of "prefabs/p.json" satisfies its check.
    return {
        {"InvalidJson",
         {{"scenes/start.json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}"}},
         {"scenes/start.json:: invalid JSON at line 2, column 16: syntax error while parsing object key - "
          "unexpected '}'; expected string literal"}},
        {"SceneIsNotAnObject",
         {{"scenes/start.json", "[1]"}},
         {R"(scenes/start.json:: expected a scene {"objects": [...]}, found array)"}},
        {"UnknownType",
         {{"scenes/start.json",
           R"({"objects": [{"name": "A", "components": [{"type": "CtLamp"}, {"type": "Foo"}]}]})"}},
         {R"(scenes/start.json:/objects/0/components/1/type: unknown type "Foo")"}},
        {"AssetTypeUsedAsComponent",
         {{"scenes/start.json", R"({"objects": [{"name": "A", "components": [{"type": "CtResource"}]}]})"}},
         {R"(scenes/start.json:/objects/0/components/0/type: "CtResource" is an asset type, not a component type)"}},
        {"ComponentTypeUsedAsAsset",
         {{"assets/bad.json", R"({"type": "CtLamp"})"}},
         {R"(assets/bad.json:/type: "CtLamp" is a component type, not an asset type)"}},
        {"UnknownField",
         {{"scenes/start.json", CrateScene(R"({"_capacty": 3})")}},
         {R"(scenes/start.json:/objects/0/components/0/fields/_capacty: unknown field "_capacty" of CtCrate)"}},
        {"UnknownFieldOfAnObject",
         {{"scenes/start.json", R"({"objects": [{"name": "A", "colour": "red"}]})"}},
         {R"(scenes/start.json:/objects/0/colour: unknown field "colour" of an object)"}},
        {"MissingName",
         {{"scenes/start.json", R"({"objects": [{"components": []}]})"}},
         {R"(scenes/start.json:/objects/0: missing field "name")"}},
        {"WrongValueType",
         {{"scenes/start.json", CrateScene(R"({"_capacity": "ten", "_offset": [1, 2]})")}},
         {"scenes/start.json:/objects/0/components/0/fields/_capacity: expected integer, found string",
          "scenes/start.json:/objects/0/components/0/fields/_offset: expected array of 3 numbers, found "
          "array"}},
        {"NumbersThatDoNotFitTheirField",
         {{"scenes/start.json", CrateScene(R"({"_capacity": 3000000000, "_weight": 1e300, "_offset": [0, -1e39, 0]})")},
          {"assets/bad.json", R"({"type": "CtResource", "fields": {"_startAmount": -2147483649}})"}},
         {"scenes/start.json:/objects/0/components/0/fields/_capacity: expected integer from -2147483648 to "
          "2147483647, found 3000000000",
          "scenes/start.json:/objects/0/components/0/fields/_weight: expected a number the field can hold (at "
          "most 3.4028234663852886e+38 either way), found 1e+300",
          "scenes/start.json:/objects/0/components/0/fields/_offset/1: expected a number the field can hold (at "
          "most 3.4028234663852886e+38 either way), found -1e+39",
          "assets/bad.json:/fields/_startAmount: expected integer from -2147483648 to 2147483647, found "
          "-2147483649"}},
        {"ValuesOutsideTheDeclaredRange",
         {{"scenes/start.json", R"({"objects": [{"name": "A", "components": [
              {"type": "CtCrate", "fields": {"_capacity": 1001}}, {"type": "CtCrate", "fields": {"_capacity": -1}},
              {"type": "CtCrate", "fields": {"_capacity": 1000}}]}]})"}},
         {"scenes/start.json:/objects/0/components/0/fields/_capacity: expected a value from 0 to 1000, found 1001",
          "scenes/start.json:/objects/0/components/1/fields/_capacity: expected a value from 0 to 1000, found -1"}},
        {"NumberBeyondADouble",
         {{"scenes/start.json", "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"CtCrate\",\n"
                                "  \"fields\": {\"_weight\": 1e999}}]}]}"},
          {"assets/bad.json", "D1e309"},
          {"assets/worse.json", "1e309"}},
         {"scenes/start.json:/objects/0/components/0/fields/_weight: invalid JSON at line 2, column 25: number "
          "overflow parsing '1e999'",
          "assets/bad.json:: invalid JSON at line 1, column 1: syntax error while parsing value - invalid literal",
          "assets/worse.json:: invalid JSON at line 1, column 1: number overflow parsing '1e309'"}},
        {"NestingDeeperThanTheLimit",
         {{"scenes/start.json", DeepScene(20000)}, {"assets/deep.json", std::string(100000, '[')}},
         {DeepSceneError(),
          "assets/deep.json:" + DeepArrayPointer() + ": the file is nested deeper than 128 levels"}},
        {"PathsThroughSiblingsOfOneName",
         {{"prefabs/p.json", R"({"root": {"name": "P", "children": [{"name": "Lid", "components": [{"type": "CtLamp"}]},
              {"name": "Lid"}, {"name": "Base", "components": [{"type": "CtLamp"}]}]}})"},
          {"scenes/start.json", R"({"objects": [
              {"name": "A", "children": [{"name": "B"}, {"name": "B"}, {"name": "C"}]}, {"name": "D"}, {"name": "D"},
              {"name": "E", "components": [{"type": "CtCrate", "fields": {
                  "_lid": "/A/B", "_anchor": "/D", "_neighbour": "/E#CtCrate", "_content": null, "_usable": "/E"}}]},
              {"prefab": "prefabs/p.json", "overrides": {"Lid#CtLamp": {"_brightness": 2}, "Base#CtLamp": {}}},
              {"name": "F", "components": [{"type": "CtCrate", "fields": {"_lid": "/A/C"}}]}]})"}},
         {R"(scenes/start.json:/objects/4/overrides/Lid#CtLamp: "Lid" names 2 objects: sibling objects on a path need names of their own (inside the instance of "prefabs/p.json"))",
          R"(scenes/start.json:/objects/3/components/0/fields/_lid: ambiguous reference "/A/B": "/A/B" names 2 objects: sibling objects on a path need names of their own)",
          R"(scenes/start.json:/objects/3/components/0/fields/_anchor: ambiguous reference "/D": "/D" names 2 objects: sibling objects on a path need names of their own)"}},
        {"LayerOutOfRange",
         {{"scenes/start.json", R"({"objects": [{"name": "A", "layer": 40}]})"}},
         {"scenes/start.json:/objects/0/layer: expected layer 0..31, found 40"}},
        {"DanglingReference",
         {{"scenes/start.json", CrateScene(R"({"_lid": "/A/Lid", "_neighbour": "/A#CtLamp"})")}},
         {R"(scenes/start.json:/objects/0/components/0/fields/_lid: dangling reference "/A/Lid": there is no object "/A/Lid")",
          R"(scenes/start.json:/objects/0/components/0/fields/_neighbour: dangling reference "/A#CtLamp": "/A" has no CtLamp)"}},
        {"ReferenceOfTheWrongType",
         {{"scenes/start.json",
           CrateScene(
               R"({"_content": "/A", "_neighbour": "/A#Transform", "_accepted": ["asset:assets/price.json"]})")}},
         {R"(scenes/start.json:/objects/0/components/0/fields/_content: reference of the wrong type: expected CtResource, found GameObject "/A")",
          R"(scenes/start.json:/objects/0/components/0/fields/_neighbour: reference of the wrong type: expected CtCrate, found Transform "/A#Transform")",
          R"(scenes/start.json:/objects/0/components/0/fields/_accepted/0: reference of the wrong type: expected CtResource, found CtPrice "asset:assets/price.json")"}},
        {"ReferenceThatIsNotAPath",
         {{"scenes/start.json", CrateScene(R"({"_lid": 5, "_neighbour": "A"})")}},
         {R"(scenes/start.json:/objects/0/components/0/fields/_lid: expected reference to GameObject ("/<object path>[#Type]", "asset:<path>" or null), found integer)",
          R"(scenes/start.json:/objects/0/components/0/fields/_neighbour: bad reference "A": expected "/<object path>[#Type]", "asset:<path>" or null)"}},
        {"UnknownWiredMethod",
         {{"scenes/start.json",
           CrateScene(R"({"_onOpened": [{"target": "/A#CtCrate", "method": "Nope"}]})")}},
         {R"(scenes/start.json:/objects/0/components/0/fields/_onOpened/0/method: unknown method "Nope" of CtCrate)"}},
        {"PrefabCycle",
         {{"prefabs/a.json", R"({"root": {"name": "A", "children": [{"prefab": "prefabs/b.json"}]}})"},
          {"prefabs/b.json", R"({"root": {"name": "B", "children": [{"prefab": "prefabs/a.json"}]}})"},
          {"scenes/start.json", R"({"objects": [{"prefab": "prefabs/a.json"}]})"}},
         {"prefabs/b.json:/root/children/0/prefab: prefab cycle: prefabs/a.json -> prefabs/b.json -> "
          "prefabs/a.json",
          R"(prefabs/a.json:/root/children/0/prefab: prefab "prefabs/b.json" has errors)",
          R"(scenes/start.json:/objects/0/prefab: prefab "prefabs/a.json" has errors)"}},
        {"PrefabContainingItself",
         {{"prefabs/a.json", R"({"root": {"name": "A", "children": [{"prefab": "prefabs/a.json"}]}})"}},
         {"prefabs/a.json:/root/children/0/prefab: prefab cycle: prefabs/a.json -> prefabs/a.json"}},
        {"BrokenPrefabReportedAtItsFileAndWhereUsed",
         {{"prefabs/p.json", R"({"root": {"name": "P", "components": [{"type": "Foo"}]}})"},
          {"scenes/start.json",
           R"({"objects": [{"prefab": "prefabs/p.json"}, {"prefab": "prefabs/p.json"}]})"}},
         {R"(prefabs/p.json:/root/components/0/type: unknown type "Foo")",
          R"(scenes/start.json:/objects/0/prefab: prefab "prefabs/p.json" has errors)",
          R"(scenes/start.json:/objects/1/prefab: prefab "prefabs/p.json" has errors)"}},
        {"OverridesOfMissingObjectsAndFields",
         {{"prefabs/p.json", LampPrefab},
          {"scenes/start.json", R"({"objects": [{"prefab": "prefabs/p.json", "overrides": {
              "Lid/Deep#CtLamp": {}, "Lid#CtCrate": {}, "Lid#CtLamp": {"_brightnes": 2}}}]})"}},
         {R"(scenes/start.json:/objects/0/overrides/Lid~1Deep#CtLamp: there is no object "Lid/Deep" inside the instance of "prefabs/p.json")",
          R"(scenes/start.json:/objects/0/overrides/Lid#CtCrate: "Lid" has no CtCrate)",
          R"(scenes/start.json:/objects/0/overrides/Lid#CtLamp/_brightnes: unknown field "_brightnes" of CtLamp)"}},
        {"MissingFiles",
         {{"build.json", R"({"scenes": ["scenes/start.json", "scenes/gone.json"]})"},
          {"scenes/start.json",
           R"({"objects": [{"prefab": "prefabs/none.json"}, {"name": "A", "components": [{"type": "CtCrate", "fields": {"_content": "asset:assets/none.json"}}]}]})"}},
         {R"(build.json:/scenes/1: missing file "scenes/gone.json")",
          R"(scenes/start.json:/objects/0/prefab: missing file "prefabs/none.json")",
          R"(scenes/start.json:/objects/1/components/0/fields/_content: missing file "assets/none.json")"}},
        {"BadPaths",
         {{"build.json", R"({"scenes": ["scenes/start.json", "scenes\\other.json"]})"},
          {"scenes/start.json",
           R"({"objects": [{"prefab": "../outside.json"}, {"name": "A", "components": [{"type": "CtCrate", "fields": {"_content": "asset:/tmp/x.json"}}]}]})"}},
         {R"(build.json:/scenes/1: bad path "scenes\other.json": use '/' as the separator)",
          R"(scenes/start.json:/objects/0/prefab: bad path "../outside.json": ".." would leave the content directory)",
          R"(scenes/start.json:/objects/1/components/0/fields/_content: bad path "/tmp/x.json": absolute paths are not allowed)"}},
        {"EmptyBuildList",
         {{"build.json", R"({"scenes": []})"}},
         {"build.json:/scenes: the build list is empty: index 0 is the start scene"}},
        {"BrokenAssetReportedAtItsFileAndWhereUsed",
         {{"assets/bad.json", R"({"type": "CtResource", "fields": {"_startAmount": 1.5}})"},
          {"scenes/start.json", CrateScene(R"({"_content": "asset:assets/bad.json"})")}},
         {"assets/bad.json:/fields/_startAmount: expected integer, found number",
          R"(scenes/start.json:/objects/0/components/0/fields/_content: asset "assets/bad.json" has errors)"}},
        {"CustomChecksOfComponentsAndAssets",
         {{"assets/price.json", R"({"type": "CtPrice", "fields": {"_amount": -1}})"},
          {"scenes/start.json", R"({"objects": [{"name": "A", "components": [{"type": "CtChecked"}]}]})"}},
         {"scenes/start.json:/objects/0/components/0: _required is not set",
          "assets/price.json:: a price must not be negative"}},
        {"CustomChecksOfPrefabInstancesAtTheirUse",
         {{"prefabs/p.json", R"({"root": {"name": "P", "components": [{"type": "CtChecked"}]}})"},
          {"scenes/start.json",
           R"({"objects": [{"prefab": "prefabs/p.json"}, {"prefab": "prefabs/p.json", "name": "Q",
              "overrides": {"#CtChecked": {"_required": "asset:assets/money.json"}}}]})"}},
         {"scenes/start.json:/objects/0: _required is not set",
          "prefabs/p.json:/root/components/0: _required is not set"}},
    };
}

// Mixes in WithParamInterface instead of TestWithParam because ContentTest already brings
// GoogleTest's Test base, and a second one would make the fixture ambiguous.
class BrokenContentTest : public ContentTest, public ::testing::WithParamInterface<BrokenCase> {
protected:
    // Must run before the case's files are written, because a later Write() to the same path
    // replaces the text. The base has to be free of errors itself, or its lines would turn up in
    // the cases that keep those files. PrefabContainingItself, for one, keeps the empty scene, so
    // its single line comes from a prefab that no scene uses.
    void WriteBase(const TempContent& dir) const {
        dir.Write("build.json", R"({"scenes": ["scenes/start.json"]})");
        dir.Write("scenes/start.json", R"({"objects": []})");
        dir.Write("assets/money.json", R"({"type": "CtResource"})");
        dir.Write("assets/price.json", R"({"type": "CtPrice"})");
    }
};

TEST_P(BrokenContentTest, ValidationReportsExactlyTheseLines) {
    TempContent dir;
    WriteBase(dir);
    for (const auto& [path, text] : GetParam().files) dir.Write(path, text);
    std::vector<std::string> lines;
    for (const ContentError& e : ValidateContent(dir.Dir())) lines.push_back(e.ToString());
    EXPECT_EQ(lines, GetParam().expected);
    // UnknownType, for one, has a valid CtLamp ahead of the unknown type; such a component must
    // not wake while the rest is being checked.
    EXPECT_EQ(g_ct.awakes, 0);
    // No Content::Close() comes before this check, unlike in the test of valid content: after
    // errors the template scene must already be empty.
    EXPECT_TRUE(SceneManager::TemplateScene().Objects().empty()) << "validation leaves nothing behind";
}

// The case name becomes the last part of the test name, as in
// "Table/BrokenContentTest.ValidationReportsExactlyTheseLines/InvalidJson". GoogleTest needs these
// names to be unique and made of letters, digits and underscores, which binds BrokenCase::name as
// well.
INSTANTIATE_TEST_SUITE_P(Table, BrokenContentTest, ::testing::ValuesIn(BrokenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class ValidationTest : public ContentTest {};

// The counterpart of the broken cases: with no errors the built objects are kept in the template
// scene, so the test looks at them there first and then checks that closing the content drops
// them.
TEST_F(ValidationTest, ValidContentPassesWithoutAnyLifecycleStep) {
    const std::vector<ContentError> errors = ValidateContent(FixtureDir("basic"));
    EXPECT_TRUE(errors.empty()) << ContentErrors::Join(errors);
    EXPECT_EQ(g_ct.awakes, 0) << "no Awake for objects that were never woken";
    EXPECT_EQ(g_ct.onLoaded, 0) << "no OnLoaded for assets loaded only to be checked";
    // The test for no loaded scenes comes first so that ActiveScene() is dereferenced only when
    // there is one. Either way, validation must not put objects into a running scene.
    EXPECT_TRUE(SceneManager::LoadedScenes().empty() || SceneManager::ActiveScene()->Objects().empty());
    // What it built stays dormant for the launch that follows, until anything else is opened.
    for (const auto& object : SceneManager::TemplateScene().Objects()) EXPECT_FALSE(object->ActiveInHierarchy() && object->Components().size() > 1 && object->Components()[1]->IsAwake());
    Content::Close();
    EXPECT_TRUE(SceneManager::TemplateScene().Objects().empty()) << "nothing is left behind";
}

class SceneBuildFailureTest : public ContentTest {};

// Follows the failure at load time instead of through the validator: the directory opens, and the
// scene's problem comes out as a false result from LoadScene() and an error in the log.
TEST_F(SceneBuildFailureTest, ABrokenSceneBuildsNothingAndLogsEachProblem) {
    TempContent dir;
    dir.Write("build.json", R"({"scenes": ["scenes/start.json"]})");
    // The prefab itself is valid, so its instance is among the objects that exist when the bad
    // reference is found and that have to be taken away again.
    dir.Write("prefabs/p.json", LampPrefab);
    // Everything is valid until the last reference, which is resolved after every object exists.
    dir.Write("scenes/start.json", R"({"objects": [
        {"name": "Good", "components": [{"type": "CtLamp"}], "children": [{"name": "Child"}]},
        {"prefab": "prefabs/p.json"},
        {"name": "A", "components": [{"type": "CtCrate", "fields": {"_lid": "/Nowhere"}}]}]})");
    // Opening must succeed although the scene is broken, since the build list itself is in order.
    OpenOrFail(dir.Dir());
    // Starts capturing after the directory is open and before the load, so the message found below
    // was logged by LoadScene().
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene(0));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        R"(scenes/start.json:/objects/2/components/0/fields/_lid: dangling reference "/Nowhere": there is no object "/Nowhere")"));
    // The pointer is used without a check, so the test also relies on some scene being active
    // after the failed load.
    EXPECT_TRUE(SceneManager::ActiveScene()->Objects().empty());
    EXPECT_EQ(g_ct.awakes, 0) << "nothing of the broken scene ever woke";
}

// Covers two ways to have no usable build list: a "scenes" value of the wrong type, and a
// directory without "build.json".
TEST_F(SceneBuildFailureTest, ABrokenBuildListOpensNothing) {
    TempContent dir;
    dir.Write("build.json", R"({"scenes": "scenes/start.json"})");
    std::vector<ContentError> errors;
    EXPECT_FALSE(Content::Open(dir.Dir(), errors));
    // ASSERT rather than EXPECT, because the next line reads errors[0] and must not run on an
    // empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "build.json:/scenes: expected list of scene paths, found string");
    EXPECT_EQ(SceneManager::BuildListSize(), 0);
    // A new TempContent is an existing directory with nothing in it, so what is missing is the
    // file and not the directory.
    TempContent empty;
    // Emptied so that the count of one below belongs to the second Open() alone.
    errors.clear();
    EXPECT_FALSE(Content::Open(empty.Dir(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), R"(build.json:: missing file "build.json")");
}

// --- fuzzing ---------------------------------------------------------------------------------

std::string ReadText(const std::string& path) {
    // A file that cannot be opened gives an empty string, not an exception. In the fuzz test
    // Json::parse() would then throw, while MutateText() would leave the text empty.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces one value somewhere in the tree with a value of another kind.
void MutateTree(Json& node, std::mt19937& rng) {
    // Covers the JSON kinds as well as strings shaped like references, asset paths and prefab
    // paths, one of which leaves the content directory. The index is drawn from rng, so adding or
    // reordering entries changes what a given seed produces.
    static const Json replacements[] = {nullptr,
                                        7,
                                        -1,
                                        1e9,
                                        2.5,
                                        "x",
                                        "/Shelf",
                                        "/CrateA/Lid#CtLamp",
                                        "asset:assets/resources/money.json",
                                        "asset:../x.json",
                                        "prefabs/crate.json",
                                        Json::array(),
                                        Json::object(),
                                        true};
    Json* current = &node;
    // Walks down from the root and stops at a scalar, at an empty container, or with a chance of
    // one in four at any other container. The root itself is therefore replaced in a quarter of
    // the calls, and a given path is followed three levels down with a chance of 27 in 64 before
    // the picks are counted. The test for emptiness must precede the pick below, which takes a
    // remainder by the size.
    while ((current->is_object() || current->is_array()) && !current->empty() && rng() % 4 != 0) {
        const std::size_t pick = rng() % current->size();
        if (current->is_array()) {
            current = &(*current)[pick];
        } else {
            // Members of an object have no numeric index, so the iterator is moved to the picked
            // position. Taking the address of its value is sound because the walk changes nothing
            // in the tree until the final assignment.
            auto it = current->begin();
            std::advance(it, static_cast<std::ptrdiff_t>(pick));
            current = &it.value();
        }
    }
    *current = replacements[rng() % std::size(replacements)];
}

// Changes one byte by erasing, inserting or overwriting it, which may leave text that is no longer
// JSON, a case MutateTree() cannot produce.
void MutateText(std::string& text, std::mt19937& rng) {
    // Twelve characters, mostly JSON punctuation. The array also holds the terminating zero, hence
    // the "sizeof(inserts) - 1" below, which keeps that byte from being picked.
    static const char inserts[] = "{}[]\",:0a#/ ";
    // With no characters, the remainder by text.size() below would be a division by zero.
    if (text.empty()) return;
    const std::size_t at = rng() % text.size();
    switch (rng() % 3) {
        case 0:
            text.erase(at, 1);
            break;
        case 1:
            // Inserts in front of position "at", which is less than the size, so nothing is added
            // after the last character.
            text.insert(at, 1, inserts[rng() % (sizeof(inserts) - 1)]);
            break;
        default:
            // May write the character that is already there. The content then stays valid, and the
            // round checks that it still builds.
            text[at] = inserts[rng() % (sizeof(inserts) - 1)];
            break;
    }
}

class ContentFuzzTest : public ContentTest {};

// Runs 150 rounds, each with one mutation of one file, and holds validation against the real
// build: content without errors must build, and a failed build must leave the scene empty. A crash
// or an uncaught exception in any step fails the test as well.
TEST_F(ContentFuzzTest, MutatedFilesNeverCrashAndValidContentAlwaysBuilds) {
    const std::string source = FixtureDir("basic");
    // "build.json" must stay out of this list, because the test asserts in every round that the
    // directory opens.
    const std::vector<std::string> files = {"scenes/gameplay.json", "prefabs/crate.json",
                                            "prefabs/stall.json", "assets/resources/money.json"};
    // The seed is fixed, and the draws use plain remainders instead of the library's
    // distributions, whose results differ between implementations. The mutations are thus the same
    // from run to run, and the round number in a failure message is enough to find the case again.
    std::mt19937 rng(20240611);
    for (int round = 0; round < 150; ++round) {
        TempContent dir;
        // The target directory already exists, so the source's contents are copied into it.
        // Starting from a new copy keeps the damage of earlier rounds from adding up.
        std::filesystem::copy(
            source, dir.Dir(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        const std::string& victim = files[rng() % files.size()];
        std::string text = ReadText(source + "/" + victim);
        // Even rounds change the parsed tree and write it out again, so the syntax stays valid and
        // the checks behind the parser are reached. Odd rounds change raw characters and mostly
        // exercise the parser. That makes 75 rounds of each.
        if (round % 2 == 0) {
            Json tree = Json::parse(text);
            MutateTree(tree, rng);
            text = tree.dump();
        } else {
            MutateText(text, rng);
        }
        dir.Write(victim, text);

        const std::vector<ContentError> errors = ValidateContent(dir.Dir());
        // Drops what validation built. Otherwise it would stay ready for the launch that follows,
        // and the build below would not start from the files.
        Content::Close();
        std::vector<ContentError> openErrors;
        ASSERT_TRUE(Content::Open(dir.Dir(), openErrors));
        LogCapture log;
        // Set from inside the callback, because the result of the builder is needed here as well
        // as by CreateScene(), which gets it as the return value.
        bool built = false;
        SceneManager::CreateScene("fuzz", [&](Scene& scene) {
            built = Content::Scene("scenes/gameplay.json")(scene);
            return built;
        });
        // The reverse is not asserted: validation covers the whole directory, so it can report a
        // file that this scene does not use, and the scene may still build.
        if (errors.empty()) {
            EXPECT_TRUE(built) << "round " << round << ": valid content must build\n" << text;
        }
        // Guards against a half-built scene when the failure comes after some objects were
        // created.
        if (!built) {
            EXPECT_TRUE(SceneManager::ActiveScene()->Objects().empty()) << "round " << round;
        }
        // Runs the world on as well, so that values which passed the checks but came from a
        // mutation are also put to use.
        Step();
        // SetUp() and TearDown() run once for all 150 rounds, so the world has to be reset here.
        // It happens while the round's directory still exists, as TempContent removes it at the
        // end of the loop body.
        Application::Reset();
    }
}

}  // namespace
}  // namespace seaside::test
