#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UIInput.h"
#include "xiake/board/GetPeoPage.h"
#include "xiake/features/SignPanel.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

// Popups that grow into place take the touches from the moment they are shown: a finger on the recruit bar
// while one is still opening presses the popup (its backdrop), not the board behind it.
class PopupTouchTest : public main_test::MainScreenFixture {
  protected:
    // A press and release where the player sees the recruit bar.
    void PressTheBar() {
        engine::Vector2 at{};
        ASSERT_TRUE(engine::UIInput::ScreenCentre(Bar()->gameObject(), at));
        auto& input = engine::UIInput::Get();
        input.PointerDown(at);
        input.PointerUp(at);
        Step(input.framesToDrain() + 1);
    }
    // The object that a touch at the bar's place reaches now.
    engine::GameObject* UnderTheBar() {
        engine::Vector2 at{};
        EXPECT_TRUE(engine::UIInput::ScreenCentre(Bar()->gameObject(), at));
        engine::RaycastResult top;
        return engine::UIInput::Get().Raycast(at, top) ? top.gameObject.Get() : nullptr;
    }
};

TEST_F(PopupTouchTest, APressWhileAPopupOpensReachesThePopupNotTheBoard) {
    StartPastGuide();
    struct Case {
        const char* name;
        std::function<UIBase*()> open;
        float opening;  // seconds until the popup has grown into place
    } cases[] = {
        {"red-envelope popup",
         [] {
             Envelope()->InitPage(10, 0, "", false, false, {}, {});
             return Envelope();
         },
         NewHBPage::kScaleTime},
        {"pop-in page",
         [] {
             UIManager::Show<SignPanel>();
             return UIManager::GetBase<SignPanel>();
         },
         UIBase::kPopInSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int stock = Board().curHas;
        const std::vector<int> board = Levels();
        UIBase* popup = c.open();
        Step();
        ASSERT_LT(popup->gameObject()->transform().localScale().x, 0.5f) << "still opening";
        PressTheBar();
        PressTheBar();
        EXPECT_EQ(Board().curHas, stock) << "no recruit through the opening popup";
        EXPECT_EQ(Levels(), board);
        engine::GameObject* hit = UnderTheBar();
        ASSERT_NE(hit, nullptr);
        EXPECT_NE(hit, Bar()->gameObject());

        // Grown into place, the popup's own backdrop takes the touch there.
        StepSeconds(c.opening + 0.05);
        hit = UnderTheBar();
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit == popup->gameObject() || hit->IsDescendantOf(popup->gameObject())) << hit->name();
        popup->Hide();
        StepSeconds(NewHBPage::kScaleTime + 0.05);
        EXPECT_EQ(UnderTheBar(), Bar()->gameObject()) << "closed: the bar takes touches again";
    }
}

// The refill video's grant opens its envelope: presses on the recruit bar while it grows recruit nobody.
TEST_F(PopupTouchTest, RecruitPressesRightAfterTheRefillVideosGrantReachTheEnvelope) {
    StartPastGuide();
    Board().curHas = 0;
    Tap(Bar()->gameObject());  // no stock: the refill offer
    GetPeoPage* offer = UIManager::GetBase<GetPeoPage>();
    ASSERT_TRUE(offer->gameObject()->activeSelf());
    Tap(offer->btn_OK->gameObject());
    CompleteVideo();
    ASSERT_TRUE(EnvelopeShown());
    const int stock = Board().curHas;
    EXPECT_GT(stock, 0) << "granted";
    const std::vector<int> board = Levels();
    PressTheBar();
    PressTheBar();
    EXPECT_EQ(Board().curHas, stock);
    EXPECT_EQ(Levels(), board);
    EXPECT_TRUE(EnvelopeShown());
}

// During the opening the popup's own buttons answer.
TEST_F(PopupTouchTest, ThePopupsButtonsAnswerWhileItOpens) {
    StartPastGuide();
    int closes = 0;
    Envelope()->InitPage(10, 0, "", false, false, [&] { ++closes; }, {});
    Step(3);
    ASSERT_LT(Envelope()->gameObject()->transform().localScale().x, 1.f);
    Tap(Envelope()->zhiBt1->gameObject());
    EXPECT_EQ(closes, 1) << "collected";
}

}  // namespace
