// The per-engine tween pass: targets, tweens made or killed by callbacks during the pass, engine lifetime.
#include <optional>

#include "TweenFixture.h"
#include "engine/Component.h"
#include "engine/Time.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

// A component whose setter calls count, and which notes whether it was used after its destruction.
class Box : public Component {
  public:
    float value = 0;
    int sets = 0;
};

}  // namespace

TEST_F(TweenTest, ADestroyedTargetStopsItsTweensSilentlyAndRunsOnKill) {
    GameObject* go = GameObject::Create("box");
    Box* box = go->AddComponent<Box>();
    Handle<Box> alive(box);
    int setsAfterDeath = 0, kills = 0, completes = 0;
    // The raw pointer is captured by value and does not follow the component's life. The handle
    // beside it goes empty on destruction, which is how a late call is noticed.
    auto setter = [&, box](float x) {
        if (!alive) ++setsAfterDeath;  // would be a use after free without the binding
        box->value = x;
        ++box->sets;
    };
    auto getter = [box] { return box->value; };
    // The two tweens are bound differently, one to the game object and one to its component.
    // Destroying the object must end both.
    Tween onObject = Tweens::To(getter, setter, 1.f, 1).SetTarget(go).OnKill([&] { ++kills; });
    Tween onComponent = Tweens::To(getter, setter, 1.f, 1)
                            .SetTarget(Handle<Box>(box))
                            .OnKill([&] { ++kills; })
                            .OnComplete([&] { ++completes; });
    Frame(20);
    Destroy(go);
    Frame();  // this frame's pass still sees the object; it goes at the end of the frame
    EXPECT_FALSE(alive);
    // Each tween had fewer than 40 frames left, so one that survived its target would have
    // completed by now.
    Frame(60);
    EXPECT_EQ(setsAfterDeath, 0);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_FALSE(onComponent.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    float va = 0, vb = 0, vc = 0;
    FloatTo(va, 1, 1).SetTarget(a);
    FloatTo(vc, 1, 1).SetTarget(a).SetLoops(-1);
    FloatTo(vb, 1, 1).SetTarget(b);
    Frame(30);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The count covers each tween that was killed, including the endless one that has no end to
    // jump to.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(va, 1.f);  // completed
    // Half of its first loop has been played, which the default ease turns into 0.75.
    EXPECT_LT(vc, 1.f);  // endless: killed where it was
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    // A target whose tweens are gone gives zero and no error.
    EXPECT_EQ(Tweens::Kill(a), 0);
}

TEST_F(TweenTest, ATweenMadeByACallbackStartsInTheNextPass) {
    float a = 0, b = 0;
    int bSets = 0;
    int completedAt = -1;
    FloatTo(a, 1, 1).OnComplete([&] {
        completedAt = int(Time::frameCount());
        Tweens::To([&] { return b; },
                   [&](float x) {
                       b = x;
                       ++bSets;
                   },
                   1.f, 1)
            .SetEase(Ease::Linear);
    });
    Frame(60);
    ASSERT_EQ(completedAt, 60);
    // The new tween was created in the middle of pass 60. Stepping it there would give it the time
    // of a frame that began before it existed.
    EXPECT_EQ(bSets, 0);
    Frame();
    EXPECT_EQ(bSets, 1);
    // Its first step is one ordinary frame, with nothing carried over from the tween that created
    // it.
    EXPECT_NEAR(b, 1 / 60.f, 1e-4);
}

TEST_F(TweenTest, ATweenKillingItselfInItsUpdateGetsNoMoreCallbacksButOnKill) {
    float v = 0, other = 0;
    // Declared first and captured by reference, because the callback needs the handle that the
    // chain below returns only after the lambda is made.
    Tween self;
    self = FloatTo(v, 1, 1)
               .OnUpdate([&] {
                   events.push_back("update");
                   self.Kill();
               })
               .OnComplete(Note("complete"))
               .OnKill(Note("kill"));
    FloatTo(other, 1, 1).SetEase(Ease::Linear);  // later in the same pass: still stepped
    Frame(3);
    // Three frames were run but only one update is noted, so the kill took effect at once and
    // OnKill ran exactly once.
    EXPECT_EQ(events, (std::vector<std::string>{"update", "kill"}));
    EXPECT_NEAR(other, 3 / 60.f, 1e-4);
}

TEST_F(TweenTest, ACallbackKillingATweenLaterInThePassKeepsItsSetterFromRunning) {
    float first = 0, second = 0;
    int secondSets = 0, secondKills = 0;
    Tween victim;
    // This tween is created before the victim and is stepped before it. On frame 5 the kill
    // therefore lands in a pass that has not yet reached the victim.
    FloatTo(first, 1, 1).OnUpdate([&] {
        if (Time::frameCount() == 5) victim.Kill();
    });
    // The earlier lambda refers to this variable, which is an empty handle until the assignment.
    victim = Tweens::To([&] { return second; },
                        [&](float x) {
                            second = x;
                            ++secondSets;
                        },
                        1.f, 1)
                 .OnKill([&] { ++secondKills; });
    Frame(10);
    EXPECT_EQ(secondSets, 4);  // frames 1 to 4
    EXPECT_EQ(secondKills, 1);
    // A tween killed during a pass may stay in the list until a later one, so the count is read
    // after one more frame.
    Frame();
    EXPECT_EQ(Tweens::ActiveCount(), 1u);  // swept
}

TEST_F(TweenTest, ACallbackDestroyingItsOwnTargetEndsTheTweenNextPass) {
    GameObject* go = GameObject::Create("go");
    Handle<GameObject> alive(go);
    float v = 0;
    int setsAfterDeath = 0, kills = 0;
    Tweens::To([&] { return v; },
               [&](float x) {
                   if (!alive) ++setsAfterDeath;
                   v = x;
               },
               1.f, 1)
        .SetTarget(go)
        .OnUpdate([&] {
            // Destruction waits until the end of the frame, so the object is still there while
            // this callback runs. The next pass finds the target gone and ends the tween before
            // its setter is called.
            if (alive) Destroy(alive.Get());
        })
        .OnKill([&] { ++kills; });
    Frame(5);
    EXPECT_EQ(setsAfterDeath, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, ACallbackKillingItsOwnTargetsTweensStopsThemAllInThatPass) {
    GameObject* go = GameObject::Create("go");
    float a = 0, b = 0;
    int bSets = 0, kills = 0;
    // The callback kills every tween on go, including the one it is running in. The second tween
    // comes later in the same pass and must not be stepped even once.
    FloatTo(a, 1, 1).SetTarget(go).OnUpdate([&] { Tweens::Kill(go); }).OnKill([&] { ++kills; });
    Tweens::To([&] { return b; },
               [&](float x) {
                   b = x;
                   ++bSets;
               },
               1.f, 1)
        .SetTarget(go)
        .OnKill([&] { ++kills; });
    Frame(3);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(bSets, 0);
    EXPECT_FALSE(Tweens::IsTweening(go));
}

TEST_F(TweenTest, ATweenRestartingItselfOnCompletePlaysAgainInsteadOfDying) {
    float v = 0;
    int completes = 0, kills = 0;
    Tween t;
    t = FloatTo(v, 1, 0.5f)
            .SetEase(Ease::Linear)
            .OnComplete([&] {
                // The first two completions restart the tween and the third lets it end. The
                // restart has to cancel the automatic kill that follows a completion.
                if (++completes < 3) t.Restart();
            })
            .OnKill([&] { ++kills; });
    Frame(30);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsActive());
    // The restart shows the start value within the same frame, so the end value 1 is already
    // overwritten.
    EXPECT_EQ(v, 0.f);
    Frame(15);
    EXPECT_NEAR(v, 0.5f, 1e-3);
    // Together 90 frames, three plays of 30. OnKill ran only after the last.
    Frame(45);
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillCompletingATargetKeepsTheTweenItsCompletionStarts) {
    // A chain: each leg's completion starts the next leg on the same object.
    GameObject* go = GameObject::Create("float");
    float y = 0;
    // A std::function so that the lambda can call itself through the reference. The goal is
    // captured by value in the completion, since it is a parameter that is gone by the time the
    // tween ends.
    std::function<void(float)> leg = [&](float to) {
        FloatTo(y, to, 1).SetTarget(go).OnComplete([&, to] { leg(to == 1 ? 0.f : 1.f); });
    };
    leg(1);
    Frame(30);
    // The completion runs inside this call and puts a new tween on the same target. Only the tween
    // present beforehand is killed and counted, or a chain like this would never end.
    EXPECT_EQ(Tweens::Kill(go, true), 1);
    EXPECT_EQ(y, 1.f);
    EXPECT_TRUE(Tweens::IsTweening(go));  // the next leg, made during the kill
    EXPECT_EQ(Tweens::Kill(go), 1);
    EXPECT_FALSE(Tweens::IsTweening(go));
}

TEST_F(TweenTest, TweensStepInTheTweenPhaseAfterUpdateAndBeforeLateUpdate) {
    struct Order : Component {
        std::vector<std::string>* log;
        void Update() override { log->push_back("Update"); }
        void LateUpdate() override { log->push_back("LateUpdate"); }
    };
    auto* c = GameObject::Create("o")->AddComponent<Order>();
    // Must be set before the first frame, because Update writes through this pointer.
    c->log = &events;
    float v = 0;
    FloatTo(v, 1, 1).OnUpdate([&] { events.push_back("tween"); });
    Frame();  // Start
    // Drops what the first frame logged, so that one full frame is compared.
    events.clear();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Update", "tween", "LateUpdate"}));
}

TEST(TweenManagerLifetime, EachEngineGetsItsOwnManagerEvenAtTheSameAddress) {
    // The optional builds each engine in the same storage. A manager looked up by address alone
    // could be mistaken for that of the engine before.
    std::optional<Engine> engine;
    for (int round = 0; round < 3; ++round) {
        engine.emplace();
        // The manager comes into being with the first tween, so a new engine has none.
        EXPECT_EQ(TweenManager::Find(*engine), nullptr) << round;
        float v = 0;
        Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 0.5f);
        Tweens::To([&] { return v; }, [&](float) {}, 1.f, 10.f);  // left running when the engine goes
        ASSERT_NE(TweenManager::Find(*engine), nullptr);
        engine->RunFrames(30);
        EXPECT_EQ(v, 1.f) << round;
        EXPECT_FALSE(t.IsActive());
        // The tween of 10 s remains while the one of 0.5 s ended with frame 30. The engine is then
        // destroyed with a tween still running.
        EXPECT_EQ(Tweens::ActiveCount(), 1u);
        engine.reset();
    }
}

