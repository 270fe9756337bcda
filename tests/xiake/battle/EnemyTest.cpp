#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/tween/Tweens.h"
#include "xiake/battle/Enemy.h"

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
