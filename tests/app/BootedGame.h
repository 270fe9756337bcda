#pragma once
// A booted game with the scripted host and its own save folder, for tests that run script lines in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Script.h"

class BootedGameTest : public ::testing::Test {
  protected:
    explicit BootedGameTest(std::string tag) : tag_(std::move(tag)) {}
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("xiake-" + tag_ + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        app::Options o;
        o.headless = true;
        o.host = "scripted";
        o.saveDir = (dir / "save").string();
        game = std::make_unique<app::Game>(o);
        std::string error;
        ASSERT_TRUE(game->Boot(error)) << error;
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }
    // Runs the script; "" when it ran to its end, else the runner's message.
    std::string Run(const std::string& text) {
        app::Script script(*game);
        std::string error;
        const int status = script.RunText(text, error);
        EXPECT_EQ(status, error.empty() ? 0 : 2) << text;
        return error;
    }

    std::filesystem::path dir;
    std::unique_ptr<app::Game> game;

  private:
    std::string tag_;
};
