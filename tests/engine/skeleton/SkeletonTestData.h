/*
 * Gives each test a private folder with the hero file in it and points the global asset roots
 * there for as long as the test runs. Set-up saves the old roots, switches to the folder and
 * empties the data cache and the log; tear-down puts everything back. Derived fixtures that
 * override either method must call the base version, first in set-up and last in tear-down.
 */
#pragma once
// A temporary asset folder with a small skeleton ("Animator/hero") for the skeleton runtime's tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace skeleton_test {

// Slots body, face, weapon; skins default and "gold"; Stand 1 s, Run 0.6 s (event "step" at 0.3), Attack
// 0.5 s (event "hit" at 0.25), Die 0.8 s.
inline constexpr const char* kHero = R"({
  "kind": "jian", "level": 3,
  "slots": [ {"name": "body", "attachment": "body"},
             {"name": "face", "attachment": "face", "color": [1, 0.5, 0.5]},
             {"name": "weapon", "attachment": "sword"} ],
  "skins": {
    "default": { "body": {"body": {"sprite": "hero/body"}},
                 "face": {"face": {"sprite": "hero/face"}},
                 "weapon": {"sword": {}} },
    "gold": { "weapon": {"sword": {"sprite": "hero/gold_sword"}} }
  },
  "animations": {
    "Stand": {"duration": 1.0},
    "Run": {"duration": 0.6, "events": [{"name": "step", "time": 0.3, "int": 2}]},
    "Attack": {"duration": 0.5, "events": [{"name": "hit", "time": 0.25, "string": "slash"}]},
    "Die": {"duration": 0.8}
  }
})";

class SkeletonAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        savedAssets_ = engine::Assets::AssetDir();
        savedOverride_ = engine::Assets::OverrideDir();
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("xiake-skel-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_ / "Resources" / "Animator");
        engine::Assets::SetRoots(dir_.string());
        // Every test uses the same path for its hero, so data cached by an earlier one would
        // otherwise be returned here.
        engine::SkeletonData::ClearCache();
        engine::Log::Clear();
        Write("Animator/hero", kHero);
    }
    void TearDown() override {
        engine::SkeletonData::ClearCache();
        // The roots are restored before the folder is deleted, so they never point to a folder
        // that is gone.
        engine::Assets::SetRoots(savedAssets_, savedOverride_);
        std::filesystem::remove_all(dir_);
        engine::Log::Clear();
    }
    // Writes Resources/<path>.json.
    void Write(const std::string& path, const std::string& text) {
        const auto file = dir_ / "Resources" / (path + ".json");
        // Allows paths with subfolders, such as "Animator/shape/xiu".
        std::filesystem::create_directories(file.parent_path());
        // An existing file is replaced. The temporary stream closes at the end of the statement,
        // so the text is on disk before a load follows.
        std::ofstream(file) << text;
    }
    std::shared_ptr<const engine::SkeletonData> Hero() {
        auto data = engine::SkeletonData::Load("Animator/hero");
        // A fatal assertion cannot be used in a function that returns a value, so a failed load is
        // reported here and null is returned.
        EXPECT_NE(data, nullptr);
        return data;
    }

  private:
    std::filesystem::path dir_;
    std::string savedAssets_, savedOverride_;
};

}  // namespace skeleton_test
