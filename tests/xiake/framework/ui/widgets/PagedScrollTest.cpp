/*
 * Drives two paged scroll views with simulated drags and direct calls, and checks which page they
 * choose, whom they tell and how the content gets there. A released drag picks the page whose
 * normalized position is nearest, reports it at once and then eases the content towards it over
 * later frames. That is why page and callback checks come right after the drag, while position
 * checks wait for StepSeconds. The derived fixtures add their component and listeners in SetUp but
 * leave Wake to the test, so a test can still change pages and toggles first.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/ui/widgets/ShopScrollRect.h"
#include "xiake/framework/ui/widgets/UIScrollRect.h"
#include "xiake/framework/ui/widgets/WidgetTestSupport.h"

using namespace widget_test;

namespace {

// Also the width of one page. The content is three of them wide and can travel 2 x 600 = 1200, so
// a drag of 300 changes the normalized position by 300 / 1200 = 0.25.
constexpr float kView = 600;

// A 600-wide horizontal scroll view in the canvas centre over content three views wide: a normalized
// position of 0.5 is the content moved left by 600.
class PagedScrollTest : public WidgetFixture {
  protected:
    engine::ScrollRect* MakeView(const std::string& name) {
        GameObject* view = ImageRect(name, canvas, {0, 0}, {kView, 400});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        // Without inertia the content stays where the finger left it, so any movement after a
        // release comes from the paging.
        scroll->inertia = false;
        GameObject* content = GameObject::Create("content", view);
        auto* rt = content->AddComponent<engine::RectTransform>();
        // Anchor and pivot sit on the left edge, so the content starts flush with the view's left
        // side, at normalized position 0.
        rt->anchorMin = rt->anchorMax = {0, 0.5f};
        rt->pivot = {0, 0.5f};
        rt->sizeDelta = {kView * 3, 400};
        scroll->content = rt;
        return scroll;
    }
    // Drags the content left by `pixels` from the view's centre.
    void DragLeft(float pixels) { DragBy(ScreenAt({0, 0}), {-pixels, 0}); }
    // Pages toggles in a group, each opening its page when it turns on.
    std::vector<engine::Toggle*> MakeDots(int n, std::function<void(int)> open) {
        GameObject* row = Rect("dots", canvas, {0, -300}, {300, 40});
        auto* group = row->AddComponent<engine::ToggleGroup>();
        std::vector<engine::Toggle*> out;
        for (int i = 0; i < n; ++i) {
            auto* t = ImageRect("dot" + std::to_string(i), row, {-60.f + 60.f * float(i), 0}, {30, 30})
                          ->AddComponent<engine::Toggle>();
            // The first dot is set before the listener is added and without notifying, so building
            // the row opens no page.
            t->SetIsOnWithoutNotify(i == 0);
            t->SetGroup(group);
            t->onValueChanged.AddListener([open, i](bool on) {
                // The listener also runs when the group turns a dot off, and that must not open
                // its page. An empty function is allowed and leaves the dot without any effect of
                // its own.
                if (on && open) open(i);
            });
            out.push_back(t);
        }
        return out;
    }
};

class UIScrollRectTest : public PagedScrollTest {
  protected:
    void SetUp() override {
        PagedScrollTest::SetUp();
        scroll = MakeView("pages");
        paging = scroll->gameObject()->AddComponent<UIScrollRect>();
        // Normalized positions in rising order, one per page; the index in this list is the page
        // number the listeners receive.
        paging->pageArray = {0, 0.5f, 1};
        paging->AddAction([this] { ++moved; });
        // Keeps each reported index in order, so a missing or doubled call shows up as well as a
        // wrong page.
        paging->AddActionIndex([this](int i) { snapped.push_back(i); });
    }

    engine::ScrollRect* scroll = nullptr;
    UIScrollRect* paging = nullptr;
    int moved = 0;
    std::vector<int> snapped;
};

TEST_F(UIScrollRectTest, ReleasedDragSnapsToTheNearestPageAndEasesThere) {
    Wake();
    Step();
    DragLeft(300);  // 0.25 lies exactly between pages 0 and 1: the lower one wins
    EXPECT_EQ(snapped, (std::vector<int>{0}));
    EXPECT_TRUE(paging->IsMaxLeft());
    // Lets the content return fully to 0, so that the next drag of 400 ends at 400 / 1200 = 0.333.
    StepSeconds(2);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.f, 0.001f);

    DragLeft(400);  // 0.333: nearer the middle page
    EXPECT_FALSE(paging->isDraging);
    // The listeners have already run, although the content has not begun to ease: they belong to
    // the release, not to the arrival.
    EXPECT_EQ(snapped, (std::vector<int>{0, 1}));
    EXPECT_EQ(moved, 2);
    EXPECT_FLOAT_EQ(paging->targetHorizontalPosition, 0.5f);
    EXPECT_FALSE(paging->IsMaxLeft());
    EXPECT_FALSE(paging->IsMaxRight());
    StepSeconds(0.1);
    const float early = scroll->horizontalNormalizedPosition();
    EXPECT_GT(early, 0.333f);
    EXPECT_LT(early, 0.5f) << "eases, not jumps";
    StepSeconds(2);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 0.001f);
}

TEST_F(UIScrollRectTest, EasingStopsWhileADragIsGoingOn) {
    // Gives the easing a far target, so a position that stays put shows that the drag is holding
    // it back.
    paging->targetHorizontalPosition = 1;
    Wake();
    input().PointerDown(ScreenAt({0, 0}));
    Step();
    input().PointerMove(ScreenAt({-20, 0}));
    Step();
    const float held = scroll->horizontalNormalizedPosition();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), held);
    // Ends the press, with one frame to process it, so the test does not finish in the middle of a
    // drag.
    input().PointerUp(ScreenAt({-20, 0}));
    Step();
}

TEST_F(UIScrollRectTest, WithPageTogglesTheReleaseSwitchesThePagesToggleOn) {
    auto dots = MakeDots(3, [this](int i) { paging->MoveToPage(i); });
    for (auto* t : dots) paging->toggleArray.emplace_back(t);
    Wake();
    Step();
    // Reaches 1100 / 1200 = 0.917, nearest to page 2. The release only turns that dot on; the
    // dot's listener calls MoveToPage, and the group turns the first dot off.
    DragLeft(1100);
    EXPECT_EQ(snapped, (std::vector<int>{2}));
    EXPECT_TRUE(dots[2]->isOn());
    EXPECT_FALSE(dots[0]->isOn());
    EXPECT_TRUE(paging->IsMaxRight());
    StepSeconds(2);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.f, 0.001f);
}

TEST_F(UIScrollRectTest, PageWithoutAToggleIsOpenedDirectly) {
    // Two dots for three pages: page 2 has no toggle to go through, so the release must set the
    // target itself.
    auto dots = MakeDots(2, [this](int i) { paging->MoveToPage(i); });
    for (auto* t : dots) paging->toggleArray.emplace_back(t);
    Wake();
    Step();
    DragLeft(1100);
    EXPECT_FLOAT_EQ(paging->targetHorizontalPosition, 1.f);
    EXPECT_EQ(moved, 1);
}

TEST_F(UIScrollRectTest, PagingOutsideThePageListIsClampedAndAnEmptyListMovesNothing) {
    Wake();
    paging->MoveToPage(7);
    // Index 7 is brought down to 2, the last page, and -2 below is raised to 0.
    EXPECT_FLOAT_EQ(paging->targetHorizontalPosition, 1.f);
    paging->MoveToPage(-2);
    EXPECT_FLOAT_EQ(paging->targetHorizontalPosition, 0.f);
    EXPECT_TRUE(paging->IsMaxLeft());

    paging->pageArray.clear();
    // A value that belonged to no page, so finding it unchanged proves that neither the call nor
    // the drag wrote a target.
    paging->targetHorizontalPosition = 0.25f;
    paging->MoveToPage(0);
    DragLeft(300);
    EXPECT_FLOAT_EQ(paging->targetHorizontalPosition, 0.25f);
    // Also shows that the earlier MoveToPage calls told the index listener nothing; only a
    // released drag does.
    EXPECT_TRUE(snapped.empty());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "no pages"));
}

// ---------------------------------------------------------------- ShopScrollRect

class HintLog : public engine::Component {};

class ShopScrollRectTest : public PagedScrollTest {
  protected:
    void SetUp() override {
        PagedScrollTest::SetUp();
        scroll = MakeView("shop");
        shop = scroll->gameObject()->AddComponent<ShopScrollRect>();
        shop->scrollRect = scroll;
        shop->pageArray = {0, 0.5f, 1};
        shop->changeAction = [this](int i) { changed.push_back(i); };
        // The event handler needs an owning component, so an otherwise empty one is created to
        // carry it.
        auto* owner = GameObject::Create("hints")->AddComponent<HintLog>();
        EventSystem::Register(Const::LR_Change_Event,
                              EventHandler(owner, "OnHint", [this](const std::any& msg) {
                                  // The cast throws unless the message holds exactly a
                                  // std::string, so a hint sent as a string literal would fail
                                  // here.
                                  hints.push_back(std::any_cast<std::string>(msg));
                              }));
    }

    engine::ScrollRect* scroll = nullptr;
    ShopScrollRect* shop = nullptr;
    std::vector<int> changed;
    std::vector<std::string> hints;
};

using Hints = std::vector<std::string>;

TEST_F(ShopScrollRectTest, ArrowsMoveOnePageAndStopAtTheEndsWithTheHint) {
    Wake();
    // From page 0 this goes to 1, then 2, then stays at 2. The step that cannot move still sends
    // its hint, which is why "right" appears twice.
    for (bool right : {true, true, true}) shop->ShowLR(right);
    EXPECT_EQ(hints, (Hints{"all", "right", "right"}));
    EXPECT_EQ(shop->currPage, 2);
    EXPECT_FLOAT_EQ(shop->targetHorizontalPosition, 1.f);
    for (bool right : {false, false, false}) shop->ShowLR(right);
    EXPECT_EQ(hints, (Hints{"all", "right", "right", "all", "left", "left"}));
    EXPECT_EQ(shop->currPage, 0);
    EXPECT_TRUE(changed.empty()) << "the arrows do not call the change action";
}

TEST_F(ShopScrollRectTest, ReleasedDragStoresThePageTogglesItWhenItHasOneAndSendsTheHint) {
    // The dots get no page function, so the view has to move by itself and not through a toggle's
    // listener.
    auto dots = MakeDots(2, {});
    for (auto* t : dots) shop->toggleArray.emplace_back(t);
    Wake();
    Step();
    // Ends at 500 / 1200 = 0.417, nearest to page 1 at 0.5.
    DragLeft(500);
    EXPECT_EQ(changed, (std::vector<int>{1}));
    EXPECT_EQ(shop->currPage, 1);
    EXPECT_TRUE(dots[1]->isOn());
    EXPECT_EQ(hints, (Hints{"all"}));
    // Starts before the easing has finished. Even from 0.417 it adds 0.5 and reaches at least
    // 0.917, so page 2 is chosen however far the content had eased.
    DragLeft(600);
    EXPECT_EQ(changed, (std::vector<int>{1, 2}));
    EXPECT_EQ(hints, (Hints{"all", "right"}));
    EXPECT_TRUE(dots[1]->isOn()) << "page 2 has no toggle";
    StepSeconds(2);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.f, 0.001f);
}

TEST_F(ShopScrollRectTest, OnePageIsTheLastPageSoTheHintIsRight) {
    shop->pageArray = {0};
    Wake();
    shop->ShowLR(true);
    shop->ShowLR(false);
    // The only page is first and last at once. Being last decides the hint, whichever arrow was
    // pressed.
    EXPECT_EQ(hints, (Hints{"right", "right"}));
    shop->pageArray.clear();
    shop->ShowLR(true);
    EXPECT_EQ(hints.size(), 2u) << "no pages: nothing moves and nothing is sent";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "no pages"));
}

}  // namespace
