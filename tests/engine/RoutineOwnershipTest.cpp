// Routines owned by one object that act on another, and the frame order that after-frame work relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
using engine::Component;
using engine::GameObject;
using engine::Handle;

// Writes its calls into a shared list, which shows the order across objects. The list must be set
// before the first frame, because both methods use the pointer without a null check.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Update() override { log->push_back(tag + ".Update"); }
    void LateUpdate() override { log->push_back(tag + ".LateUpdate"); }
};

// Looks the handle up again after each suspension, since the object may be destroyed between two
// frames and a raw pointer kept across co_await would dangle. The counter must outlive the
// routine.
engine::Routine MoveOther(Handle<GameObject> other, int* steps) {
    for (;;) {
        GameObject* go = other.Get();
        if (!go) co_return;  // the other object is gone: the routine must not touch it
        go->transform().SetPosition(go->transform().position() + engine::Vector3{1, 0, 0});
        ++*steps;
        co_await engine::NextFrame{};
    }
}

class RoutineOwnership : public ::testing::Test {
  protected:
    engine::Engine engine_;
    void Step(int n = 1) { engine_.RunFrames(n, 1.0 / 60.0); }
};
}  // namespace

TEST_F(RoutineOwnership, ARoutineStopsWhenItsOwnerIsDeactivatedButATweenItStartedOnAnotherObjectEnds) {
    GameObject* owner = GameObject::Create("owner");
    auto* c = owner->AddComponent<Component>();
    GameObject* other = GameObject::Create("other");
    bool landed = false;
    // The lambda captures nothing and takes its data as parameters: those are copied into the
    // coroutine frame, while captures would die with the temporary lambda at the end of this
    // statement.
    c->StartCoroutine([](Handle<GameObject> o, bool* done) -> engine::Routine {
        engine::Tweens::To([g = o] { return g->transform().position(); },
                           [g = o](engine::Vector3 p) { g->transform().SetPosition(p); },
                           engine::Vector3{3, 0, 0}, 0.5f)
            .SetTarget(o.Get())
            .OnComplete([done] { *done = true; });
        // Long enough for the routine to be still waiting when its owner is deactivated.
        co_await engine::WaitForSeconds{10};
    }(other, &landed));
    // Three frames are 0.05 s of the 0.5 s tween; the 40 frames further down add about 0.67 s,
    // enough for it to end.
    Step(3);
    owner->SetActive(false);
    EXPECT_EQ(engine_.routineCount(), 0u) << "the owner's routines stop with it";
    Step(40);
    EXPECT_TRUE(landed) << "the tween belongs to the other object and ends";
}

TEST_F(RoutineOwnership, ARoutineActingOnAnotherObjectSeesItGoneAfterItsDestroy) {
    auto* c = GameObject::Create("owner")->AddComponent<Component>();
    GameObject* other = GameObject::Create("other");
    int steps = 0;
    c->StartCoroutine(MoveOther(other, &steps));
    Step(2);
    const int before = steps;
    engine::Destroy(other);
    Step(3);
    EXPECT_LE(steps, before + 1) << "no step after the object went at the end of its frame";
    // The routine saw the empty handle and returned, so none is left running.
    EXPECT_EQ(engine_.routineCount(), 0u);
}

// Enemies apply their hits after the frame: a hit that lands in the tween pass, after every Update and
// routine, must be seen by LateUpdate of the same frame.
TEST_F(RoutineOwnership, LateUpdateRunsAfterEveryUpdateRoutineAndTweenOfTheFrame) {
    std::vector<std::string> log;
    for (const char* tag : {"a", "b"}) {
        auto* r = GameObject::Create(tag)->AddComponent<Recorder>();
        r->log = &log;
        r->tag = tag;
    }
    Step();  // starts
    log.clear();
    auto* c = GameObject::Create("c")->AddComponent<Component>();
    c->StartCoroutine([](std::vector<std::string>* l) -> engine::Routine {
        co_await engine::NextFrame{};
        l->push_back("routine");
    }(&log));
    // The duration is shorter than one frame of 1/60 s, so the tween completes in the single
    // measured step.
    engine::Tweens::Float(0, 1, 0.001f, [](float) {}).OnComplete([&log] { log.push_back("tween"); });
    log.clear();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update", "routine", "tween", "a.LateUpdate",
                                             "b.LateUpdate"}));
}
