/*
 * Taps and sets three grouped toggles and compares the exact sequence of their events with the
 * resulting states. A change first raises onCheckSelect, whose listener may refuse it through
 * `selectable`; then the toggle changes and sends its value event, and after that the group turns
 * the other members off, which raises their events in turn. Since the listeners of all three tabs
 * write to one list, the order between toggles is tested as well as the order within one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "xiake/framework/ui/widgets/ToggleExp.h"
#include "xiake/framework/ui/widgets/ToggleExpGroup.h"
#include "xiake/framework/ui/widgets/WidgetTestSupport.h"

using namespace widget_test;

namespace {

// Three tabs in a radio group, the first one on; every event is written to `events` as "tabN.check" or
// "tabN.on" / "tabN.off".
class ToggleExpTest : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        GameObject* row = Rect("group", canvas, {0, 0}, {600, 100});
        group = row->AddComponent<ToggleExpGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* go = ImageRect("tab" + std::to_string(i + 1), row, {-200.f + 200.f * float(i), 0});
            auto* mark = ImageRect("hig", go, {0, -40}, {80, 10})->GetComponent<engine::Image>();
            mark->raycastTarget = false;
            auto* t = go->AddComponent<ToggleExp>();
            t->graphic = mark;
            // State and group are written straight to the fields before waking. The listeners
            // below are already attached when the tabs wake, yet the tests find no event from it,
            // so `events` starts empty.
            t->m_IsOn = i == 0;
            t->m_Group = group;
            const std::string n = go->name();
            t->onCheckSelect.AddListener([this, n] { events.push_back(n + ".check"); });
            t->onValueChanged.AddListener([this, n](bool on, bool selectable) {
                // A value event that comes with selectable false gets a "!" at its end, so it
                // would break the exact comparisons in the tests.
                events.push_back(n + (on ? ".on" : ".off") + (selectable ? "" : "!"));
            });
            tabs.push_back(t);
        }
        Wake();
        Step();
    }
    void Tap(int i) {
        ASSERT_EQ(input().Tap(tabs[size_t(i)]->gameObject()), "");
        // Runs the queued press and release to their end, so a test can check states right after
        // Tap.
        Drain();
    }
    bool MarkShown(int i) const { return tabs[size_t(i)]->graphic->gameObject()->activeSelf(); }

    ToggleExpGroup* group = nullptr;
    std::vector<ToggleExp*> tabs;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(ToggleExpTest, ClickOnAMemberTurnsTheOthersOffEachWithItsValueEvent) {
    EXPECT_TRUE(MarkShown(0));
    EXPECT_FALSE(MarkShown(1));
    Tap(1);
    // The tapped tab finishes both of its events before the group turns tab1 off.
    EXPECT_EQ(events, (Events{"tab2.check", "tab2.on", "tab1.check", "tab1.off"}));
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(MarkShown(1));
    EXPECT_FALSE(MarkShown(0));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<ToggleExp*>{tabs[1]}));
}

TEST_F(ToggleExpTest, TurningTheOnlySelectedMemberOffIsUndoneAtOnceWithBothEvents) {
    Tap(0);
    // The tap does turn tab1 off, then the group, left with no member on, turns it on again.
    // Listeners therefore see off and on, not silence.
    EXPECT_EQ(events, (Events{"tab1.check", "tab1.off", "tab1.check", "tab1.on"}));
    EXPECT_TRUE(tabs[0]->isOn());
    EXPECT_TRUE(MarkShown(0));

    events.clear();
    group->SetAllowSwitchOff(true);
    Tap(0);
    EXPECT_EQ(events, (Events{"tab1.check", "tab1.off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleExpTest, RefusingCheckListenerKeepsTheStateAndSendsNoValueEvent) {
    bool locked = true;
    // The listener runs before the value changes, so what it writes to `selectable` decides this
    // very tap. `locked` is captured by reference, which lets the second tap through once it is
    // false.
    tabs[2]->onCheckSelect.AddListener([&] { tabs[2]->selectable = !locked; });
    Tap(2);
    EXPECT_EQ(events, (Events{"tab3.check"}));
    EXPECT_FALSE(tabs[2]->isOn());
    // A refused change does not reach the group, so tab1 is not turned off.
    EXPECT_TRUE(tabs[0]->isOn());
    EXPECT_FALSE(tabs[2]->selectable) << "stays as the listener left it";
    EXPECT_FALSE(MarkShown(2));

    events.clear();
    locked = false;
    Tap(2);
    EXPECT_EQ(events, (Events{"tab3.check", "tab3.on", "tab1.check", "tab1.off"}));
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_TRUE(tabs[2]->selectable);
}

TEST_F(ToggleExpTest, SetWithoutCallbackSendsNoValueEventOfItsOwnButTheOthersGetTheirs) {
    // The second argument drops tab2's value event only; its check is still raised, and tab1
    // reports as after a tap.
    tabs[1]->Set(true, false);
    EXPECT_EQ(events, (Events{"tab2.check", "tab1.check", "tab1.off"}));
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());
}

TEST_F(ToggleExpTest, NotifyToggleOnWithAToggleOutsideTheGroupFailsAndChangesNothing) {
    Load();
    auto* outsider = ImageRect("outsider", canvas, {0, 300})->AddComponent<ToggleExp>();
    Wake();
    group->NotifyToggleOn(outsider);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error, "Toggle outsider is not part of ToggleGroup group"));
    EXPECT_TRUE(tabs[0]->isOn());
    EXPECT_TRUE(events.empty());
}

TEST_F(ToggleExpTest, SetAllTogglesOffTurnsEveryMemberOffAndKeepsTheSwitchOffRule) {
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    // Just tab1 was on, so the two members that were already off send nothing.
    EXPECT_EQ(events, (Events{"tab1.check", "tab1.off"}));
    EXPECT_FALSE(group->allowSwitchOff());
}

TEST_F(ToggleExpTest, DisabledToggleLeavesItsGroupKeepingTheReferenceAndRejoinsWhenEnabled) {
    tabs[2]->gameObject()->SetActive(false);
    EXPECT_FALSE(group->IsMember(tabs[2]));
    // The kept reference is what lets the toggle find its group again when it is enabled.
    EXPECT_EQ(tabs[2]->group(), group);
    tabs[2]->gameObject()->SetActive(true);
    EXPECT_TRUE(group->IsMember(tabs[2]));
    EXPECT_EQ(group->toggles().size(), 3u) << "each member at most once";
}

TEST_F(ToggleExpTest, ToggleThatIsOnJoiningAnotherGroupTurnsThatGroupsMembersOff) {
    Load();
    GameObject* otherRow = Rect("other", canvas, {0, 300}, {600, 100});
    auto* other = otherRow->AddComponent<ToggleExpGroup>();
    auto* member = ImageRect("member", otherRow)->AddComponent<ToggleExp>();
    member->m_IsOn = true;
    member->m_Group = other;
    Wake();
    // Both toggles are on when they meet, and the newcomer wins: `member` goes off and tabs[0]
    // stays on.
    tabs[0]->SetGroup(other);
    EXPECT_FALSE(group->IsMember(tabs[0]));
    EXPECT_TRUE(other->IsMember(tabs[0]));
    EXPECT_FALSE(member->isOn());
    EXPECT_TRUE(tabs[0]->isOn());
}

}  // namespace
