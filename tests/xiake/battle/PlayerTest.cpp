/*
 * Checks a fighter's path search, damage handling and return to the object pool on a running
 * battle. The fixture starts the game and adds one squad, and its first fighter is the subject of
 * each test. Path tests swap in their own 15 by 30 map and read the cells the search leaves on the
 * fighter. Damage and pool tests watch events, queues and object state while simulated time is
 * stepped.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "xiake/battle/Player.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/ObjectPool.h"

namespace {
using battle_test::BattleFixture;

class PlayerTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        StartGame();
        AddSquad({1});
        p = Players().front();
    }
    // Both path lists are cleared first, so what a test reads comes from this search alone. The
    // success flag goes to found, and the cells are returned by value, so a later search leaves
    // them alone.
    std::vector<engine::Vector2> Search(engine::Vector2 from, engine::Vector2 to) {
        p->pathsPos.clear();
        p->paths.clear();
        std::vector<engine::Vector3> points;
        found = p->FindWay(from, to, points, nullptr);
        return p->pathsPos;
    }
    Player* p = nullptr;
    bool found = false;
};

std::vector<engine::Vector2> Cells(std::initializer_list<std::pair<int, int>> list) {
    std::vector<engine::Vector2> out;
    for (auto [x, y] : list) out.push_back({float(x), float(y)});
    return out;
}
}  // namespace

TEST_F(PlayerTest, PathSearchGoesDiagonallyOnAnOpenGridAndAroundBlockedCells) {
    p->map = MapPos::Make(15, 30);
    EXPECT_EQ(Search({4, 1}, {8, 5}), Cells({{4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}}));
    EXPECT_TRUE(found);
    // One world point per cell: x runs 4 to 8, which makes five.
    EXPECT_EQ(p->paths.size(), 5u);

    (*p->map)[5][2].isCanGet = false;
    const auto around = Search({4, 1}, {8, 5});
    EXPECT_TRUE(found);
    EXPECT_EQ(around.front(), (engine::Vector2{4, 1}));
    EXPECT_EQ(around.back(), (engine::Vector2{8, 5}));
    for (auto c : around) EXPECT_FALSE(c.x == 5 && c.y == 2);

    // A closed goal cannot be reached: the search visits what it can and fails (the walk goes straight).
    (*p->map)[8][5].isCanGet = false;
    Search({4, 1}, {8, 5});
    EXPECT_FALSE(found);
    EXPECT_TRUE(p->paths.empty() || p->paths.size() == 5u);
}

TEST_F(PlayerTest, AnUprightFighterGetsItsHeadPointHalfACellAboveItsOwnCell) {
    p->map = MapPos::Make(15, 30);
    p->pos = {6, 3};
    // A straight climb through rows 3, 4, 5 and 6 gives the four points asserted before front() is
    // read.
    Search({6, 3}, {6, 6});
    ASSERT_EQ(p->paths.size(), 4u);
    p->AddHeadVector();
    EXPECT_EQ(p->pathsPos.front(), (engine::Vector2{6, 3})) << "the head cell is its own cell";
    // Row 3 plus half a cell is 3.5, with the column unchanged.
    const engine::Vector3 head = p->GetPosVector(6, 3.5f);
    EXPECT_FLOAT_EQ(p->paths.front().x, head.x);
    EXPECT_FLOAT_EQ(p->paths.front().y, head.y);
}

TEST_F(PlayerTest, DamageIsReportedAtMostTheHealthLeftAndTheLockKeepsItQueued) {
    std::vector<float> reported;
    auto* watcher = engine::GameObject::Create("watcher");
    EventSystem::Register(Const::ChangeHealthEvent, EventHandler(watcher, "seen", [&](const std::any& m) {
                              reported.push_back(std::any_cast<float>(m));
                          }));
    p->health = 100;
    p->Hurm(30, 0);
    // The first hit leaves 100 - 30 = 70, so this one reports 70 and not 500.
    p->Hurm(500, 0);
    EXPECT_EQ(reported, (std::vector<float>{30, 70})) << "the overkill is reported as what was left";
    EXPECT_TRUE(p->dead());

    AddSquad({1});
    Player* q = Players().back();
    q->health = 100;
    q->LockHealth();
    q->Hurm(40, 1);
    EXPECT_EQ(q->health, 100);
    EXPECT_TRUE(q->damageQueue.empty()) << "a locked fighter queues nothing";
    q->isLockHealth = false;
    // Hurm queues nothing under the lock, so an entry is put in by hand with the lock lifted, then
    // the lock is set again before Damage runs.
    q->damageQueue.push_back(10);
    q->isLockHealth = true;
    q->Damage();
    EXPECT_EQ(q->damageQueue.size(), 1u) << "what was queued waits while the lock holds";
}

TEST_F(PlayerTest, ADeadFightersReturnDoesNotTakeTheObjectFromItsNextLife) {
    p->health = 10;
    p->Hurm(50, 0);
    ASSERT_TRUE(p->dead());
    engine::GameObject* go = p->gameObject();
    // The battle's end returns the fighter at once; the pool hands the object out again within the second.
    p->OnUnspawn();
    ObjectPool::Instance()->Unspawn(go);
    // Emptying the list makes front() below the newly added fighter.
    Manager()->players.clear();
    AddSquad({2});
    ASSERT_EQ(Players().front()->gameObject(), go) << "the pool reuses the object";
    // 1.5 s runs past the 1 s return that the death started, so a return still pending would
    // switch off the reused object here.
    StepSeconds(1.5);
    EXPECT_TRUE(go->activeSelf()) << "the 1 s return of the earlier death was cancelled";
}

TEST_F(PlayerTest, APooledFighterNeitherMarchesNorReportsReady) {
    engine::GameObject* go = p->gameObject();
    // The fighter goes to the pool while in its Start state, so the later fight event would find
    // it ready to march if it still reacted.
    p->ChangeState(Player::PlayerState::Start);
    ObjectPool::Instance()->Unspawn(go);
    Manager()->players.clear();
    int ready = 0;
    auto* watcher = engine::GameObject::Create("watcher");
    EventSystem::Register(Const::PlayerCountEvent,
                          EventHandler(watcher, "ready", [&](const std::any&) { ++ready; }));
    EventSystem::Broadcast(Const::FightEvent);
    StepSeconds(4);
    EXPECT_EQ(ready, 0);
}
