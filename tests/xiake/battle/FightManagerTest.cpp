#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "BattleFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteRenderer.h"
#include "xiake/battle/ArmyData.h"
#include "xiake/battle/FightManager.h"
#include "xiake/battle/PosCreate.h"
#include "xiake/features/TaskItemData.h"

namespace {
using battle_test::BattleFixture;

ArmyData Unit(int type, int level) {
    ArmyData d;
    d.type = type;
    d.level = level;
    return d;
}

// (column, row, level) of the placed records, in placing order.
std::vector<std::tuple<int, int, int>> Placed(const std::vector<ArmyData>& list) {
    std::vector<std::tuple<int, int, int>> out;
    for (const ArmyData& d : list) out.emplace_back(int(d.pos.x), int(d.pos.y), d.level);
    return out;
}

class Formation : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        StartGame();
    }
    // The enemy side laid out from these groups, from column 8.
    std::vector<ArmyData> Lay(std::vector<ArmyData> car, std::vector<ArmyData> tank = {},
                              std::vector<ArmyData> plane = {}) {
        FightManager* m = Manager();
        m->nowLevelEnemies.clear();
        FightManager::HeapSort(car, true);
        FightManager::HeapSort(tank, true);
        FightManager::HeapSort(plane, true);
        m->isOu = false;
        m->GetPos(car, tank, plane, 8, FightManager::EnemyType::Enemy, {});
        return m->nowLevelEnemies;
    }
};
}  // namespace

TEST(ArmyDataOrder, NeverAnswersZeroAndPutsLowerArmsAndHigherLevelsFirst) {
    EXPECT_EQ(Unit(0, 3).CompareTo(Unit(0, 3)), 1) << "equal records still answer 1";
    EXPECT_EQ(Unit(0, 5).CompareTo(Unit(0, 3)), -1);
    EXPECT_EQ(Unit(0, 3).CompareTo(Unit(0, 5)), 1);
    EXPECT_EQ(Unit(0, 1).CompareTo(Unit(1, 9)), -1);
    EXPECT_EQ(Unit(1, 9).CompareTo(Unit(0, 1)), -1) << "across arms the rule is not symmetric";
    PosCreate a, b;
    a.pos.x = b.pos.x = 2;
    EXPECT_EQ(a.CompareTo(b), 1);
    b.pos.x = 3;
    EXPECT_EQ(a.CompareTo(b), -1);
}

