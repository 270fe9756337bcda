/*
 * Plays the step guide on the main screen: a mask that swallows touches outside its target, a
 * finger that points at things, and an event for each step. Start writes the saved guide flags,
 * starts the game and fetches the panel and its mask, so it must come first in each test. The
 * tests then move the guide on through real drags or by setting guiIndex and its lists directly.
 * They read the outcome from the mask, the finger, isGui and the recorded events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIInput.h"
#include "xiake/features/SignPanel.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/ui/GuideView.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

class UIGuidePanelTest : public main_test::MainScreenFixture {
  protected:
    void Start(std::vector<bool> flags) {
        NoBoardPickups();
        StartGame([flags] { GameData::Instance().playerInfo.guiBList = flags; });
        guide = UIManager::GetBase<UIGuidePanel>();
        ASSERT_NE(guide, nullptr);
        mask = guide->guideView.Get();
        ASSERT_NE(mask, nullptr);
    }
    bool MaskOn() const { return mask->gameObject()->activeInHierarchy(); }
    bool FingerOn() const { return guide->finger->gameObject()->activeInHierarchy(); }
    // Compares the whole event text, so a count for "1" does not include "101".
    size_t GuideEvents(const std::string& index) const {
        size_t n = 0;
        for (const std::string& e : Events()) n += e == "FirstEnterGuide " + index;
        return n;
    }

    UIGuidePanel* guide = nullptr;
    GuideView* mask = nullptr;
};

TEST_F(UIGuidePanelTest, TheFirstMergeStepLetsTouchesThroughOnlyOverItsTwoCells) {
    Start({false, true, true});
    EXPECT_TRUE(MaskOn());
    EXPECT_TRUE(FingerOn());
    EXPECT_TRUE(GameManager::Instance().isGui);
    EXPECT_EQ(mask->rect->gameObject()->name(), "guideHe");
    EXPECT_EQ(GuideEvents("1"), 1u);
    // The hole closes in on the pair from the whole screen in 0.5 s, on unscaled time.
    auto hole = [this] { return mask->im->material->GetVector(GuideView::kRectangleSize); };
    // With game time stopped, the hole can only close if its tween runs on unscaled time.
    engine::Time::SetTimeScale(0);
    // Setting the same target again restarts the closing, so the first value can be read before a
    // step. It starts at 720 and ends at half the target's size, 155 by 75.
    mask->SetTargetRect(mask->rect.Get());
    EXPECT_FLOAT_EQ(hole().x, 720);
    Step(31);
    EXPECT_FLOAT_EQ(hole().x, 310 / 2.f);
    EXPECT_FLOAT_EQ(hole().y, 150 / 2.f);
    engine::Time::SetTimeScale(1);

    const std::string refused = engine::UIInput::Get().Tap(Bar()->gameObject());
    EXPECT_NE(refused.find("guideView is on top"), std::string::npos) << refused;
    Drag(1, 2);
    // Cells are numbered from 1 and the list from 0: cell 1 is emptied and cell 2 holds the merged
    // level 2.
    EXPECT_EQ(Levels(), (std::vector<int>{0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The withdrawal guide is done: the step guide ends at once (index 101).
    EXPECT_FALSE(MaskOn());
    EXPECT_EQ(GuideEvents("101"), 1u);

    // Without a target every touch on the mask is swallowed; with one, only those outside it.
    mask->rect = nullptr;
    // True means that the mask takes the touch, false that it passes to what lies behind.
    EXPECT_TRUE(mask->IsRaycastLocationValid({360, 640}, nullptr));
    mask->SetTargetRect(Cell(1)->gameObject()->GetComponent<engine::RectTransform>());
    EXPECT_FALSE(mask->IsRaycastLocationValid({120, 560}, nullptr)) << "box1's centre passes";
    EXPECT_TRUE(mask->IsRaycastLocationValid({600, 560}, nullptr));
}

TEST_F(UIGuidePanelTest, StepsEndPastTheirListsAndEachStepIsCountedOnceEver) {
    Start({true, true, false});  // the first merge done, the withdrawal not: the withdraw button's step
    EXPECT_TRUE(MaskOn());
    EXPECT_EQ(guide->guiIndex, 1);
    // Going through the step again must not send its event a second time.
    for (int i = 0; i < 3; ++i) {
        guide->InitIndex();
        guide->ToNextGuide();
    }
    EXPECT_EQ(GuideEvents("1"), 1u);

    guide->guiIndex = 100;
    guide->ToNextGuide();
    EXPECT_FALSE(MaskOn());
    EXPECT_FALSE(FingerOn());
    EXPECT_FALSE(GameManager::Instance().isGui);
    EXPECT_EQ(GuideEvents("101"), 1u);

    // Lists of unequal length end the guide instead of reading past the end.
    guide->isUiList = {false};
    guide->guiIndex = 0;
    guide->ToNextGuide();
    EXPECT_FALSE(MaskOn());
    EXPECT_FALSE(GameManager::Instance().isGui);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "没有 isUiList"));
    guide->isUiList = {false, true, true};
    // Now isUiList is long enough and handList is the short one, with indexes 0 and 1. The mask
    // still comes on, and the missing finger target ends the guide in ShowWithHand.
    guide->handList.resize(2);
    guide->guiIndex = 1;
    guide->ToNextGuide();
    EXPECT_TRUE(MaskOn());
    guide->ShowWithHand(true);
    EXPECT_FALSE(MaskOn());
    EXPECT_FALSE(FingerOn());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "没有手指目标"));
}

TEST_F(UIGuidePanelTest, AHintHidesWhilePagesAreOpenAndComesBackWhenTheLastCloses) {
    Start({true, true, true});
    // Ends any hint left from the start, so that the finger seen below belongs to the new one.
    guide->DealHideCall();
    int runs = 0;
    // The callback runs at once and is kept, to run again when the last page closes; that is why
    // runs goes from 1 to 2.
    guide->DealShowCall([&] {
        ++runs;
        guide->StartFingerAnimHuaDong(guide->fight.Get());
    });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(FingerOn());
    UIManager::Show<SignPanel>();
    EXPECT_FALSE(FingerOn());
    UIManager::GetBase<SignPanel>()->Hide();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(FingerOn());

    UIManager::Show<SignPanel>();
    // Ending the hint while the page hides it also drops the kept callback, so closing the page
    // has nothing to replay.
    guide->DealHideCall();
    UIManager::GetBase<SignPanel>()->Hide();
    EXPECT_EQ(runs, 2) << "a hint ended meanwhile stays hidden";
    EXPECT_FALSE(FingerOn());
}

TEST_F(UIGuidePanelTest, ANewFingerAnimationReplacesTheRunningOne) {
    Start({true, true, true});
    guide->StartFingerAnim(guide->autoTarget.Get());
    // Keeps a handle to the running tween, because the next call puts a new one in guide->tween.
    engine::Tween first = guide->tween;
    Step();
    guide->StartFingerAnimHuaDong(guide->heList[0].Get(), guide->heList[1].Get());
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(guide->tween.IsActive());
    // The swipe runs from the first cell to the second, in the finger's space.
    const engine::GameObject* parent = guide->finger->gameObject()->parent();
    // The cell's world position is converted into the space of the finger's parent, where
    // localPosition is measured. No step is made before the comparison, so the finger is still at
    // the start of its swipe.
    const engine::Vector3 a =
        parent->transform().InverseTransformPoint(Cell(1)->gameObject()->transform().position());
    EXPECT_EQ(guide->finger->gameObject()->transform().localPosition(), a);
    guide->CloseFingerAnim();
    EXPECT_FALSE(guide->tween.IsActive());
    EXPECT_FALSE(FingerOn());
}

}  // namespace
