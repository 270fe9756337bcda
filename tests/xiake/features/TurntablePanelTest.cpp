/*
 * Plays the turntable page over the main screen: refilling the spins by time of day, spinning
 * after a video, paying the slot through the popup or a fighter offer, and closing. State is
 * shared through TurnUtil's single Turn record, which the tests prepare in the StartPastGuide
 * callback and compare with the copy in the save store. A spin runs from the button to the host's
 * video answer, then through the turning time to the payout. Config overrides go before
 * StartPastGuide, and the clock is moved by hand, because stepping frames does not change the
 * hour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "xiake/board/GetPeoPage.h"
#include "xiake/features/FeatureUtil.h"
#include "xiake/features/TurnItemScript.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/features/TurntablePanel.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

// The turntable page of the scene over the main screen. The game clock stands still in these tests: each
// test sets the hour it needs.
class TurntablePanelTest : public main_test::MainScreenFixture {
  protected:
    TurntablePanel* Open() {
        Tap(page->turnBt->gameObject());
        Step();  // the page starts: slots drawn, buttons bound
        TurntablePanel* turn = UIManager::GetBase<TurntablePanel>();
        EXPECT_TRUE(turn->gameObject()->activeSelf());
        return turn;
    }
    static Turn& T() { return TurnUtil::Instance().turn; }
    // Reads the stored record, not the one in memory, so a step is needed after a change that is
    // saved with a delay. A failed load fails the test and returns a default record.
    static Turn Saved() {
        Turn saved;
        EXPECT_EQ(engine::SaveStore::Load(TurnUtil::kRecordId, saved), engine::LoadStatus::Ok);
        return saved;
    }
    // One spin: the button, the video, the 2 s of the wheel.
    void Spin(TurntablePanel* turn) {
        // The extra 0.1 s carries the wheel past its end, so the payout has begun when this
        // returns.
        Tap(turn->adGetBtn->gameObject());
        CompleteVideo();
        StepSeconds(TurntablePanel::kSpinSeconds + 0.1);
    }
    // The calendar-day handler of the main screen leaves the turntable record as the test set it.
    static void KeepTheDay() { info().fhTime = FeatureUtil::Today(); }
    static float WheelAngle(TurntablePanel* turn) {
        return turn->turntable->transform().localEulerAngles().z;
    }
    // Every slot pays the same kind: fighters (Type 0, 3 each) or progress (Type 1, times its id).
    void AllSlots(int type) {
        // The slot is picked at random, so a test that needs a known kind of prize makes all eight
        // alike. For type 1, Num equals the id, so slot 4 has 4. It must run before the screen is
        // started.
        std::string csv = "ID,Type,Num,RedType\n";
        for (int k = 1; k <= 8; ++k)
            csv += std::to_string(k) + "," + std::to_string(type) + "," +
                   (type == 0 ? "3" : std::to_string(k)) + ",1\n";
        OverrideSheet("配置表_TurnConfig_Sheet", csv);
    }
};

TEST_F(TurntablePanelTest, TheSlotsShowTheirGiftsAndTheirEnvelopeSizes) {
    StartPastGuide();
    TurntablePanel* turn = Open();
    ASSERT_EQ(turn->turnList.size(), 8u);
    TurnItemScript* gift = turn->turnList[1].Get();  // row 2: five fighters
    EXPECT_TRUE(gift->liBox->activeSelf());
    EXPECT_FALSE(gift->redBox->activeSelf());
    EXPECT_EQ(gift->liNum->text, "X5");
    EXPECT_EQ(gift->redTF->text, "礼盒X5");
    TurnItemScript* red = turn->turnList[6].Get();  // row 7: size 4
    EXPECT_TRUE(red->redBox->activeSelf());
    EXPECT_EQ(red->redTF->text, "海量红包进度");
    EXPECT_EQ(red->redImg->sprite, "turn/icon_hongbao_4");
    // A size without a word gives an empty string.
    EXPECT_EQ(TurnItemScript::SizeWord(5), std::string());
    EXPECT_EQ(turn->miTF->text, "再抽5次可以领奖");
    for (const auto& mark : turn->objImg) EXPECT_FALSE(mark->activeSelf());
    EXPECT_FALSE(turn->miGet->gameObject()->activeSelf());
}

TEST_F(TurntablePanelTest, TheFirstOpeningOfADayAtTwoPmRefillsAndMarksTheAfternoonWindow) {
    SetClock(2024, 5, 3, 14, 0, 0);
    // An evening flag left from the day before and a count of 0 make both effects of the opening
    // visible: the refill to 10 and the clearing of the later window.
    StartPastGuide([] {
        KeepTheDay();
        T().TurntableNum = 0;
        T().turnTime = "5_2";
        T().isEighteenRest = true;
    });
    EXPECT_FALSE(UIManager::GetBase<TurntablePanel>()->GetRed())
        << "the stored count: refilled only when open";
    TurntablePanel* turn = Open();
    EXPECT_EQ(T().TurntableNum, 10);
    EXPECT_EQ(T().turnTime, "5_3");
    EXPECT_TRUE(T().isTwelveRest);
    EXPECT_FALSE(T().isEighteenRest) << "the next window is cleared";
    EXPECT_FALSE(T().isZeroRest);
    EXPECT_TRUE(engine::Log::Contains("大于12点刷新"));
    EXPECT_EQ(turn->lastTurntableText->text, "剩余10次");
    EXPECT_TRUE(turn->adGetBtn->interactable());
    EXPECT_TRUE(turn->GetRed());
    // The refill is in memory at once and reaches the save store with the next step.
    Step();
    EXPECT_EQ(Saved().TurntableNum, 10);
    EXPECT_TRUE(Saved().isTwelveRest);
}

TEST_F(TurntablePanelTest, ThePageOpenAcrossNoonRefillsAtTwelve) {
    SetClock(2024, 5, 3, 11, 59, 0);
    StartPastGuide([] {
        KeepTheDay();
        T().turnTime = "5_3";
        // With today's date and the morning flag set, opening at 11:59 finds nothing to refill, so
        // the count of 3 holds until noon.
        T().isZeroRest = true;  // the morning check ran
        T().TurntableNum = 3;
    });
    TurntablePanel* turn = Open();
    StepSeconds(1.5);
    EXPECT_EQ(T().TurntableNum, 3);
    SetClock(2024, 5, 3, 12, 0, 0);
    // Just over a second, enough for one run of the page's repeating check after the clock has
    // jumped.
    StepSeconds(1.05);
    EXPECT_EQ(T().TurntableNum, 10);
    EXPECT_EQ(turn->lastTurntableText->text, "剩余10次");
    EXPECT_TRUE(T().isTwelveRest);
    EXPECT_FALSE(T().isEighteenRest);
}

TEST_F(TurntablePanelTest, NoEveningRefillWhenThePageWasNotOpenInTheAfternoon) {
    SetClock(2024, 5, 3, 18, 30, 0);
    StartPastGuide([] {
        KeepTheDay();
        // The evening before set window 3; this morning's check cleared window 2 only.
        T().turnTime = "5_3";
        // The evening flag is cleared by the afternoon check, which did not run today. Still set,
        // it makes 18:30 look already served, and the count stays 4.
        T().isEighteenRest = true;
        T().isZeroRest = true;
        T().TurntableNum = 4;
    });
    TurntablePanel* turn = Open();
    StepSeconds(2);
    EXPECT_EQ(T().TurntableNum, 4);
    EXPECT_EQ(turn->lastTurntableText->text, "剩余4次");
    // The stored date 5_3 no longer matches, and a new date refills whatever the flags say.
    SetClock(2024, 5, 4, 0, 0, 5);  // past midnight: a new day
    StepSeconds(1.05);
    EXPECT_EQ(T().TurntableNum, 10);
    EXPECT_EQ(T().turnTime, "5_4");
}

TEST_F(TurntablePanelTest, ThreeSpinsInARowEachTurnOntoTheirSlotAndPayIt) {
    // Progress slots pay through the red-envelope popup, which the loop collects on all three
    // spins.
    AllSlots(1);
    StartPastGuide();
    TurntablePanel* turn = Open();
    // The back button appears after this delay. It has to be out before the loop taps it, or the
    // tap during a spin would prove nothing.
    StepSeconds(TurntablePanel::kBackDelay + 0.1);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        Tap(turn->adGetBtn->gameObject());
        EXPECT_TRUE(Sent("lottery_join"));
        // Before video i the count is still 11 - i, so 10 on the first round; the answer takes it
        // to 10 - i.
        EXPECT_EQ(T().TurntableNum, 11 - i) << "a spin is used once the video completes";
        CompleteVideo();
        EXPECT_TRUE(turn->isClick);
        EXPECT_EQ(T().TurntableNum, 10 - i);
        EXPECT_FALSE(turn->adGetBtn->interactable());
        EXPECT_EQ(turn->lastTurntableText->text, "剩余" + std::to_string(10 - i) + "次");
        EXPECT_TRUE(engine::Log::Contains("选中" + std::to_string(turn->selectNum)));
        StepSeconds(1);
        Tap(turn->backBtn->gameObject());  // ignored while the wheel turns
        EXPECT_TRUE(turn->gameObject()->activeSelf());
        // Together with the second above this makes 2.1 s, just past the end of the wheel's turn.
        StepSeconds(1.1);
        EXPECT_FALSE(turn->isClick);
        // Eight slots take 360 / 8 = 45 degrees each, so slot 3 stops at 135. The angle is
        // absolute: earlier spins must not add to it.
        EXPECT_NEAR(WheelAngle(turn), 45.f * float(turn->selectNum), 1e-3);
        ASSERT_TRUE(EnvelopeShown()) << "the slot pays through the popup";
        EXPECT_NE(Showing().find(" adNum=0.000000 sign=turn needOpenn=0 needDou=0"), std::string::npos)
            << Showing();
        Collect();
        EXPECT_FLOAT_EQ(T().dayTurn, float(i));
        EXPECT_EQ(T().leiTurn, i);
        EXPECT_FLOAT_EQ(Saved().dayTurn, float(i)) << "each spin's count is saved";
        EXPECT_EQ(Saved().leiTurn, i);
        EXPECT_TRUE(turn->adGetBtn->interactable()) << "the popup closed";
    }
    EXPECT_EQ(Saved().TurntableNum, 7);
    // Goes down by one with a spin, unlike the counters above.
    EXPECT_EQ(Saved().tRightTime, -3);
}

// The wheel is drawn round, so that turned to any angle it stays inside the page, below the title and above
// the count, and its slots and spokes stay on it.
TEST_F(TurntablePanelTest, TheWheelIsRoundAndKeepsToItsPlaceAtAnyAngle) {
    StartPastGuide();
    TurntablePanel* turn = Open();
    engine::GameObject* wheel = turn->turntable.Get();
    const engine::Image* img = wheel->GetComponent<engine::Image>();
    ASSERT_TRUE(img);
    EXPECT_EQ(engine::Resources::Looks().ForSprite(img->sprite).shape, engine::DrawnLook::Shape::Disc)
        << img->sprite;
    auto rect = [](engine::GameObject* go) { return go->GetComponent<engine::RectTransform>(); };
    const engine::RectTransform* rt = rect(wheel);
    // Half the width serves as the radius for the checks below, which holds because the height is
    // required to be equal.
    const float r = rt->width() / 2;
    EXPECT_FLOAT_EQ(rt->height(), rt->width());
    const engine::Vector2 c = rt->anchoredPosition;
    engine::GameObject* panel = wheel->transform().parent()->gameObject();
    const engine::RectTransform* title = rect(panel->FindChild("titleTF"));
    const engine::RectTransform* count = rect(turn->lastTurntableText->gameObject());
    EXPECT_LE(std::abs(c.x) + r, rect(panel)->width() / 2);
    // The title's lower edge is its centre minus half its height; the wheel's top, c.y + r, may
    // touch it but not cross it.
    EXPECT_LE(c.y + r, title->anchoredPosition.y - title->height() / 2);
    EXPECT_GE(c.y - r, count->anchoredPosition.y + count->height() / 2);
    for (size_t i = 0; i < wheel->childCount(); ++i) {
        const engine::RectTransform* part = rect(wheel->child(i));
        const engine::Vector2 at = part->anchoredPosition;
        // The distance to the part's centre plus half its diagonal bounds its farthest corner.
        // That sum does not depend on the angle, so a part that passes stays on the disc however
        // the wheel turns.
        EXPECT_LE(std::hypot(at.x, at.y) + std::hypot(part->width(), part->height()) / 2, r)
            << wheel->child(i)->name();
    }
}

TEST_F(TurntablePanelTest, AGiftSlotGivesItsFightersToTheShownKindsRecruitBar) {
    AllSlots(0);
    StartPastGuide();
    // Taken before the spin, since the payout is checked as a difference and not as a fixed total.
    const int before = Board().curHas;
    TurntablePanel* turn = Open();
    Spin(turn);
    GetPeoPage* offer = UIManager::GetBase<GetPeoPage>();
    ASSERT_TRUE(offer->gameObject()->activeSelf());
    EXPECT_EQ(offer->peoType, GetPeoType::TurnAdd);
    EXPECT_EQ(offer->turnNum, 3);
    EXPECT_TRUE(Sent("lottery_video"));
    EXPECT_EQ(Board().curHas, before) << "paid when the offer closes";
    // Closing the offer by its free button hands over the 3 fighters as they are.
    Tap(offer->freeBt->gameObject());
    EXPECT_EQ(Board().curHas, before + 3);
    // Compares just the leading digits, so text after the number does not matter.
    EXPECT_EQ(page->GetBuyItem(RoleType::Car)->hasTF->text.substr(0, std::to_string(before + 3).size()),
              std::to_string(before + 3));
    Step();
    EXPECT_EQ(SavedPlay().solDic.at(RoleType::Car).curHas, before + 3);
}

TEST_F(TurntablePanelTest, WithNoSpinsLeftTheVideoButtonCannotBePressedAndAVideoThatNeverEndsSpinsNothing) {
    SetClock(2024, 5, 3, 10, 0, 0);
    StartPastGuide([] {
        KeepTheDay();
        T().turnTime = "5_3";
        T().isZeroRest = true;
        T().TurntableNum = 1;
    });
    TurntablePanel* turn = Open();
    Tap(turn->adGetBtn->gameObject());
    // The request stays open through these steps: no spin is used and the wheel stands still until
    // the host answers.
    Step(30);
    EXPECT_FALSE(turn->isClick) << "no answer, no spin";
    EXPECT_EQ(T().TurntableNum, 1);
    CompleteVideo();
    // The turn is over by now, so the button is off because the count is 0, not because the wheel
    // is moving.
    StepSeconds(2.1);
    EXPECT_EQ(T().TurntableNum, 0);
    EXPECT_FALSE(turn->adGetBtn->interactable());
    EXPECT_FALSE(turn->GetRed());
}

TEST_F(TurntablePanelTest, BackClosesThePageWithItsPacedInterstitialAndStopsTheChecks) {
    StartPastGuide();
    TurntablePanel* turn = Open();
    // The button is hidden at first, so the test waits 1.6 s before it can tap it.
    EXPECT_FALSE(turn->backBtn->gameObject()->activeSelf());
    StepSeconds(1.6);
    // Set before the tap, as the interstitial is requested on closing and the level decides
    // whether it is due.
    play().FightLevel = 2;
    Tap(turn->backBtn->gameObject());
    EXPECT_FALSE(turn->gameObject()->activeSelf());
    // A hidden page must not go on checking the clock and refilling the count.
    EXPECT_FALSE(turn->IsInvoking("CheckData"));
    ASSERT_EQ(TextArgs("showIntAd").size(), 1u);
    EXPECT_EQ(TextArgs("showIntAd")[0][0], "zp_int");
}

}  // namespace
