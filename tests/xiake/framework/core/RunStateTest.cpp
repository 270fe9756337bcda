/*
 * Tests pause tracking and the daily play-time counter against a real save folder and a game clock
 * set by hand. The clock, the run-time record and the save folder are static state shared by all
 * tests in the process, so SetUp puts them into a known condition and TearDown clears the clock
 * and the record again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/ListenGameRunState.h"
#include "xiake/framework/core/ReckonTime.h"

namespace {
class RunStateTest : public GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        ASSERT_TRUE(engine::Settings::Load(XIAKE_SOURCE_DIR "/assets/settings.json"));
        // The process id keeps test processes that run side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("xiake-runstate-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::SaveStore::SetFolder(dir.string());
        engine::SaveStore::SetFsync(false);
        GameClock::ResetState();
        // The last hour of a year, so that moving to 1 January changes day, month and year
        // together.
        GameClock::year = 2026, GameClock::month = 12, GameClock::day = 31, GameClock::hour = 23;
        GameClock::ServerTimeSuccess = true;
        ReckonTime::RunTime.reset();
    }
    void TearDown() override {
        GameClock::ResetState();
        ReckonTime::RunTime.reset();
        GameTestFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};
}  // namespace

TEST_F(RunStateTest, PauseTrackerFollowsTheApplication) {
    ListenGameRunState::AutoInit();
    auto* go = engine::GameObject::Find("ListenGameRunState");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->persistent());
    engine().SetApplicationPaused(true);
    EXPECT_FALSE(ListenGameRunState::GameStatue_RunForward);
    engine().SetApplicationPaused(false);
    EXPECT_TRUE(ListenGameRunState::GameStatue_RunForward);
}

TEST_F(RunStateTest, PlayTimeCounterCountsUnpausedSecondsAndStartsADayAfresh) {
    ListenGameRunState::AutoInit();
    ReckonTime::AutoRun();
    ASSERT_TRUE(ReckonTime::RunTime);
    EXPECT_TRUE(engine::SaveStore::Exists(ReckonTime::DataKey)) << "a new record is saved at once";
    StepSeconds(3);
    EXPECT_EQ(ReckonTime::GetRunTime_Second(), 3);
    engine().SetApplicationPaused(true);
    StepSeconds(2);
    EXPECT_EQ(ReckonTime::RunTime_Second, 3) << "paused seconds do not count";
    engine().SetApplicationPaused(false);
    // Stores the count of 3 under 31 December, giving the load below a record from an earlier day.
    ReckonTime::SaveData();

    // The next day the stored count starts again at 0.
    GameClock::year = 2027, GameClock::month = 1, GameClock::day = 1;
    // Drops the record in memory, so the count read afterwards cannot simply be the old object's.
    ReckonTime::RunTime.reset();
    ReckonTime::LoadData();
    EXPECT_EQ(ReckonTime::GetRunTime_Second(), 0);
}
