/*
 * Drives buttons, toggles and toggle groups through simulated input and direct calls, then checks
 * their state, the order of listener calls and the log. A tap goes through UIInput and is followed
 * by one frame, while Press, SetIsOn and the group's own methods are called directly. The fixture
 * makes an engine and a canvas for each test. Log is reached through static calls, so it is
 * cleared before each test and the checks on messages see only that test's entries.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UITestScene.h"

using namespace engine;
using namespace uitest;

namespace {

class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::Clear(); }
    void Frame(int n = 1) { engine.RunFrames(n); }
    // A failed ASSERT returns from this helper alone: the calling test carries on, without the
    // frame.
    void TapNow(GameObject* go) {
        ASSERT_EQ(UIInput::Get().Tap(go), "");
        Frame();
    }
    Engine engine;
    // Members are initialised in the order of declaration, so the engine exists before the canvas
    // is made. Keep the engine first.
    GameObject* canvas = MakeCanvas();
};

}  // namespace

TEST_F(ControlsTest, ClickListenersThatChangeTheListTakeEffectAsStated) {
    Button* b = MakeButton("b", canvas);
    std::vector<std::string> calls;
    // The lambdas capture both ids by reference, because each id is assigned only after the lambda
    // that uses it has been created.
    ListenerId self, doomed;
    self = b->onClick.AddListener([&] {
        calls.push_back("self");
        b->onClick.RemoveListener(self);
    });
    b->onClick.AddListener([&] {
        calls.push_back("adder");
        b->onClick.AddListener([&] { calls.push_back("added"); });
    });
    b->onClick.AddListener([&] {
        calls.push_back("remover");
        b->onClick.RemoveListener(doomed);
    });
    doomed = b->onClick.AddListener([&] { calls.push_back("doomed"); });

    TapNow(b->gameObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "adder", "remover"}))
        << "a listener removed during the click does not run; one added runs from the next click";
    calls.clear();
    TapNow(b->gameObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "remover", "added"}));
    // Each click adds one more listener. The first click removes self and doomed, so after two
    // clicks adder, remover and two copies of added remain.
    EXPECT_EQ(b->onClick.listenerCount(), 4u);
}

TEST_F(ControlsTest, ListenerWithAnOwnerIsDroppedWhenTheOwnerIsDestroyed) {
    Button* b = MakeButton("b", canvas);
    GameObject* owner = GameObject::Create("owner");
    int owned = 0, free = 0;
    b->onClick.AddListener(owner, [&] { ++owned; });
    b->onClick.AddListener([&] { ++free; });
    b->Press();
    Destroy(owner);
    Frame();
    b->Press();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(free, 2);
    EXPECT_EQ(b->onClick.listenerCount(), 1u);
    // The listener without an owner is still there, yet a null owner does not match it: 0 are
    // removed.
    EXPECT_EQ(b->onClick.RemoveListeners(nullptr), 0u);
}

TEST_F(ControlsTest, ButtonTransitionStateIsData) {
    Button* b = MakeButton("b", canvas);
    EXPECT_EQ(b->currentSelectionState(), SelectionState::Normal);
    // Down without Up keeps the finger on the button, so the pressed state can be read after the
    // frame.
    UIInput::Get().Down(b->gameObject());
    Frame();
    EXPECT_EQ(b->currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(b->transitionColor(), b->colors.pressedColor);
    std::vector<UIDrawItem> items;
    UIDrawList::Collect(engine, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].transition, b) << "the renderer finds the control that tints the graphic";
    UIInput::Get().Up(b->gameObject());
    Frame();
    EXPECT_EQ(b->currentSelectionState(), SelectionState::Normal) << "a lifted finger leaves the button";
    b->transition = Selectable::Transition::SpriteSwap;
    b->spriteState.disabledSprite = "grey";
    b->SetInteractable(false);
    EXPECT_EQ(b->transitionSprite(), "grey");
    // Under SpriteSwap the state selects a sprite and the colour is plain white, even for a
    // disabled button.
    EXPECT_EQ(b->transitionColor(), Color::white());
}

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
    GameObject* tabs = MakeRect("tabs", canvas, {0, 0}, {600, 100});
    auto* group = tabs->AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    Toggle* t[3];
    for (int i = 0; i < 3; ++i) {
        Image* img = MakeImage("t" + std::to_string(i), tabs, {-200.f + 200.f * float(i), 0});
        t[i] = img->gameObject()->AddComponent<Toggle>();
        t[i]->graphic = MakeImage("check", img->gameObject());
        // The check mark is taken out of hit testing, so a tap meets the toggle's own image below
        // it.
        t[i]->graphic->raycastTarget = false;
        t[i]->SetGroup(group);
        // The index is copied, since the loop variable is gone when the listeners run; the list is
        // shared by reference.
        t[i]->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back("t" + std::to_string(i) + (on ? ":on" : ":off")); });
    }
    Frame();
    EXPECT_TRUE(t[0]->isOn()) << "a group without switch-off turns its first member on";
    EXPECT_EQ(changes, (std::vector<std::string>{"t0:on"}));

    changes.clear();
    TapNow(t[1]->gameObject());
    // The off report comes before the on report, an order that listeners may rely on.
    EXPECT_EQ(changes, (std::vector<std::string>{"t0:off", "t1:on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{t[1]}));
    EXPECT_EQ(t[0]->graphic->rendererAlpha, 0.f);
    EXPECT_EQ(t[1]->graphic->rendererAlpha, 1.f);

    changes.clear();
    TapNow(t[1]->gameObject());
    EXPECT_TRUE(t[1]->isOn()) << "turning the only member off is undone";
    // One call arrives although the value ends as it began, so a call is no proof of a change.
    EXPECT_EQ(changes, (std::vector<std::string>{"t1:on"}));

    group->allowSwitchOff = true;
    TapNow(t[1]->gameObject());
    EXPECT_FALSE(group->AnyTogglesOn());

    t[2]->SetIsOnWithoutNotify(true);
    t[2]->gameObject()->SetActive(false);
    EXPECT_FALSE(group->IsMember(t[2])) << "an inactive toggle leaves its group";
    EXPECT_EQ(t[2]->group(), group) << "and keeps its reference";
    // t2 is on but outside the group here, so turning t0 on leaves it alone, and both are on once
    // t2 rejoins.
    t[0]->SetIsOn(true);
    t[2]->gameObject()->SetActive(true);
    EXPECT_TRUE(group->IsMember(t[2]));
    EXPECT_EQ(group->ActiveToggles().size(), 2u) << "rejoining does not change the others";
    // All go off while allowSwitchOff is still true. With the rule back in force, EnsureValidState
    // turns the first member, t0, on.
    group->SetAllTogglesOff();
    group->allowSwitchOff = false;
    group->EnsureValidState();
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{t[0]}));
}

TEST_F(ControlsTest, NotifyToggleOnRejectsAToggleOutsideTheGroup) {
    auto* group = MakeRect("tabs", canvas)->AddComponent<ToggleGroup>();
    Toggle* member = MakeImage("member", canvas)->gameObject()->AddComponent<Toggle>();
    member->SetGroup(group);
    member->SetIsOn(true);
    Toggle* stranger = MakeImage("stranger", canvas)->gameObject()->AddComponent<Toggle>();
    group->NotifyToggleOn(stranger);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Toggle stranger is not part of ToggleGroup tabs"));
    EXPECT_TRUE(member->isOn());
}

TEST_F(ControlsTest, NonInteractableToggleIgnoresTaps) {
    Toggle* t = MakeImage("t", canvas)->gameObject()->AddComponent<Toggle>();
    t->SetInteractable(false);
    // TapNow expects the same empty answer from Tap as for an enabled toggle, so it is the toggle
    // that ignores the tap.
    TapNow(t->gameObject());
    EXPECT_FALSE(t->isOn());
    t->SetInteractable(true);
    TapNow(t->gameObject());
    EXPECT_TRUE(t->isOn());
}

TEST_F(ControlsTest, AListenerThatThrowsIsLoggedAndTheOthersStillRun) {
    Button* b = MakeButton("b", canvas);
    int after = 0;
    b->onClick.AddListener(b, [] { throw std::runtime_error("bad click"); });
    b->onClick.AddListener([&] { ++after; });
    TapNow(b->gameObject());
    TapNow(b->gameObject());
    EXPECT_EQ(after, 2);
    // Two entries for two taps: a listener that throws stays subscribed.
    EXPECT_EQ(Log::Count("bad click"), 2u);
    EXPECT_TRUE(Log::Contains(
        LogLevel::Error, "listener of engine::Button on " + b->gameObject()->Path() + " threw: bad click"));
}
