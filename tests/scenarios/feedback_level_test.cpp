// What a player sees and hears on the real level, played through the joystick and the menus: every
// put on and take from a stack of the fish road sounds (put and take differently) and lands with a
// puff at that moment; a paid spot plays the unlock sound and a puff when it completes (and stays
// silent when a later session restores it); the upgrade menu's buy button clicks; the chef and the
// canning machine animate while they work; the player's stacks sway while walking and settle when
// standing; the boat's vision circle shows only while driving and its hull is level after getting out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boat_level_world.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "game/economy/money_source.h"
#include "game/framework/resource.h"
#include "game/economy/ui_stat_upgrade_menu.h"
#include "game/fishing/fish_object.h"
#include "game/fishing/fish_stacks.h"
#include "game/presentation/shared_animation_base.h"
#include "game/stations/coast_fish_picker.h"
#include "game/stations/staff.h"
#include "tests/scenarios/props_level_input.h"

namespace seaside {
namespace {

// Clip names are compared as whole strings with the DisplayName of each recorded clip. A misspelt
// path makes the checks that expect a sound fail, but lets the checks that expect silence pass, so
// keep these in step with the content paths.
constexpr const char* kPut = "assets/audio/clips/stack_put.json";
constexpr const char* kTake = "assets/audio/clips/stack_take.json";
constexpr const char* kUnlock = "assets/audio/clips/unlock.json";
constexpr const char* kClick = "assets/audio/clips/button_click.json";

// Asks the current device at each call and keeps no reference, so a check made after a restart
// reads the log of whichever device is current then.
const PlayLog& Log() { return AudioDevice::Current().Log(); }

// Whether the log has the clip at this moment (and, when given, at this place).
bool Heard(const char* clip, double time, const Vector3* at = nullptr) {
    // Times are compared for exact equality. This works because callers take their moment from
    // Time::TimeSinceStart() inside the event itself, so a sound played even one frame later does
    // not match. Without a place, a match anywhere in the level counts.
    for (const SoundRecord& s : Log().Sounds())
        if (s.time == time && s.clip && s.clip->DisplayName() == clip && (!at || Math::Distance(s.position, *at) < 0.01f))
            return true;
    return false;
}
// Counts over the whole log, whatever the time or place, which lets a test prove that a sound
// played exactly once or not at all. Records without a clip add 0.
int TimesHeard(const char* clip) {
    int n = 0;
    for (const SoundRecord& s : Log().Sounds()) n += s.clip && s.clip->DisplayName() == clip ? 1 : 0;
    return n;
}
// Like Heard, this needs the exact moment, but it always needs a place too: a record exactly
// `within` away does not match. The record's effect is turned into its id by the log.
bool Played(const char* effect, double time, const Vector3& at, float within = 0.01f) {
    for (const EffectRecord& e : Log().Effects())
        if (e.time == time && Log().EffectId(e) == effect && Math::Distance(e.position, at) < within) return true;
    return false;
}

// The arrivals on and departures from one stack, each with its moment and where the fish was.
struct StackEvents {
    struct Event {
        double time;
        // Kept by value, because the fish moves on to other stacks before the events are checked
        // at the end of the test.
        Vector3 at;
    };
    std::string path;
    std::vector<Event> arrivals, departures;

    // Both handlers capture `this`, so a StackEvents must stay at the same address for as long as
    // the watched stack can raise events. Arrivals are noted when the receive completes, not when
    // the fish is handed over.
    void Watch(AnimatedObjectStack<FishObject>& stack) {
        stack.OnObjectReceiveComplete.Subscribe(SubscriptionKey{}, [this](FishObject* fish) {
            arrivals.push_back({Time::TimeSinceStart(), fish->GetTransform().Position()});
        });
        stack.OnGiveObject.Subscribe(SubscriptionKey{}, [this](FishObject* fish) {
            departures.push_back({Time::TimeSinceStart(), fish->GetTransform().Position()});
        });
    }
};

class FeedbackLevelTest : public test::PropsLevelTest {
protected:
    static Resource& Money() { return *Content::Load<Resource>("assets/economy/money.json"); }
    static SharedAnimationBase* StackPulse() { return Content::Load<SharedAnimationBase>("assets/animation/stack_pulse.json"); }

