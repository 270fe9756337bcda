#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/tween/Tweens.h"
#include "xiake/battle/Enemy.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/rewards/RedItemData.h"

namespace {
using battle_test::BattleFixture;

class EnemyTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        StartGame();
        AddSquad({1, 1});
        Launch();
        StepSeconds(1.05);  // the formations stand
        ASSERT_FALSE(Enemies().empty());
        e = Enemies().front();
    }
    Enemy* e = nullptr;
};
}  // namespace

// A hit that lands in the tween pass, after every unit's Update of the frame, is applied before the frame
// ends, and more damage than the health left kills once.
TEST_F(EnemyTest, HitsAreAppliedAfterTheFrameAndAnOverkillDiesOnce) {
    e->health = 50;
    int deaths = 0;
    auto* watcher = engine::GameObject::Create("watcher");
    EventSystem::Register(Const::GameOverEvent,
                          EventHandler(watcher, "dead", [&](const std::any&) { ++deaths; }));
    engine::Handle<Enemy> target(e);
    engine::Tweens::Float(0, 1, 0.01f, [](float) {}).OnComplete([target] {
        if (Enemy* t = target.Get()) {
            t->Hurm(40, 0);
            t->Hurm(40, 0);
            EXPECT_EQ(t->health, 50) << "a hit only queues its damage";
        }
    });
    Step();
    EXPECT_EQ(e->health, -30) << "the health may go below 0";
    EXPECT_TRUE(e->dead());
    EXPECT_EQ(deaths, 1);
}

TEST_F(EnemyTest, ADummyTakesHitsWithoutDamage) {
    e->Init(true);
    e->health = 10;
    e->Hurm(100, 1);
    Step();
    EXPECT_EQ(e->health, 10);
    EXPECT_EQ(e->state, Enemy::EnemyState::Target);
}

// A killed enemy pays cash-out progress through the main screen's fly-in: coins leave at once, and 1.5 s
// later the tier holds a draw between the fill row's min_b and max_b, which the tip shows.
TEST_F(EnemyTest, AKillFliesItsRewardInAndCreditsItOneAndAHalfSecondsLater) {
    const HbFillConfig row = RedItemData::GetNowProgressInfo();
    const float before = play().redItemDatas.at(1).nowProgerss;
    GoldAnim* layer = page->top.Get();
    e->health = 1;
    e->Hurm(5, 0);
    Step();
    ASSERT_TRUE(e->dead());
    StepSeconds(0.2);
    EXPECT_FALSE(ObjectPool::Instance()
                     ->GetSubPoolActive(GoldAnim::kCoin)
                     .value_or(std::vector<engine::GameObject*>{})
                     .empty())
        << "coins on their way";
    EXPECT_EQ(play().redItemDatas.at(1).nowProgerss, before);
    StepSeconds(1.35);
    const std::string tip = layer->tip->text;
    ASSERT_EQ(tip.front(), '+');
    const float ran = std::stof(tip.substr(1));
    EXPECT_GE(ran, row.min_b());
    EXPECT_LE(ran, row.max_b());
    EXPECT_NEAR(play().redItemDatas.at(1).nowProgerss - before, ran, 1e-3);
}
