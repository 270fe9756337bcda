/*
 * Checks the task page from showing to claim, on the running main screen with simulated taps. The
 * tests write counts and states straight into the live task data, open the page, and compare the
 * rows, dots, reported events and saved data that follow. A claim passes from the row's button to
 * the envelope and its video, then back into the task's state. Task data must be seeded before it
 * is edited, and edits made while the page is open need the update event to reach the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "xiake/features/TaskItem.h"
#include "xiake/features/TurntablePanel.h"
#include "xiake/features/UITaskPanel.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

using State = TaskItemData::TaskState;

class UITaskPanelTest : public main_test::MainScreenFixture {
  protected:
    static UITaskPanel* Panel() { return UIManager::GetBase<UITaskPanel>(); }
    // Ids start at 1 and the list at 0, so task 8 is element 7. This holds only after seeding and
    // while the list stays in id order.
    static TaskItemData& Task(int id) { return play().taskItemDatas[size_t(id - 1)]; }
    // Searches by id because rows change places on the page. Empty handles are skipped, and an id
    // without a row gives null.
    static TaskItem* Row(int id) {
        for (const auto& h : Panel()->allItems)
            if (TaskItem* r = h.Get(); r && r->data.taskID == id) return r;
        return nullptr;
    }
    // Task ids of a tab's rows, top to bottom.
    static std::vector<int> Order(bool daily) {
        // Child order under the layout is the order on screen. Every child must carry a TaskItem,
        // since the component is used without a null check.
        engine::GameObject* layout = (daily ? Panel()->dailyLayout : Panel()->winLayout)->gameObject();
        std::vector<int> out;
        for (size_t i = 0; i < layout->childCount(); ++i)
            out.push_back(layout->child(i)->GetComponent<TaskItem>()->data.taskID);
        return out;
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    void Open() {
        UIManager::Show<UITaskPanel>();
        Step();
    }
    // A player past the tutorial (its mask would hold every touch outside its spotlight).
    void StartGame() {
        MainScreenFixture::StartGame([] { GameData::Instance().playerInfo.guiBList = {true, true, true}; });
    }
};

TEST_F(UITaskPanelTest, ClaimableRowsGoOnTopInReverseOrderClaimedOnesToTheBottomWithTheTabsDots) {
    StartPastGuide();
    TaskItemData::SeedIfEmpty();
    Task(1).nowNum = 3;  // 通关3次: claimable
    Task(5).nowNum = 5;  // 观看视频5次: claimable
    Task(3).state = State::AlreadyGet;
    Task(3).nowNum = 2;
    host_->ClearCalls();
    Open();
    ASSERT_EQ(Panel()->allItems.size(), 11u);
    // Putting the claimable rows first one by one in id order, 1 and then 5, leaves 5 above 1.
    // Claimed row 3 sinks below the unfinished ones.
    EXPECT_EQ(Order(true), (std::vector<int>{5, 1, 2, 4, 6, 7, 3}));
    EXPECT_EQ(Order(false), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_TRUE(Panel()->dRed->activeSelf());
    EXPECT_FALSE(Panel()->wRed->activeSelf());
    EXPECT_TRUE(Sent("task_icon"));
    // A row takes 182 and the layout 13 more: seven daily rows give 1274 + 13 = 1287, and the four
    // achievements 728 + 13 = 741.
    EXPECT_EQ(Panel()->dailyLayout->sizeDelta, (engine::Vector2{582, 1287}));
    EXPECT_EQ(Panel()->winLayout->sizeDelta.y, 182 * 11 - 1274 + 13);

    TaskItem* first = Row(1);
    EXPECT_EQ(first->aimText->text, "通关3次");
    EXPECT_EQ(first->progressText->text, "3/3");
    EXPECT_TRUE(Shown(first->get.Get()));
    EXPECT_FALSE(Shown(first->unFinish.Get()));
    EXPECT_TRUE(Shown(Row(2)->goTo.Get())) << "合成 leads to the board";
    EXPECT_TRUE(Shown(Row(3)->alreadyGet.Get()));
    EXPECT_TRUE(Shown(Row(8)->unFinish.Get()));

    // The close button comes back 1.5 s after the showing.
    EXPECT_FALSE(Shown(Panel()->closeBtn.Get()));
    StepSeconds(1.6);
    EXPECT_TRUE(Shown(Panel()->closeBtn.Get()));

    // The tabs.
    Tap(Panel()->winBtn->gameObject());
    EXPECT_TRUE(Panel()->winPage->activeSelf());
    EXPECT_FALSE(Panel()->dailyPage->activeSelf());
    EXPECT_TRUE(Panel()->winBtn->gameObject()->FindChild("select")->activeSelf());
    EXPECT_FALSE(Panel()->dailyBtn->gameObject()->FindChild("select")->activeSelf());
}

TEST_F(UITaskPanelTest, AClaimPaysThroughThePopupAndADailyTaskIsClaimedUntilTheDayChange) {
    StartPastGuide();
    TaskItemData::SeedIfEmpty();
    // Only the count is written: 3 meets the aim, and the task must be claimable once the page is
    // open.
    Task(1).nowNum = 3;
    Open();
    host_->ClearCalls();
    Tap(Row(1)->get->gameObject());
    EXPECT_EQ(UITaskPanel::nowGetTaskID, 1);
    EXPECT_TRUE(Sent("daily_task_click 通关3次"));
    EXPECT_EQ(Envelope()->toSign, "ren");
    EXPECT_TRUE(Envelope()->needOp);
    EXPECT_EQ(Task(1).state, State::Get) << "paid when the envelope opens";
    OpenAndCollectEnvelope();
    EXPECT_EQ(TextArgs("showRwAd").back(), std::vector<std::string>{"rc_rw_video"});
    EXPECT_TRUE(Sent("daily_task_open 通关3次"));
    EXPECT_EQ(Task(1).state, State::AlreadyGet);
    EXPECT_TRUE(Sent("daily_task_get 通关3次"));
    EXPECT_TRUE(Shown(Row(1)->alreadyGet.Get()));
    // Once claimed, task 1 drops to the last daily place, and with no other claimable task the
    // dots on the tab and the main screen go out.
    EXPECT_EQ(Order(true).back(), 1);
    EXPECT_FALSE(Panel()->dRed->activeSelf());
    EXPECT_FALSE(UITaskPanel::GetRed());
    EXPECT_FALSE(page->mainGame->FindChild("leftBox/taskBox/red")->activeSelf());
}

TEST_F(UITaskPanelTest, AnAchievementClimbsItsLadderAndEndsClaimedOnItsLastRung) {
    StartPastGuide();
    TaskItemData::SeedIfEmpty();
    TaskItemData& t = Task(8);  // 侠客等级提升: 1|3|5|...|45
    // Level 0 aims at 1, so 4 is enough. The first claim moves to level 1 with aim 3, still
    // covered; the second to level 2 with aim 5, which 4 misses.
    t.nowNum = 4;
    t.state = State::Get;
    Open();
    Tap(Panel()->winBtn->gameObject());
    Tap(Row(8)->get->gameObject());
    OpenAndCollectEnvelope();
    EXPECT_EQ(TextArgs("showRwAd").back(), std::vector<std::string>{"cj_rw_video"});
    EXPECT_EQ(t.achievementLevel, 1);
    EXPECT_EQ(t.state, State::Get) << "4 covers the next aim, 3";
    EXPECT_TRUE(Sent("suc_task_get 侠客等级提升1次"));
    EXPECT_TRUE(Sent("suc_task_open 侠客等级提升1次"));
    Tap(Row(8)->get->gameObject());
    OpenAndCollectEnvelope();
    EXPECT_EQ(t.achievementLevel, 2);
    EXPECT_EQ(t.state, State::Unfinish);
    EXPECT_EQ(Row(8)->progressText->text, "4/5");
    EXPECT_EQ(SavedPlay().taskItemDatas[7].achievementLevel, 2) << "saved at the claim";

    // Levels count from 0, so the last one is the number of rungs less one.
    const int rungs = int(StaticData::Instance().GetInfo<TaskConfig>(8)->AchieveNum().size());
    t.achievementLevel = rungs - 1;
    t.nowNum = 1000;
    // The fields were changed without the page knowing; the event makes the row claimable again,
    // so that the tap finds its button.
    EventSystem::Broadcast(Const::TaskUpdateEvent);
    Tap(Row(8)->get->gameObject());
    OpenAndCollectEnvelope();
    EXPECT_EQ(t.state, State::AlreadyGet);
    // The level stays on the last rung instead of running past the list, which keeps 45 as the aim
    // shown. Progress added later must not reopen the task.
    EXPECT_EQ(t.achievementLevel, rungs - 1);
    EXPECT_EQ(Row(8)->progressText->text, "1000/45");
    TaskItemData::AddNowNum(TaskItemData::TaskType::AchievementSoldier, 1);
    EXPECT_EQ(t.state, State::AlreadyGet);
    EXPECT_TRUE(Shown(Row(8)->alreadyGet.Get()));
}

TEST_F(UITaskPanelTest, GoToClosesThePageAndOpensTheWithdrawPageOrTheTurntable) {
    StartPastGuide();
    GameManager::Instance().renStart = 0;  // the closing interstitial is due
    Open();
    host_->ClearCalls();
    Tap(Row(2)->goTo->gameObject());
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    EXPECT_EQ(TextArgs("showIntAd"), (std::vector<std::vector<std::string>>{{"rw_int"}}));
    Open();
    Tap(Row(4)->goTo->gameObject());
    EXPECT_TRUE(UIManager::GetBase<TurntablePanel>()->gameObject()->activeSelf());
    UIManager::GetBase<TurntablePanel>()->Hide();
    Open();
    // Task 10 is an achievement, so its tab has to be selected before its row can be tapped.
    Tap(Panel()->winBtn->gameObject());
    Tap(Row(10)->goTo->gameObject());
    EXPECT_TRUE(UIManager::GetBase<UIRedPanel>()->gameObject()->activeSelf());
}

}  // namespace
