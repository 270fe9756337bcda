#include "BootedGame.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {

// Stops game time at the given frame, as game code could.
class TimeStopper : public engine::Component {
  public:
    int64_t atFrame = 0;
    void Update() override {
        if (engine::Time::frameCount() >= atFrame) engine::Time::SetTimeScale(0);
    }
};

class ScriptTest : public BootedGameTest {
  protected:
    ScriptTest() : BootedGameTest("script") {}
};

}  // namespace

// A line of a script always ends: neither a huge wait nor a huge frame count nor a wait that the time scale
// stretches past a day of frames is started.
TEST_F(ScriptTest, WaitAndFramesRefuseWhatWouldNotEnd) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 1e308\n", "line 1: wait needs seconds from 0 to 86400"},
        {"wait 86400.5\n", "line 1: wait needs seconds from 0 to 86400"},
        {"wait -1\n", "line 1: wait needs seconds from 0 to 86400"},
        {"frames 5184001\n", "line 1: frames needs a whole number from 0 to 5184000"},
        {"frames 99999999999999999999\n", "line 1: frames needs a whole number from 0 to 5184000"},
        {"timescale 0.001\nwait 100\n",
         "line 2: wait 100 needs more than 5184000 frames at time scale 0.001"},
    };
    const int64_t before = engine::Time::frameCount();
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.script), c.message) << c.script;
        engine::Time::SetTimeScale(1);
    }
    EXPECT_EQ(engine::Time::frameCount(), before) << "a refused line runs no frame";

    EXPECT_EQ(Run("wait 2\nframes 0\n"), "");
    EXPECT_EQ(engine::Time::frameCount() - before, 120);
}

TEST_F(ScriptTest, AWaitEndsWhenTheGameStopsTime) {
    engine::GameObject* go = engine::GameObject::Create("timeStopper");
    go->AddComponent<TimeStopper>()->atFrame = engine::Time::frameCount() + 10;
    const int64_t before = engine::Time::frameCount();
    EXPECT_EQ(Run("frames 1\nwait 5\n"), "line 2: the game stopped time (time scale 0) during this wait");
    EXPECT_LT(engine::Time::frameCount() - before, 20);
}