TEST(ArmyDataOrder, HeapSortGivesHighestLevelFirstAndGaussianPutsTheFirstInTheMiddle) {
    std::vector<ArmyData> list;
    for (int lv : {3, 8, 1, 5, 2, 7, 4, 6}) list.push_back(Unit(0, lv));
    FightManager::HeapSort(list, true);
    std::vector<int> levels;
    for (auto& d : list) levels.push_back(d.level);
    EXPECT_EQ(levels, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
    FightManager::GaussianDistribution(list);
    levels.clear();
    for (auto& d : list) levels.push_back(d.level);
    // a0 a2 a4 a6 a7 a5 a3 a1
    EXPECT_EQ(levels, (std::vector<int>{8, 6, 4, 2, 1, 3, 5, 7}));
}

TEST_F(Formation, TwentyOfOneArmFillTwoColumnsWithTheWeakestAndTheStrongestStandAtTheBack) {
    std::vector<ArmyData> car;
    for (int lv = 1; lv <= 20; ++lv) car.push_back(Unit(0, lv));
    const auto placed = Placed(Lay(car));
    ASSERT_EQ(placed.size(), 20u);
    std::vector<int> col8, col9, col10;
    for (auto& [x, y, lv] : placed) (x == 8 ? col8 : x == 9 ? col9 : col10).push_back(lv);
    auto sorted = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(col8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(sorted(col9), (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(sorted(col10), (std::vector<int>{17, 18, 19, 20}));
    // Column 8 uses the even list: slots 0..7 on rows 15 13 17 11 17 9 19 7, the strongest in the middle.
    EXPECT_EQ(placed[0], std::make_tuple(8, 15, 8));
    EXPECT_EQ(std::get<1>(placed[2]), 17);
    EXPECT_EQ(std::get<1>(placed[4]), 17) << "two units share row 17";
    EXPECT_EQ(std::get<1>(placed[8]), 14) << "the second column uses the odd list";
}

TEST_F(Formation, CarriedSwordsJoinTheThunderColumnAndNothingReachesAThird) {
    std::vector<ArmyData> car, tank;
    for (int lv = 1; lv <= 10; ++lv) car.push_back(Unit(0, lv));
    for (int lv = 1; lv <= 3; ++lv) tank.push_back(Unit(1, lv));
    const auto placed = Placed(Lay(car, tank));
    ASSERT_EQ(placed.size(), 13u);
    int col9 = 0, swordsIn9 = 0;
    for (auto& [x, y, lv] : placed) {
        EXPECT_LT(x, 10);
        if (x == 9) {
            ++col9;
            if (lv >= 9) ++swordsIn9;
        }
    }
    EXPECT_EQ(col9, 5);
    EXPECT_EQ(swordsIn9, 2) << "the two strongest swords are carried on";
}

TEST_F(Formation, OneUnitStandsOnRowFifteenAndFightersTakeTheirPostsFromColumnFourDown) {
    EXPECT_EQ(Placed(Lay({Unit(0, 1)})), (std::vector<std::tuple<int, int, int>>{{8, 15, 1}}));
    AddSquad(std::vector<int>(10, 1));
    Manager()->InitPlayerPos(4);
    int col4 = 0, col3 = 0;
    for (const ArmyData& d : Manager()->nowLevelPlayers) (d.pos.x == 4 ? col4 : col3) += 1;
    EXPECT_EQ(col4, 8);
    EXPECT_EQ(col3, 2);
    for (Player* p : Players()) EXPECT_TRUE(p->fightPos.x == 4 || p->fightPos.x == 3);
}

TEST_F(Formation, LevelRowsBeyondTheSheetWrapWithoutARowZero) {
    const int rows = int(StaticData::Instance().GetInfoList<LevelConfig>().size());
    ASSERT_GT(rows, 3);
    EXPECT_EQ(FightManager::LevelRowId(3), 3);
    EXPECT_EQ(FightManager::LevelRowId(rows), rows);
    EXPECT_EQ(FightManager::LevelRowId(rows + 3), 3);
    EXPECT_EQ(FightManager::LevelRowId(2 * rows), rows) << "a multiple of the row count names the last row";
    play().FightLevel = 2 * rows;
    Manager()->InitEnemyPos(8);
    EXPECT_FALSE(Manager()->nowLevelEnemies.empty());
}

TEST_F(Formation, StatsComeFromTheSheetAndAMissingRowLeavesTheUnitOut) {
    PlayerData p;
    ASSERT_TRUE(
        FightManager::GetDataWithLevel(FightManager::ArmyType::Car, FightManager::EnemyType::Player, p, 2));
    const ArmsConfig& row = Row(1, 2);
    EXPECT_EQ(p.maxHealth, row.Bloom());
    EXPECT_EQ(p.damage, row.Attack());
    EXPECT_EQ(p.attackArea, row.Distance());
    EXPECT_EQ(p.moveSpeed, row.Move());
    EXPECT_FLOAT_EQ(p.bulletSpeed, 5 * row.BulletMoveSpeed());
    EXPECT_EQ(p.attackSpeed, row.Speed());
    EXPECT_EQ(p.tarvoAsset, row.XSIconAsset());
    EXPECT_EQ(p.level, 2);
    EXPECT_EQ(p.turnSpeed, 550);
    EnemyData e;
    EXPECT_FALSE(
        FightManager::GetDataWithLevel(FightManager::ArmyType::Car, FightManager::EnemyType::Player, e, 2))
        << "an enemy record is only made for the enemy side";

    engine::Log::Clear();
    const size_t before = play().nowPlaters.size();
    Manager()->AddNewPlayer(FightManager::ArmyType::Tank, 999);
    EXPECT_EQ(engine::Log::Count("数据没找到"), 1u);
    EXPECT_EQ(play().nowPlaters.size(), before) << "no squad member without a row";
    EXPECT_TRUE(Players().empty());
}

TEST_F(Formation, TheIdleWidthShrinksAsTheSquadGrows) {
    const std::vector<std::pair<int, int>> cases{{14, 10}, {15, 8}, {20, 8}, {21, 6},
                                                 {27, 4},  {33, 2}, {40, 2}};
    for (auto [present, expected] : cases) {
        Manager()->players.clear();
        for (int i = 0; i < present; ++i) Manager()->players.emplace_back(nullptr);
        Manager()->SetNowIdleX();
        EXPECT_EQ(Manager()->nowIdleX, expected) << present << " present";
    }
    Manager()->players.clear();
}

TEST_F(Formation, ASecondShowingDoesNotDoubleTheSavedSquad) {
    AddSquad({1, 2});
    Manager()->InitWithData();
    Manager()->InitWithData();
    EXPECT_EQ(Players().size(), 2u);
}

TEST_F(Formation, NearestInRangeWinsAndOfEquallyNearOnesTheLaterOne) {
    std::vector<Enemy*> list;
    for (float x : {2.f, 1.f, -1.f, 5.f}) {
        auto* go = engine::GameObject::Create("e");
        go->transform().SetPosition({x, 0, 0});
        list.push_back(go->AddComponent<Enemy>());
    }
    auto* me = engine::GameObject::Create("me");
    Enemy* found = nullptr;
    ASSERT_TRUE(FightManager::FindNearestObject(list, me, 3.f, found));
    EXPECT_EQ(found, list[2]) << "x 1 and x -1 are equally near: the later one";
    EXPECT_FALSE(FightManager::FindNearestObject(list, me, 0.5f, found));
    EXPECT_EQ(found, nullptr);
}

namespace {
// The end of a battle of level 1: two fighters of level 1 against its two enemies, fighting.
class BattleEnd : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        NoBoardPickups();
        StartPastGuide();
        AddSquad({1, 1});
        page->fightBt->InitFight();
    }
    void Fight() {
        Launch();
        UntilFighting();
        ASSERT_TRUE(Manager()->isFighting);
        ASSERT_EQ(Players().size(), 2u);
        ASSERT_EQ(Enemies().size(), 2u);
    }
    // Lethal hits landing in one pass, as a volley of bullets does: the enemies' damage waits for the end
    // of the frame, the fighters' is taken at once.
    void Volley(const std::vector<Enemy*>& enemies, const std::vector<Player*>& fighters) {
        std::vector<engine::Handle<Enemy>> es(enemies.begin(), enemies.end());
        std::vector<engine::Handle<Player>> ps(fighters.begin(), fighters.end());
        engine::Tweens::Float(0, 1, 0.01f, [](float) {}).OnComplete([es, ps] {
            for (const auto& e : es)
                if (Enemy* u = e.Get()) u->Hurm(1e6f, 0);
            for (const auto& p : ps)
                if (Player* u = p.Get()) u->Hurm(1e6f, 0);
        });
        Step(2);
    }
    // The count of a task (0 before anything counted one: the records are made by the first count).
    static int TaskCount(TaskItemData::TaskType t) {
        const auto& tasks = play().taskItemDatas;
        return size_t(t) < tasks.size() ? tasks[size_t(t)].nowNum : 0;
    }
    // The end ran once, with this envelope closed over the battle.
    void ExpectOneEndWith(const std::string& sign) {
        EXPECT_EQ(engine::Log::Count("打完咯"), 1u);
        ASSERT_TRUE(EnvelopeShown());
        EXPECT_EQ(Envelope()->toSign, sign);
        EXPECT_TRUE(Envelope()->needOp) << "shown closed";
        EXPECT_FALSE(Envelope()->needDouble);
    }
};
}  // namespace

// The last enemy and the last fighter fall to one volley: the fighters' side empties first, so it is a loss.
TEST_F(BattleEnd, TheSameVolleyKillingTheLastOfBothSidesIsALoss) {
    Fight();
    Volley(Enemies(), Players());
    EXPECT_TRUE(engine::Log::Contains("阵亡: 我方剩 0 敌方剩 2"))
        << "the enemies' lethal damage still waited";
    ExpectOneEndWith("lose");
    EXPECT_EQ(engine::Log::Count("菜逼，三打一被反杀会不会玩"), 1u);
    EXPECT_TRUE(Sent("level_failp 1"));
    EXPECT_EQ(play().FightLevel, 1);
    EXPECT_EQ(TaskCount(TaskItemData::TaskType::Win), 0);
    EXPECT_EQ(info().dayLevel, 0) << "a loss clears no level";
    EXPECT_TRUE(Enemies().empty()) << "the enemies still standing go back to the pool";
}

// A win: the analytics carry the level played, the level rises before the envelope shows, the tasks count;
// the clean-up runs while the envelope is up; later deaths do not reach the end; opening the envelope counts
// its task and collecting it ends the battle view.
TEST_F(BattleEnd, AWinRaisesTheLevelBeforeItsEnvelopeAndClosingTheEnvelopeEndsTheBattleView) {
    Fight();
    page->InvokeRepeating("BackJiaDeal", 1, 1);  // the speed-up countdown, which a battle's end stops
    const std::string highest = PlayUtil::Instance().GethighLevel();
    Volley(Enemies(), {});
    ExpectOneEndWith("win");
    EXPECT_EQ(play().FightLevel, 2);
    EXPECT_TRUE(Sent("level_win 1"));
    EXPECT_TRUE(Sent("level_win_info 1_" + highest));
    EXPECT_TRUE(Sent("level_hb_show 1")) << "the envelope shown after the rise: its parameter is 2 - 1";
    EXPECT_EQ(TaskCount(TaskItemData::TaskType::Win), 1);
    EXPECT_EQ(TaskCount(TaskItemData::TaskType::AchievementWin), 1);
    EXPECT_EQ(TaskCount(TaskItemData::TaskType::PassLevelRed), 0);
    EXPECT_EQ(info().dayLevel, 1) << "a level cleared today, for the daily dividend task";

    // The clean-up, while the envelope is shown.
    FightManager* m = Manager();
    EXPECT_TRUE(Players().empty());
    EXPECT_TRUE(play().nowPlaters.empty());
    EXPECT_EQ(m->playerCount, 0);
    EXPECT_EQ(m->mapX, 15);
    EXPECT_FALSE(page->fTopBox->activeSelf());
    EXPECT_FALSE(page->fDiBox->activeSelf());
    EXPECT_FALSE(page->IsInvoking("BackJiaDeal"));
    EXPECT_EQ(page->fightBt->numTF->text, "0/3") << "set up for level 2";
    EXPECT_TRUE(m->isFighting) << "until the envelope closes";
    EXPECT_TRUE(GameManager::Instance().isFight);
    Step();
    EXPECT_TRUE(SavedPlay().nowPlaters.empty());
    EXPECT_EQ(SavedPlay().FightLevel, 2);
    EXPECT_EQ(SavedInfo().dayLevel, 1);

    // A death of the same battle after the end changes nothing.
    EventSystem::Broadcast(Const::GameOverEvent);
    EXPECT_EQ(engine::Log::Count("打完咯"), 1u);
    EXPECT_EQ(play().FightLevel, 2);

    OpenEnvelope();
    EXPECT_EQ(TaskCount(TaskItemData::TaskType::PassLevelRed), 1);
    page->canHe = false;
    page->isFirHe = false;
    Collect();
    EXPECT_FALSE(m->isFighting);
    EXPECT_FALSE(GameManager::Instance().isFight);
    EXPECT_TRUE(page->canHe);
    EXPECT_TRUE(page->isFirHe);
    Step();
    EXPECT_EQ(SavedPlay().taskItemDatas[size_t(TaskItemData::TaskType::PassLevelRed)].nowNum, 1);
}

// Giving up while the fighters still march ends the battle the same way: its own analytics, then those of a
// loss, the "lose" envelope, the level kept; nothing of the battle goes on.
TEST_F(BattleEnd, AGiveUpDuringTheMarchSendsItsPairsAndALossAndTheBattleGoesNoFurther) {
    Launch();
    StepSeconds(FightManager::kStartDelay + 0.05);
    ASSERT_FALSE(Manager()->isFighting) << "still marching";
    host_->ClearCalls();
    page->TouBtOnClick();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"giveup_iconp 1", "giveup_iconu 1", "giveupp 1", "giveupu 1",
                                        "level_failp 1", "level_failu 1", "fail_hbp 1", "fail_hbu 1"}));
    ExpectOneEndWith("lose");
    EXPECT_EQ(play().FightLevel, 1);
    EXPECT_TRUE(Players().empty());
    EXPECT_TRUE(Enemies().empty());
    StepSeconds(6);
    EXPECT_FALSE(Manager()->isFighting) << "no fighter is left to report at its post";
    EXPECT_EQ(Manager()->playerCount, 0);
    EXPECT_EQ(engine::Log::Count("阵亡"), 0u);
    OpenAndCollectEnvelope();
    EXPECT_FALSE(GameManager::Instance().isFight);
    EXPECT_EQ(play().FightLevel, 1);
}

