#include <gtest/gtest.h>

#include <tuple>

#include "BattleFixture.h"
#include "xiake/battle/ArmyData.h"
#include "xiake/battle/FightManager.h"
#include "xiake/battle/PosCreate.h"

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
