#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Csv.h"
#include "engine/Log.h"
#include "xiake/battle/FightScript.h"
#include "xiake/board/DragContral.h"
#include "xiake/board/KtItemScript.h"
#include "xiake/board/ZeroTop.h"
#include "xiake/features/SignPanel.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/ui/GuideView.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/framework/ui/widgets/ToggleExp.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/rewards/RedItemData.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

using V = std::vector<int>;

class MergeBoardTest : public main_test::MainScreenFixture {
  protected:
    // A player past the guided first merge (guide flags 0, 1 and 2 set).
    void StartPastGuide() {
        NoBoardPickups();
        StartGame([] { GameData::Instance().playerInfo.guiBList = {true, true, true}; });
        host_->ClearCalls();
        engine::Log::Clear();
    }
    static int SavedCurHas() { return SavedPlay().solDic.at(RoleType::Car).curHas; }
    int NormalSoldierCount() const {
        for (const TaskItemData& t : play().taskItemDatas)
            if (t.taskType == TaskItemData::TaskType::NormalSoldier) return t.nowNum;
        return 0;
    }
};

TEST_F(MergeBoardTest, MergeRaisesTheTargetEmptiesTheSourceJoinsTheSquadAndSavesAtOnce) {
    StartPastGuide();
    SetBoard({1, 1, 2});
    const int tasks = NormalSoldierCount();
    Drag(1, 2);
    EXPECT_EQ(Levels(), (V{0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Levels(SavedPlay().solDic.at(RoleType::Car)), Levels());
    EXPECT_EQ(Board().maxLevel, 2);
    EXPECT_EQ(play().Level, 2) << "the player level follows the highest kind maximum";
    ASSERT_EQ(play().nowPlaters.size(), 1u);
    EXPECT_EQ(play().nowPlaters[0].level, 2);
    EXPECT_EQ(SavedPlay().nowPlaters.size(), 1u);
    EXPECT_EQ(NormalSoldierCount(), tasks + 1);
    EXPECT_EQ(page->levelTF->text, "Lv.2");

    // The merge clip ends with its sound and the new level on the card, back at rest.
    StepSeconds(0.6);
    EXPECT_EQ(Cell(2)->sol->LvInfo->text, "Lv.2");
    const auto& sounds = AudioManager::Instance().played();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "hecheng"), sounds.end());
    EXPECT_FLOAT_EQ(Cell(2)->sol->gameObject()->transform().localScale().x, 1);

    // The squad (two for level 1) is complete after the second merge: the third adds nobody.
    Drag(2, 3);
    ClaimOffer();  // level 3 is new: its free recruits
    EXPECT_EQ(play().nowPlaters.size(), 2u);
    EXPECT_FALSE(page->fightBt->canAdd);
    SetBoard({1, 1});
    Drag(1, 2);
    EXPECT_EQ(play().nowPlaters.size(), 2u);
}

