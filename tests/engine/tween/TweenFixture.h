#pragma once
// A fresh engine per test, stepped at the headless runner's 1/60 s, and a recorder of callback names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::Clear(); }

    void Frame(int n = 1) { engine_.RunFrames(n, kFrame); }
    // Frames stepped until `done` holds (it is checked after each frame); -1 when it never does.
    int FramesUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 1; i <= maxFrames; ++i) {
            Frame();
            if (done()) return i;
        }
        return -1;
    }

    // A float tween into plain storage.
    engine::Tween FloatTo(float& v, float end, float seconds) {
        return engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, seconds);
    }

    // Callback names in order; consecutive "update"s are kept once so orders read plainly.
    std::function<void()> Note(std::string what) {
        return [this, what] {
            if (what == "update" && !events.empty() && events.back() == "update") return;
            events.push_back(what);
        };
    }

    static constexpr double kFrame = 1.0 / 60.0;
    engine::Engine engine_;
    std::vector<std::string> events;
};

}  // namespace tween_test
