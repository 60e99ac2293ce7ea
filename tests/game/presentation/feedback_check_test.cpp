// The feedback check on small levels: the database entries nothing placed plays and the feedback
// fields placed components leave empty are warnings with file and pointer; the content stays valid.
// On a copy of the real level with the check placed, the warnings it gives are printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Writes a tiny content tree into a temporary folder, places one set of objects at a time beside
// the systems in its level, and validates it to collect what the feedback check warns about. Both
// tables go through Warnings, which rewrites the level and returns the warnings as lines;
// UnplayedEntries and FieldWarnings then split those lines by the phrase defined here. The phrase
// has to match the check's own wording, or lines end up in the wrong half. The last test works on
// a copy of the real content instead.
constexpr const char* kUnplayed = "is played by nothing placed in the level";

class FeedbackCheckTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Content::Close();
        Write("build.json", R"({"scenes": ["scenes/level.json"]})");
        for (const char* clip : {"step", "burst", "click", "theme", "spare"})
            Write(std::string("assets/clips/") + clip + ".json", R"({"type": "AudioClip", "fields": {"_length": 0.1}})");
        // The order of the entries counts: the tests name them by index, from step at
        // /fields/_entries/0 to spare at /fields/_entries/4. The click's key, button_click,
        // differs from its clip's file name, click.json, so key and clip cannot be mixed up
        // unnoticed.
        Write("assets/audio.json", R"({"type": "AudioClipDatabase", "fields": {"_entries": [
            {"Key": "step", "Clip": "asset:assets/clips/step.json"},
            {"Key": "burst", "Clip": "asset:assets/clips/burst.json"},
            {"Key": "button_click", "Clip": "asset:assets/clips/click.json"},
            {"Key": "theme", "Clip": "asset:assets/clips/theme.json"},
            {"Key": "spare", "Clip": "asset:assets/clips/spare.json"}]}})");
        // burst_fx is entry 0 and idle_fx entry 1. Only the prefab of burst_fx names a sound, so
        // playing it accounts for two entries, the effect and its audio, while playing idle_fx
        // accounts for one.
        Write("assets/effects.json", R"({"type": "PlayablePooledObjectDatabase", "fields": {"_entries": [
            {"Key": "burst_fx", "Prefab": "prefabs/burst.json"},
            {"Key": "idle_fx", "Prefab": "prefabs/idle.json"}]}})");
        // The burst names its sound: reaching the effect reaches the sound.
        Write("prefabs/burst.json", R"({"root": {"name": "Burst", "components": [{"type": "ParticleSystem"},
            {"type": "PlayablePooledParticleWithAudio", "fields": {"particles": "/Burst", "_playableAudioId": "burst"}}]}})");
        Write("prefabs/idle.json", R"({"root": {"name": "Idle", "components": [{"type": "ParticleSystem"},
            {"type": "PlayablePooledParticleSystem", "fields": {"particles": "/Idle"}}]}})");
        // No level holds this prefab until a case places it; its CookingPlace sets no fields,
        // which is what that case reports.
        Write("prefabs/kitchen.json", R"({"root": {"name": "Kitchen", "components": [{"type": "CookingPlace"}]}})");
    }
    void TearDown() override {
        Content::Close();
        WorldTest::TearDown();
    }

    void Write(const std::string& path, const std::string& text) const {
        // The parent folders come first because an ofstream does not create them. The stream below
        // is a temporary, closed at the end of its statement, so the text is on disk before
        // anything reads it. Writing to a path again replaces its text, which is how each case
        // gets its own level.
        std::filesystem::create_directories(std::filesystem::path(_dir / path).parent_path());
        std::ofstream(_dir / path) << text;
    }
    // Validates a level of the systems (/objects/0) and the given objects (from /objects/1); the
    // warnings as lines, after checking that there is no error.
    std::vector<std::string> Warnings(const std::string& objects) {
        // The comma goes in only when there are objects, since JSON allows none before the closing
        // bracket: with "" the array holds just the systems, with one object it holds /objects/0
        // and /objects/1.
        Write("scenes/level.json", R"({"objects": [{"name": "Systems", "components": [
            {"type": "AudioManager", "fields": {"_database": "asset:assets/audio.json"}},
            {"type": "PlayableManager", "fields": {"_objectPoolDatabase": "asset:assets/effects.json"}},
            {"type": "FeedbackCheck"}]})" + std::string(objects.empty() ? "" : ", ") + objects + "]}");
        std::vector<ContentError> warnings;
        const std::vector<ContentError> errors = ValidateContent(_dir.Path(), warnings);
        // EXPECT and not ASSERT: gtest's fatal checks return without a value, so they do not
        // compile in a function that returns a vector.
        EXPECT_EQ(ContentErrors::Join(errors), "");
        // A test calls this once for each case in its table, so the content is closed before the
        // next case rewrites the level and validates again.
        Content::Close();
        std::vector<std::string> lines;
        for (const ContentError& w : warnings) lines.push_back(w.ToString());
        return lines;
    }
    // The places of the entries reported as played by nothing.
    std::vector<std::string> UnplayedEntries(const std::string& objects) {
        // A line is cut at its ": warning" mark: "assets/audio.json:/fields/_entries/4: warning:
        // audio id ..." leaves "assets/audio.json:/fields/_entries/4". The order of the warnings
        // is kept.
        std::vector<std::string> places;
        for (const std::string& line : Warnings(objects))
            if (line.find(kUnplayed) != std::string::npos) places.push_back(line.substr(0, line.find(": warning")));
        return places;
    }
    // Gives what UnplayedEntries leaves out. These small levels leave many entries unplayed, and
    // dropping those lines lets a case list only the warnings about its own components.
    std::vector<std::string> FieldWarnings(const std::string& objects) {
        std::vector<std::string> lines = Warnings(objects);
        std::erase_if(lines, [](const std::string& l) { return l.find(kUnplayed) != std::string::npos; });
        return lines;
    }

    // gtest makes a new fixture object for each test, so tests do not share a folder; the cases
    // within one test do.
    test::TempFolder _dir;
};

