/*
 * Drives an Engine frame by frame and checks when components get their callbacks, how delayed
 * calls and coroutines advance, and when destroyed objects disappear. Probe and some local
 * components write lines such as "a.Start" to one global list, which tests compare with the exact
 * order expected. GameObject::Create takes no engine, so one must exist before any object is made;
 * the fixture holds one for each test. The random number and preference tests at the end need no
 * engine.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Time.h"

using namespace engine;

namespace {
// Global, because AddComponent creates the components without arguments and so leaves no place to
// hand them a list. Tests clear it between steps to look at the events of one step alone.
std::vector<std::string> g_events;

// Records every callback with its object's name.
class Probe : public Component {
  public:
    void Awake() override { g_events.push_back(name() + ".Awake"); }
    void OnEnable() override { g_events.push_back(name() + ".OnEnable"); }
    void Start() override { g_events.push_back(name() + ".Start"); }
    void Update() override {
        ++updates;
        if (logUpdates) g_events.push_back(name() + ".Update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { g_events.push_back(name() + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(name() + ".OnDestroy"); }
    // The per-frame callbacks are counted instead of listed by default, so after a first frame the
    // event list holds only the Start lines.
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;
    bool logUpdates = false;
};

class EngineTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture, and with it a new engine, for each test. The event list and
    // the log are global and would otherwise carry over.
    void SetUp() override {
        g_events.clear();
        Log::Clear();
    }
    Engine engine;
    // A frame advances unscaled time by 1/60 s, as FixedStepsFollowScaledTime checks, so 30 frames
    // make half a second.
    void Frame(int n = 1) { engine.RunFrames(n); }
};
}  // namespace

TEST_F(EngineTest, SceneWakesInOrderAfterLoadingThenStartsBeforeFirstUpdate) {
    // Callbacks are held back from here to FinishLoading. Then each object gets Awake and OnEnable
    // as a pair, a parent before its child and the roots in creation order, while the inactive
    // object gets neither.
    engine.BeginLoading();
    auto* a = GameObject::Create("a");
    a->AddComponent<Probe>();
    auto* b = GameObject::Create("b", a);
    b->AddComponent<Probe>();
    auto* c = GameObject::Create("c");
    c->AddComponent<Probe>();
    auto* hidden = GameObject::Create("off");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>();
    EXPECT_TRUE(g_events.empty()) << "no callbacks while the scene is assembled";
    engine.FinishLoading();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                                  "c.OnEnable"}));
    g_events.clear();
    // All three Starts and the first Update fall into this one frame.
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Start", "b.Start", "c.Start"}));
    EXPECT_EQ(a->GetComponent<Probe>()->updates, 1);
    EXPECT_EQ(hidden->GetComponent<Probe>()->updates, 0);

    g_events.clear();
    // An object that was inactive during loading is woken inside SetActive itself, without waiting
    // for a frame. Later activations bring OnEnable only.
    hidden->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"off.Awake", "off.OnEnable"}));
    hidden->SetActive(false);
    hidden->SetActive(true);
    EXPECT_EQ(g_events.back(), "off.OnEnable");
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "off.Awake"), 1) << "Awake runs once";
}

TEST_F(EngineTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void Update() override {
            // The check limits this to one new component, added while the engine is in the middle
            // of its Update pass.
            if (!spawned) spawned = gameObject()->AddComponent<Probe>();
        }
        Probe* spawned = nullptr;
    };
    auto* go = GameObject::Create("s");
    auto* sp = go->AddComponent<Spawner>();
    Frame();
    ASSERT_NE(sp->spawned, nullptr);
    EXPECT_EQ(sp->spawned->updates, 0) << "added during the pass: not called in it";
    // Awake and OnEnable ran inside AddComponent; Start is put off to the next frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    Frame();
    EXPECT_EQ(sp->spawned->updates, 1);
    EXPECT_EQ(g_events.back(), "s.Start");
}

TEST_F(EngineTest, DestroyIsDeferredToEndOfFrameAndHandlesReportGone) {
    struct Killer : Component {
        void Update() override {
            // Destroy only marks the object, so the pointer can still be used for the second call.
            // It is cleared afterwards because the object is gone by the next frame.
            if (victim) Destroy(victim);
            if (victim) Destroy(victim);  // twice is harmless
            victim = nullptr;
        }
        GameObject* victim = nullptr;
    };
    auto* k = GameObject::Create("k")->AddComponent<Killer>();
    auto* v = GameObject::Create("v");
    auto* probe = v->AddComponent<Probe>();
    GameObject::Create("child", v)->AddComponent<Probe>();
    // The handles can still be asked after the object is gone, while the raw pointers v and probe
    // must not be used after that frame.
    Handle<GameObject> hv(v);
    Handle<Probe> hp(probe);
    Frame();
    // The victim is set only after a first frame, so everything has been started and the list then
    // shows the destruction alone.
    k->victim = v;
    g_events.clear();
    Frame();
    EXPECT_FALSE(hv);
    EXPECT_FALSE(hp);
    // The parent goes before its child, and each gets OnDisable directly followed by OnDestroy.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"v.OnDisable", "v.OnDestroy", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("v"), nullptr);
    // Only k is left as a root; the child went together with v.
    EXPECT_EQ(engine.rootCount(), 1u);
}

TEST_F(EngineTest, ComponentDestroyedDuringPassIsStillUpdatedThatFrame) {
    struct Killer : Component {
        void Update() override { Destroy(target); }
        Component* target = nullptr;
    };
    auto* go = GameObject::Create("x");
    auto* killer = go->AddComponent<Killer>();
    auto* p = go->AddComponent<Probe>();
    // The target is a single component, so its object x must still be found afterwards. Killer
    // does not check the pointer, so the test runs one frame only.
    killer->target = p;
    Handle<Probe> hp(p);
    Frame();
    EXPECT_FALSE(hp);
    EXPECT_NE(GameObject::Find("x"), nullptr);
}

// Each pass visits only the components that do work in it, and decides by their state at their turn:
// one disabled, deactivated or destroyed earlier in the pass is skipped (or still called, when only
// marked for destroying), one enabled again before its turn is called.
TEST_F(EngineTest, PassesCallWhatIsStartedEnabledAndActiveAtItsTurnInCreationOrder) {
    struct Rec : Component {
        void Update() override {
            g_events.push_back(name() + ".Update");
            // The action runs during the object's own turn: what a does here happens after a was
            // called and before b and c get theirs.
            if (act) act();
        }
        std::function<void()> act;
    };
    // Created before b and c but called after them, because LateUpdate is a separate pass that
    // follows the whole Update pass.
    struct LateOnly : Component {
        void LateUpdate() override { g_events.push_back(name() + ".LateUpdate"); }
    };
    struct Idle : Component {};
    auto* a = GameObject::Create("a")->AddComponent<Rec>();
    GameObject::Create("idle")->AddComponent<Idle>();
    GameObject::Create("late")->AddComponent<LateOnly>();
    auto* b = GameObject::Create("b")->AddComponent<Rec>();
    GameObject* parent = GameObject::Create("p");
    GameObject::Create("c", parent)->AddComponent<Rec>();
    const std::vector<std::string> all{"a.Update", "b.Update", "c.Update", "late.LateUpdate"};
    // Two frames get everything started, so the recorded frame shows only the regular calls.
    Frame(2);
    g_events.clear();
    Frame();
    EXPECT_EQ(g_events, all);

    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> calls;
    };
    // The steps build on each other and must keep their order: the second undoes the first, and
    // the last looks at the frame after b was destroyed. No step after the destroying one may
    // touch b.
    const Step steps[] = {
        {"disabled and deactivated before their turn",
         [&] {
             b->SetEnabled(false);
             parent->SetActive(false);
         },
         {"a.Update", "late.LateUpdate"}},
        {"enabled and activated again before their turn",
         [&] {
             b->SetEnabled(true);
             parent->SetActive(true);
         },
         all},
        {"turned off and on again at its own turn: called once",
         [&] {
             a->SetEnabled(false);
             a->SetEnabled(true);
             a->gameObject()->SetActive(false);
             a->gameObject()->SetActive(true);
         },
         all},
        {"destroyed: still called until the frame ends", [&] { Destroy(b); }, all},
        {"gone", nullptr, {"a.Update", "c.Update", "late.LateUpdate"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The null action of the last step empties act, so Destroy(b) is not run again on an
        // object that is gone.
        a->act = step.act;
        g_events.clear();
        Frame();
        EXPECT_EQ(g_events, step.calls);
    }
}

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
    struct Case {
        float scale;
        int frames;
        int expectedFixed;
    };
    // Sixty frames are one second of unscaled time. With 50 fixed steps in it, a step is 0.02 s of
    // scaled time: scale 2 gives 2 s and 100 steps, scale 0.5 gives 25. Scale 0 stops the fixed
    // steps, but Update still runs 60 times.
    for (Case c : {Case{1, 60, 50}, Case{2, 60, 100}, Case{0, 60, 0}, Case{0.5f, 60, 25}}) {
        // Each case gets its own engine, so counts and times start from zero.
        Engine e;
        auto* p = GameObject::Create("p")->AddComponent<Probe>();
        Time::SetTimeScale(c.scale);
        e.RunFrames(c.frames);
        EXPECT_EQ(p->fixedUpdates, c.expectedFixed) << "scale " << c.scale;
        EXPECT_EQ(p->updates, c.frames);
        // The tolerance is there because 1/60 has no exact binary form and the small errors add up
        // over the frames.
        EXPECT_NEAR(Time::time(), c.frames / 60.0 * c.scale, 1e-9);
        EXPECT_NEAR(Time::unscaledTime(), c.frames / 60.0, 1e-9);
    }
}

TEST_F(EngineTest, InvokeRepeatingRunsWhileInactiveAndStopsOnCancelOrDestroy) {
    struct Ticker : Component {
        Ticker() {
            // Invoke and CallMethod take a name as text, so a component has to register the code
            // behind each name first.
            RegisterMethod("Tick", [this] { ++ticks; });
            RegisterMethod("Once", [this] { ++once; });
        }
        int ticks = 0, once = 0;
    };
    auto* go = GameObject::Create("t");
    auto* t = go->AddComponent<Ticker>();
    // The first call is due after 0.5 s and then one every second, at 0.5, 1.5 and 2.5.
    t->InvokeRepeating("Tick", 0.5f, 1.0f);
    t->Invoke("Once", 0.25f);
    EXPECT_TRUE(t->IsInvoking("Tick"));
    // Deactivating the object does not stop the calls, unlike coroutines, which
    // RoutinesStopOnDeactivationDestroyAndHandle shows ending.
    go->SetActive(false);
    engine.RunFor(0.5);
    EXPECT_EQ(t->ticks, 1);
    EXPECT_EQ(t->once, 1);
    EXPECT_FALSE(t->IsInvoking("Once"));
    // This brings the time to 2.5 s, so the calls due at 1.5 and 2.5 raise the count from 1 to 3.
    engine.RunFor(2.0);
    EXPECT_EQ(t->ticks, 3);
    t->CancelInvoke("Tick");
    EXPECT_FALSE(t->IsInvoking());
    engine.RunFor(2.0);
    EXPECT_EQ(t->ticks, 3);

    t->InvokeRepeating("Tick", 0, 1);
    // The repeating call is still pending here, and destroying its object must take it out of the
    // engine's list.
    Destroy(go);
    Frame();
    EXPECT_EQ(engine.invokeCount(), 0u);
}

TEST_F(EngineTest, InvokeOfUnknownMethodIsLoggedAndIgnored) {
    // Probe registers no methods, so any name is unknown to it. The mistake is logged instead of
    // thrown, and CallMethod also reports it by returning false.
    auto* c = GameObject::Create("n")->AddComponent<Probe>();
    c->Invoke("Nope", 0);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Nope"));
    EXPECT_FALSE(c->IsInvoking());
    EXPECT_FALSE(c->CallMethod("Nope"));
}

TEST_F(EngineTest, RepeatingCallThatCancelsItselfOrAddsAnotherIsSafe) {
    struct Self : Component {
        Self() {
            // The call removes itself and adds another while the engine is working through its
            // pending calls, which must neither skip nor repeat any.
            RegisterMethod("A", [this] {
                ++a;
                CancelInvoke("A");
                InvokeRepeating("B", 0, 0.1f);
            });
            RegisterMethod("B", [this] { ++b; });
        }
        int a = 0, b = 0;
    };
    auto* s = GameObject::Create("s")->AddComponent<Self>();
    s->InvokeRepeating("A", 0, 0.1f);
    // A runs once in this frame. B has no delay, but since it was added during the pass it waits
    // for the next frame.
    Frame();
    EXPECT_EQ(s->a, 1);
    EXPECT_EQ(s->b, 0) << "added during the pass: runs from the next";
    Frame();
    EXPECT_EQ(s->a, 1);
    EXPECT_EQ(s->b, 1);
}

namespace {
struct Runner : Component {
    std::vector<std::string> log;
    // Goes through the kinds of wait one after the other and logs a line behind each, so the log
    // shows how far it has come.
    Routine Waits() {
        log.push_back("begin");
        co_await WaitForSeconds{0.5f};
        log.push_back("scaled");
        co_await NextFrame{};
        log.push_back("next");
        co_await EndOfFrame{};
        log.push_back("eof");
        // Awaiting another routine runs it up to its own wait; this one goes on only when the
        // inner one has finished.
        co_await Inner();
        log.push_back("after-inner");
    }
    Routine Inner() {
        log.push_back("inner");
        co_await WaitForSecondsRealtime{0.1f};
        log.push_back("inner-done");
    }
    // Counts before it waits, so starting it adds 1 at once and each frame it lives through adds 1
    // more.
    Routine Forever() {
        for (;;) {
            ++loops;
            co_await NextFrame{};
        }
    }
    int loops = 0;
};
}  // namespace

TEST_F(EngineTest, RoutineWaitsResumeInOrder) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Waits());
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    engine.RunFor(0.5);
    EXPECT_EQ(r->log.back(), "scaled");
    // One frame is enough for three lines: the next-frame wait ends, the end-of-frame wait ends
    // later in the same frame, and Inner then begins at once.
    Frame();
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "scaled", "next", "eof", "inner"}));
    // 0.2 s leaves a margin over the 0.1 s wait, and the outer routine finishes in the same run.
    engine.RunFor(0.2);
    EXPECT_EQ(r->log.back(), "after-inner");
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(EngineTest, RoutinesStopOnDeactivationDestroyAndHandle) {
    auto* go = GameObject::Create("r");
    auto* r = go->AddComponent<Runner>();
    RoutineHandle h = r->StartCoroutine(r->Forever());
    Frame(3);
    // One loop on starting plus one for each of the three frames.
    EXPECT_EQ(r->loops, 4);
    // No frame passes between off and on, yet the routine is stopped and reactivating does not
    // bring it back.
    go->SetActive(false);
    go->SetActive(true);
    Frame(3);
    EXPECT_EQ(r->loops, 4) << "deactivation stops routines for good";

    h = r->StartCoroutine(r->Forever());
    // Starting raised the count to 5, and no frame may add to it after the stop.
    r->StopCoroutine(h);
    Frame();
    EXPECT_EQ(r->loops, 5);

    // Starting makes 6 and the frame makes 7, although the component is disabled.
    r->StartCoroutine(r->Forever());
    r->SetEnabled(false);
    Frame();
    EXPECT_EQ(r->loops, 7) << "disabling the component alone does not stop them";
    Destroy(go);
    Frame(2);
    EXPECT_EQ(engine.routineCount(), 0u);

    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* r2 = off->AddComponent<Runner>();
    // On an inactive object the start is refused: the handle converts to false and an error is
    // logged.
    EXPECT_FALSE(r2->StartCoroutine(r2->Forever()));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "inactive"));
}

TEST_F(EngineTest, RoutineThatStopsItselfOrThrowsEnds) {
    struct Self : Component {
        Routine Stopper() {
            co_await NextFrame{};
            // Stopping from inside cannot cut off running code, so after is still raised; the
            // routine ends at its next wait and never stays 0.
            StopAllCoroutines();
            ++after;  // runs on until the next wait, like the engine it stands in for
            co_await NextFrame{};
            ++never;
        }
        Routine Thrower() {
            co_await NextFrame{};
            throw std::runtime_error("boom");
        }
        int after = 0, never = 0;
    };
    auto* s = GameObject::Create("s")->AddComponent<Self>();
    // On an object of its own, so that StopAllCoroutines in the other routine cannot end this one
    // before it throws.
    auto* t = GameObject::Create("t")->AddComponent<Self>();
    s->StartCoroutine(s->Stopper());
    t->StartCoroutine(t->Thrower());
    Frame(3);
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(s->never, 0);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(EngineTest, WaitUntilChecksEachFrame) {
    struct W : Component {
        Routine Go() {
            co_await WaitUntil{[this] { return flag; }};
            done = true;
        }
        bool flag = false, done = false;
    };
    auto* w = GameObject::Create("w")->AddComponent<W>();
    w->StartCoroutine(w->Go());
    Frame(5);
    EXPECT_FALSE(w->done);
    // Set between frames; the next frame's check sees it and the routine finishes in that same
    // frame.
    w->flag = true;
    Frame();
    EXPECT_TRUE(w->done);
}

TEST_F(EngineTest, PostedWorkRunsAtStartOfNextFrame) {
    auto* p = GameObject::Create("p")->AddComponent<Probe>();
    // Starts at -1, a count that updates cannot have, to tell work that did not run from work that
    // ran before the first Update, which stores 0.
    int seenUpdates = -1;
    engine.Post([&] { seenUpdates = p->updates; });
    EXPECT_EQ(seenUpdates, -1);
    Frame();
    EXPECT_EQ(seenUpdates, 0) << "before Update of that frame";
}

TEST_F(EngineTest, FindByNamePathAndType) {
    auto* ui = GameObject::Create("UIRoot");
    auto* page = GameObject::Create("mainPage", ui);
    auto* bt = GameObject::Create("kaiBt", page);
    bt->AddComponent<Probe>();
    auto* hid = GameObject::Create("secret");
    hid->SetHidden(true);
    // Find takes either a bare name at any depth or a path from the root, and skips hidden
    // objects.
    EXPECT_EQ(GameObject::Find("kaiBt"), bt);
    EXPECT_EQ(GameObject::Find("UIRoot/mainPage/kaiBt"), bt);
    EXPECT_EQ(GameObject::Find("secret"), nullptr);
    EXPECT_EQ(ui->FindDescendant("kaiBt"), bt);
    EXPECT_EQ(bt->Path(), "UIRoot/mainPage/kaiBt");
    EXPECT_EQ(engine.FindObjectOfType<Probe>(), bt->GetComponent<Probe>());
    // Deactivating the parent also takes kaiBt out of Find and of the default type search. Passing
    // true includes inactive objects, and FindChild finds them as well.
    page->SetActive(false);
    EXPECT_EQ(GameObject::Find("kaiBt"), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Probe>(true), bt->GetComponent<Probe>());
    EXPECT_EQ(ui->FindChild("mainPage/kaiBt"), bt);
}

TEST_F(EngineTest, ReparentingUpdatesActiveState) {
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* x = GameObject::Create("x");
    x->AddComponent<Probe>();
    g_events.clear();
    // Moving under an inactive parent disables x at once. Its own active setting is untouched, so
    // moving it back to the root enables it again without a SetActive call.
    x->SetParent(off);
    EXPECT_FALSE(x->activeInHierarchy());
    EXPECT_EQ(g_events, (std::vector<std::string>{"x.OnDisable"}));
    x->SetParent(nullptr);
    EXPECT_TRUE(x->activeInHierarchy());
    EXPECT_EQ(g_events.back(), "x.OnEnable");
}

TEST_F(EngineTest, InstantiateHoldsCallbacksUntilTreeIsBuilt) {
    struct Needs : Component {
        // The child is created after this component is added, so it can only be seen here if Awake
        // waits until the builder has returned.
        void Awake() override { sawChild = gameObject()->FindChild("part") != nullptr; }
        bool sawChild = false;
    };
    Needs* n = nullptr;
    engine.Instantiate(
        [&](GameObject* parent) {
            auto* go = GameObject::Create("tmpl", parent);
            n = go->AddComponent<Needs>();
            GameObject::Create("part", go);
            return go;
        },
        nullptr);
    EXPECT_TRUE(n->sawChild);
}

TEST(RandomTest, RangesAndSeeds) {
    Random::InitState(42);
    int a = Random::Range(0, 10);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 10), a);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper end of an int range is excluded, so the values are 3, 4 and 5. With 2000
        // draws, missing either end is practically impossible.
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        sawHigh |= v == 5;
        // The ends are given in reverse order on purpose; the result must still lie between them.
        float f = Random::Range(0.84f, 0.63f);
        ASSERT_GE(f, 0.63f);
        ASSERT_LE(f, 0.84f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(0.01f, 0.01f), 0.01f);
}

TEST(PrefsTest, PersistsAtomicallyAndSurvivesGarbage) {
    // The process id in the name keeps test runs at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("xiake-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = (dir / "prefs.json").string();
    PlayerPrefs::Open(file);
    PlayerPrefs::SetFloat("TodayDayPigMoney", 1.5f);
    PlayerPrefs::SetInt("1tx", 3);
    // Opening the same file again shows that the values were stored without a separate save call.
    PlayerPrefs::Open(file);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("TodayDayPigMoney"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("1tx"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("TodayDayPigMoney", -1), -1) << "a float is not an int";
    { std::ofstream(file) << "{not json"; }
    // The stream above is closed at the end of its statement, so the broken text is on disk before
    // the next Open. That Open must start empty, log a warning and keep the broken file under
    // another name.
    Log::Clear();
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("1tx"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "moved aside"));
    EXPECT_TRUE(std::filesystem::exists(file + ".unreadable-1"));
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