    // The catch as the boat leaves it: fish of one kind on the coast stack.
    static void UnloadAtCoast(int count) {
        // The fish are handed over in one go with no frame stepped between them, so callers must
        // step before they count on the stack. Each gets its kind first and starts 3 units along z
        // from the stack.
        auto* coast = At<CoastFishPicker>("Level/Coast")->Stack();
        auto* cod = Content::Load<FishType>("assets/fishing/kinds/cod.json");
        for (int i = 0; i < count; ++i) {
            FishObject* fish = Fish_ObjectPool::GetPool()->GetObject();
            fish->SetType(cod);
            fish->GetTransform().SetPosition(coast->GetTransform().Position() + Vector3{0, 0, 3});
            coast->ReceiveObject(fish);
        }
    }
    // Walks there through the stick and stays for a while.
    void VisitAndStay(const std::string& path, float seconds) {
        WalkTo(PositionOf(path), 0.3f);
        StepSeconds(seconds);
    }
};

TEST_F(FeedbackLevelTest, EveryPutAndTakeOnTheFishRoadSoundsAndLandsWithAPuffAtThatMoment) {
    // Restarting comes before the lookups, so the stacks and the chef found below belong to the
    // level that is then played.
    RestartWithUnlocked({"cooking_place", "shelf_fried_fish"});
    const std::vector<std::string> paths = {"Level/Coast/Stack", "Player/Carry", "Level/CookingPlace/Receiver/Stack",
                                            "Level/CookingPlace/Giver/Stack", "Level/ShelfFriedFish/Display"};
    // Sized once, up front: Watch hands out the address of each element, and growing the vector
    // later would move them.
    std::vector<StackEvents> stacks(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        stacks[i].path = paths[i];
        auto* stack = At<AnimatedObjectStack<FishObject>>(paths[i]);
        ASSERT_NE(stack, nullptr) << paths[i];
        stacks[i].Watch(*stack);
        EXPECT_TRUE(StackPulse()->IsRegistered(stack->GetTransform())) << paths[i] << " pulses on its puts and takes";
    }
    auto* chef = At<Animator>("Level/CookingPlace/Chef");
    ASSERT_NE(chef, nullptr);

    UnloadAtCoast(3);
    VisitAndStay("Level/Coast", 2.0f);
    WalkTo({7, 0, 7}, 0.5f);
    VisitAndStay("Level/CookingPlace/Receiver", 1.5f);
    bool chefCooked = false;
    // Runs all 480 frames instead of stopping at the first "Cooking", since the check for "Idle"
    // afterwards needs the frying to be over. The flag remembers a state that is gone by then.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Step();
        chefCooked = chefCooked || chef->CurrentStateName(0) == "Cooking";
    }
    EXPECT_TRUE(chefCooked) << "the chef cooks while the fish fry";
    EXPECT_EQ(chef->CurrentStateName(0), "Idle") << "and rests once all are done";
    VisitAndStay("Level/CookingPlace/Giver", 1.5f);
    VisitAndStay("Level/ShelfFriedFish/StaffArea", 1.5f);

