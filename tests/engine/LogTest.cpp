/*
 * Floods and clips the log to pin down its size bound and its shortened texts; the lines and the
 * capacity are static, so the fixture restores both around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::Clear(); }
    void TearDown() override {
        Log::SetCapacity(Log::kDefaultCapacity);
        Log::Clear();
    }
};

TEST_F(LogTest, AFloodKeepsTheNewestLinesAndCountsTheDroppedOnes) {
    Log::SetCapacity(80);
    for (int i = 0; i < 1000; ++i) Log::Info("line " + std::to_string(i));
    EXPECT_LE(Log::Lines().size(), 80u);
    // The lower bound leaves room for lines to be dropped a few at a time, not strictly one by
    // one.
    EXPECT_GE(Log::Lines().size(), 70u);
    EXPECT_EQ(Log::Lines().size() + Log::Dropped(), 1000u);
    EXPECT_EQ(Log::Lines().back().text, "line 999");
    EXPECT_EQ(Log::Lines().front().text, "line " + std::to_string(Log::Dropped()))
        << "oldest first, in order";
    Log::Clear();
    EXPECT_EQ(Log::Dropped(), 0u);
}

TEST_F(LogTest, OutsideTextIsClippedOnACharacterBoundaryWithItsLength) {
    EXPECT_EQ(Log::Clip("short"), "short");
    const std::string exact(Log::kClipBytes, 'a');
    EXPECT_EQ(Log::Clip(exact), exact);
    EXPECT_EQ(Log::Clip(std::string(10u << 20, '1')), std::string(200, '1') + "... (10485760 bytes)");
    // "进" is three bytes: a cut at 4 falls inside the second character and backs off to its start.
    EXPECT_EQ(Log::Clip("进入游戏", 4), "进... (12 bytes)");
    EXPECT_EQ(Log::Clip("进入", 2), "... (6 bytes)");
}

}  // namespace
}  // namespace engine
