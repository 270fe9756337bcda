#pragma once
// Fixture for the saved-record tests: the shipped configuration loaded (an override folder of its own in
// front), the save store in a temporary folder, the scripted host attached, the game clock set, and a way to
// start the game's services again as a later launch would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "host/ScriptedHost.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/SingletonRegistry.h"

namespace data_test {

class DataFixture : public GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        ASSERT_TRUE(engine::Settings::Load(XIAKE_SOURCE_DIR "/assets/settings.json"));
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() / ("xiake_data_" + std::to_string(::getpid()) + "_" +
                                                         info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "override");
        savedAssets_ = engine::Assets::AssetDir();
        savedOverride_ = engine::Assets::OverrideDir();
        engine::Assets::SetRoots(XIAKE_SOURCE_DIR "/assets", (dir_ / "override").string());
        engine::SaveStore::SetFolder((dir_ / "save").string());
        engine::SaveStore::SetFsync(false);
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        host_ = std::make_unique<host::ScriptedHost>();
        host::Host::SetCurrent(host_.get());
        SetClock(2024, 5, 3, 10, 0, 0);
        StaticData::Instance().InitInfo();
        engine::Log::Clear();
    }
    void TearDown() override {
        host::Host::SetCurrent(nullptr);
        GameTestFixture::TearDown();
        host_.reset();
        GameClock::ResetState();
        engine::Assets::SetRoots(savedAssets_, savedOverride_);
        std::filesystem::remove_all(dir_);
    }

    // The game clock as the server would have set it.
    static void SetClock(int y, int mo, int d, int h, int mi, int s) {
        GameClock::year = y;
        GameClock::month = mo;
        GameClock::day = d;
        GameClock::hour = h;
        GameClock::minute = mi;
        GameClock::second = s;
        GameClock::millisecond = 0;
        GameClock::ServerTimeSuccess = true;
    }

    // Drops every service and loads the configuration again: what the next launch starts from.
    void Relaunch() {
        engine::SaveStore::Flush();  // quitting writes what is queued
        SingletonRegistry::ResetAll();
        StaticData::Instance().InitInfo();
        host_->ClearCalls();
        engine::Log::Clear();
    }

    // Replaces a sheet of the configuration with `csv` and reloads it.
    void OverrideSheet(const std::string& sheet, const std::string& csv) {
        std::ofstream(dir_ / "override" / (sheet + ".csv"), std::ios::binary) << csv;
        StaticData::Instance().InitInfo();
    }

    // The record as a restart would load it, after the queued saves are written (as at a frame's end).
    static std::optional<engine::Json> Saved(const std::string& id) {
        engine::SaveStore::Flush();
        return engine::SaveStore::Peek(id);
    }
    std::filesystem::path SavePath(const std::string& id) const { return dir_ / "save" / id; }
    std::string ReadSaved(const std::string& id) const {
        engine::SaveStore::Flush();
        std::ifstream in(SavePath(id), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Host methods called so far, in order.
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const auto& c : host_->calls()) out.push_back(c.method);
        return out;
    }
    // The text arguments of each call of `method`, in order.
    std::vector<std::vector<std::string>> TextArgs(const std::string& method) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& c : host_->CallsOf(method)) {
            std::vector<std::string> args;
            for (const auto& a : c.args)
                args.push_back(std::holds_alternative<std::string>(a) ? std::get<std::string>(a)
                                                                      : std::to_string(std::get<int32_t>(a)));
            out.push_back(args);
        }
        return out;
    }

    std::filesystem::path dir_;
    std::unique_ptr<host::ScriptedHost> host_;

  private:
    std::string savedAssets_;
    std::string savedOverride_;
};

// True when `want` appears in `seen` in this order (other entries may come between).
inline bool InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& want) {
    std::size_t i = 0;
    for (const auto& s : seen)
        if (i < want.size() && s == want[i]) ++i;
    return i == want.size();
}

}  // namespace data_test
