#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "xiake/battle/Bullet.h"
#include "xiake/framework/core/ObjectPool.h"

namespace {
using battle_test::BattleFixture;

// A bullet whose flight runs on a shooter of its own, fired at one of the battle's enemies.
class BulletTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        StartGame();
        AddSquad({1, 1});
        Launch();
        StepSeconds(1.05);
        ASSERT_FALSE(Enemies().empty());
        target = Enemies().front();
        shooter = engine::GameObject::Create("shooter")->AddComponent<engine::Component>();
        bulletGo = ObjectPool::Instance()->Spawn("bullet_jian", "Effect/Prefabs/");
        ASSERT_NE(bulletGo, nullptr);
        const engine::Vector3 aim = target->getRoot->transform().position();
        bulletGo->transform().SetPosition({aim.x - 3, aim.y, aim.z});  // 3 units away
        bullet = bulletGo->AddComponent<Bullet>();
        health = target->health;
        shooter->StartCoroutine(Bullet::BulletFollow(bullet, target, 10, 5, 0));
    }
    // Seconds until the target's health changes, at most `limit`.
    double UntilHit(double limit) {
        for (int f = 1; f <= int(limit * 60); ++f) {
            Step();
            if (target->health != health) return f / 60.0;
        }
        return -1;
    }
    Enemy* target = nullptr;
    engine::Component* shooter = nullptr;
    engine::GameObject* bulletGo = nullptr;
    Bullet* bullet = nullptr;
    float health = 0;
};
}  // namespace

// Every 0.1 s a new leg of d / speed seconds starts with the default ease (fast at its start), so a bullet
// covers 3 units at speed 5 in about 0.38 s rather than 0.6 s.
TEST_F(BulletTest, ThreeUnitsAtSpeedFiveHitSoonerThanTheSpeedAloneSays) {
    const double t = UntilHit(2);
    EXPECT_NEAR(t, 0.38, 0.05);
    EXPECT_EQ(target->health, health - 10);
    Step();
    EXPECT_FALSE(bulletGo->activeSelf()) << "the bullet went back to the pool";
    EXPECT_EQ(bulletGo->GetComponent<Bullet>(), nullptr) << "its component went with the hit";
}

// Hazard: the routine that flies the bullet belongs to the shooter, which dies mid-flight.
TEST_F(BulletTest, AShooterThatDiesMidFlightStillLandsTheLegUnderWay) {
    Step(3);  // 0.05 s
    shooter->gameObject()->SetActive(false);
    EXPECT_GT(UntilHit(1), 0) << "the leg already flying ends and hits";
}

// Hazard: the target goes back to the pool mid-flight and the pool hands its object to another life.
TEST_F(BulletTest, ATargetReturnedToThePoolMidFlightIsNotHitInItsNextLife) {
    Step(6);
    engine::GameObject* go = target->gameObject();
    target->OnUnspawn();
    ObjectPool::Instance()->Unspawn(go);
    Manager()->enemies.clear();
    engine::GameObject* again = ObjectPool::Instance()->Spawn("Enemy", "Fight/");
    ASSERT_EQ(again, go);
    ASSERT_TRUE(target->Init(FightManager::ArmyType::Car, 1, 1, 1));
    health = target->health;
    EXPECT_LT(UntilHit(2), 0) << "a bullet aimed at the earlier life does not hit the new one";
}

TEST_F(BulletTest, ABattleStartClearsBulletsStillInTheAir) {
    Step();
    EventSystem::Broadcast(Const::FightEvent);
    Step();
    EXPECT_FALSE(bulletGo->activeSelf());
    EXPECT_LT(UntilHit(1), 0);
}

// A shot's bullet starts at the shooter's attack root (the shooter without one), at half size, turned by
// the angle from the shooter's up to the aim, the other way for fighters; an effect the pool lacks is no
// bullet and an error.
TEST_F(BulletTest, ASpawnedBulletStartsAtTheAttackRootTurnedTowardTheAim) {
    engine::GameObject* unit = shooter->gameObject();
    unit->transform().SetPosition({0, 0, 0});
    engine::GameObject* root = engine::GameObject::Create("root");
    root->transform().SetPosition({0.5f, 1, 0});
    engine::GameObject* aim = engine::GameObject::Create("aim");
    aim->transform().SetPosition({3, 3, 0});  // 45 degrees off the shooter's up

    const struct {
        engine::GameObject* from;
        float turn, x, y, z;
    } cases[] = {{root, 1, 0.5f, 1, 45}, {nullptr, -1, 0, 0, -45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        Bullet* b = Bullet::Spawn("bullet_jian", unit, c.from, aim, c.turn);
        ASSERT_NE(b, nullptr);
        const engine::Transform& t = b->gameObject()->transform();
        EXPECT_NEAR(t.position().x, c.x, 1e-4);
        EXPECT_NEAR(t.position().y, c.y, 1e-4);
        EXPECT_NEAR(t.eulerAngles().z, c.z < 0 ? c.z + 360 : c.z, 1e-3);
        EXPECT_NEAR(t.localScale().x, 0.5f, 1e-6);
    }
    engine::Log::Clear();
    EXPECT_EQ(Bullet::Spawn("no_such_effect", unit, root, aim, 1), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no_such_effect"));
}
