/*
 * Checks what the main screen does when it is shown, when an event reaches it and while its timers
 * run. Most tests start the game, change the live records directly, then cause a refresh by an
 * event, a direct call or another showing, and read the texts, dots and positions. The day-change
 * and tall-screen tests are parameterized, and they set their record or screen size before the
 * first showing, because that showing already acts on it. Counts of host calls and saved records
 * show what may happen once and what repeats.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "xiake/features/FeatureUtil.h"
#include "xiake/features/PigMoneyData.h"
#include "xiake/features/PigMoneyUI.h"
#include "xiake/features/SignPanel.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/features/TurntablePanel.h"
#include "xiake/features/UIBonusPanel.h"
#include "xiake/features/UIMoneyGodPanel.h"
#include "xiake/features/UITaskPanel.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

using std::chrono::hours;

class MyMainPageTest : public main_test::MainScreenFixture {
  protected:
    // The count of the soldier task that starts anew each day, or -1 if the task list has no such
    // entry.
    static int DailyTaskCount() {
        for (const TaskItemData& t : play().taskItemDatas)
            if (t.taskType == TaskItemData::TaskType::NormalSoldier) return t.nowNum;
        return -1;
    }
    // The count of the achievement twin of that task, which must survive a day change; -1 again
    // means no entry.
    static int AchievementCount() {
        for (const TaskItemData& t : play().taskItemDatas)
            if (t.taskType == TaskItemData::TaskType::AchievementSoldier) return t.nowNum;
        return -1;
    }
    // The day's values as a past day left them.
    static void YesterdaysValues(DateTime inDate) {
        Play& p = play();
        p.inDate = inDate;
        // Each value here differs from what a reset leaves, so a kept value can be told from a
        // reset one: bonusTimes 3 against 20, for instance, or bonusMoney 1 against a range of 50
        // to 100.
        p.xiAdTime = 5;
        p.onLineTime = 2;
        p.onLineAllTimes = 3;
        p.bonusTimes = 3;
        p.bonusMoney = 1;
        GameData::Instance().playerInfo.CommitTimes = 4;
        TaskItemData::AddNowNum(TaskItemData::TaskType::NormalSoldier, 1);
        TaskItemData::AddNowNum(TaskItemData::TaskType::AchievementSoldier, 1);
        // Unequal amounts for the two days show where the money goes: kept they read 5 and 2,
        // rolled over 0 and 5, zeroed 0 and 0.
        PigMoneyData::Instance().SetTodayDayPigMoney(5);
        PigMoneyData::Instance().SetLastDayPigMoney(2);
    }
};

// The day change runs when the game clock and Play.inDate are 24 hours or more apart, either way.
struct DayCase {
    const char* name;
    int hoursAgo;  // negative: the day stamp lies in the future
    bool resets;
    // None leaves both amounts as they were, Roll moves today's amount to the last day and empties
    // today, and Zero empties both.
    enum Pig { None, Roll, Zero } pig;
};
class DayChange : public MyMainPageTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayChange, ResetsTheDailyValuesWhenADayOrMoreLiesBetweenTheClockAndTheDayStamp) {
    const DayCase c = GetParam();
    // Read before the start and later compared exactly with the new day stamp, so the game clock
    // must not move while the game starts.
    const DateTime now = GameClock::GetGameTime();
    // The past values go into the record before the first showing, which is where the day change
    // runs. A negative hoursAgo is subtracted, so -30 puts the stamp 30 hours ahead of the clock.
    StartGame([&] { YesterdaysValues(now - hours(c.hoursAgo)); });
    const Play& p = play();
    if (c.resets) {
        EXPECT_EQ(p.inDate, now);
        EXPECT_EQ(p.xiAdTime, 0);
        EXPECT_EQ(p.onLineTime, 0);
        EXPECT_EQ(p.onLineAllTimes, 0);
        EXPECT_EQ(p.bonusTimes, 20);
        EXPECT_GE(p.bonusMoney, 50);
        EXPECT_LE(p.bonusMoney, 100);
        // An amount with two decimals becomes a whole number when multiplied by 100, as 73.25
        // becomes 7325. The tolerance covers the rounding error of floating point.
        EXPECT_NEAR(p.bonusMoney * 100, std::round(p.bonusMoney * 100), 1e-3) << "two decimals";
        EXPECT_EQ(info().CommitTimes, 0);
        EXPECT_EQ(DailyTaskCount(), 0);
        EXPECT_EQ(AchievementCount(), 1) << "achievements are not daily";
        const Play saved = SavedPlay();
        EXPECT_EQ(saved.inDate, now);
        EXPECT_EQ(saved.bonusTimes, 20);
        EXPECT_TRUE(page->IsInvoking("OnLineBack"));
        // The yuan sign takes three bytes in UTF-8, so the last three bytes of the text are that
        // one character.
        EXPECT_EQ(page->fenHongTF->text.substr(page->fenHongTF->text.size() - 3), "元");
    } else {
        EXPECT_EQ(p.xiAdTime, 5);
        EXPECT_EQ(p.bonusTimes, 3);
        EXPECT_EQ(info().CommitTimes, 4);
        EXPECT_EQ(DailyTaskCount(), 1);
        EXPECT_FALSE(page->IsInvoking("OnLineBack")) << "an online reward is waiting";
    }
    const PigMoneyData& pig = PigMoneyData::Instance();
    const float today = c.pig == DayCase::None ? 5.f : 0.f;
    const float last = c.pig == DayCase::None ? 2.f : c.pig == DayCase::Roll ? 5.f : 0.f;
    EXPECT_FLOAT_EQ(pig.TodayDayPigMoney(), today);
    EXPECT_FLOAT_EQ(pig.LastDayPigMoney(), last);
    // The event belongs to the roll-over alone: it must be absent both when nothing is reset and
    // when both amounts are zeroed.
    EXPECT_EQ(Sent("cqg_achieve"), c.pig == DayCase::Roll);
}
// 23 and 24 hours lie on either side of the limit, and 24 itself already resets. 30 hours rolls
// the money over while 50 hours drops it, in both directions. The case names become part of the
// test names, where GoogleTest takes only letters, digits and underscores and wants each name
// once.
INSTANTIATE_TEST_SUITE_P(MyMainPage, DayChange,
                         ::testing::Values(DayCase{"23h_ago", 23, false, DayCase::None},
                                           DayCase{"24h_ago", 24, true, DayCase::Roll},
                                           DayCase{"30h_ago", 30, true, DayCase::Roll},
                                           DayCase{"50h_ago", 50, true, DayCase::Zero},
                                           DayCase{"30h_ahead", -30, true, DayCase::Roll},
                                           DayCase{"50h_ahead", -50, true, DayCase::Zero}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MyMainPageTest, ShowingTwiceWithinADayRunsTheDayChangeOnce) {
    StartGame();  // a new record: its day stamp (2000) is long past
    ASSERT_EQ(play().inDate, GameClock::GetGameTime());
    // Serves as a marker: a second day change would set it back to 0.
    play().xiAdTime = 7;
    UIManager::Show<MyMainPage>();
    EXPECT_EQ(play().xiAdTime, 7);
    EXPECT_TRUE(page->gameObject()->activeSelf());
}

TEST_F(MyMainPageTest, RedDotsFollowTheFeaturePagesAnswersOnEvent306) {
    StartGame();
    // The first setter below writes to task 0, so the list must not be empty.
    TaskItemData::SeedIfEmpty();
    // Each setter can switch its page's answer on and off. Some off values lie just under the on
    // value, such as 4 against 5 for moneyGodAdTimes and 99 against 100 for the bonus progress, so
    // they also pin the limit.
    struct Dot {
        std::function<void(bool)> set;  // makes the page answer `on`
        const char* path;               // under mainPage/mainGame
    } dots[] = {
        {[](bool on) {
             play().taskItemDatas[0].state =
                 on ? TaskItemData::TaskState::Get : TaskItemData::TaskState::Unfinish;
         },
         "leftBox/taskBox/red"},
        {[](bool on) { info().signTime = on ? "" : FeatureUtil::Today(); }, "leftBox/signBox/red"},
        {[](bool on) { TurnUtil::Instance().turn.TurntableNum = on ? 3 : 0; }, "leftBox/turnBt/red"},
        {[](bool on) { play().moneyGodAdTimes = on ? 5 : 4; }, "rightBox/yinBox/red"},
        {[](bool on) { PigMoneyData::Instance().SetLastDayPigMoney(on ? 0.5f : 0.f); },
         "rightBox/cqzBox/red"},
        {[](bool on) { play().redItemDatas.at(1).nowProgerss = on ? 100.f : 0.f; }, "topBox/tiBt/red"},
        {[](bool on) { play().bonusItemDatas.at(601).progress = on ? 100.f : 99.f; }, "topBox/linBt/red"},
    };
    engine::GameObject* mainGame = page->mainGame.Get();
    for (const Dot& on : dots) {
        SCOPED_TRACE(on.path);
        // All setters run in each round, one with true and the others with false, which also
        // clears the dot of the round before. Checking every dot after the one broadcast catches a
        // dot that follows the wrong page.
        for (const Dot& d : dots) d.set(&d == &on);
        EventSystem::Broadcast(Const::MainEvent);
        for (const Dot& d : dots) {
            engine::GameObject* red = mainGame->FindChild(d.path);
            ASSERT_NE(red, nullptr) << d.path;
            EXPECT_EQ(red->activeSelf(), &d == &on) << d.path;
        }
    }
    // The last round left the final dot on; this brings every answer to off before one more
    // broadcast.
    for (const Dot& d : dots) d.set(false);
    EventSystem::Broadcast(Const::MainEvent);
    EXPECT_FALSE(mainGame->FindChild("leftBox/taskBox/red")->activeSelf());
}

TEST_F(MyMainPageTest, TheToastListKeepsTheNewestTextsAndCountsTheDroppedOnes) {
    StartGame();
    page->tiBox = nullptr;  // no animation: every text is shown
    for (int i = 0; i < 3000; ++i) page->ShowTip("tip " + std::to_string(i));
    EXPECT_LE(MyMainPage::Toasts().size(), 1000u);
    // Kept and dropped texts must add up to the number asked for: with 1000 kept, 2000 have to be
    // counted as dropped. The newest text stays at the back, so room is made at the front.
    EXPECT_EQ(MyMainPage::Toasts().size() + MyMainPage::ToastsDropped(), 3000u);
    EXPECT_EQ(MyMainPage::Toasts().back(), "tip 2999");
}

TEST_F(MyMainPageTest, AToastAskedForWhileOneRunsIsDroppedAndTheNextAfterItsEndShows) {
    StartGame();
    page->ShowTip("first");
    page->ShowTip("second");
    EXPECT_EQ(MyMainPage::Toasts(), std::vector<std::string>{"first"});
    EXPECT_EQ(page->tipTF->text, "first");
    EXPECT_TRUE(page->tiBox->gameObject()->activeSelf());
    StepSeconds(1.0);
    EXPECT_NEAR(page->tiBox->gameObject()->transform().localPosition().y, 50, 0.5) << "risen";
    // Asked for at 1.0 s, while the first toast is still fading, so it is lost and not queued. By
    // 1.6 s the toast has ended and isShow is false, which lets the fourth one through.
    page->ShowTip("third");
    StepSeconds(0.6);  // the fade has ended
    EXPECT_FALSE(page->tiBox->gameObject()->activeSelf());
    EXPECT_FALSE(page->isShow);
    page->ShowTip("fourth");
    EXPECT_EQ(MyMainPage::Toasts(), (std::vector<std::string>{"first", "fourth"}));
    EXPECT_EQ(page->tipTF->text, "fourth");
    StepSeconds(2);
    EXPECT_FLOAT_EQ(page->tiBox->color.a, 1) << "faded back for the next toast";
    EXPECT_FLOAT_EQ(page->tipTF->color.a, 1);
}

// The next red-envelope unlock: the levels still to gain up to the first tier (in id order) that is still
// closed; a tier opens when the level reaches its unlock level.
TEST_F(MyMainPageTest, LevelTextsNameTheLevelsToTheNextEnvelopeUnlock) {
    StartGame();
    struct Case {
        int level;
        const char* text;
    } cases[] = {{1, "再升2级解锁红包"}, {2, "再升1级解锁红包"}, {3, "再升3级解锁红包"},
                 {4, "再升2级解锁红包"}, {7, "再升2级解锁红包"}, {8, "再升1级解锁红包"},
                 {9, "再升0级解锁红包"}, {10, "再升0级解锁红包"}};
    // A tier with unlock level 0 is open at every level tested, so only 3, 6 and 9 are left to
    // count. Level 1 gives 3 - 1 = 2; level 3 opens the first tier and gives 6 - 3 = 3; at level 9
    // and above no tier is closed and the text says 0.
    for (auto& [id, tier] : play().redItemDatas) tier.unlockLevel = 0;
    play().redItemDatas.at(1).unlockLevel = 3;
    play().redItemDatas.at(2).unlockLevel = 6;
    play().redItemDatas.at(3).unlockLevel = 9;
    play().FightLevel = 4;
    for (const Case& c : cases) {
        play().Level = c.level;
        page->UpdataLevel();
        EXPECT_EQ(page->LevTF->text, c.text) << c.level;
        EXPECT_EQ(page->levelTF->text, "Lv." + std::to_string(c.level));
    }
    EXPECT_EQ(page->level->text, "第4关");

    // One reward waiting and none of the other kind: each marker must follow its own counter.
    play().onLineTime = 1;
    play().upTime = 0;
    page->testSpeed = 1;
    // Set directly and not by a press, so the refresh alone has to bring the scale back to
    // testSpeed.
    engine::Time::SetTimeScale(2);
    page->UpdataLevel();
    EXPECT_TRUE(page->linePart->activeSelf());
    EXPECT_FALSE(page->UpPart->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "a speed-up ends";
}

TEST_F(MyMainPageTest, CashOutProgressShowsTheFirstTierBelow100WithTwoDecimals) {
    StartGame();
    play().redItemDatas.at(1).nowProgerss = 100;
    // The first tier is full, so this one is shown. 12.345 is rounded to 12.35 for the text, and
    // the bar uses the rounded value too: 0.1235, not 0.12345.
    play().redItemDatas.at(2).nowProgerss = 12.345f;
    EventSystem::Broadcast(Const::TOMoneyEvent);
    EXPECT_EQ(page->hbBiTF->text, "12.35%");
    EXPECT_FLOAT_EQ(page->hbProgress->fillAmount(), 0.1235f);
    // With no tier below 100 left, the text falls back to zero and does not stay at 100.
    for (auto& [id, tier] : play().redItemDatas) tier.nowProgerss = 100;
    EventSystem::Broadcast(Const::TOMoneyEvent);
    EXPECT_EQ(page->hbBiTF->text, "0.00%");
}

TEST_F(MyMainPageTest, EveryShowingWakesTheHostButTheHistoryIsAskedForOncePerInstall) {
    StartGame();
    EXPECT_EQ(host_->CountCalls("startAwake"), 1u);
    // The history goes out once the anonymous entry, asked before it, is answered (which wakes the host too).
    host_->Answer("WeChat_AndroidHelps", "OnCompleteCallback", "1");
    // By the end of this step the answer has led to both the history request and a second wake.
    // The next showing adds a third wake but no second request.
    Step();
    EXPECT_EQ(host_->CountCalls("wxTixianHistory"), 1u);
    EXPECT_EQ(host_->CountCalls("startAwake"), 2u);
    EXPECT_TRUE(SavedInfo().isGetFuWu);
    UIManager::Show<MyMainPage>();
    EXPECT_EQ(host_->CountCalls("wxTixianHistory"), 1u);
    EXPECT_EQ(host_->CountCalls("startAwake"), 3u);
}

TEST_F(MyMainPageTest, OnlineCounterEarnsARewardAfterLineTimesSecondsAndStops) {
    StartGame();
    ASSERT_TRUE(page->IsInvoking("OnLineBack"));
    // Read from the sheet so that the test holds for whatever length is configured. The counter's
    // first step comes at once: for a value of 60, 58.5 s make 59 steps, and one second more makes
    // the 60th.
    const float lineTimes = StaticData::Instance().GetInfo<HongBaoConfig>(1)->lineTimes();
    StepSeconds(lineTimes - 1.5);
    EXPECT_EQ(play().onLineTime, 0);
    StepSeconds(1);
    EXPECT_EQ(play().onLineTime, 1);
    EXPECT_EQ(play().onLineAllTimes, 1);
    // The counter stops with the reward it earns and does not go on to a second one while that one
    // waits.
    EXPECT_FALSE(page->IsInvoking("OnLineBack"));
    EXPECT_TRUE(page->linePart->activeSelf());
    EXPECT_TRUE(Sent("achieve_onlineu 1"));
}

struct ScreenCase {
    int w, h;
    bool shifts;
};
class TallScreen : public MyMainPageTest, public ::testing::WithParamInterface<ScreenCase> {};

// The limit is a ratio of exactly 2: 2160 to 1080 shifts, while 2159, one pixel less, does not.
TEST_P(TallScreen, TopBarMovesDownOnceOnScreensAtLeastTwiceAsTallAsWide) {
    const ScreenCase c = GetParam();
    // The size must be in place before the game starts, since the shift is made when the page
    // first comes up.
    engine::Screen::SetSize(c.w, c.h);
    StartGame();
    // A negative y moves an anchored element down. If the second showing shifted again, y would be
    // twice this value.
    const float y = c.shifts ? -MyMainPage::kTallShift : 0.f;
    UIManager::Show<MyMainPage>();  // once per run
    EXPECT_FLOAT_EQ(page->topBox->anchoredPosition.y, y);
    EXPECT_FLOAT_EQ(page->inGame->GetComponent<engine::RectTransform>()->anchoredPosition.y, y);
    EXPECT_FLOAT_EQ(page->top->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition.y, y);
}
INSTANTIATE_TEST_SUITE_P(MyMainPage, TallScreen,
                         ::testing::Values(ScreenCase{1080, 2160, true}, ScreenCase{1080, 2159, false},
                                           ScreenCase{720, 1280, false}));

}  // namespace
