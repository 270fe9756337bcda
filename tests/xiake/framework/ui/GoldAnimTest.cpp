/*
 * Follows the reward fly-ins of GoldAnim from the call to the credit, on a running main screen.
 * DoAnim and DoAnimPos send coins from the object pool and note the reward as owed in the play
 * record; about 1.5 s later the credit moves it into hbCoin and the first tier's percent, saves,
 * and refreshes the tip and the screen. The tests step simulated time to just before or just after
 * these moments, so their durations depend on the layer's own timings. A further overload flies
 * copies of a fighter and credits nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "xiake/board/UiXianPlayer.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/rewards/RedItemData.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

class GoldAnimTest : public main_test::MainScreenFixture {
  protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        NoBoardPickups();
        StartGame([] { GameData::Instance().playerInfo.guiBList = {true, true, true}; });
        layer = page->top.Get();
        ASSERT_NE(layer, nullptr);
        start = engine::GameObject::Create("from", layer->gameObject());
        start->AddComponent<engine::RectTransform>()->anchoredPosition = {0, -300};
        // Start-up lines are dropped so that log checks see only what the test itself causes.
        engine::Log::Clear();
    }
    static float Tier1() { return play().redItemDatas.at(1).nowProgerss; }
    std::string Tip() const { return layer->tip->text; }
    // Objects of a pool template handed out so far (active or back in the pool).
    static size_t Made(const char* name) {
        // A pool that does not exist yet counts as zero objects made.
        SubPool* pool = ObjectPool::Instance()->FindPool(name);
        return pool ? pool->objects().size() : 0;
    }
    static std::vector<engine::GameObject*> Active(const char* name) {
        return ObjectPool::Instance()->GetSubPoolActive(name).value_or(std::vector<engine::GameObject*>{});
    }
    // Depth is dropped, as landing places are compared in the plane only.
    static engine::Vector3 Flat(const engine::RectTransform* rt) {
        const engine::Vector3 p = rt->gameObject()->transform().position();
        return {p.x, p.y, 0};
    }

    GoldAnim* layer = nullptr;
    engine::GameObject* start = nullptr;
};

TEST_F(GoldAnimTest, CoinsLeaveOneEveryTwentiethAndTheRewardIsCreditedAfterOneAndAHalfSeconds) {
    const float coin = play().hbCoin;
    layer->DoAnim(6, start, 1.234f, 0.5f);
    EXPECT_TRUE(engine::Log::Contains("!!!1.234"));
    StepSeconds(0.32);
    // Six coins at 0.05 s apart need 0.3 s; at 0.32 s the last may still be waiting for its frame,
    // so five also pass.
    EXPECT_GE(Made(GoldAnim::kCoin), 5u);
    EXPECT_LE(Made(GoldAnim::kCoin), 6u);
    // 0.32 + 1.15 = 1.47 s is just short of the credit, and the 0.05 s that follows takes the
    // clock to 1.52 s, just past it.
    StepSeconds(1.15);  // 1.47 s
    EXPECT_EQ(play().hbCoin, coin);
    EXPECT_EQ(Tier1(), 0);
    StepSeconds(0.05);
    EXPECT_FLOAT_EQ(play().hbCoin, coin + 0.5f);
    EXPECT_FLOAT_EQ(Tier1(), 1.23f) << "the percent is cut to two decimals";
    EXPECT_EQ(Tip(), "+1.23%") << "only the percent shows";
    EXPECT_EQ(page->hbBiTF->text, "1.23%") << "event 308 refreshed the main screen";
    Play saved = SavedPlay();
    EXPECT_FLOAT_EQ(saved.hbCoin, coin + 0.5f);
    EXPECT_FLOAT_EQ(saved.redItemDatas.at(1).nowProgerss, 1.23f);

    // Every coin is back in the pool by the end, at its small scale; the tip empties.
    StepSeconds(0.6);
    EXPECT_TRUE(Active(GoldAnim::kCoin).empty());
    EXPECT_TRUE(Active(GoldAnim::kHit).empty()) << "each arrival effect goes back 0.5 s after it showed";
    // The pool hands these same objects out again, so a coin left at another size would start its
    // next flight wrong.
    for (const auto& h : ObjectPool::Instance()->FindPool(GoldAnim::kCoin)->objects())
        EXPECT_FLOAT_EQ(h->transform().localScale().x, 0.3f);
    EXPECT_EQ(Tip(), "");
}

TEST_F(GoldAnimTest, TinyPercentsAndCashOnlyCredits) {
    struct Case {
        float ran, bi;
        float percent;
        const char* tip;
    } cases[] = {
        {0.004f, 2.4f, 0, "+2"},  // no percent: the tip shows the cash without decimals
        {0.006f, 0, 0.01f, "+0.01%"},
        {0, 0, 0, "+0"},
    };
    for (const Case& c : cases) {
        play().redItemDatas.at(1).nowProgerss = 12.34f;  // not shown yet: only event 308 shows it
        const float coin = play().hbCoin;
        layer->DoAnim(6, start, c.ran, c.bi);
        StepSeconds(1.52);
        EXPECT_FLOAT_EQ(Tier1(), 12.34f + c.percent) << c.ran;
        EXPECT_FLOAT_EQ(play().hbCoin, coin + c.bi) << c.ran;
        EXPECT_EQ(Tip(), c.tip);
        // The screen shows 12.34% even when no percent was added, so the refresh comes with a
        // cash-only or empty credit too.
        EXPECT_EQ(page->hbBiTF->text, c.percent > 0 ? "12.35%" : "12.34%");
        // Lets the coins and the tip finish, so that the next case starts from a quiet layer.
        StepSeconds(1);
    }
}

// What a fly-in will credit is on disk from the frame of the call, and leaves it in the credit's own write.
TEST_F(GoldAnimTest, ACreditStaysOwedInThePlayRecordFromTheCallUntilItLands) {
    const float coin = play().hbCoin;
    layer->DoAnim(6, start, 1.234f, 0.5f);
    layer->DoAnimPos(3, {0, 0}, 0.7f);
    layer->DoAnim(6, start, 0.004f, 0);  // nothing to credit: nothing owed
    Step();
    Play saved = SavedPlay();
    // An entry holds the percent and the cash. The percent is stored as it will be credited, so
    // 1.234 is owed as 1.23, and a point fly-in owes no cash.
    EXPECT_EQ(saved.owedCredits, (std::vector<OwedCredit>{{1.23f, 0.5f}, {0.7f, 0}}));
    EXPECT_EQ(saved.hbCoin, coin);
    EXPECT_EQ(saved.redItemDatas.at(1).nowProgerss, 0);

    StepSeconds(0.7);
    // Owes an entry equal to the first one, so a landing must remove one match only; removing both
    // would lose this reward.
    layer->DoAnim(6, start, 1.234f, 0.5f);  // the same reward again, landing later
    StepSeconds(0.85);                      // the first two have landed
    saved = SavedPlay();
    EXPECT_EQ(saved.owedCredits, (std::vector<OwedCredit>{{1.23f, 0.5f}}));
    EXPECT_FLOAT_EQ(saved.hbCoin, coin + 0.5f);
    // 1.23 from the first fly-in and 0.7 from the second; the third adds another 1.23 below and
    // makes 3.16.
    EXPECT_FLOAT_EQ(saved.redItemDatas.at(1).nowProgerss, 1.93f);

    StepSeconds(0.7);
    saved = SavedPlay();
    EXPECT_TRUE(saved.owedCredits.empty());
    EXPECT_FLOAT_EQ(saved.hbCoin, coin + 1);
    EXPECT_FLOAT_EQ(saved.redItemDatas.at(1).nowProgerss, 3.16f);
    // Comparing the whole record shows that the last credit left nothing in memory unsaved.
    EXPECT_EQ(saved, play());
}

TEST_F(GoldAnimTest, AfterAWatchedVideoTheFirstCoinOfTheNextCollectFliesToThePiggyBank) {
    GameManager& gm = GameManager::Instance();
    gm.isSeeAd = true;
    layer->DoAnimPos(3, {0, 0}, 0.5f);
    StepSeconds(0.3);
    EXPECT_TRUE(gm.isSeeAd) << "a point fly-in leaves the flag";
    StepSeconds(2);

    layer->DoAnim(6, start, 0, 0);
    EXPECT_TRUE(gm.isSeeAd);
    // The first coin leaves at 0.05 s, so the flag is read just after that.
    StepSeconds(0.06);
    EXPECT_FALSE(gm.isSeeAd) << "the first coin took it";
    // Where the coins land: the arrival effect shows there, once per coin.
    const engine::Vector3 pig = Flat(layer->zhuEnd.Get()), counter = Flat(layer->end.Get());
    int atPig = 0, atCounter = 0;
    std::vector<engine::GameObject*> before;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const std::vector<engine::GameObject*> now = Active(GoldAnim::kHit);
        for (engine::GameObject* hit : now) {
            // An effect stays active for many frames and is counted in the one where it appears.
            // Only the previous frame is compared, because the pool may reuse the same object for
            // a later coin.
            if (std::find(before.begin(), before.end(), hit) != before.end()) continue;
            const engine::Vector3 at = hit->transform().position();
            atPig += std::abs(at.x - pig.x) < 0.5f && std::abs(at.y - pig.y) < 0.5f;
            atCounter += std::abs(at.x - counter.x) < 0.5f && std::abs(at.y - counter.y) < 0.5f;
        }
        before = now;
    }
    EXPECT_EQ(atPig, 1);
    // Six coins less the one for the piggy bank leave five; four are accepted because the frame
    // timing may cost a coin, as in the first test.
    EXPECT_GE(atCounter, 4);
}

TEST_F(GoldAnimTest, PointFlyInAlwaysCallsTheTierModelAndShowsThePercentInTheGeneralForm) {
    GameManager& gm = GameManager::Instance();
    gm.isAd = true;  // the next ordinary add reports and clears it: proof that 0 reached the tier model
    layer->DoAnimPos(3, {10, 20}, 0);
    StepSeconds(1.52);
    EXPECT_FALSE(gm.isAd);
    EXPECT_EQ(Tip(), "+0%");
    StepSeconds(1);
    layer->DoAnimPos(3, {10, 20}, 1.2345f);
    StepSeconds(1.52);
    // The tier keeps 1.2345 as 1.235, while the tip prints the value as it was passed in.
    EXPECT_FLOAT_EQ(Tier1(), 1.235f) << "not cut to two decimals, only the tier's three";
    EXPECT_EQ(Tip(), "+1.2345%");
}

TEST_F(GoldAnimTest, AtLowFrameRatesFewerCoinsLeaveAndTheCreditIsUnchanged) {
    layer->DoAnim(6, start, 2, 0);
    // At most one coin leaves per frame, so 0.3 s at this rate allows three where a fast frame
    // rate gives six.
    engine().RunFrames(4, 0.1);  // 0.3 s of coins at ten frames a second
    EXPECT_LE(Made(GoldAnim::kCoin), 3u);
    EXPECT_GE(Made(GoldAnim::kCoin), 1u);
    // Sixteen frames of 0.1 s make 1.6 s, past the credit. The full 2 arrives because the amount
    // does not depend on how many coins flew.
    engine().RunFrames(12, 0.1);
    EXPECT_FLOAT_EQ(Tier1(), 2);
}

TEST_F(GoldAnimTest, FighterCopiesFlyAlongACurveAndAreDestroyedOnArrival) {
    UiXianPlayer* face = page->buys.front()->uiPlayItem.Get();
    // Read before the flight, since each arrival changes the scale of this very figure.
    const float ownScale = face->gameObject()->transform().localScale().x;
    const engine::Vector3 target = face->gameObject()->transform().position();
    layer->DoAnimPos(4, {0, 200}, {target.x, target.y}, face);
    auto copies = [&] {
        // The copies are made as direct children of the layer, so counting children with a
        // UiXianPlayer finds those still in flight.
        size_t n = 0;
        for (size_t i = 0; i < layer->gameObject()->childCount(); ++i)
            n += layer->gameObject()->child(i)->GetComponent<UiXianPlayer>() != nullptr;
        return n;
    };
    StepSeconds(0.85);  // four leave in 0.8 s, at most one a frame
    EXPECT_GE(copies(), 3u);
    EXPECT_LE(copies(), 4u);
    StepSeconds(1.5);
    EXPECT_EQ(copies(), 0u);
    EXPECT_EQ(play().redItemDatas.at(1).nowProgerss, 0) << "no credit";
    // Each arrival pulses the bar's figure and sets it back to 0.2: it must be drawn as before afterwards.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(face->gameObject()->transform().localScale().x, ownScale) << "shrunk by the pulse";

    // The sideways offsets differ between calls, so the same call is repeated and only the shape
    // each path must have is checked.
    for (int i = 0; i < 20; ++i) {
        const engine::Vector3 from{5, 10, 0}, to{5, 100, 0};
        const std::vector<engine::Vector3> path = GoldAnim::CreatePos(3, from, to, 100);
        // Three bend points plus the target itself, which closes the path.
        ASSERT_EQ(path.size(), 4u);
        EXPECT_EQ(path.back(), to);
        std::vector<float> offsets;
        for (int k = 0; k < 3; ++k) {
            // The climb from 10 to 100 is split into three steps of 30, so the points lie at 10,
            // 40 and 70; the first is level with the start.
            EXPECT_FLOAT_EQ(path[size_t(k)].y, 10 + 30.f * float(k)) << "heights stay in order";
            offsets.push_back(std::abs(path[size_t(k)].x - from.x));
            EXPECT_LE(offsets.back(), 100);
        }
        // Both tests include equality, so a point with no offset fits either side.
        const bool right = path[0].x >= from.x && path[1].x >= from.x && path[2].x >= from.x;
        const bool left = path[0].x <= from.x && path[1].x <= from.x && path[2].x <= from.x;
        EXPECT_TRUE(right || left) << "one side";
        EXPECT_EQ(*std::max_element(offsets.begin(), offsets.end()), offsets[1]) << "the bulge in the middle";
    }
}

}  // namespace
