#pragma once
// Base fixture for game tests: a fresh engine per test, fresh services (SingletonRegistry) and an empty log
// and preferences before and after, and frame stepping at the headless runner's 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SaveStore.h"
#include "xiake/framework/core/SingletonRegistry.h"

class GameTestFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::Log::Clear();
        engine::PlayerPrefs::Close();
        engine_ = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        engine_.reset();                      // components' OnDestroy may still use services
        engine::SaveStore::DiscardPending();  // saves a test left queued belong to its own folder
        SingletonRegistry::ResetAll();
        engine::PlayerPrefs::Close();
        engine::Log::Clear();
    }

    engine::Engine& engine() { return *engine_; }
    // Runs `frames` frames of 1/60 s.
    void Step(int frames = 1) { engine_->RunFrames(frames, kFrame); }
    // Runs 1/60 s frames until `seconds` of scaled time have passed.
    void StepSeconds(double seconds) { engine_->RunFor(seconds, kFrame); }
    // A new root object named `name` with one component of class T.
    template <class T>
    T* Spawn(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

  private:
    std::unique_ptr<engine::Engine> engine_;
};
