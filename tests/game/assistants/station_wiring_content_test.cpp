// The station sides and the station-bound assistant kinds as content names them: each reads its
// station under its own authored field, typed, so a level that wires the other kind of station there
// is refused with the file and pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace seaside {
namespace {

struct Wiring {
    const char* type;   // the registered component type
    const char* field;  // its authored station field
    const char* right;  // a reference to the station side it takes
    const char* wrong;  // the same side of the other station kind
};

constexpr Wiring kWirings[] = {
    {"CookingPlace_Receiver", "_cookingPlace", "/Kitchen#CookingPlace", "/Canner#CannedFishMaker"},
    {"CookingPlace_Giver", "_cookingPlace", "/Kitchen#CookingPlace", "/Canner#CannedFishMaker"},
    {"CannedFishMaker_Receiver", "_cannedFishMaker", "/Canner#CannedFishMaker", "/Kitchen#CookingPlace"},
    {"CannedFishMaker_Giver", "_cannedFishMaker", "/Canner#CannedFishMaker", "/Kitchen#CookingPlace"},
    {"AssistantRawFishGiverBehaviour", "_cookingPlaceReceiver", "/Kitchen#CookingPlace_Receiver",
     "/Canner#CannedFishMaker_Receiver"},
    {"AssistantCannedFishStorerBehaviour", "_cannedFishPlaceReceiver", "/Canner#CannedFishMaker_Receiver",
     "/Kitchen#CookingPlace_Receiver"},
    {"AssistantFriedFishGiverBehaviour", "_cookingPlaceGiver", "/Kitchen#CookingPlace_Giver",
     "/Canner#CannedFishMaker_Giver"},
    {"AssistantCannedFishGiverBehaviour", "_cannedFishGiver", "/Canner#CannedFishMaker_Giver",
     "/Kitchen#CookingPlace_Giver"},
};

class StationWiringContentTest : public test::WorldTest, public ::testing::WithParamInterface<Wiring> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Content::Close();
        Write("build.json", R"({"scenes": ["scenes/level.json"]})");
    }
    void TearDown() override {
        Content::Close();
        WorldTest::TearDown();
    }

    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(_dir / path).parent_path());
        std::ofstream(_dir / path) << text;
    }
    // The errors of a level holding both stations (with their sides) and one object of the case's
    // type whose station field references target.
    std::string ErrorsWiring(const std::string& target) {
        const Wiring& w = GetParam();
        Write("scenes/level.json", std::string(R"({"objects": [
            {"name": "Kitchen", "components": [{"type": "CookingPlace"}, {"type": "CookingPlace_Receiver"},
                                               {"type": "CookingPlace_Giver"}]},
            {"name": "Canner", "components": [{"type": "CannedFishMaker"}, {"type": "CannedFishMaker_Receiver"},
                                              {"type": "CannedFishMaker_Giver"}]},
            {"name": "Wired", "components": [{"type": ")") + w.type + R"(", "fields": {")" + w.field +
                                                     R"(": ")" + target + R"("}}]}]})");
        const std::string errors = ContentErrors::Join(ValidateContent(_dir.Path()));
        Content::Close();
        return errors;
    }

    test::TempFolder _dir;
};

TEST_P(StationWiringContentTest, TheAuthoredFieldTakesItsOwnStationKindOnly) {
    EXPECT_EQ(ErrorsWiring(GetParam().right), "");
    const std::string errors = ErrorsWiring(GetParam().wrong);
    EXPECT_NE(errors.find("scenes/level.json"), std::string::npos) << errors;
    EXPECT_NE(errors.find(GetParam().field), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(Kinds, StationWiringContentTest, ::testing::ValuesIn(kWirings),
                         [](const ::testing::TestParamInfo<Wiring>& info) { return std::string(info.param.type); });

}  // namespace
}  // namespace seaside