TEST(TweenManagerLifetime, RunsAreRepeatableFrameForFrame) {
    // Builds a complete engine for each call and returns every value of every frame, so two calls
    // share no state.
    auto run = [] {
        Engine engine(EngineConfig{7});
        std::vector<float> trace;
        Vector3 p{};
        float v = 0;
        Tweens::Shake([&] { return p; }, [&](Vector3 x) { p = x; }, 1);
        Tweens::To([&] { return v; }, [&](float x) { v = x; }, 3.f, 1)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutBack);
        // The 90 frames outlast the 1 s shake and take the yoyo tween halfway back.
        for (int i = 0; i < 90; ++i) {
            engine.Step(1.0 / 60);
            trace.insert(trace.end(), {p.x, p.y, p.z, v});
        }
        return trace;
    };
    // Floats are compared exactly, so the smallest difference in any frame fails.
    EXPECT_EQ(run(), run());
}

// The pass sweeps its list only on frames after some tween left it: a tween killed between frames must
// still let go of what its callbacks hold by the next frame, among tweens that never leave.
TEST_F(TweenTest, ATweenKilledBetweenFramesLetsGoOfItsCallbacksByTheNextFrame) {
    float running = 0;
    // Keeps the list from ever being empty and never leaves it by itself.
    FloatTo(running, 1, 100).SetLoops(-1);
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> hold = held;
    float a = 0;
    Tween killed = Tweens::To([&a] { return a; }, [&a, held](float x) { a = x; }, 1.f, 10.f);
    // From here on only the tween's setter owns the integer, so the weak pointer expires exactly
    // when the tween drops its callbacks.
    held.reset();
    Frame(3);  // frames where nothing left
    // Shows that the running tween does own it. Otherwise the check after the kill would pass for
    // nothing.
    ASSERT_FALSE(hold.expired());

    killed.Kill();
    Frame();
    EXPECT_TRUE(hold.expired());
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
}