    for (const StackEvents& stack : stacks) {
        EXPECT_FALSE(stack.arrivals.empty()) << stack.path << " received fish";
        // The display is the last stop of this route, so it may end with no departures. For the
        // other four stacks an empty list fails.
        EXPECT_FALSE(stack.departures.empty() && stack.path != "Level/ShelfFriedFish/Display") << stack.path << " gave fish";
        for (const StackEvents::Event& put : stack.arrivals) {
            EXPECT_TRUE(Heard(kPut, put.time, &put.at)) << stack.path << ": the put sound where the fish landed";
            // The place matters here: a take in the same frame from another stack is legitimate
            // and must not count against this put.
            EXPECT_FALSE(Heard(kTake, put.time, &put.at)) << stack.path;
            EXPECT_TRUE(Played("puff", put.time, put.at)) << stack.path << ": a puff where the fish landed";
        }
        for (const StackEvents::Event& take : stack.departures)
            EXPECT_TRUE(Heard(kTake, take.time, &take.at)) << stack.path << ": the take sound where the fish left";
    }
}

TEST_F(FeedbackLevelTest, APaidSpotPlaysTheUnlockSoundAndAPuffWhenItCompletesAndARestoredOneStaysSilent) {
    Money().SetAmount(1000);
    GameObject* spot = Object("Level/CookingPlaceSpot/Spot");
    ASSERT_NE(spot, nullptr);
    const Vector3 at = spot->GetTransform().Position();
    // A negative value means not completed yet. The listener is added before the walk, so a
    // payment that completes on the way is not missed.
    double completed = -1;
    spot->GetComponent<MoneyCollector>()->CollectCompleteEvent.AddListener(
        SubscriptionKey{}, [&] { completed = Time::TimeSinceStart(); });
    ASSERT_TRUE(WalkTo(at, 0.3f));
    for (int frame = 0; frame < 6 * 60 && completed < 0; ++frame) Step();
    ASSERT_GE(completed, 0) << "the spot was paid for";
    EXPECT_TRUE(Heard(kUnlock, completed));
    // The puff must be at the spot itself, while the unlock sound above may come from anywhere.
    EXPECT_TRUE(Played("puff", completed, at));
    EXPECT_EQ(TimesHeard(kUnlock), 1);

    // The empty list names nothing to unlock, so the spot can only be found paid because of the
    // session just played. The count of 0 below also relies on the log starting afresh, as that
    // session left one unlock sound.
    RestartWithUnlocked({});
    StepSeconds(2.0f);
    EXPECT_FALSE(Object("Level/CookingPlaceSpot/Spot")->ActiveInHierarchy()) << "restored as paid";
    EXPECT_EQ(TimesHeard(kUnlock), 0) << "a restored spot is not unlocked again";
}

TEST_F(FeedbackLevelTest, ABuyButtonOfTheUpgradeMenuClicksWhenPressed) {
    RestartWithUnlocked({"cooking_place", "shelf_fried_fish"});  // the upgrade place opens with the shelf
    Money().SetAmount(100000);
    ASSERT_TRUE(WalkTo({-12, 0, -6}, 0.5f));
    // The last argument ends the walk once the upgrade camera is on, so the stick does not carry
    // the player off the place again.
    ASSERT_TRUE(WalkTo(Object("Level/UpgradePlace/Centre")->GetTransform().Position(), 0.3f,
                       [] { return Object("Level/UpgradePlace/UpgradeCamera")->ActiveSelf(); }));
    StepSeconds(1.0f);
    auto* menu = At<UI_StatUpgradeMenu>("UpgradeMenu");
    ASSERT_TRUE(menu && menu->GetGameObject().ActiveInHierarchy()) << "the menu shows at the place";
    ASSERT_FALSE(menu->Items().empty());
    Transform* buy = menu->Items().front()->GetTransform().Find("Buy");
    ASSERT_NE(buy, nullptr);
    Step();  // a frame drawn with the menu
    ASSERT_TRUE(ClickButton(*buy->GetGameObject().GetComponent<Button>())) << "the buy button is drawn and pressed";
    // ClickAt steps one frame after the press.
    const double pressed = Time::TimeSinceStart() - Time::DeltaTime();
    EXPECT_TRUE(Heard(kClick, pressed));
    EXPECT_EQ(TimesHeard(kClick), 1);
}

TEST_F(FeedbackLevelTest, TheCanningMachineAnimatesAndSmokesWhileItMakesCans) {
    RestartWithUnlocked({"canning_machine"});
    auto* animator = At<Animator>("Level/CanningMachine");
    auto* particle = At<ParticleSystem>("Level/CanningMachine/TradePoint");
    ASSERT_TRUE(animator && particle);
    // The resting state is checked first, so that "Making" later is known to be a change brought
    // about by the fish.
    EXPECT_EQ(animator->CurrentStateName(0), "Idle");
    UnloadAtCoast(3);
    VisitAndStay("Level/Coast", 2.0f);
    ASSERT_EQ(At<Staff>("Player")->Stack()->ObjectCount(), 3);
    WalkTo({12, 0, 7}, 0.5f);
    VisitAndStay("Level/CanningMachine/Receiver", 1.5f);
    // Each flag latches by itself: the animation and the smoke must both occur, but not
    // necessarily in the same frame. The loop then runs on so that both can end.
    bool made = false, smoked = false;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        Step();
        made = made || animator->CurrentStateName(0) == "Making";
        smoked = smoked || particle->IsPlaying();
    }
    EXPECT_TRUE(made);
    EXPECT_TRUE(smoked);
    EXPECT_EQ(animator->CurrentStateName(0), "Idle") << "at rest once the cans are made";
    EXPECT_FALSE(particle->IsPlaying());
}

