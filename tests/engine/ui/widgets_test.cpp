// UI widgets: presses respect interactable and activity, quiet state changes, text limits, the
// joystick's clamp, and the authored fields that content sets by name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Puts widgets on a fresh object in a fresh scene and drives them through their own calls, or, for
// the touch test, through the shared input state and whole frames. Listeners record what they
// receive in local variables, so a test can compare the number, order and values of events as well
// as the widget's final state. Those listeners hold references to locals, so no event may fire
// once the test body has returned.
class WidgetTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("ui");
        object = GameObject::Create("widget");
    }
    GameObject* object = nullptr;
};

TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractableAndActive) {
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.AddListener(SubscriptionKey::Of(this), [&clicks] { ++clicks; });

    struct Case {
        bool interactable, enabled, active, clicked;
    };
    // The first row meets all three conditions and each later row drops just one, which shows that
    // each condition blocks a click by itself.
    const Case cases[] = {{true, true, true, true},
                          {false, true, true, false},
                          {true, false, true, false},
                          {true, true, false, false}};
    for (const Case& c : cases) {
        // The count and all three switches are set again for every row, so nothing carries over
        // from the row before.
        clicks = 0;
        button->SetInteractable(c.interactable);
        button->SetEnabled(c.enabled);
        object->SetActive(c.active);
        EXPECT_EQ(button->Click(), c.clicked);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    }
}

TEST_F(WidgetTest, ButtonRunsWiredCallsBeforeCodeListeners) {
    auto* button = object->AddComponent<Button>();
    auto* target = GameObject::Create("target")->AddComponent<Toggle>();
    std::vector<std::string> order;
    // AddCall finds the method by its name and stores the argument to pass. The toggle starts off,
    // so SetIsOn(true) is a real change and its own event can record when the wired call ran.
    ASSERT_TRUE(button->OnClick.AddCall(target, "SetIsOn", true));
    target->OnValueChanged.AddListener(SubscriptionKey::Of(this),
                                       [&order](bool) { order.push_back("wired"); });
    button->OnClick.AddListener(SubscriptionKey::Of(this), [&order] { order.push_back("code"); });
    button->Click();
    EXPECT_EQ(order, (std::vector<std::string>{"wired", "code"}));
    EXPECT_TRUE(target->IsOn());
}

TEST_F(WidgetTest, ToggleNotifiesChangesOnlyAndCanBeSetQuietly) {
    auto* toggle = object->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->OnValueChanged.AddListener(SubscriptionKey::Of(this), [&seen](bool on) { seen.push_back(on); });
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);  // no change, no event
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    // The quiet reset left the toggle off, so this click turns it on and the event carries true.
    toggle->Click();
    toggle->SetInteractable(false);
    EXPECT_FALSE(toggle->Click());
    // One true comes from the first SetIsOn and one from the accepted click; the repeat, the quiet
    // reset and the refused click add nothing.
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(WidgetTest, InputFieldLimitsItsTextAndNotifiesEdits) {
    auto* field = object->AddComponent<InputField>();
    std::vector<std::string> seen;
    field->OnValueChanged.AddListener(SubscriptionKey::Of(this),
                                      [&seen](std::string text) { seen.push_back(text); });
    field->SetCharacterLimit(4);
    // The text is cut to "harb" before it is stored and announced, so listeners see the shortened
    // text.
    field->SetText("harbour");
    field->SetText("harb");  // the same after the limit: nothing new
    // Leaves a known text in place, so the check after the refused Type can tell that nothing was
    // added or replaced.
    field->SetTextWithoutNotify("x");
    field->SetInteractable(false);
    EXPECT_FALSE(field->Type("ignored"));
    EXPECT_EQ(field->GetText(), "x");
    EXPECT_EQ(seen, std::vector<std::string>{"harb"});
}

