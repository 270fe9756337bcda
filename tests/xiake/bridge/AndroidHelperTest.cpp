#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "xiake/bridge/AndroidControl.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/DataTestSupport.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

class AndroidHelperTest : public data_test::DataFixture {
  protected:
    static Play& play() { return PlayUtil::Instance().play; }
    static int TaskCount(TaskItemData::TaskType type) {
        for (const TaskItemData& t : play().taskItemDatas)
            if (t.taskType == type) return t.nowNum;
        return -1;
    }
};

TEST_F(AndroidHelperTest, PacingRepliesSetTheirPairOrLeaveItAsItWas) {
    struct Case {
        const char* text;
        int start, interval;
        const char* log;  // the info line, or "" when the reply is refused (an error line)
    } cases[] = {
        {"", 1, 1, "FitALLFake1=========1"},
        {"3#2", 3, 2, "FitALL3=========2"},
        {"5#3#9", 5, 3, "FitALL5=========3"},  // further parts are ignored
        {"-2147483648#-1", INT_MIN, -1, "FitALL-2147483648=========-1"},
        {"+4#-2", 4, -2, "FitALL4=========-2"},
        {"7", 9, 9, ""},
        {"a#2", 9, 9, ""},
        {"3#", 9, 9, ""},
        {"#2", 9, 9, ""},
        {"1#2x", 9, 9, ""},
        {"2147483648#1", 9, 9, ""},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        int start = 9, interval = 9;
        AndroidHelper::SetPacing(c.text, start, interval);
        EXPECT_EQ(start, c.start) << c.text;
        EXPECT_EQ(interval, c.interval) << c.text;
        if (*c.log)
            EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, c.log)) << c.text;
        else
            EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "pacing text")) << c.text;
    }
}

TEST_F(AndroidHelperTest, EachReplyMessageSetsItsOwnPair) {
    engine::GameObject::Create("AndroidHelper")->AddComponent<AndroidHelper>();
    Step();
    host_->Answer("AndroidHelper", "CallBackGetHbMessage", "4#3");
    host_->Answer("AndroidHelper", "CallBackRestartMessage", "6#6");
    Step();
    const GameManager& gm = GameManager::Instance();
    EXPECT_EQ(gm.getHbStart, 4);
    EXPECT_EQ(gm.getHbLi, 3);
    EXPECT_EQ(gm.winStart, 1) << "the restart reply keeps nothing";
    EXPECT_EQ(gm.fhStart, 1);
}

TEST_F(AndroidHelperTest, CadenceRuleIsComputedInSixtyFourBits) {
    struct Case {
        int start, interval;
        std::vector<int> due, notDue;
    } cases[] = {
        {5, 3, {6, 9, 12}, {5, 7, 8, 10}},
        {0, 1, {1, 2, 3}, {}},
        {1, 1, {2, 3}, {1}},
        {1, -2, {2, 4}, {3}},             // a negative interval paces like its absolute value
        {-1, 1, {1, 2}, {}},              // a start below 0 makes level 1 eligible
        {2, 0, {3}, {1, 2, 4, 5}},        // interval 0: only at L - 1 = S
        {INT_MIN, -1, {1, INT_MAX}, {}},  // no overflow trap
        {INT_MAX, 1, {}, {1, INT_MAX}},
    };
    for (const Case& c : cases) {
        for (int l : c.due)
            EXPECT_TRUE(AndroidHelper::IsDue(c.start, c.interval, l))
                << c.start << "#" << c.interval << " L" << l;
        for (int l : c.notDue)
            EXPECT_FALSE(AndroidHelper::IsDue(c.start, c.interval, l))
                << c.start << "#" << c.interval << " L" << l;
    }
}