TEST_F(FeedbackCheckTest, ReportsEachEntryThatNothingPlacedPlays) {
    const std::string step = "assets/audio.json:/fields/_entries/0", burst = "assets/audio.json:/fields/_entries/1",
                      click = "assets/audio.json:/fields/_entries/2", theme = "assets/audio.json:/fields/_entries/3",
                      spare = "assets/audio.json:/fields/_entries/4", burstFx = "assets/effects.json:/fields/_entries/0",
                      idleFx = "assets/effects.json:/fields/_entries/1";
    struct Case {
        const char* name;
        std::string objects;
        std::vector<std::string> unplayed;
    };
    // The expected lists are compared in order, audio entries before effects, each by index. A
    // case leaves out of the full seven what its objects play. The CatchEffect case, for example,
    // drops burst_fx and also burst, which the effect's prefab names, so five remain. The audio
    // source case is matched by the clip it holds, as it names no id. The two SoundEffect cases
    // differ only in the button whose OnClick targets Play: without that call, naming the id does
    // not count as playing it.
    const Case cases[] = {
        {"nothing placed plays anything", "", {step, burst, click, theme, spare, burstFx, idleFx}},
        {"a footstep names its sound",
         R"({"name": "Walker", "components": [{"type": "FootstepAudio", "fields": {"_audioId": "step"}}]})",
         {burst, click, theme, spare, burstFx, idleFx}},
        {"a button's click by its default id",
         R"({"name": "Menu", "components": [{"type": "Button"}, {"type": "ButtonClickSound"}]})",
         {step, burst, theme, spare, burstFx, idleFx}},
        {"an effect and the sound its template names",
         R"({"name": "Fish", "components": [{"type": "CatchEffect", "fields": {"_effectId": "burst_fx"}}]})",
         {step, click, theme, spare, idleFx}},
        {"an audio source holding the clip",
         R"({"name": "Music", "components": [{"type": "AudioSource", "fields": {"_clip": "asset:assets/clips/theme.json"}}]})",
         {step, burst, click, spare, burstFx, idleFx}},
        {"a sound effect that nothing calls plays nothing",
         R"({"name": "Bell", "components": [{"type": "SoundEffect", "fields": {"_audioId": "spare"}}]})",
         {step, burst, click, theme, spare, burstFx, idleFx}},
        {"a sound effect that a wired call plays",
         R"({"name": "Bell", "components": [{"type": "SoundEffect", "fields": {"_audioId": "spare"}},
             {"type": "Button", "fields": {"OnClick": [{"target": "/Bell#SoundEffect", "method": "Play"}]}}]})",
         {step, burst, click, theme, burstFx, idleFx}},
        {"an effect that a wired call plays",
         R"({"name": "Spot", "components": [{"type": "PlayableEffect", "fields": {"_playableId": "idle_fx"}},
             {"type": "Button", "fields": {"OnClick": [{"target": "/Spot#PlayableEffect", "method": "Play"}]}}]})",
         {step, burst, click, theme, spare, burstFx}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnplayedEntries(c.objects), c.unplayed);
    }
}