// A battle start sends the idle dummies back to the pool with their target animation off and their sprite
// renderer on again.
TEST_F(Formation, ABattleStartReturnsTheDummiesWithTheirSpriteRendererOn) {
    AddSquad({1, 1});
    Manager()->InitTarget();
    std::vector<engine::Handle<engine::GameObject>> dummies;
    for (Enemy* e : Enemies()) {
        ASSERT_EQ(e->state, Enemy::EnemyState::Target);
        e->gameObject()->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
        dummies.emplace_back(e->gameObject());
    }
    ASSERT_FALSE(dummies.empty());
    Manager()->StartFight();
    StepSeconds(1.1);
    for (auto& h : dummies) {
        engine::GameObject* go = h.Get();
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(go->GetComponent<engine::SpriteRenderer>()->enabled());
        EXPECT_FALSE(go->GetComponent<Enemy>()->targetAnim.Get()->activeSelf());
    }
    for (Enemy* e : Enemies()) EXPECT_NE(e->state, Enemy::EnemyState::Target) << "the level's enemies only";
}

// A squad member's fighter and its entry of the saved squad are one record: what the fighter writes into it
// every frame is in the squad and reaches the next save, for a member a merge adds and for one placed from
// the saved squad. A copy of the play record (what a save queues) keeps the values it was made with.
TEST_F(Formation, AFighterWritesItsLiveValuesIntoItsSquadEntry) {
    AddSquad({1, 2});
    Manager()->InitWithData();  // the second showing: both placed again from the saved squad
    AddSquad({3});
    ASSERT_EQ(Players().size(), 3u);
    ASSERT_EQ(play().nowPlaters.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        Player* p = Players()[i];
        EXPECT_EQ(p->data.get(), &play().nowPlaters[i]) << i;
        p->attackArea = 4.5f + float(i);
        p->moveSpeed = 0.25f;
    }
    const Play before = play();
    Step();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(play().nowPlaters[i].attackArea, 4.5f + float(i)) << i;
        EXPECT_EQ(play().nowPlaters[i].moveSpeed, 0.25f) << i;
        EXPECT_NE(before.nowPlaters[i].attackArea, 4.5f + float(i)) << "a copy does not follow the fighter";
    }
    PlayUtil::SavePlayData();
    Step();
    const Play saved = SavedPlay();
    ASSERT_EQ(saved.nowPlaters.size(), 3u);
    EXPECT_EQ(saved.nowPlaters[2].attackArea, 6.5f);
    EXPECT_EQ(saved.nowPlaters[0].level, 1);
    EXPECT_EQ(saved.nowPlaters[2].level, 3);
}
