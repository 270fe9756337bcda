/*
 * Runs digit reels from a pool through stepped time and checks where they stop, how often they
 * report and how they go back to the pool. SetUp registers the reel's template and then makes the
 * event system, the pool and a window one line high. A test takes a reel, starts it with Show and
 * steps time, while a handler on MoneyGodNumEvent counts the stops. The digit reached is worked
 * out from the strip's position and text, so a reel that reports a stop on the wrong line still
 * fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/ui/NumberAnimation.h"

namespace {

using engine::GameObject;

constexpr float kLine = 76;  // one line of the strip

class NumberAnimationTest : public GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::Resources::RegisterTemplate("Prefabs/ui/NumberAnimation", [](GameObject* parent) {
            GameObject* go = GameObject::Create("NumberAnimation", parent);
            auto* rt = go->AddComponent<engine::RectTransform>();
            // Ten lines of 76 make the strip 760 high, one line for each digit, while the window
            // shows a single line.
            rt->sizeDelta = {48, kLine * 10};
            go->AddComponent<engine::Text>();
            go->AddComponent<NumberAnimation>();
            return go;
        });
        engine().BeginLoading();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        window = GameObject::Create("window");
        window->AddComponent<engine::RectTransform>()->sizeDelta = {72, kLine};
        engine().FinishLoading();
        EventSystem::Register(Const::MoneyGodNumEvent,
                              EventHandler::Static("count", [this](const std::any&) { ++stops; }));
    }

    // Gives null when the pool hands out no object; the tests use the result unchecked, so a
    // missing template ends them here.
    NumberAnimation* Take() {
        GameObject* go = ObjectPool::Instance()->Spawn("NumberAnimation", "ui/", window);
        return go ? go->GetComponent<NumberAnimation>() : nullptr;
    }
    // The digit on the line at the window's centre.
    static int Centred(const NumberAnimation* reel) {
        const auto* rt = reel->now.Get();
        const float h = rt->sizeDelta.y;
        const int lines = int(reel->nowText.size());
        // The line whose centre sits at y = 0: its centre is h / 2 - (i + 0.5) * h / lines above the reel's.
        const float i = (h / 2 + rt->anchoredPosition.y) / (h / float(lines)) - 0.5f;
        // Rounding absorbs small float errors in the position. The reel must rest with one of its
        // lines in the window, or the index falls outside the text.
        return reel->nowText[size_t(std::lround(i))] - '0';
    }
    // The reels that still move.
    std::vector<size_t> Moving() const {
        // Indexes come out in ascending order, so a test can compare the whole list.
        std::vector<size_t> out;
        for (size_t i = 0; i < reels.size(); ++i)
            if (engine::Tweens::IsTweening(reels[i]->gameObject())) out.push_back(i);
        return out;
    }

    GameObject* window = nullptr;
    std::vector<NumberAnimation*> reels;
    int stops = 0;  // 450s heard
};

TEST_F(NumberAnimationTest, ReelsStartedTogetherStopFromTheLastOneSecondApartEachOnItsDigitAndReportOnce) {
    const int digits[] = {7, 0, 9, 3};
    for (int i = 0; i < 4; ++i) {
        reels.push_back(Take());
        reels.back()->Show(digits[i], float(4 - i), 1);
    }
    for (NumberAnimation* r : reels) {
        // Sorts a copy, because the reel goes on using its own order.
        std::string sorted = r->nowText;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "0123456789") << "a shuffled strip of the ten digits";
    }
    const float y0 = reels[0]->now->anchoredPosition.y;
    Step(3);
    EXPECT_NE(reels[0]->now->anchoredPosition.y, y0) << "spinning";

    // Reel i waits 4 - i seconds, then takes 1 s to stop: the last one first, one a second.
    StepSeconds(1.5);
    // At about 1.5 s reel 3 is past its wait of 1 s but not yet at its stop at 2 s, so all four
    // still move.
    EXPECT_EQ(Moving().size(), 4u);
    const std::vector<std::vector<size_t>> moving = {{0, 1, 2}, {0, 1}, {0}, {}};
    // The stops fall at about 2, 3, 4 and 5 s and the checks at about 2.5, 3.5, 4.5 and 5.5 s,
    // half a second clear of each.
    for (int s = 0; s < 4; ++s) {
        StepSeconds(1.0);
        EXPECT_EQ(stops, s + 1) << "one stop a second";
        EXPECT_EQ(Moving(), moving[size_t(s)]);
    }
    StepSeconds(2.0);
    EXPECT_EQ(stops, 4) << "each reports once";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Centred(reels[size_t(i)]), digits[i]);
        EXPECT_EQ(reels[size_t(i)]->nowText.size(), 20u) << "the strip written twice";
        EXPECT_EQ(reels[size_t(i)]->now->sizeDelta.y, kLine * 20);
    }
}

TEST_F(NumberAnimationTest, AReelShownAgainStartsFromItsFirstLayout) {
    NumberAnimation* reel = Take();
    // The x offset of 5 has to come through both runs; top, bottom and the final position are
    // checked for it.
    reel->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition = {5, 0};
    reel->Show(4, 0.2f, 0.2f);
    StepSeconds(1.0);
    ASSERT_EQ(stops, 1);
    ASSERT_EQ(reel->now->sizeDelta.y, kLine * 20);
    reel->Show(6, 0.2f, 0.2f);
    // The first run left the strip 20 lines high. Show must restore the ten lines before it sets
    // its limits: half of 760 is 5 * 76 = 380, while the doubled strip would give 760.
    EXPECT_EQ(reel->now->sizeDelta, (engine::Vector2{48, kLine * 10}));
    EXPECT_EQ(reel->top, (engine::Vector3{5, kLine * 5, 0}));
    EXPECT_EQ(reel->bottom, (engine::Vector3{5, -kLine * 5, 0}));
    StepSeconds(1.0);
    ASSERT_EQ(stops, 2);
    EXPECT_EQ(Centred(reel), 6);
    EXPECT_FLOAT_EQ(reel->now->anchoredPosition.x, 5);
}

TEST_F(NumberAnimationTest, HideEventReturnsStoppedReelsToThePoolOnceAndADigitOutsideTheStripNeverStops) {
    NumberAnimation* a = Take();
    NumberAnimation* b = Take();
    a->Show(2, 0.1f, 0.1f);
    b->Show(10, 0.1f, 0.1f);
    StepSeconds(1.0);
    EXPECT_EQ(stops, 1) << "10 has no line on the strip";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "没找到这个数字丫老哥"));

    // Both reels go back, including b, which never reported a stop.
    EventSystem::Broadcast(Const::AinHideEvent);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(ObjectPool::Instance()->GetSubPoolActive("NumberAnimation")->size(), 0u);

    // Taken again for something else, without Show: a later hide event leaves it alone.
    NumberAnimation* again = Take();
    // The pool may hand out either reel, but it must reuse one of them.
    EXPECT_TRUE(again == a || again == b);
    EventSystem::Broadcast(Const::AinHideEvent);
    EXPECT_TRUE(again->gameObject()->activeSelf());
}

}  // namespace