TEST_F(MergeBoardTest, TwoFightersOfTheLastRowMergeIntoOneOfThatRow) {
    StartPastGuide();
    Board().maxLevel = 50;
    SetBoard({50, 50});
    Drag(1, 2);
    EXPECT_EQ(Levels(), (V{0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Board().maxLevel, 50);
}

// Every kind of drop target, from cell 1 holding a level-1 fighter.
TEST_F(MergeBoardTest, DropDispatchMovesSwapsMergesOrLeavesTheBoardAndOnlyMergesSaveAtOnce) {
    StartPastGuide();
    struct Case {
        const char* name;
        V board;  // -1 red box, -2 gift box
        int to;   // a cell, or 0 for the fight button (no cell view)
        V after;
        bool savedAtOnce;
        bool dragEnds = true;  // a drop on an object without a cell view leaves the drag state as it was
    } cases[] = {
        {"own cell", {1, 2}, 1, {1, 2}, false},
        {"red box", {1, -1}, 2, {1, -1}, false},
        {"gift box", {1, -2}, 2, {1, -2}, false},
        {"no cell view", {1, 2}, 0, {1, 2}, false, false},
        {"empty cell: move", {1, 2}, 3, {0, 2, 1}, false},
        {"other level: swap", {1, 2}, 2, {2, 1}, false},
        {"same level: merge", {1, 1}, 2, {0, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        V levels(c.board);
        for (int& lv : levels) lv = std::max(lv, 0);
        SetBoard(levels);
        for (size_t i = 0; i < c.board.size(); ++i) {
            if (c.board[i] == -1) Record(int(i) + 1) = OneRoleData(BoxState::RED, ArmsConfig{});
            if (c.board[i] == -2) Record(int(i) + 1) = OneRoleData(BoxState::PEO, Row(1, 1));
        }
        page->ShowSolItem(RoleType::Car);
        PlayUtil::SavePlayData();
        const V before = Levels();

        Drag(Cell(1)->gameObject(), c.to ? Cell(c.to)->gameObject() : page->fightBt->gameObject());
        V want(c.after);
        want.resize(12, 0);
        EXPECT_EQ(Levels(), want);
        EXPECT_EQ(Levels(SavedPlay().solDic.at(RoleType::Car)), c.savedAtOnce ? want : before);
        EXPECT_EQ(bool(DragContral::Instance().curRole), !c.dragEnds);
        EXPECT_EQ(page->move->gameObject()->transform().position(), page->outBox->transform().position())
            << "the ghost is parked";
        for (int i = 1; i <= 12; ++i) EXPECT_FALSE(Cell(i)->choosePart->activeSelf()) << i;
        EXPECT_TRUE(Bar()->normal->activeSelf());
        EXPECT_TRUE(Cell(2)->ktItem->hb->raycastTarget) << "the boxes take touches again";
    }

    // A move is written with the next save: a recruit saves it.
    SetBoard({1, 2});
    PlayUtil::SavePlayData();
    Drag(1, 4);
    EXPECT_EQ(Levels(SavedPlay().solDic.at(RoleType::Car))[3], 0);
    const int stock = Board().curHas;
    Tap(Bar()->gameObject());
    EXPECT_EQ(Board().curHas, stock - 1);
    EXPECT_EQ(Levels(SavedPlay().solDic.at(RoleType::Car)), Levels());
    EXPECT_EQ(Levels()[3], 1) << "the moved fighter";
}

TEST_F(MergeBoardTest, PickingUpTintsTheBoardAndShowsTheRecycleLookUntilTheDrop) {
    StartPastGuide();
    SetBoard({1, 1, 2});
    auto& input = engine::UIInput::Get();
    ASSERT_EQ(input.Down(Cell(1)->gameObject()), "");
    Step(input.framesToDrain());
    EXPECT_EQ(DragContral::Instance().curRole.Get(), Cell(1));
    EXPECT_EQ(page->moveBase->LvInfo->text, "Lv.1");
    EXPECT_TRUE(Bar()->recovery->activeSelf());
    EXPECT_FALSE(Bar()->normal->activeSelf());
    EXPECT_EQ(Cell(1)->sol->figureColor(), BotanyBase::kTranslucent);
    EXPECT_TRUE(Cell(2)->dragPart->activeSelf()) << "same level";
    EXPECT_EQ(Cell(3)->sol->figureColor(), BotanyBase::kGray);
    ASSERT_EQ(input.Up(Cell(1)->gameObject()), "");
    Step(input.framesToDrain());
    EXPECT_FALSE(Cell(2)->dragPart->activeSelf());
    EXPECT_EQ(Cell(3)->sol->figureColor(), engine::Color::white());
    EXPECT_TRUE(Bar()->normal->activeSelf());
}

TEST_F(MergeBoardTest, RecycleOnTheBarWaitsForTheDialogRemovesWithoutRefundAndSaves) {
    StartPastGuide();
    SetBoard({1, 2});
    PlayUtil::SavePlayData();
    const int stock = Board().curHas;
    DialogPage* dialog = UIManager::GetBase<DialogPage>();

    Drag(Cell(1)->gameObject(), Bar()->gameObject());
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->neiTF->text, "是否确认回收?");
    EXPECT_FALSE(page->canHe) << "the dialog locks auto-merge";
    Cancel();
    EXPECT_EQ(Levels()[0], 1);
    EXPECT_TRUE(page->canHe);

    Drag(Cell(1)->gameObject(), Bar()->gameObject());
    Confirm();
    EXPECT_EQ(Levels(), (V{0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Levels(SavedPlay().solDic.at(RoleType::Car)), Levels());
    EXPECT_EQ(Board().curHas, stock) << "no refund";
    EXPECT_FALSE(DragContral::Instance().curRole);
}

// Every merge pays its clip's reward once, also when the next merge onto the same card (or a new showing of
// the board) cuts the clip short. Each reward is 0.25 % here.
TEST_F(MergeBoardTest, EveryMergePaysItsClipsRewardOnceEvenWhenTheClipIsCutShort) {
    StartPastGuide();
    for (auto& [tier, rows] : StaticData::Instance().HbDic)
        for (auto& [step, row] : rows) {
            engine::CsvSetField(row, "min_b", "0.25");
            engine::CsvSetField(row, "max_b", "0.25");
        }
    Board().maxLevel = 10;  // no new maximum: no unlock offer
    struct Case {
        const char* name;
        std::function<void()> play;
        int merges;
    } cases[] = {
        {"one merge", [this] { Drag(1, 2); }, 1},
        {"two drags onto one card within its clip",
         [this] {
             Drag(1, 2);
             Drag(3, 2);
         },
         2},
        {"an auto-merge and a drag onto its target",
         [this] {
             page->HeChengDeal();  // cells 1 and 2 into cell 1
             Drag(3, 1);
         },
         2},
        {"the board shown anew during the clip",
         [this] {
             Drag(1, 2);
             page->ShowSolItem(RoleType::Car);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard({1, 1, 2});
        const float before = RedItemData::GetProgressWithID(1);
        c.play();
        StepSeconds(2.5);  // every clip has ended and every fly-in has credited
        EXPECT_NEAR(RedItemData::GetProgressWithID(1), before + 0.25f * float(c.merges), 1e-3);
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Cell(i)->sol->mergeOwed()) << i;
    }
}

// The kind unlock compares the new Car maximum with "UnLockLevel" (6) for equality.
struct UnlockCase {
    int maxBefore, level;
    bool unlocks;
};
class KindUnlock : public MergeBoardTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(KindUnlock, TankUnlocksOnlyWhenTheCarMaximumReachesUnLockLevelExactly) {
    const UnlockCase c = GetParam();
    StartPastGuide();
    Board().maxLevel = c.maxBefore;
    SetBoard({c.level, c.level});
    Drag(1, 2);
    EXPECT_EQ(Board(RoleType::Tank).isLock, !c.unlocks);
    EXPECT_TRUE(Board(RoleType::Air).isLock) << "nothing unlocks Air";
    const auto& toasts = MyMainPage::Toasts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "雷修已解锁"), c.unlocks ? 1 : 0);
    EXPECT_EQ(SavedPlay().solDic.at(RoleType::Tank).isLock, !c.unlocks);
    EXPECT_EQ(page->tops[1]->gameObject()->GetComponent<engine::Image>()->sprite,
              c.unlocks ? "NeedLoad/fkdq_fjdq_01" : "NeedLoad/fkdq_fjdq_03");
}
INSTANTIATE_TEST_SUITE_P(MergeBoard, KindUnlock,
                         ::testing::Values(UnlockCase{5, 5, true},     // 5 + 5 -> 6: exactly the value
                                           UnlockCase{4, 6, false},    // 6 + 6 -> 7 jumps past it
                                           UnlockCase{6, 6, false}));  // no new maximum

TEST_F(MergeBoardTest, LockedKindTabsRefuseWithTheSameTipAndAnUnlockedOneSwitchesBarAndBoard) {
    StartPastGuide();
    for (int tab : {1, 2}) {
        Tap(page->tops[size_t(tab)]->gameObject());
        EXPECT_EQ(MyMainPage::Toasts().back(), "剑修达到6级后解锁");
        EXPECT_EQ(page->curType, RoleType::Car);
        EXPECT_FALSE(page->tops[size_t(tab)]->toggle->isOn());
        StepSeconds(2);  // the toast has ended
    }
    EXPECT_EQ(MyMainPage::Toasts().size(), 2u);

    Board(RoleType::Tank).isLock = false;
    SetBoard({3}, RoleType::Tank);
    Tap(page->tops[1]->gameObject());
    EXPECT_EQ(page->curType, RoleType::Tank);
    EXPECT_TRUE(Bar(RoleType::Tank)->gameObject()->activeSelf());
    EXPECT_FALSE(Bar(RoleType::Car)->gameObject()->activeSelf());
    EXPECT_EQ(Cell(1)->type, RoleType::Tank);
    EXPECT_EQ(Cell(1)->GetMyLevel(), 3);
    EXPECT_EQ(Cell(2)->state, BoxState::NULL_);
    EXPECT_FALSE(page->tops[0]->toggle->isOn());

    // Showing the main screen again keeps the kind and every tab visible.
    UIManager::Show<MyMainPage>();
    Step();
    EXPECT_EQ(page->curType, RoleType::Tank);
    EXPECT_TRUE(page->tops[0]->gameObject()->GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(page->tops[1]->gameObject()->GetComponent<engine::Image>()->enabled()) << "selected look";
    EXPECT_TRUE(page->tops[1]->choose->activeSelf());
}

TEST_F(MergeBoardTest, NewMaximumWithAnUnlockOfferQueuesItsFightersAtTheBarFirst) {
    StartPastGuide();
    // Level 3 grants Unlock 3 fighters of the kind's row GetNum.
    engine::CsvSetField(StaticData::Instance().armsDic.at(1).at(3), "GetNum", "2");
    const int stock = Board().curHas;
    SetBoard({2, 2});
    Drag(1, 2);
    EXPECT_EQ(Board().curHas, stock) << "paid by the offer's buttons";
    ClaimOffer();
    EXPECT_EQ(Board().curHas, stock + 3);
    EXPECT_EQ(SavedPlay().solDic.at(RoleType::Car).curHas, stock + 3) << "the claim is saved at once";
    EXPECT_EQ(Board().curArm, Row(1, 2)) << "the bar takes the first queued fighter";
    ASSERT_EQ(Board().rewardArms.size(), 2u);
    EXPECT_EQ(Board().rewardArms[0], Row(1, 2));
    EXPECT_EQ(Bar()->hasTF->text, std::to_string(stock + 3) + "/" + std::to_string(Bar()->curArms.MaxNum()));
}

// The guided first merge, with the withdrawal guide done (flag 2) or not.
class GuidedFirstMerge : public MergeBoardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GuidedFirstMerge, OnlyBox1OntoBox2MergesAndTheFirstEnvelopeComesOnceWhenTheWithdrawGuideIsDone) {
    const bool withdrawDone = GetParam();
    NoBoardPickups();  // the squad's idle wandering draws from the same random sequence
    StartGame([withdrawDone] { GameData::Instance().playerInfo.guiBList = {false, true, withdrawDone}; });
    // The board's own rules, without the guide's mask (which lets touches through only over box1 and box2).
    UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>();
    guide->CloseGuideView();
    SetBoard({1, 1, 1, 0, 2});
    Drag(2, 3);  // only box1 can be picked up
    Drag(1, 3);  // equal level, but not box2
    Drag(1, 4);  // empty cell
    EXPECT_EQ(Levels(), (V{1, 1, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(info().guiBList[0]);
    Drag(1, 5);  // another level swaps even now
    EXPECT_EQ(Levels(), (V{2, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    Drag(1, 5);
    Drag(1, 2);
    EXPECT_EQ(Levels(), (V{0, 2, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(info().guiBList[0]);
    EXPECT_TRUE(SavedInfo().guiBList[0]);

    StepSeconds(0.6);
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    EXPECT_EQ(popup->gameObject()->activeSelf(), withdrawDone);
    EXPECT_EQ(SavedInfo().isGiveNew, withdrawDone);
    GuideView* mask = guide->guideView.Get();
    EXPECT_EQ(mask->gameObject()->activeSelf(), !withdrawDone)
        << "the next step spotlights the withdraw button";
    if (!withdrawDone) {
        EXPECT_EQ(mask->rect.Get(), page->tiBt->gameObject()->GetComponent<engine::RectTransform>());
        guide->CloseGuideView();
    }
    if (withdrawDone) {
        EXPECT_EQ(popup->toSign, "new");
        Tap(popup->adHbBt->gameObject());
        Tap(popup->zhiBt1->gameObject());
        StepSeconds(0.4);
    }
    // From now on any cell may be picked up and the guide rules are gone.
    Drag(3, 4);
    EXPECT_EQ(Levels()[3], 1);
    SetBoard({1, 0, 1});
    Drag(1, 3);
    EXPECT_EQ(Levels()[2], 2);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "the first envelope comes once";
}
INSTANTIATE_TEST_SUITE_P(MergeBoard, GuidedFirstMerge, ::testing::Bool());

TEST_F(MergeBoardTest, AutoMergeIsFreeOnceThenNeedsTheVideoAndMergesOnePairPerSecond) {
    StartPastGuide();
    SetBoard({1, 2, 1, 2});
    Tap(page->autoHeBt->gameObject());
    EXPECT_EQ(page->autoTime, 120);
    EXPECT_TRUE(SavedPlay().isFirstAuto);
    EXPECT_TRUE(page->autoBox->activeSelf());
    EXPECT_EQ(page->autoTF->text, "02:00");
    EXPECT_TRUE(Sent("auto_iconp 1"));
    EXPECT_TRUE(Sent("auto_iconu 1"));

    StepSeconds(1.01);
    EXPECT_EQ(Levels(), (V{2, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0})) << "the first pair in cell order";
    EXPECT_EQ(page->autoTF->text, "01:59");
    StepSeconds(1);
    EXPECT_EQ(Levels(), (V{3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    ClaimOffer();  // the new level 3's offer holds the merging while it is open

    // A merge-lock popup pauses the merging, not the countdown.
    SetBoard({1, 1});
    UIManager::Show<SignPanel>();
    StepSeconds(2);
    EXPECT_EQ(Levels()[0], 1);
    EXPECT_EQ(page->autoTime, 116);
    UIManager::GetBase<SignPanel>()->Hide();
    StepSeconds(1);
    EXPECT_EQ(Levels()[0], 2);

    // The second use: nothing before the video completes, the same time after the envelope closes. (Game
    // time stands still meanwhile, so no second passes.)
    engine::Time::SetTimeScale(0);
    host_->ClearCalls();
    const int left = page->autoTime;
    Tap(page->autoHeBt->gameObject());
    ASSERT_EQ(TextArgs("showRwAd").size(), 1u);
    EXPECT_EQ(TextArgs("showRwAd")[0][0], "zdhc_video");
    EXPECT_EQ(page->autoTime, left);
    CompleteVideo();
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->toSign, "");
    EXPECT_EQ(page->autoTime, left) << "the time comes when the envelope closes";
    // A battle's envelope asked for meanwhile waits: the auto-merge envelope keeps its close.
    int battleCloses = 0;
    popup->InitPage(10, 0, "lose", true, false, [&] { ++battleCloses; }, {});
    EXPECT_EQ(popup->toSign, "");
    popup->ZhiBt1OnClick();
    EXPECT_EQ(page->autoTime, left + 120);
    engine::Time::SetTimeScale(1);
    StepSeconds(NewHBPage::kScaleTime + 0.05);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->toSign, "lose") << "then the battle's envelope shows";
    EXPECT_EQ(battleCloses, 0);
}

TEST_F(MergeBoardTest, AutoMergeWithoutAPairOnlyCountsDownAndStopsAtZero) {
    StartPastGuide();
    SetBoard({1, 2, 3});
    page->autoTime = 2;
    page->StartAutoHe();
    StepSeconds(2.1);
    EXPECT_EQ(Levels(), (V{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(page->autoTime, 0);
    EXPECT_FALSE(page->autoBox->activeSelf());
    EXPECT_FALSE(page->IsInvoking("AutoHe"));
}

// An auto-merge that takes the dragged cell ends the drag at once.
TEST_F(MergeBoardTest, AutoMergeOfTheDraggedCellEndsTheDrag) {
    StartPastGuide();
    SetBoard({1, 1});
    auto& input = engine::UIInput::Get();
    ASSERT_EQ(input.Down(Cell(2)->gameObject()), "");
    Step(input.framesToDrain());
    ASSERT_TRUE(DragContral::Instance().curRole);
    page->HeChengDeal();
    EXPECT_FALSE(DragContral::Instance().curRole);
    EXPECT_TRUE(Bar()->normal->activeSelf());
    ASSERT_EQ(input.Up(Cell(1)->gameObject()), "");
    Step(input.framesToDrain());
    EXPECT_EQ(Levels(), (V{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
