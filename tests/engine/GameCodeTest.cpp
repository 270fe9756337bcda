/*
 * Makes callbacks, named methods, coroutines, posted work and systems throw, and checks that the
 * engine logs each exception and carries on. Thrower throws once from the callback named in its
 * static phase, while one Witness on the same object and another on a separate object count the
 * calls that still arrive. The main test is a table in which every row gets its own Engine, an
 * action that sets off the exception, and the text expected in the log. The last test calls Guard
 * directly to check how the report is worded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameCode.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"

namespace gamecode_test {

using namespace engine;

// Throws once from the callback named in `phase`.
class Thrower : public Component {
  public:
    // Static, so a test can choose the callback before the component exists. A text that matches
    // no callback, such as "routine", keeps them all quiet.
    static inline std::string phase;
    Thrower() {
        // Throws on every call and does not look at phase.
        RegisterMethod("Boom", [] { throw std::runtime_error("boom in method"); });
    }
    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    void Start() override { Maybe("Start"); }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void Update() override { Maybe("Update"); }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void OnDisable() override { Maybe("OnDisable"); }
    void OnDestroy() override { Maybe("OnDestroy"); }
    void OnApplicationPause(bool) override { Maybe("OnApplicationPause"); }

    Routine ThrowLater() {
        // The wait moves the exception out of StartCoroutine and into a later frame, where the
        // engine resumes the routine.
        co_await NextFrame{};
        throw std::runtime_error("boom in routine");
    }

  private:
    static void Maybe(const char* here) {
        if (phase != here) return;
        // Cleared before the throw, since nothing after it would run. Otherwise Update would throw
        // in each frame and the count of one report would not hold.
        phase.clear();  // once
        throw std::runtime_error(std::string("boom in ") + here);
    }
};

// Sits after the thrower on the same object: its callbacks of the same phase must still run.
class Witness : public Component {
  public:
    int awakes = 0, enables = 0, starts = 0, fixed = 0, updates = 0, lates = 0, disables = 0, pauses = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
    void OnDisable() override { ++disables; }
    void OnApplicationPause(bool) override { ++pauses; }
};

// One row of the table: trigger runs after loading has finished, and logged is the label with
// which the report must name the call.
struct Case {
    const char* phase;
    std::function<void(Engine&, GameObject* holder)> trigger;
    const char* logged;
};

TEST(GameCodeTest, AnExceptionInEveryKindOfCallIsLoggedWithItsPhaseAndTheGameGoesOn) {
    // Spells out the type with its namespace and the object's path from the root, so renaming
    // either class, namespace or objects means changing this text too.
    const char* const kOn = "of gamecode_test::Thrower on holder/thrower threw: ";
    // Two frames last about 0.033 s, which is enough for Start and for at least one fixed step of
    // 0.02 s.
    auto frame = [](Engine& e, GameObject*) { e.RunFrames(2); };
    // Awake and OnEnable have empty triggers because FinishLoading has already made them throw.
    const Case cases[] = {
        {"Awake", [](Engine&, GameObject*) {}, "Awake"},
        {"OnEnable", [](Engine&, GameObject*) {}, "OnEnable"},
        {"Start", frame, "Start"},
        {"FixedUpdate", frame, "FixedUpdate"},
        {"Update", frame, "Update"},
        {"LateUpdate", frame, "LateUpdate"},
        {"OnDisable", [](Engine&, GameObject* h) { h->FindChild("thrower")->SetActive(false); }, "OnDisable"},
        {"OnDestroy",
         [](Engine& e, GameObject* h) {
             // Destroying is put off to the end of the frame, so OnDestroy only comes with the
             // step that follows.
             Destroy(h->FindChild("thrower"));
             e.Step(1.0 / 60.0);
         },
         "OnDestroy"},
        {"OnApplicationPause", [](Engine& e, GameObject*) { e.SetApplicationPaused(true); },
         "OnApplicationPause"},
        {"named call",
         [](Engine& e, GameObject* h) {
             // Invoke, even with no delay, leaves the call to the engine's next frame, while the
             // message case below calls the same method directly.
             h->FindChild("thrower")->GetComponent<Thrower>()->Invoke("Boom", 0);
             e.Step(1.0 / 60.0);
         },
         "method Boom"},
        {"message",
         [](Engine&, GameObject* h) { h->FindChild("thrower")->GetComponent<Thrower>()->CallMethod("Boom"); },
         "method Boom"},
        {"routine",
         [](Engine& e, GameObject* h) {
             auto* t = h->FindChild("thrower")->GetComponent<Thrower>();
             t->StartCoroutine(t->ThrowLater());
             e.RunFrames(2);
         },
         "routine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Log::Clear();
        Engine eng;
        // Must be set before FinishLoading, which is where Awake and OnEnable run.
        Thrower::phase = c.phase;
        eng.BeginLoading();
        GameObject* holder = GameObject::Create("holder");
        GameObject* go = GameObject::Create("thrower", holder);
        go->AddComponent<Thrower>();
        auto* witness = go->AddComponent<Witness>();
        auto* later = GameObject::Create("later")->AddComponent<Witness>();
        eng.FinishLoading();
        EXPECT_EQ(witness->awakes, 1) << "the next component still wakes";
        EXPECT_EQ(witness->enables, 1);
        c.trigger(eng, holder);
        // Stops the test here if nothing was logged, because the message of the next check reads
        // the last line.
        ASSERT_FALSE(Log::Lines().empty());
        // For Start the full text is "Start of gamecode_test::Thrower on holder/thrower threw:
        // boom", followed by the rest of the message.
        EXPECT_TRUE(Log::Contains(LogLevel::Error, std::string(c.logged) + " " + kOn + "boom"))
            << Log::Lines().back().text;
        EXPECT_EQ(Log::Count("threw"), 1u);
        // The game goes on: the other component keeps getting its frames.
        const int before = later->updates;
        eng.RunFrames(3);
        EXPECT_EQ(later->updates, before + 3);
        // In cases such as "routine" no callback has cleared the phase, and the static would keep
        // it for the next case.
        Thrower::phase.clear();
    }
}

TEST(GameCodeTest, PostedWorkAndSystemsThatThrowAreLoggedAndTheFrameGoesOn) {
    Log::Clear();
    Engine eng;
    auto* w = GameObject::Create("w")->AddComponent<Witness>();
    int after = 0;
    // The first piece of posted work throws, and the second must still run in the same step, as
    // must Update and LateUpdate after the failing system.
    eng.Post([] { throw std::runtime_error("bad message"); });
    eng.Post([&] { ++after; });
    eng.AddSystem(SystemPhase::Tweens, [] { throw std::logic_error("bad system"); });
    eng.Step(1.0 / 60.0);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(w->updates, 1);
    EXPECT_EQ(w->lates, 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "posted work threw: bad message"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "system threw: bad system"));
}

TEST(GameCodeTest, TheReportClipsALongMessageAndNamesNonStandardExceptions) {
    Log::Clear();
    // Guard returns false when the call threw. With a null component the report leaves out the
    // type and object, as the exact text below shows.
    EXPECT_FALSE(Guard("Update", nullptr, [] { throw std::runtime_error(std::string(5000, 'x')); }));
    // An int has no what(), so the report needs fixed words for it.
    EXPECT_FALSE(Guard("Update", nullptr, [] { throw 42; }));
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_LT(Log::Lines()[0].text.size(), 300u);
    // The clipped report still tells the full length of the message.
    EXPECT_NE(Log::Lines()[0].text.find("(5000 bytes)"), std::string::npos);
    EXPECT_EQ(Log::Lines()[1].text, "Update threw: an exception that is not a std::exception");
}

}  // namespace gamecode_test
