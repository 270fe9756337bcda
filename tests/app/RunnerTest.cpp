/*
 * Runs the whole program twice in-process through its argument list, with standard output
 * captured, and checks what a headless run without a script reports. The first run must print a
 * short summary; the second, with a dump file asked for, must print nothing and fill the file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Runner.h"
#include "engine/Json.h"

TEST(Runner, HeadlessWithoutScriptPrintsAShortSummaryAndTheDumpOnlyWhenAsked) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const auto dir = std::filesystem::temp_directory_path() / ("xiake-runner-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string save = (dir / "save").string();
    const std::vector<std::string> args{"--headless", "--save-dir", save, "--server-time",
                                        "2026-06-01 12:00:00"};

    ::testing::internal::CaptureStdout();
    ASSERT_EQ(app::RunMain(args), 0);
    const std::string summary = ::testing::internal::GetCapturedStdout();
    EXPECT_LT(summary.size(), 600u) << summary;
    // 120 frames at 60 per second make the 2.0 s. The clock text stops before the last digit of
    // the seconds, because the clock moves on during the run.
    for (const char* part : {"2.0 s headless (120 frames)", "pages on screen: mainPage",
                             "game clock: 2026-06-01 12:00:0", "--dump FILE"})
        EXPECT_NE(summary.find(part), std::string::npos) << part << " in\n" << summary;
    EXPECT_NE(summary.find("save folder: " + save + "\n"), std::string::npos) << summary;

    std::vector<std::string> withDump = args;
    withDump.insert(withDump.end(), {"--dump", (dir / "d.json").string()});
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(app::RunMain(withDump), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "the dump goes to its file only";
    const engine::Json dump = engine::Json::parse(std::ifstream(dir / "d.json"));
    EXPECT_EQ(dump["frame"], 120);
    EXPECT_TRUE(dump.contains("log"));
    std::filesystem::remove_all(dir);
}
