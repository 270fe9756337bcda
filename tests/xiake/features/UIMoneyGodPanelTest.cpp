/*
 * Checks the money god page, where five watched videos buy one draw, four reels roll to its digits
 * and a popup pays the amount. Where a draw is expected, a replaced sheet fixes its size before
 * the game starts; the test then opens the page, taps its button and steps time until the reels
 * stop. A separate test checks the split into digits alone, without a scene.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "xiake/features/MoneyGodData.h"
#include "xiake/features/RewardPageFixture.h"
#include "xiake/features/UIMoneyGodPanel.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/ui/NumberAnimation.h"

namespace {

using feature_test::RewardPageFixture;

class UIMoneyGodPanelTest : public RewardPageFixture {
  protected:
    // Every tier's fill row draws exactly `percent`.
    void FixedDraw(float percent) {
        // to_string writes six decimals, so 23.45 becomes 23.450000. Both min_a and max_a take
        // this text, which leaves the draw one possible value.
        const std::string p = std::to_string(percent);
        std::string rows = "id,linesId,levels,progressAlue,min_a,max_a,min_b,max_b,min_c,max_c,min_d,max_d\n";
        // Tiers 1 to 12 get the same single band starting at progress 0, so the player's tier does
        // not change the result.
        for (int tier = 1; tier <= 12; ++tier)
            rows += std::to_string(tier) + "," + std::to_string(tier) + ",1,0," + p + "," + p +
                    ",1,2,10,15,0,0\n";
        OverrideSheet("配置表_HbFillConfig_Sheet", rows);
    }
    // Reads the text even while a label is disabled, so the digits can be checked behind the
    // moving reels.
    static std::vector<std::string> Digits(UIMoneyGodPanel* god) {
        std::vector<std::string> out;
        for (const auto& t : god->numTexts) out.push_back(t->text);
        return out;
    }
    // A null sub-pool counts as no reel out.
    static size_t ReelsOut() {
        auto active = ObjectPool::Instance()->GetSubPoolActive(NumberAnimation::kTemplate);
        return active ? active->size() : 0;
    }
    static size_t Sounds(const std::string& name) {
        size_t n = 0;
        for (const auto& s : AudioManager::Instance().played()) n += s == name;
        return n;
    }
};

// 23.45 splits into tens 2, ones 3, tenths 4 and hundredths 5. 150 has fifteen tens, held at 9,
// and a negative amount gives four zeros.
TEST(MoneyGodDigits, TheFourDigitsTruncateInSinglePrecisionAndStayWithinZeroToNine) {
    const struct {
        float p;
        std::array<int, 4> digits;
    } cases[] = {
        {7.3f, {0, 7, 3, 0}},  {23.45f, {2, 3, 4, 5}}, {0.45f, {0, 0, 4, 4}},  // 0.45 falls one short
        {10, {1, 0, 0, 0}},    {99.75f, {9, 9, 7, 5}}, {150, {9, 0, 0, 0}},    // tens kept to 9
        {-3.5f, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(UIMoneyGodPanel::Digits(c.p), c.digits) << c.p;
}

TEST_F(UIMoneyGodPanelTest, FewerThanFiveVideosOnlyAskForMore) {
    StartPastGuide([] { play().moneyGodAdTimes = 2; });
    UIMoneyGodPanel* god = Open<UIMoneyGodPanel>();
    EXPECT_EQ(TextOf(god->progressText), "2 /5");
    // 2 of 5 videos fill 0.4 of the bar, and 5 - 2 leaves the 3 named in the toast.
    EXPECT_FLOAT_EQ(god->progressImg->fillAmount(), 0.4f);
    EXPECT_FALSE(god->GetRed());
    EXPECT_TRUE(Sent("god_iconp"));
    Tap(god->addBtn->gameObject());
    EXPECT_EQ(LastToast(), "还需观看3个视频才可抽取");
    // The tap is counted and saved although it starts no draw.
    EXPECT_EQ(play().moneyGodBtnClickTimes, 1);
    EXPECT_EQ(ReelsOut(), 0u);
    EXPECT_TRUE(god->closeBtn->interactable());
    Step();
    EXPECT_EQ(SavedPlay().moneyGodBtnClickTimes, 1);
}

TEST_F(UIMoneyGodPanelTest, FiveVideosDrawOnFourReelsThatStopOnTheDigitsAndThePopupPaysTheDraw) {
    FixedDraw(23.45f);
    StartPastGuide([] { play().moneyGodAdTimes = 5; });
    EXPECT_TRUE(page->yinBt->gameObject()->parent()->FindChild("red")->activeSelf());
    UIMoneyGodPanel* god = Open<UIMoneyGodPanel>();
    EXPECT_TRUE(god->GetRed());
    Tap(god->addBtn->gameObject());
    EXPECT_TRUE(Sent("godhb 1"));
    EXPECT_FALSE(god->addBtn->interactable());
    EXPECT_FALSE(god->closeBtn->interactable());
    // The labels hold the final digits as soon as the tap is handled; the reels cover them until
    // they stop.
    EXPECT_EQ(Digits(god), (std::vector<std::string>{"2", "3", "4", "5"}));
    EXPECT_EQ(ReelsOut(), 4u);
    for (const auto& t : god->numTexts) {
        EXPECT_FALSE(t->enabled()) << "hidden behind its reel";
        EXPECT_EQ(t->gameObject()->childCount(), 1u);
    }
    EXPECT_EQ(Sounds("turn"), 1u);

    StepSeconds(4.5);
    // At 4.5 s three reels are done and one is not, so the popup must still wait; one more second
    // finishes the last.
    EXPECT_EQ(god->count, 3) << "the first reel still moves";
    EXPECT_FALSE(PopupShown());
    StepSeconds(1.0);
    EXPECT_EQ(ReelsOut(), 0u) << "all back in the pool";
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->toSign, "turn");
    EXPECT_FLOAT_EQ(Popup()->monNum, 23.45f);
    EXPECT_TRUE(god->closeBtn->interactable());
    for (const auto& t : god->numTexts) EXPECT_TRUE(t->enabled());

    CollectPopup();
    EXPECT_EQ(play().moneyGodAdTimes, 0);
    EXPECT_EQ(Digits(god), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(TextOf(god->progressText), "0 /5");
    EXPECT_FALSE(god->addBtn->interactable()) << "until the page shows again";
    Step();
    EXPECT_EQ(SavedPlay().moneyGodAdTimes, 0);

    GameManager::Instance().yinStart = 0;  // the closing interstitial is due
    host_->ClearCalls();
    Tap(god->closeBtn->gameObject());
    EXPECT_FALSE(god->gameObject()->activeSelf());
    EXPECT_EQ(TextArgs("showIntAd"), (std::vector<std::vector<std::string>>{{"ycs_int"}}));
    Open<UIMoneyGodPanel>();
    EXPECT_TRUE(god->addBtn->interactable());
}

// The reels and the payment part ways here: a reel can stop only on a digit from 0 to 9, so 150 is
// shown as 9, 0, 0, 0, while the popup must pay the full 150.
TEST_F(UIMoneyGodPanelTest, ADrawOfAHundredOrMoreStillStopsEveryReelAndPaysIt) {
    FixedDraw(150);
    StartPastGuide([] { play().moneyGodAdTimes = 5; });
    UIMoneyGodPanel* god = Open<UIMoneyGodPanel>();
    Tap(god->addBtn->gameObject());
    StepSeconds(6);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "没找到这个数字丫老哥"));
    ASSERT_TRUE(PopupShown());
    EXPECT_FLOAT_EQ(Popup()->monNum, 150);
    EXPECT_TRUE(god->closeBtn->interactable());
}

}  // namespace