TEST_F(FeedbackLevelTest, ThePlayersStacksSwayBackWhileWalkingAndSettleWhenStanding) {
    UnloadAtCoast(5);
    VisitAndStay("Level/Coast", 2.5f);
    auto* carry = At<FishStack>("Player/Carry");
    ASSERT_EQ(carry->ObjectCount(), 5);
    // How far the top fish is along z from the slot the stack computes for it. With 5 fish the top
    // index is 4, and 0 means it sits exactly in its slot.
    auto topOffset = [&] {
        const int top = carry->ObjectCount() - 1;
        return carry->ObjectAt(top)->GetTransform().LocalPosition().z - carry->GetObjectPosition(top).z;
    };
    // Measured while standing, as the baseline for both later checks. If it were 0, the top fish
    // would have to be below -0.1 while walking and back within 0.02 of 0 after the stop.
    const float upright = carry->ObjectAt(4)->GetTransform().LocalPosition().z;
    HoldStick({0, -1});
    StepSeconds(1.5f);
    const float walking = carry->ObjectAt(4)->GetTransform().LocalPosition().z;
    EXPECT_LT(walking, upright - 0.1f) << "the top fish leans back while walking";
    EXPECT_GT(carry->ObjectAt(0)->GetTransform().LocalPosition().z, walking) << "the bottom leans less";
    ReleaseStick();
    StepSeconds(3.0f);
    EXPECT_NEAR(carry->ObjectAt(4)->GetTransform().LocalPosition().z, upright, 0.02f) << "upright again";
    EXPECT_NEAR(topOffset(), 0.0f, 0.02f);
}

class FeedbackBoatTest : public test::BoatLevelTest {};

TEST_F(FeedbackBoatTest, TheVisionShowsOnlyWhileDrivingAndTheHullIsLevelAfterGettingOut) {
    // Looked up once and kept, so the same objects are checked ashore, at sea and ashore again.
    GameObject* vision = SceneManager::ActiveScene()->Find("Level/BoatDock/Boat/Gun/Vision/Circle");
    GameObject* hullObject = SceneManager::ActiveScene()->Find("Level/BoatDock/Boat/Hull");
    ASSERT_TRUE(vision && hullObject);
    Transform* hull = &hullObject->GetTransform();
    EXPECT_FALSE(vision->ActiveInHierarchy()) << "hidden ashore from the first frame";
    Board();
    EXPECT_TRUE(vision->ActiveInHierarchy()) << "shown while driving";

    EXPECT_TRUE(SteerUntil({0, 1}, 10, [&] { return BoatAt().z > 34; }));
    // Back to the stop with the stick held to the side: the hull leans into the turn as it arrives.
    EXPECT_TRUE(SteerUntil({0.6f, -0.8f}, 6, [&] { return BoatAt().x > 4; }));
    // The largest lean on the way is kept, since the hull may be upright in the very frame the
    // driver gets out. DeltaAngle measures the short way round: a hull at 355 degrees counts as
    // leaning 5, not 355.
    float lean = 0;
    EXPECT_TRUE(SteerUntil({-0.6f, -0.8f}, 20, [&] {
        lean = std::max(lean, std::fabs(Math::DeltaAngle(0.0f, hull->LocalEulerAngles().z)));
        return !boat->HasDriverAboard();
    }));
    EXPECT_GT(lean, 1.0f) << "the hull leaned while steering";
    MoveStick({0, 0});
    ReleaseStick();
    StepSeconds(3.0f);
    EXPECT_FALSE(vision->ActiveInHierarchy()) << "hidden again once ashore";
    // Measured as a difference from 0, so an angle just under 360 counts as level too.
    EXPECT_NEAR(Math::DeltaAngle(0.0f, hull->LocalEulerAngles().z), 0.0f, 0.01f) << "level three seconds after";
}

}  // namespace
}  // namespace seaside
