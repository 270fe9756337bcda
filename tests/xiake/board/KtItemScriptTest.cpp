/*
 * Checks red boxes and gift boxes on the board from binding to payout. A test writes a cell record
 * and calls ShowSolItem, which binds the box to it, then taps the box and goes through the
 * envelope. Prize range, reported events, animation state and the cell's final level are compared.
 * Rebinding matters, because it restarts the drop animation and reports a gift again.
 */
#include <gtest/gtest.h>

#include <string>

#include "xiake/board/KjSolScript.h"
#include "xiake/board/KtItemScript.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

class KtItemScriptTest : public main_test::MainScreenFixture {
  protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        NoBoardPickups();
        StartGame([] { GameData::Instance().playerInfo.guiBList = {true, true, true}; });
        host_->ClearCalls();
        engine::Log::Clear();
    }
    // A red box in cell 3, made `age` seconds ago.
    void PlaceRed(bool isAd, double age) {
        OneRoleData d;
        d.state = BoxState::RED;
        d.isAd = isAd;
        d.showLevel = 4;
        // Ticks are 1e7 per second, so an age of 299 s is 2,990,000,000 ticks back. A negative age
        // puts the time in the future.
        d.backTime = OneRoleData::TicksOf(GameClock::GetGameTime()) - int64_t(age * 1e7);
        Record(3) = d;
        page->ShowSolItem(RoleType::Car);
        Step();
    }
};

// The ad box younger than 300 s pays the larger range times the coefficient and must be opened with the
// video; at 300 s, or without the ad flag, the smaller range without it. Opening clears the box.
TEST_F(KtItemScriptTest, TheAgeOfAnAdBoxDecidesItsPrizeAndWhetherTheVideoIsNeeded) {
    // 299 and 300 sit on either side of the limit. The -50 case shows that a box dated in the
    // future counts as young and pays the larger range.
    struct Case {
        bool isAd;
        double age;
        float min, max;
        bool mustOpen;
        const char* event;
    } cases[] = {
        {true, 299, 40, 60, true, "hcw_video_get 4_1"},
        {true, -50, 40, 60, true, "hcw_video_get 4_1"},
        {true, 300, 10, 15, false, "hcw_no_video_get 4_1"},
        {false, 10, 10, 15, false, "hcw_no_video_get 4_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        host_->ClearCalls();
        engine::Log::Clear();
        PlaceRed(c.isAd, c.age);
        ASSERT_TRUE(Cell(3)->kt->activeSelf());
        Tap(Cell(3)->kt.Get());
        NewHBPage* hb = Envelope();
        // The prize is drawn from a range, so its bounds are checked instead of one value.
        EXPECT_GE(hb->monNum, c.min);
        EXPECT_LE(hb->monNum, c.max);
        EXPECT_EQ(hb->needOp, c.mustOpen);
        EXPECT_EQ(hb->toSign, "air");
        // Index 2 is cell 3. A red box reads as -1 there and an empty cell as 0, so a box that
        // need not be opened is already gone after the tap.
        EXPECT_EQ(Levels()[2] == -1, c.mustOpen) << "a box that must be opened stays until it is";
        OpenAndCollectEnvelope();
        EXPECT_EQ(Sent("hcw_video_click 4_1"), c.isAd && c.age < 300);
        EXPECT_TRUE(Sent(c.event));
        EXPECT_TRUE(Sent("empty_hb_click 1车"));
        EXPECT_TRUE(Sent("empty_hb_get 1车"));
        EXPECT_EQ(Levels()[2], 0) << "the opened envelope clears the box";
    }
}

TEST_F(KtItemScriptTest, ABoxDropsInAFrameAfterItsBindingThenShakesEveryTwoToFourSeconds) {
    PlaceRed(false, 0);
    KtItemScript* box = Cell(3)->ktItem.Get();
    engine::Animator* anim = box->anim.Get();
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->enabled());
    EXPECT_TRUE(anim->GetTrigger("Reset"));
    EXPECT_LT(box->hb->color.a, 1.f) << "fading in";
    // 0.6 s is enough for the drop and fade to end, after which the animator is switched on.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(box->hb->color.a, 1.f);
    EXPECT_EQ(box->hb->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition,
              (engine::Vector2{0, -8}));
    EXPECT_TRUE(anim->enabled());
    EXPECT_FALSE(anim->GetBool("Show"));
    // Just over the longest wait of four seconds, so the first shake has begun whatever wait was
    // drawn.
    StepSeconds(4.1);
    EXPECT_TRUE(anim->GetBool("Show"));

    // Binding again stops the shake and starts over.
    anim->SetBool("Show", false);
    page->ShowSolItem(RoleType::Car);
    EXPECT_FALSE(anim->enabled());
    // Shorter than the two second minimum, so a shake seen here could only be left over from the
    // earlier binding.
    StepSeconds(0.3);
    EXPECT_FALSE(anim->GetBool("Show"));
}

TEST_F(KtItemScriptTest, AGiftBoxReportsEveryBindingAndATapOffersItsFighterForTheVideo) {
    Record(4) = OneRoleData(BoxState::PEO, Row(1, 2));
    page->ShowSolItem(RoleType::Car);
    page->ShowSolItem(RoleType::Car);
    Step();
    // Two bindings give two gift_appearu and one gift_appearp, three in all.
    EXPECT_EQ(TextArgs("umengOnEvent").size(), 3u) << "gift_appearp once a day, gift_appearu every time";
    EXPECT_TRUE(Sent("gift_appearp 1_车_2"));
    Tap(Cell(4)->peo.Get());
    EXPECT_TRUE(Sent("gift_show 1_车_2"));
    EXPECT_EQ(UIManager::GetBase<GetPeoPage>()->topTF->text, "空降剑修");
    Tap(UIManager::GetBase<GetPeoPage>()->btn_OK->gameObject());
    CompleteVideo();
    OpenAndCollectEnvelope();
    EXPECT_TRUE(Sent("gift_show_click 1_车_2"));
    EXPECT_TRUE(Sent("gift_get 1_车_2"));
    // Index 3 is cell 4, where the gift has become a level 2 fighter; the next check finds the
    // same in the saved record.
    EXPECT_EQ(Levels()[3], 2);
    EXPECT_EQ(Levels(SavedPlay().solDic.at(RoleType::Car))[3], 2);
}

}  // namespace
