// The coast hands out its top fish only to a carrier that takes its kind: a carrier naming kinds
// waits while another kind lies on top, one naming none takes every kind.
#include <gtest/gtest.h>

#include "game/stations/coast_fish_picker.h"
#include "stations_test_world.h"

namespace seaside {
namespace {

// The picker is wired to a stack the tests fill by hand, and gives a fish every 0.2 s, so a wait
// of one second leaves room for several.
class CoastKindsTest : public test::StationsWorldTest {
protected:
    void SetUp() override {
        StationsWorldTest::SetUp();
        GameObject* object = GameObject::Create("Coast");
        object->SetActive(false);
        coastStack = MakeMulti("CoastStack");
        coast = object->AddComponent<CoastFishPicker>();
        coast->SetStack(coastStack);
        coast->SetGiveInterval(0.2f);
        object->SetActive(true);
    }
    // Bottom first.
    void Unload(std::initializer_list<FishType*> kinds) {
        for (FishType* kind : kinds) coastStack->ReceiveObject(Product(kind));
        // Two flight times let the fish settle on the stack before a carrier comes.
        StepSeconds(kFlight * 2);
    }
    // The carrier is announced to the coast directly, without walking into a volume. It stays
    // there, since nothing reports it leaving.
    Staff* Carrier(const char* name, std::vector<Ref<FishType>> takes) {
        Staff* staff = MakeStaff(name, 5);
        staff->SetCanPickTypes(std::move(takes));
        coast->StaffEntered(&staff->GetGameObject());
        return staff;
    }

    FishStack_Multi* coastStack = nullptr;
    CoastFishPicker* coast = nullptr;
};

TEST_F(CoastKindsTest, ACarrierTakesTheTopFishOnlyOfAKindItTakes) {
    // The raw fish lies at the bottom and the other kind on top of it.
    Unload({raw.get(), other.get()});
    Staff* rawOnly = Carrier("RawOnly", test::Kinds({raw.get()}));
    StepSeconds(1.0f);
    EXPECT_EQ(rawOnly->Stack()->ObjectCount(), 0) << "the other kind lies on top";
    EXPECT_EQ(coastStack->ObjectCount(), 2);

    // Taking the top fish uncovers the raw one, and the first carrier, still waiting, gets it
    // without entering again.
    Staff* otherOnly = Carrier("OtherOnly", test::Kinds({other.get()}));
    StepSeconds(1.0f);
    EXPECT_EQ(KindsOn(*otherOnly->Stack()), std::vector<FishType*>{other.get()});
    EXPECT_EQ(KindsOn(*rawOnly->Stack()), std::vector<FishType*>{raw.get()}) << "then its own kind is on top";
    EXPECT_EQ(coastStack->ObjectCount(), 0);
}

TEST_F(CoastKindsTest, ACarrierNamingNoKindsTakesEveryKind) {
    Unload({raw.get(), other.get(), raw.get()});
    // An empty list means no restriction, not that nothing is accepted. Three fish at 0.2 s apart
    // fit well into the second.
    Staff* any = Carrier("Any", {});
    StepSeconds(1.0f);
    EXPECT_EQ(any->Stack()->ObjectCount(), 3);
    // With the stack empty there is no next fish, which is reported as null.
    EXPECT_EQ(coast->NextFish(), nullptr);
}

}  // namespace
}  // namespace seaside
