/*
 * Opens the offer page in each of its modes and checks what it shows, which button pays and which
 * ads it asks for. Open passes two callbacks that count their runs and note their order. Video
 * modes pay after the video completes and then show the envelope, while free modes pay at once on
 * either button. The host records the ad requests, so tests can check that an ad was or was not
 * asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xiake/board/GetPeoPage.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

class GetPeoPageTest : public main_test::MainScreenFixture {
  protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        StartGame([] { GameData::Instance().playerInfo.guiBList = {true, true, true}; });
        host_->ClearCalls();
        engine::Log::Clear();
    }
    static GetPeoPage* Offer() { return UIManager::GetBase<GetPeoPage>(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    int pays = 0, extras = 0;
    // Records the order across both callbacks, which the two counters alone cannot show.
    std::vector<std::string> order;
    // The 5 and the 7 differ so that the card text tells which one a mode uses: TurnAdd shows 5
    // and Up shows 7. Kj shows the row's level, 4, and AddPeo shows 20 whatever is passed.
    void Open(GetPeoType t, int kind) {
        Offer()->ShowDialog(
            Row(kind, 4),
            [this] {
                ++pays;
                order.push_back("pay");
            },
            t, 5,
            [this] {
                ++extras;
                order.push_back("extra");
            },
            7);
        Step();
    }
};

TEST_F(GetPeoPageTest, EachModeShowsItsTitleCardTextAndButton) {
    struct Case {
        GetPeoType mode;
        int kind;
        const char* title;
        const char* card;  // the card's level text
        bool video;
    } cases[] = {
        {GetPeoType::Kj, 1, "空降剑修", "Lv.4", true},
        {GetPeoType::Kj, 3, "空降雷修", "Lv.4", true},
        {GetPeoType::AddPeo, 1, "补充剑修", "20个剑修", true},
        {GetPeoType::AddPeo, 2, "补充雷修", "20个雷修", true},
        {GetPeoType::Up, 1, "解锁新剑修", "获得7个剑修", false},
        {GetPeoType::TurnAdd, 2, "补充雷修", "获得5个雷修", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Open(c.mode, c.kind);
        EXPECT_TRUE(Offer()->gameObject()->activeSelf());
        EXPECT_EQ(Offer()->topTF->text, c.title);
        EXPECT_EQ(Offer()->curItem->LvInfo->text, c.card);
        EXPECT_EQ(Shown(Offer()->btn_OK.Get()), c.video);
        // The two buttons exclude each other, so a mode shows either the video button or the free
        // one.
        EXPECT_EQ(Shown(Offer()->freeBt.Get()), !c.video);
        Offer()->Hide();
    }
    // Every mode but the refill shows the feed ad; hiding hides it and the banner.
    EXPECT_GE(host_->CountCalls("showMessageAdWithDP"), 5u);
    // One hide for each of the six cases.
    EXPECT_EQ(host_->CountCalls("hideMessageAd"), 6u);
}

TEST_F(GetPeoPageTest, AVideoOfferPaysOnceAfterTheVideoThenOpensTheEnvelopeAndCancelPaysNothing) {
    Open(GetPeoType::Kj, 1);
    Tap(Offer()->btn_OK->gameObject());
    EXPECT_EQ(TextArgs("showRwAd"), (std::vector<std::vector<std::string>>{{"kj_video"}}));
    EXPECT_TRUE(Offer()->gameObject()->activeSelf()) << "open until the video completes";
    // The tap only asks for the video; payment waits until the host reports it complete.
    EXPECT_EQ(pays, 0);
    CompleteVideo();
    // The extra callback has to run before the payment.
    EXPECT_EQ(order, (std::vector<std::string>{"extra", "pay"}));
    EXPECT_FALSE(Offer()->gameObject()->activeSelf());
    EXPECT_TRUE(Envelope()->gameObject()->activeSelf());
    EXPECT_EQ(Envelope()->toSign, "");
    EXPECT_FALSE(Envelope()->needOp);
    OpenAndCollectEnvelope();
    CompleteVideo();  // a stray second completion pays nothing again
    EXPECT_EQ(pays, 1);

    Open(GetPeoType::AddPeo, 1);
    Tap(Offer()->btn_OK->gameObject());
    EXPECT_EQ(TextArgs("showRwAd").back(), std::vector<std::string>{"bc_car_video"});
    // Cancelling after the video was requested closes the page unpaid, so pays keeps the 1 from
    // the first half.
    Tap(Offer()->btn_Cancel->gameObject());
    EXPECT_FALSE(Offer()->gameObject()->activeSelf());
    EXPECT_EQ(pays, 1);
}

TEST_F(GetPeoPageTest, TheFreeModesPayOnEitherButtonOnce) {
    for (const bool cancel : {false, true}) {
        for (const GetPeoType mode : {GetPeoType::Up, GetPeoType::TurnAdd}) {
            // Four combinations share the counters, so they start from zero each time.
            pays = extras = 0;
            Open(mode, 1);
            Tap((cancel ? Offer()->btn_Cancel : Offer()->freeBt)->gameObject());
            EXPECT_EQ(pays, 1);
            EXPECT_EQ(extras, 0);
            EXPECT_FALSE(Offer()->gameObject()->activeSelf());
        }
    }
    EXPECT_EQ(host_->CountCalls("showRwAd"), 0u);
}

TEST_F(GetPeoPageTest, TheUnlockOfferAsksForItsInterstitialWhenTheLockPacingAllowsIt) {
    GameManager::Instance().lockStart = 0;
    GameManager::Instance().lockLi = 1;
    Open(GetPeoType::Up, 1);
    EXPECT_EQ(TextArgs("showIntAd"), (std::vector<std::vector<std::string>>{{"new_role_half"}}));
    Offer()->Hide();
    GameManager::Instance().lockStart = 5;
    Open(GetPeoType::Up, 1);
    // The count covers both openings, so it stays at 1 when the second one asks for nothing.
    EXPECT_EQ(host_->CountCalls("showIntAd"), 1u);
}

}  // namespace