TEST_F(AndroidHelperTest, WatchedVideoBookingWrapsTheCallbackInOrder) {
    AndroidControl& control = AndroidControl::Instance();
    GameManager& gm = GameManager::Instance();
    PlayerInfo& info = GameData::Instance().playerInfo;
    std::vector<float> deposits;
    control.pigMoneyDeposit = [&](float yuan) { deposits.push_back(yuan); };
    play().moneyGodAdTimes = 4;
    play().moneyGodBtnClickTimes = 7;

    struct Seen {
        bool seeAd = false, isAd = false;
        float fhPre = -1;
        int xiAdTime = -1, god = -1;
        size_t deposits = 0;
    } seen;
    control.AdCompleteCallback = [&] {
        seen = {gm.isSeeAd, gm.isAd, info.fhPre, play().xiAdTime, play().moneyGodAdTimes, deposits.size()};
    };
    AndroidHelper::CompleteCallbackForAdd();
    // Before the callback: the ad-seen flag, the piggy bank, the report flag and the dividend share.
    EXPECT_TRUE(seen.seeAd);
    EXPECT_TRUE(seen.isAd);
    EXPECT_EQ(seen.deposits, 1u);
    EXPECT_FLOAT_EQ(seen.fhPre, 0.3f);
    // After it: the day's videos, the money god and the two watch tasks.
    EXPECT_EQ(seen.xiAdTime, 0);
    EXPECT_EQ(seen.god, 4);
    EXPECT_EQ(play().xiAdTime, 1);
    EXPECT_EQ(play().moneyGodAdTimes, 5);
    EXPECT_EQ(TextArgs("umengOnEvent"), (std::vector<std::vector<std::string>>{{"achieve_godhb", "7"}}));
    EXPECT_EQ(TaskCount(TaskItemData::TaskType::Watch), 1);
    EXPECT_EQ(TaskCount(TaskItemData::TaskType::AchievementWatch), 1);
    ASSERT_EQ(deposits.size(), 1u);
    EXPECT_GE(deposits[0], 0.5f);
    EXPECT_LE(deposits[0], 1.5f);
    EXPECT_FALSE(control.AdCompleteCallback) << "the slot is emptied";

    // No pending callback: nothing is booked.
    gm.isSeeAd = gm.isAd = false;
    AndroidHelper::CompleteCallbackForAdd();
    EXPECT_FALSE(gm.isSeeAd);
    EXPECT_EQ(deposits.size(), 1u);
    EXPECT_EQ(play().xiAdTime, 1);

    // At the money-god limit a video counts no further and sends nothing more.
    control.AdCompleteCallback = [] {};
    AndroidHelper::CompleteCallbackForAdd();
    EXPECT_EQ(play().moneyGodAdTimes, 5);
    EXPECT_EQ(TextArgs("umengOnEvent").size(), 1u);
    EXPECT_EQ(play().xiAdTime, 2);

    // Without a piggy bank the draw is dropped, and logged.
    control.pigMoneyDeposit = nullptr;
    control.AdCompleteCallback = [] {};
    AndroidHelper::CompleteCallbackForAdd();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "存钱罐尚未接入"));
}

}  // namespace

namespace {

class AndroidHelperOnTheMainScreen : public main_test::MainScreenFixture {};

TEST_F(AndroidHelperOnTheMainScreen, TheAdToastShowsOnTheMainScreen) {
    StartGame();
    host_->Answer("AndroidHelper", "ShowTipForAD", "视频加载失败");
    Step();
    EXPECT_TRUE(engine::Log::Contains("失败调用提示成功"));
    ASSERT_FALSE(MyMainPage::Toasts().empty());
    EXPECT_EQ(MyMainPage::Toasts().back(), "视频加载失败");
}

// A host may send any text: a megabyte of it is shown as what fits the toast, logged as its first 200 bytes
// with its length, and kept cut in the host trace.
TEST_F(AndroidHelperOnTheMainScreen, AHugeToastTextIsCutWhereverItIsShownLoggedOrKept) {
    StartGame();
    std::string huge;
    while (huge.size() < (size_t(1) << 20)) huge += "视频";
    host_->Answer("AndroidHelper", "ShowTipForAD", huge);
    Step();
    std::string shown;  // 35 characters and "…": the two lines of the toast box
    for (int i = 0; i < 17; ++i) shown += "视频";
    shown += "视";
    ASSERT_FALSE(MyMainPage::Toasts().empty());
    EXPECT_EQ(MyMainPage::Toasts().back(), shown + "…");
    EXPECT_EQ(page->tipTF.Get()->text, shown + "…");
    EXPECT_TRUE(engine::Log::Contains(
        engine::LogLevel::Warning,
        "提示过长, 只显示开头: " + huge.substr(0, 198) + "... (" + std::to_string(huge.size()) + " bytes)"));
    for (const engine::LogLine& l : engine::Log::Lines()) EXPECT_LT(l.text.size(), 1000u);
    const engine::Json& last = host_->Trace().back();
    ASSERT_EQ(last["message"], "ShowTipForAD");
    EXPECT_EQ(last["text"], engine::Log::Clip(huge, host::Host::kTraceTextBytes));
}

}  // namespace
