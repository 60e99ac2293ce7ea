// Warnings of content checks: listed with file and pointer (their own or another place's), kept apart
// from the errors, and never making content invalid.
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/content/content_validator.h"
#include "engine/core/registry.h"

namespace seaside::test {

// Warns with _warning (at itself) and _elsewhere (at an entry of assets/list.json); errors when
// _broken.
class CtWarner : public Component, public IContentCheck {
    SEASIDE_TYPE(CtWarner, Component)

public:
    // Empty means off: CheckContent reports this string only when it has text, so a component
    // written with fields {} raises no problem at all.
    std::string _warning;
    std::string _elsewhere;
    bool _broken = false;
    void CheckContent(ContentCheckReport& report) const override {
        if (!_warning.empty()) report.Warning(_warning);
        // The explicit place replaces the component's own in the report, so the line starts with
        // assets/list.json and not with the scene. WriteScene writes no such file; the place only
        // has to come through into the text unchanged.
        if (!_elsewhere.empty()) report.Warning({"assets/list.json", "/fields/_entries/1"}, _elsewhere);
        if (_broken) report.Error("broken");
    }
};

}  // namespace seaside::test

namespace seaside {
using test::CtWarner;

// The names given here are the keys that the cases below write under "fields" in the scene JSON,
// so renaming one means changing those strings as well.
SEASIDE_REGISTER(CtWarner) {
    t.Implements<IContentCheck>()
        .Field("_warning", &CtWarner::_warning)
        .Field("_elsewhere", &CtWarner::_elsewhere)
        .Field("_broken", &CtWarner::_broken);
}

}  // namespace seaside

namespace seaside::test {
namespace {

class ContentWarningTest : public ContentTest {
protected:
    // A one-scene directory whose object "A" carries a CtWarner with the given fields.
    void WriteScene(const std::string& fields) {
        _content.Write("build.json", R"({"scenes": ["scenes/level.json"]})");
        // CtLamp takes index 0, which puts the CtWarner at /objects/0/components/1, the pointer
        // that the expected lines name. The fields argument is pasted in as raw JSON, so it must
        // be a complete object, with {} for no fields.
        _content.Write("scenes/level.json", R"({"objects": [{"name": "A", "components": [
            {"type": "CtLamp"}, {"type": "CtWarner", "fields": )" + fields + "}]}]}");
    }
    // Turning problems into text lets one comparison cover file, pointer, the "warning: " mark and
    // the message. The order of the list counts too.
    static std::vector<std::string> Lines(const std::vector<ContentError>& problems) {
        std::vector<std::string> lines;
        for (const ContentError& p : problems) lines.push_back(p.ToString());
        return lines;
    }

    TempContent _content;
};

TEST_F(ContentWarningTest, WarningsAreListedApartAndLeaveTheContentValid) {
    struct Case {
        const char* name;
        const char* fields;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"no problem", "{}", {}, {}},
        {"a warning at the checked component",
         R"({"_warning": "quiet"})",
         {},
         {"scenes/level.json:/objects/0/components/1: warning: quiet"}},
        {"a warning at another place",
         R"({"_elsewhere": "unused"})",
         {},
         {"assets/list.json:/fields/_entries/1: warning: unused"}},
        {"warnings beside an error",
         R"({"_warning": "quiet", "_elsewhere": "unused", "_broken": true})",
         {"scenes/level.json:/objects/0/components/1: broken"},
         {"scenes/level.json:/objects/0/components/1: warning: quiet",
          "assets/list.json:/fields/_entries/1: warning: unused"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteScene(c.fields);
        // A new list for each case, so warnings of an earlier case can't appear in this one.
        std::vector<ContentError> warnings;
        EXPECT_EQ(Lines(ValidateContent(_content.Dir(), warnings)), c.errors);
        EXPECT_EQ(Lines(warnings), c.warnings);
        // The overload without a warnings list must return the same errors, with no warning mixed
        // in among them.
        EXPECT_EQ(Lines(ValidateContent(_content.Dir())), c.errors);  // the errors only
        // Validation leaves what it built in place for a launch to use, as the next test shows, so
        // it is closed before the next case rewrites the scene.
        Content::Close();
    }
}

TEST_F(ContentWarningTest, ALaunchAfterValidationWithOnlyWarningsUsesWhatValidationBuilt) {
    WriteScene(R"({"_warning": "quiet"})");
    std::vector<ContentError> warnings;
    ASSERT_TRUE(ValidateContent(_content.Dir(), warnings).empty());
    ASSERT_EQ(warnings.size(), 1u);
    // Changed after the check: the launch that follows builds the validated objects, not the file.
    _content.Write("scenes/level.json", R"({"objects": [{"name": "Changed"}]})");
    // No Content::Close() comes between validation and this call. That is the condition under
    // test: with a close in between, the changed file would be the one to load.
    OpenOrFail(_content.Dir());
    Scene& level = SceneManager::CreateScene("level", Content::Scene("scenes/level.json"));
    EXPECT_NE(level.Find("A"), nullptr);
    // Both checks are needed: finding "A" shows that the validated objects are there, and missing
    // "Changed" shows that the new file text was not read.
    EXPECT_EQ(level.Find("Changed"), nullptr);
}

TEST_F(ContentWarningTest, ReportCountsWarningsApartFromErrors) {
    std::vector<ContentError> sink;
    // The place passed here is the default for calls that give none, so "quiet" and "broken" are
    // listed at scenes/a.json:/objects/0.
    ContentCheckReport report(sink, {"scenes/a.json", "/objects/0"});
    report.Warning("quiet");
    report.Warning({"assets/b.json", "/fields/x"}, "unused");
    report.Error("broken");
    EXPECT_EQ(report.WarningCount(), 2);
    EXPECT_EQ(report.ErrorCount(), 1);
    // Errors and warnings share one sink until this call moves the warnings out, so the sink can
    // be compared with the errors alone only afterwards. The warnings keep the order in which they
    // were reported.
    std::vector<ContentError> warnings = ContentErrors::TakeWarnings(sink);
    EXPECT_EQ(Lines(sink), std::vector<std::string>{"scenes/a.json:/objects/0: broken"});
    EXPECT_EQ(Lines(warnings), (std::vector<std::string>{"scenes/a.json:/objects/0: warning: quiet",
                                                         "assets/b.json:/fields/x: warning: unused"}));
}

}  // namespace
}  // namespace seaside::test
