/*
 * Checks GameManager's cash draw by balance, its kind labels and its starting values. The draw is
 * random, so the tests seed the generator for repeatable runs and compare each result with the
 * range its balance allows, not with one exact amount.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/RoleType.h"

namespace {
struct BandCase {
    float x;
    double lo, hi;  // 0 and 0: no draw
};

// The band bounds below 100 compare the widened balance with double bounds: the float nearest each bound
// falls in the band that starts there.
const BandCase kBands[] = {
    {-100.f, 0.80, 1.20}, {0.f, 0.80, 1.20},    {86.66f, 0.45, 0.75}, {92.66f, 0.12, 0.23},
    {94.9f, 0.12, 0.23},  {96.16f, 0.02, 0.04}, {98.66f, 0.01, 0.01}, {99.99f, 0.01, 0.01},
    {100.f, 0.63, 0.84},  {110.5f, 0.34, 0.52}, {129.5f, 0.06, 0.13}, {146.5f, 0.01, 0.01},
    {150.f, 0.63, 0.84},  {160.5f, 0.34, 0.52}, {196.5f, 0.01, 0.01}, {199.49f, 0.01, 0.01},
    {199.5f, 0, 0},       {-100.01f, 0, 0},     {1000.f, 0, 0},
};
}  // namespace

TEST(GameManagerTest, RedEnvelopeCashFollowsTheBalanceBand) {
    engine::Random::InitState(3);
    for (const BandCase& c : kBands) {
        // Repeated because a single draw from a wrong range could still land inside the right one
        // where ranges overlap.
        for (int i = 0; i < 50; ++i) {
            const double v = GameManager::DrawForBalance(c.x);
            // The slack keeps a result at the very edge, such as 0.80, from failing on
            // floating-point error.
            ASSERT_GE(v, c.lo - 1e-9) << "x=" << c.x;
            ASSERT_LE(v, c.hi + 1e-9) << "x=" << c.x;
            ASSERT_NEAR(v * 100, std::round(v * 100), 1e-6) << "two decimals";
        }
    }
}

TEST(GameManagerTest, OutsideEveryBandNothingIsDrawn) {
    engine::Random::InitState(9);
    // Keeps the first number after the seed. If the draw for 250 had used the generator, the later
    // call would give the second number instead.
    const uint64_t before = engine::Random::NextU64();
    engine::Random::InitState(9);
    EXPECT_EQ(GameManager::DrawForBalance(250.f), 0);
    EXPECT_EQ(engine::Random::NextU64(), before) << "the generator was not touched";
}

TEST(GameManagerTest, KindLabels) {
    // Tank has a label even with 0, where Car has none.
    EXPECT_EQ(GameManager::GetTypeName(RoleType::Tank, 0, true), "坦");
    EXPECT_EQ(GameManager::GetTypeName(RoleType::Car, 3, false), "飞");
    EXPECT_EQ(GameManager::GetTypeName(RoleType::Car, 0, false), "");
    EXPECT_EQ(GameManager::GetTypeName(RoleType::Car, 4, false), "");
}

TEST(GameManagerTest, FreshStateHasPacingOneAndOne) {
    GameManager gm;
    EXPECT_EQ(gm.winStart, 1);
    EXPECT_EQ(gm.fhLi, 1);
    EXPECT_TRUE(gm.IsOver);
    EXPECT_EQ(gm.ischange, 1);
    EXPECT_EQ(gm.GetSolNum(), 0) << "no cell views yet";
}