TEST_F(WidgetTest, JoystickClampsItsDirectionAndReleasesToZero) {
    auto* stick = object->AddComponent<Joystick>();
    stick->SetDeadZone(0.1f);
    struct Case {
        Vector2 input, expected;
    };
    // The first input has length 0.5 and passes unchanged, with no rescaling for the dead zone.
    // The second has length 5 and is divided by it, giving 0.6 and 0.8. The third is shorter than
    // the dead zone of 0.1 and reads as zero.
    const Case cases[] = {{{0.3f, -0.4f}, {0.3f, -0.4f}}, {{3, 4}, {0.6f, 0.8f}}, {{0.05f, 0}, {0, 0}}};
    for (const Case& c : cases) {
        stick->SetDirection(c.input);
        EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-6f);
        EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-6f);
        // Holds for the dead-zone case too: a stick can be held while its direction is zero.
        EXPECT_TRUE(stick->IsHeld());
    }
    stick->SetDirection({1, 0});
    stick->SetEnabled(false);  // a disabled stick lets go
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(WidgetTest, JoystickFollowsTheTouchThatTookIt) {
    auto* stick = object->AddComponent<Joystick>();
    // The radius is the travel that gives full deflection, so 50 units of movement read as 0.5.
    stick->SetRadius(100);
    InputState& input = Input::State();
    Step();  // the stick starts

    struct Frame {
        const char* what;
        std::function<void()> write;
        Vector2 direction;
        bool held;
    };
    // The rows are one continuous story and depend on their order. Travel is measured from where
    // touch 1 began, (500, 800): moving to x 550 gives 50 / 100 = 0.5, and moving to y 500 gives
    // -300 / 100, clamped to -1. The last row shows that a direction set from code survives a
    // frame in which no touch is down.
    const Frame frames[] = {
        {"a touch takes the stick where it begins", [&] { input.TouchDown(1, {500, 800}); }, {0, 0}, true},
        {"half-way right", [&] { input.TouchMove(1, {550, 800}); }, {0.5f, 0}, true},
        {"a second touch does not take it", [&] { input.TouchDown(2, {100, 100}); }, {0.5f, 0}, true},
        {"past the radius: length 1", [&] { input.TouchMove(1, {500, 500}); }, {0, -1}, true},
        {"the second touch lifting changes nothing", [&] { input.TouchUp(2, {100, 100}); }, {0, -1}, true},
        {"its own touch lifting lets go", [&] { input.TouchUp(1, {500, 500}); }, {0, 0}, false},
        {"the autopilot holds it without touches", [&] { stick->SetDirection({0, 1}); }, {0, 1}, true},
    };
    for (const Frame& f : frames) {
        // Input is written before the frame runs, because the stick picks it up during Step.
        f.write();
        Step();
        EXPECT_NEAR(stick->Horizontal(), f.direction.x, 1e-5f) << f.what;
        EXPECT_NEAR(stick->Vertical(), f.direction.y, 1e-5f) << f.what;
        EXPECT_EQ(stick->IsHeld(), f.held) << f.what;
    }
}

TEST_F(WidgetTest, ContentSetsAuthoredFieldsByName) {
    auto* image = object->AddComponent<Image>();
    auto* rect = object->AddComponent<RectTransform>();
    auto* toggle = object->AddComponent<Toggle>();
    // The value's type has to match the field's, which is why the string is built as a std::string
    // and the fill is a float. Content refers to these names, so renaming a registered field
    // breaks the content that sets it.
    EXPECT_TRUE(Registry::SetField(*image, "_sprite", std::string("icon_fish")));
    EXPECT_TRUE(Registry::SetField(*image, "_fillAmount", 0.25f));
    EXPECT_TRUE(Registry::SetField(*rect, "_anchoredPosition", Vector2(10, 20)));
    EXPECT_TRUE(Registry::SetField(*toggle, "_isOn", true));
    // An int is not converted to float. The refused call must also leave the 0.25 from above in
    // place, which is checked below.
    EXPECT_FALSE(Registry::SetField(*image, "_fillAmount", 1));  // wrong type
    EXPECT_EQ(image->Sprite(), "icon_fish");
    EXPECT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10, 20));
    EXPECT_TRUE(toggle->IsOn());
    for (const char* name :
         {"Canvas", "RectTransform", "Image", "Text", "Button", "Toggle", "InputField", "Joystick"})
        EXPECT_NE(Registry::Find(name), nullptr) << name;
}

}  // namespace
}  // namespace seaside