TEST_F(FeedbackCheckTest, AnUnplayedEntryIsAWarningAtItsFileAndPointerAndTheContentStaysValid) {
    const std::vector<std::string> warnings = Warnings("");
    // The table test compares places only; here the whole line is pinned, so a change to the
    // message's wording has to be made here too.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        R"(assets/audio.json:/fields/_entries/4: warning: audio id "spare" is played by nothing )"
                        R"(placed in the level: no placed component names it and no placed audio source holds its clip)"),
              warnings.end());
    // Validated once more without a list for warnings: they must not come back as errors.
    EXPECT_EQ(ContentErrors::Join(ValidateContent(_dir.Path())), "");
}

TEST_F(FeedbackCheckTest, ReportsFeedbackThatAPlacedComponentLeavesUnset) {
    struct Case {
        const char* name;
        std::string objects;
        std::vector<std::string> warnings;
    };
    // The systems take /objects/0, so a case's object is /objects/1. A component written in the
    // level is reported by its own index, /objects/1/components/0. One that comes from a prefab
    // has no place of its own in the level file, so its warning points at the instance,
    // /objects/1. An empty list means that the component's feedback is complete.
    const Case cases[] = {
        {"a carrier without its animator",
         R"({"name": "Carrier", "components": [{"type": "Staff"}]})",
         {R"(scenes/level.json:/objects/1/components/0: warning: "/Carrier" Staff leaves _anim empty: the carrying pose never shows)"}},
        {"a carrier with its animator",
         R"({"name": "Carrier", "components": [{"type": "Animator"}, {"type": "Staff", "fields": {"_anim": "/Carrier#Animator"}}]})",
         {}},
        {"a station placed from a prefab, at its instance",
         R"({"prefab": "prefabs/kitchen.json", "name": "Kitchen"})",
         {R"(scenes/level.json:/objects/1: warning: "/Kitchen" CookingPlace leaves _chefAnim empty: the cook never moves)"}},
        {"a button without its click",
         R"({"name": "Menu", "components": [{"type": "Button"}]})",
         {R"(scenes/level.json:/objects/1/components/0: warning: "/Menu" Button has no ButtonClickSound on its object: pressing it is silent)"}},
        {"a sound effect that nothing calls",
         R"({"name": "Bell", "components": [{"type": "SoundEffect", "fields": {"_audioId": "spare"}}]})",
         {R"(scenes/level.json:/objects/1/components/0: warning: "/Bell" SoundEffect plays audio id "spare" only when its Play is called, and no wired call of the level calls it)"}},
        {"an id the database lacks",
         R"({"name": "Fish", "components": [{"type": "CatchEffect", "fields": {"_effectId": "spray"}}]})",
         {R"(scenes/level.json:/objects/1/components/0: warning: "/Fish" CatchEffect plays effect "spray", which assets/effects.json does not list)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FieldWarnings(c.objects), c.warnings);
    }
}

// The real level with the check placed, in a copy: it stays valid, each warning names a place of
// its content, and the list (printed) is what the level still leaves unwired.
TEST_F(FeedbackCheckTest, OnACopyOfTheLevelListsWhatItLeavesUnwired) {
    // The check is added to a copy because the scene file is rewritten below; the authored content
    // stays as it is.
    test::TempFolder copy;
    std::filesystem::copy(Content::DefaultDirectory(), copy.Path(), std::filesystem::copy_options::recursive);
    const std::string scene = copy / "scenes/gameplay.json";
    // The reading stream is a temporary that closes with this statement, before the same file is
    // opened for writing.
    Json level = Json::parse(std::ifstream(scene));
    // The nested braces build a components array that holds one object; with one pair fewer,
    // components would be an object instead of an array.
    level["objects"].push_back({{"name", "FeedbackCheck"}, {"components", {{{"type", "FeedbackCheck"}}}}});
    std::ofstream(scene) << level.dump(2);

    std::vector<ContentError> warnings;
    EXPECT_EQ(ContentErrors::Join(ValidateContent(copy.Path(), warnings)), "");
    // Each warning's file is relative to the content folder, so it is looked up in the copy. The
    // number of warnings is printed and not checked, which lets the level change without breaking
    // this test.
    for (const ContentError& w : warnings) EXPECT_TRUE(std::filesystem::exists(copy / w.file)) << w;
    std::cout << "the feedback check on the level: " << warnings.size() << " warning(s)\n"
              << ContentErrors::Join(warnings);
}

}  // namespace
}  // namespace seaside
