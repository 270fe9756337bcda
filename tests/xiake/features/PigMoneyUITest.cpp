/*
 * Drives the piggy bank from the main screen: booked videos feed today's pot, the page shows one
 * of the two pots, and yesterday's pot is paid out through the red-envelope popup. The tests set
 * the pots directly on the PigMoneyData singleton, then act through host answers and taps, and
 * read back the singleton, the saved preferences and the widgets. StartPastGuide comes before the
 * pots are set, and a config override comes before StartPastGuide.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Prefs.h"
#include "xiake/bridge/AndroidControl.h"
#include "xiake/features/PigMoneyData.h"
#include "xiake/features/PigMoneyUI.h"
#include "xiake/features/RewardPageFixture.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"

namespace {

using feature_test::RewardPageFixture;

class PigMoneyUITest : public RewardPageFixture {
  protected:
    static PigMoneyData& Pig() { return PigMoneyData::Instance(); }
};

TEST_F(PigMoneyUITest, EveryBookedVideoFillsTodaysPotUpToTheDaysCapAndCountsForTheVideoTasks) {
    // Both ends of zhuRow are 0.3, so a video adds exactly that much: 4.5 becomes 4.8, and the
    // next would make 5.1, which zhuMax cuts to 5.
    OverrideSheet("配置表_HongBaoConfig_Sheet",
                  "id,passHb,passAdHb,onLine,onLineAd,lineTimes,firstXi,hurdleRow,zhuRow,zhuMax\n"
                  "1,3000,9000,2000,6000,120,2,5|15,0.3|0.3,5\n");
    StartPastGuide();
    Pig().SetTodayDayPigMoney(4.5f);
    AndroidControl::Instance().AdCompleteCallback = [] {};
    CompleteBookedVideo();
    EXPECT_FLOAT_EQ(Pig().TodayDayPigMoney(), 4.8f);
    // The callback marks a video as waiting. It has to be set again for the second video, because
    // an answer with none waiting books nothing.
    AndroidControl::Instance().AdCompleteCallback = [] {};
    CompleteBookedVideo();
    EXPECT_FLOAT_EQ(Pig().TodayDayPigMoney(), 5) << "4.8 + 0.3 stops at the cap";
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(PigMoneyData::kToday, 0), 5);
    EXPECT_FLOAT_EQ(info().dayAdNum, 2) << "the daily dividend task's videos";
    EXPECT_EQ(info().leiAd, 2) << "the newcomer page's videos";
    Step();
    EXPECT_EQ(SavedInfo().leiAd, 2);

    CompleteBookedVideo();  // no video waited: nothing is booked
    EXPECT_FLOAT_EQ(Pig().TodayDayPigMoney(), 5);
    Pig().SetLastDayPigMoney(12);
    EXPECT_FLOAT_EQ(Pig().LastDayPigMoney(), 12) << "yesterday's pot has no cap";
}

TEST_F(PigMoneyUITest, WithNothingToCollectThePageShowsTodaysPotWithoutTheButton) {
    StartPastGuide();
    Pig().SetTodayDayPigMoney(1.25f);
    PigMoneyUI* pig = Open<PigMoneyUI>();
    EXPECT_EQ(TextOf(pig->txtIcon), "1.25<size=30>%进度值</size>");
    EXPECT_FALSE(Shown(pig->btnGet));
    EXPECT_FALSE(pig->GetRed());
    EXPECT_TRUE(Sent("cqg_showp 1"));
    EXPECT_TRUE(Sent("cqg_showu 1"));
    Tap(pig->btnClose->gameObject());
    EXPECT_FALSE(pig->gameObject()->activeSelf());
}

TEST_F(PigMoneyUITest, YesterdaysPotIsCollectedThroughThePopupAndEmptiedWhenItCloses) {
    StartPastGuide();
    Pig().SetLastDayPigMoney(3.5f);
    // Both pots are non-zero, so the 3.50 read below shows that yesterday's pot takes precedence
    // over today's 1.
    Pig().SetTodayDayPigMoney(1);
    // The pots were set behind the main screen's back; this broadcast makes it redraw the red dot.
    EventSystem::Broadcast(Const::MainEvent);
    EXPECT_TRUE(page->cqzBt->gameObject()->parent()->FindChild("red")->activeSelf());
    PigMoneyUI* pig = Open<PigMoneyUI>();
    EXPECT_EQ(TextOf(pig->txtIcon), "3.50<size=30>%进度值</size>");
    ASSERT_TRUE(Shown(pig->btnGet));
    Tap(pig->btnGet->gameObject());
    EXPECT_TRUE(engine::Log::Contains("增加红包币逻辑。"));
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->toSign, "sign");
    EXPECT_FLOAT_EQ(Popup()->monNum, 3.5f);
    EXPECT_FLOAT_EQ(Pig().LastDayPigMoney(), 3.5f) << "kept until the popup closes";

    CollectPopup();
    EXPECT_FLOAT_EQ(Pig().LastDayPigMoney(), 0);
    EXPECT_TRUE(Sent("cqg_get"));
    EXPECT_FALSE(Shown(pig->btnGet));
    EXPECT_FALSE(page->cqzBt->gameObject()->parent()->FindChild("red")->activeSelf());
}

}  // namespace
