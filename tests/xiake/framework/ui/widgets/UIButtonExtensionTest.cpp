/*
 * Presses, holds, submits and greys a UIButtonExtension and checks which events it raises, in
 * which order and after how long. Listeners on eight events feed both a count per name and one
 * shared sequence, so a test can check numbers or order. Down and Up split a tap into halves,
 * which lets time pass while the button is held. The later tests cover the grey look, the label
 * lookup and buttons built from code.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/widgets/UIButtonExtension.h"
#include "xiake/framework/ui/widgets/WidgetTestSupport.h"

using namespace widget_test;

namespace {

class UIButtonExtensionTest : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        GameObject* go = ImageRect("bt", canvas, {0, 0}, {200, 80});
        button = go->AddComponent<UIButtonExtension>();
        button->targetGraphic = go->GetComponent<engine::Image>();
        Wake();
        // The listeners are attached after waking but before the first frame, so no pointer event
        // can come before them.
        Count(button->onClick(), "click");
        Count(button->onDown(), "down");
        Count(button->onUp(), "up");
        Count(button->onEnter(), "enter");
        Count(button->onExit(), "exit");
        Count(button->onDoubleClick(), "double");
        Count(button->onLongClick(), "long");
        Count(button->onLongClickUpdate(), "update");
        Step();
    }
    void Count(UIButtonExtension::ButtonClickedEvent& e, const std::string& key) {
        // The key is captured by copy, because the listener outlives the string passed in.
        e.AddListener([this, key] {
            ++counts[key];
            order.push_back(key);
        });
    }
    void Down() {
        ASSERT_EQ(input().Down(button->gameObject()), "");
        Drain();
    }
    void Up() {
        ASSERT_EQ(input().Up(button->gameObject()), "");
        // Waits until the queued events are through, so order and counts are complete on return.
        Drain();
    }

    UIButtonExtension* button = nullptr;
    std::map<std::string, int> counts;
    std::vector<std::string> order;
};

TEST_F(UIButtonExtensionTest, TapReportsEnterDownUpClickExitInOrder) {
    ASSERT_EQ(input().Tap(button->gameObject()), "");
    Drain();
    // The exit comes last because lifting the finger also takes the pointer off the button.
    EXPECT_EQ(order, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(button->isEnter());
}

TEST_F(UIButtonExtensionTest, NonInteractableButtonTracksThePointerButRaisesNoPressEvents) {
    button->SetInteractable(false);
    Down();
    EXPECT_TRUE(button->isDown());
    Up();
    // Enter and exit are still raised and isDown is still tracked; down, up and click are held
    // back.
    EXPECT_EQ(order, (std::vector<std::string>{"enter", "exit"}));
    button->Press();
    EXPECT_EQ(counts["click"], 0);
}

TEST_F(UIButtonExtensionTest, SecondDownWithinTheDoubleClickWindowIsADoubleClick) {
    struct Case {
        double gap;
        int doubles;
    };
    // The two gaps lie on either side of the double-click window: 0.4 s counts as a pair, 0.6 s as
    // two single presses.
    for (const Case c : {Case{0.4, 1}, Case{0.6, 0}}) {
        counts.clear();
        StepSeconds(1);  // well past any earlier down
        // Forgets the presses of the previous round, so the first Down of this one cannot complete
        // a pair.
        button->lastClickTime = 0;
        Down();
        Up();
        StepSeconds(c.gap);
        Down();
        Up();
        EXPECT_EQ(counts["double"], c.doubles) << "gap " << c.gap;
        // A double click comes in addition to the down events and does not replace the second one.
        EXPECT_EQ(counts["down"], 2);
    }
}

TEST_F(UIButtonExtensionTest, HoldingPastTheWaitRaisesOneLongPressThenAnUpdateEveryInterval) {
    Down();
    // The checks fit a wait and an interval of 1.5 s each: the long press and first update at 1.5
    // s, the next updates at 3.0 and 4.5 s. Each pause ends a little before or after one of these
    // marks, so frame rounding cannot change a count.
    StepSeconds(1.4);
    EXPECT_EQ(counts["long"], 0);
    StepSeconds(0.2);  // 1.6 s held
    EXPECT_EQ(counts["long"], 1);
    EXPECT_EQ(counts["update"], 1) << "the first update comes with the long press";
    EXPECT_TRUE(button->isLongClick);
    StepSeconds(1.3);  // 2.9 s
    EXPECT_EQ(counts["update"], 1);
    StepSeconds(0.3);  // 3.2 s
    EXPECT_EQ(counts["update"], 2);
    StepSeconds(1.5);  // 4.7 s
    EXPECT_EQ(counts["update"], 3);
    EXPECT_EQ(counts["long"], 1);
    Up();
    StepSeconds(3);
    EXPECT_EQ(counts["update"], 3);
}

TEST_F(UIButtonExtensionTest, WithLongContinueTheLongPressRepeatsAndNoUpdateComes) {
    button->onLongContinue = true;
    Down();
    StepSeconds(4.7);
    // The marks at 1.5, 3.0 and 4.5 s lie within the 4.7 s held, and each now raises the long
    // press where the default mode sends updates after the first.
    EXPECT_EQ(counts["long"], 3);
    EXPECT_EQ(counts["update"], 0);
    Up();
    StepSeconds(2);
    EXPECT_EQ(counts["long"], 3);
    EXPECT_EQ(counts["update"], 0);
}

TEST_F(UIButtonExtensionTest, ReleaseBeforeTheWaitEndsTheLongPressRoutine) {
    Down();
    StepSeconds(1);
    Up();
    // Runs well past the wait, so a routine that was still alive after the release would show up
    // in the counts.
    StepSeconds(3);
    EXPECT_EQ(counts["long"], 0);
    EXPECT_EQ(counts["update"], 0);
}

TEST_F(UIButtonExtensionTest, DisablingClearsThePointerState) {
    Down();
    ASSERT_TRUE(button->isDown());
    ASSERT_TRUE(button->isEnter());
    // The object goes inactive with the finger still down, so no pointer-up has cleared the state.
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(button->isEnter());
    StepSeconds(2);
    EXPECT_EQ(counts["long"], 0) << "the long-press routine stops with the object";
}

TEST_F(UIButtonExtensionTest, GreyLookSwapsTheMaterialAndLocksUnlessAGreyButtonMayBeClicked) {
    auto* image = button->gameObject()->GetComponent<engine::Image>();
    button->isNeedGray = true;
    // Setting isNeedGray alone is not enough for the new look; this call applies it.
    button->ChangeGrayState();
    EXPECT_EQ(image->shaderName(), "Greyveil/ToGray");
    EXPECT_TRUE(button->interactable()) << "isGrayNeedClick defaults to true";

    button->isNeedGray = false;
    button->ChangeGrayState();
    EXPECT_EQ(image->shaderName(), "UI/Default");
    EXPECT_TRUE(button->interactable());
    // This decides the next round: with the flag cleared, the second switch to grey locks the
    // button, where the first left it clickable.
    EXPECT_FALSE(button->isGrayNeedClick) << "cleared by the way back";

    button->isNeedGray = true;
    button->ChangeGrayState();
    EXPECT_FALSE(button->interactable());
    button->Press();
    EXPECT_EQ(counts["click"], 0);
    button->isNeedGray = false;
    button->ChangeGrayState();
    EXPECT_EQ(image->shaderName(), "UI/Default");
    EXPECT_FALSE(button->interactable()) << "a locked grey button stays locked";
}

TEST_F(UIButtonExtensionTest, SubmitClicksAndShowsThePressedLookForTheFadeOnUnscaledTime) {
    // With scaled time standing still, the return to Normal below can come from unscaled time
    // only.
    engine::Time::SetTimeScale(0);
    button->colors.fadeDuration = 0.1f;
    button->OnSubmit();
    EXPECT_EQ(counts["click"], 1);
    EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Pressed);
    EXPECT_FALSE(button->isDown()) << "the pointer state is not touched";
    // At 1/60 s a frame the 0.1 s fade lasts six frames: three frames in the look still holds,
    // eight frames in it is over.
    Step(3);
    EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Pressed);
    Step(5);
    EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Normal);
}

TEST_F(UIButtonExtensionTest, TextIsTheChildNamedTextElseTheFirstChild) {
    Load();
    GameObject* first = Rect("label", button->gameObject());
    first->AddComponent<engine::Text>()->text = "first";
    Wake();
    EXPECT_EQ(button->text(), "first");
    Load();
    // Added after text() has already answered with the first child, so the result shows that a
    // child named "Text" wins over child order and that the earlier answer is not kept.
    GameObject* named = Rect("Text", button->gameObject());
    named->AddComponent<engine::Text>()->text = "named";
    Wake();
    EXPECT_EQ(button->text(), "named");
    button->SetText("changed");
    EXPECT_EQ(named->GetComponent<engine::Text>()->text, "changed");

    Load();
    auto* bare = ImageRect("bare", canvas, {0, 300})->AddComponent<UIButtonExtension>();
    Wake();
    // A button without children accepts the call and simply has no text to change.
    bare->SetText("ignored");
    EXPECT_EQ(bare->text(), "");
}

TEST_F(UIButtonExtensionTest, CodeBuiltButtonHasAFillingCentredText) {
    UIButtonExtension* made = UIButtonExtension::CreateButton("made", {240, 90});
    UIButtonExtension::SetParentAndAlign(made->gameObject(), canvas);
    auto* text = made->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
    // The width is that of the button, 240, because the text is stretched over its parent.
    EXPECT_FLOAT_EQ(text->rectTransform()->width(), 240);
    EXPECT_EQ(UIButtonExtension::FindObjectByName<UIButtonExtension>("made"), made);
    EXPECT_EQ(UIButtonExtension::FindObjectByName<UIButtonExtension>("nothing"), nullptr);
    EXPECT_EQ(UIButtonExtension::CreateCanvas()->name(), "Canvas");
}

}  // namespace
