/*
 * Tests the upgrade offer, which places either the upgraded fighter after a video or the current
 * one on cancel, and the lock that stops the board from merging by itself while popups are open.
 * The lock counts open popups, so page->canHe returns to true when the last of them closes, in
 * whatever order they close.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xiake/board/UpPage.h"
#include "xiake/features/SignPanel.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

class UpPageTest : public main_test::MainScreenFixture {
  protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        // All three guide flags are set so that no guide step interferes, and the host calls made
        // during start-up are cleared before a test counts its own.
        StartGame([] { GameData::Instance().playerInfo.guiBList = {true, true, true}; });
        host_->ClearCalls();
    }
    static UpPage* Up() { return UIManager::GetBase<UpPage>(); }
    std::vector<int> placed;  // levels the callback received
    // Offers level 5 in place of level 3; the level that lands in placed tells which of the two
    // rows the callback received.
    void Open(int kind = 1) {
        Up()->ShowDialog(Row(kind, 3), Row(kind, 5),
                         [this](const ArmsConfig& r) { placed.push_back(r.Level()); });
        Step();
    }
};

TEST_F(UpPageTest, TheVideoPlacesTheUpgradedFighterOnceAndCancelTheCurrentOne) {
    Open(2);
    EXPECT_EQ(Up()->topTF->text, "升级雷修");
    EXPECT_EQ(Up()->neiTF->text, "升级为高级雷修");
    EXPECT_EQ(Up()->curItem->LvInfo->text, "Lv.3");
    EXPECT_EQ(Up()->newItem->LvInfo->text, "Lv.5");
    EXPECT_TRUE(Sent("free_to_upgrade_show 坦_3"));
    Tap(Up()->btn_OK->gameObject());
    EXPECT_TRUE(Sent("free_to_upgrade 坦_3"));
    EXPECT_EQ(TextArgs("showRwAd"), (std::vector<std::vector<std::string>>{{"free_sj_video"}}));
    EXPECT_TRUE(placed.empty());
    CompleteVideo();
    EXPECT_EQ(placed, std::vector<int>{5});
    EXPECT_TRUE(Sent("free_upgrade_suc 坦_3"));
    EXPECT_FALSE(Up()->gameObject()->activeSelf());
    EXPECT_EQ(Envelope()->toSign, "");
    EXPECT_FALSE(page->canHe) << "the envelope holds the merging";
    OpenAndCollectEnvelope();
    EXPECT_TRUE(page->canHe);

    Open(1);
    Tap(Up()->btn_Cancel->gameObject());
    EXPECT_EQ(placed, (std::vector<int>{5, 3}));
    EXPECT_GE(host_->CountCalls("hideMessageAd"), 2u);
}

// The board does not merge by itself while any merge-lock popup is open, however they open and close.
TEST_F(UpPageTest, TheMergeLockHoldsUntilTheLastListedPopupCloses) {
    Open();
    EXPECT_FALSE(page->canHe);
    UIManager::Show<SignPanel>();
    Up()->Hide();
    EXPECT_FALSE(page->canHe) << "the sign-in page is still open";
    UIManager::GetBase<SignPanel>()->Hide();
    EXPECT_TRUE(page->canHe);
    UIManager::GetBase<SignPanel>()->Hide();  // a second hide changes nothing
    EXPECT_TRUE(page->canHe);

    // In a battle nothing is written; the count goes on all the same.
    Open();
    GameManager::Instance().isFight = true;
    // Set by hand, so that a write by Hide would show as true.
    page->canHe = false;
    Up()->Hide();
    EXPECT_FALSE(page->canHe);
    GameManager::Instance().isFight = false;
}

}  // namespace
