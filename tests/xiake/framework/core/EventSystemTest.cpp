/*
 * Exercises the event bus: handlers are registered under an event id, and Broadcast hands each of
 * them the payload as std::any in registration order. The tests fix what counts as the same
 * handler, what happens when handlers register, cancel, broadcast or throw while a broadcast is
 * running, and how cached broadcasts are held back and delivered. They also cover lifetime: a
 * handler ends with its owner, and the bus is itself a component that can be destroyed before its
 * users. Nearly all of them read the result from one shared list of calls, so the order of entries
 * is the order of delivery.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"

namespace {

constexpr int kId = Const::MainEvent;
constexpr int kOther = Const::TOMoneyEvent;

// Records its calls in a shared list; `during` runs inside OnEvent (to change the bus mid-broadcast).
class Listener : public engine::Component {
  public:
    void OnEvent(const std::any& msg) {
        calls->push_back(tag);
        last = msg;
        // Runs after the call is recorded, so a nested broadcast adds its entries behind this one,
        // and a throwing hook still leaves its call in the list.
        if (during) during();
    }
    void OnPlain() { calls->push_back(tag + ".plain"); }
    void OnDestroy() override {
        if (cancelOnDestroy) EventSystem::Cancel(kId, OnEventHandler());
    }

    // Builds a new handler on each call. Cancel can still find the registered one, because
    // handlers are compared by owner and method and not by object.
    EventHandler OnEventHandler() { return {this, &Listener::OnEvent}; }

    std::vector<std::string>* calls = nullptr;
    std::string tag;
    std::any last;
    std::function<void()> during;
    bool cancelOnDestroy = false;
};

class EventSystemTest : public GameTestFixture {
  protected:
    Listener* Make(const std::string& tag) {
        auto* l = Spawn<Listener>(tag);
        l->calls = &calls;
        l->tag = tag;
        return l;
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// Registering A again does not keep its old place: the list is A, then A, B, and after the last
// Register B, A.
TEST_F(EventSystemTest, RegisteringAPairAgainCallsItOnceAndMovesItToTheEnd) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    EventSystem::Register(kId, a->OnEventHandler());
    EventSystem::Register(kId, a->OnEventHandler());
    EventSystem::Broadcast(kId);
    EXPECT_EQ(calls, Calls{"A"});

    calls.clear();
    EventSystem::Register(kId, b->OnEventHandler());
    EventSystem::Register(kId, a->OnEventHandler());
    EventSystem::Broadcast(kId);
    EXPECT_EQ(calls, (Calls{"B", "A"}));
}

// One owner may hold several handlers under the same id, told apart by method or by name. A lambda
// cannot be compared, so it needs a name, and a handler without an owner goes through
// EventHandler::Static with a name as its identity.
TEST_F(EventSystemTest, IdentityIsOwnerPlusMethodAndCancelRemovesExactlyThatPair) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    EventSystem::Register(kId, {a, &Listener::OnEvent});
    EventSystem::Register(kId, {a, &Listener::OnPlain});
    EventSystem::Register(kId, {b, &Listener::OnEvent});
    EventSystem::Register(kId, {a, "named", [&](const std::any&) { calls.push_back("A.named"); }});
    EventSystem::Register(kId,
                          EventHandler::Static("service", [&](const std::any&) { calls.push_back("S"); }));
    EventSystem::Broadcast(kId);
    EXPECT_EQ(calls, (Calls{"A", "A.plain", "B", "A.named", "S"}));

    calls.clear();
    EventSystem::Cancel(kId, {a, &Listener::OnEvent});
    // A different callable under the same owner and name is the same handler.
    EventSystem::Cancel(kId, {a, "named", [](const std::any&) {}});
    EventSystem::Cancel(kId, EventHandler::Static("service", [](const std::any&) {}));
    EventSystem::Broadcast(kId);
    EXPECT_EQ(calls, (Calls{"A.plain", "B"}));
}

TEST_F(EventSystemTest, CancellingAnUnknownPairOrIdChangesNothingAndLogsNothing) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    EventSystem::Register(kId, a->OnEventHandler());
    EventSystem::Cancel(kId, b->OnEventHandler());
    EventSystem::Cancel(kOther, a->OnEventHandler());
    EventSystem::Broadcast(kId);
    EventSystem::Broadcast(Const::IconChange);  // never registered: nothing
    EXPECT_EQ(calls, Calls{"A"});
    // Cancel must not create an entry for an id that was never registered.
    EXPECT_FALSE(EventSystem::HasEvent(kOther));
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(EventSystemTest, AnEmptyHandlerIsLoggedAndIgnored) {
    EventSystem::Register(kId, EventHandler{});
    // The number in the text is the value of kId, and 308 below is that of kOther, so changing
    // these constants breaks the expected messages.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Event callback 306 is null."));
    EXPECT_FALSE(EventSystem::HasEvent(kId));

    engine::Log::Clear();
    EventSystem::Cancel(kOther, EventHandler{});
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Event callback 308 is null."));
}

// HasEvent tells whether an id is known to the bus, not whether anyone listens to it. Cancelling
// the last handler or calling Clear empties the list but keeps the id.
TEST_F(EventSystemTest, AnIdWhoseHandlersWereAllCancelledOrClearedStillExists) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    EventSystem::Register(kId, a->OnEventHandler());
    EventSystem::Cancel(kId, a->OnEventHandler());
    EventSystem::Broadcast(kId);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(EventSystem::HasEvent(kId));

    EventSystem::Register(kOther, a->OnEventHandler());
    EventSystem::Register(kOther, b->OnEventHandler());
    EventSystem::Clear(kOther);
    EventSystem::Broadcast(kOther);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(EventSystem::HasEvent(kOther));
}

// A broadcast works through the handlers it had when it started, so a change made by a handler
// shows only from the next broadcast on. Code that cancels another handler must expect one more
// call to it.
TEST_F(EventSystemTest, AHandlerCancelledDuringABroadcastIsStillCalledByItButNotByTheNext) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    a->during = [&] { EventSystem::Cancel(kId, b->OnEventHandler()); };
    EventSystem::Register(kId, a->OnEventHandler());
    EventSystem::Register(kId, b->OnEventHandler());

    EventSystem::Broadcast(kId);
    EXPECT_EQ(calls, (Calls{"A", "B"}));
    calls.clear();
    EventSystem::Broadcast(kId);
    EXPECT_EQ(calls, Calls{"A"});
}

// A removes itself while the list is being worked through; B must not be skipped in that same
// broadcast. The second broadcast then reaches B alone.
TEST_F(EventSystemTest, AHandlerCancellingItselfDuringABroadcastLetsTheOthersRun) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    a->during = [&] { EventSystem::Cancel(kId, a->OnEventHandler()); };
    EventSystem::Register(kId, a->OnEventHandler());
    EventSystem::Register(kId, b->OnEventHandler());
    EventSystem::Broadcast(kId);
    EventSystem::Broadcast(kId);
    EXPECT_EQ(calls, (Calls{"A", "B", "B"}));
}

TEST_F(EventSystemTest, AHandlerRegisteredDuringABroadcastIsFirstCalledByTheNext) {
    Listener* a = Make("A");
    Listener* c = Make("C");
    a->during = [&] { EventSystem::Register(kId, c->OnEventHandler()); };
    EventSystem::Register(kId, a->OnEventHandler());

    EventSystem::Broadcast(kId);
    EXPECT_EQ(calls, Calls{"A"});
    calls.clear();
    EventSystem::Broadcast(kId);
    EXPECT_EQ(calls, (Calls{"A", "C"}));
}

TEST_F(EventSystemTest, ANestedBroadcastFinishesBeforeTheOuterGoesOn) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    Listener* inner = Make("inner");
    int depth = 0;
    a->during = [&] {
        // Without this guard A would broadcast kId from inside itself without end. Only its first
        // call goes on to the nested broadcasts.
        if (depth++ > 0) return;
        EventSystem::Broadcast(kOther);
        EventSystem::Broadcast(kId, 2);  // the same id, from inside its own broadcast
    };
    EventSystem::Register(kId, a->OnEventHandler());
    EventSystem::Register(kId, b->OnEventHandler());
    EventSystem::Register(kOther, inner->OnEventHandler());

    EventSystem::Broadcast(kId, 1);
    // Outer A, then inner through kOther, then A and B for the nested payload 2, and last B for
    // the outer payload 1.
    EXPECT_EQ(calls, (Calls{"A", "inner", "A", "B", "B"}));
    EXPECT_EQ(std::any_cast<int>(b->last), 1);  // the outer broadcast's payload came last
}

TEST_F(EventSystemTest, CachedBroadcastsAreDeliveredInOrderWhenCachingEndsOrDroppedWithoutHandlers) {
    Listener* a = Make("A");
    std::vector<int> seen;
    EventSystem::Register(kId,
                          {a, "seen", [&](const std::any& m) { seen.push_back(std::any_cast<int>(m)); }});
    EventSystem::SetCache(kId, true);
    for (int i = 1; i <= 3; ++i) EventSystem::Broadcast(kId, i);
    EXPECT_TRUE(seen.empty());
    // Ending the cache delivers the queued payloads at once, inside this call and oldest first.
    EventSystem::SetCache(kId, false);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    // Without handlers the queue is emptied: nothing arrives later.
    EventSystem::SetCache(kOther, true);
    EXPECT_TRUE(EventSystem::HasEvent(kOther));
    for (int i = 1; i <= 3; ++i) EventSystem::Broadcast(kOther, i);
    EventSystem::SetCache(kOther, false);
    std::vector<int> late;
    EventSystem::Register(kOther,
                          {a, "late", [&](const std::any& m) { late.push_back(std::any_cast<int>(m)); }});
    // Turning the cache on and off again would deliver anything still queued, so the empty list
    // shows that the three broadcasts were really dropped.
    EventSystem::SetCache(kOther, true);
    EventSystem::SetCache(kOther, false);
    EXPECT_TRUE(late.empty());
}

TEST_F(EventSystemTest, AHandlerWhoseOwnerWasDestroyedIsNeverCalled) {
    Listener* gone = Make("gone");
    Listener* kept = Make("kept");
    EventSystem::Register(kId, gone->OnEventHandler());
    EventSystem::Register(kId, kept->OnEventHandler());
    EventSystem::SetCache(kOther, true);
    EventSystem::Register(kOther, gone->OnEventHandler());
    // Queued while its only handler is still alive. The owner is gone before the cache ends, so
    // the check for a living owner has to happen at delivery and not when the event is queued.
    EventSystem::Broadcast(kOther);

    engine::Destroy(gone->gameObject());
    Step();  // the object is freed at the end of the frame
    EventSystem::Broadcast(kId);
    EventSystem::SetCache(kOther, false);
    EXPECT_EQ(calls, Calls{"kept"});

    // A new owner may reuse the freed memory; its own registration is a different handler.
    Listener* fresh = Make("fresh");
    EventSystem::Register(kId, fresh->OnEventHandler());
    calls.clear();
    EventSystem::Broadcast(kId);
    EXPECT_EQ(calls, (Calls{"kept", "fresh"}));
}

TEST_F(EventSystemTest, PayloadsArriveBoxedAndTheObserverSeesEveryBroadcastFirst) {
    Listener* a = Make("A");
    EventSystem::Register(Const::ChangeHealthEvent, a->OnEventHandler());
    EventSystem::Register(Const::LR_Change_Event, a->OnEventHandler());
    std::vector<int> observed;
    EventSystem::onBroadcastEvent = [&](int id, const std::any&) {
        observed.push_back(id);
        // The id is already added to observed while the handler has not run yet, so calls must be
        // one or more entries behind. If handlers ran first, both sizes would be 1 on the first
        // broadcast.
        EXPECT_TRUE(calls.size() < observed.size());
    };

    EventSystem::Broadcast(Const::ChangeHealthEvent, 12.5f);
    EXPECT_FLOAT_EQ(std::any_cast<float>(a->last), 12.5f);
    EventSystem::Broadcast(Const::LR_Change_Event, "right");
    // A string literal is sent, but it arrives as std::string; a cast to const char* would throw.
    EXPECT_EQ(std::any_cast<std::string>(a->last), "right");
    EventSystem::Broadcast(Const::IconChange);
    // The observer captures local variables by reference and is not tied to this test's scope, so
    // it must be reset before they go away.
    EventSystem::onBroadcastEvent = nullptr;

    EXPECT_EQ(observed,
              (std::vector<int>{Const::ChangeHealthEvent, Const::LR_Change_Event, Const::IconChange}));
}

TEST_F(EventSystemTest, TheBusIsTheScenesComponentAndQueriesDoNotMakeOne) {
    EventSystem::Broadcast(kId);
    EventSystem::Cancel(kId, EventHandler::Static("x", [](const std::any&) {}));
    EXPECT_FALSE(EventSystem::HasEvent(kId));
    // Broadcast, Cancel and HasEvent work without a bus and must not spawn one as a side effect.
    EXPECT_EQ(engine().rootCount(), 0u);

    auto* bus = Spawn<EventSystem>("EventSystem");
    Listener* a = Make("A");
    EventSystem::Register(kId, a->OnEventHandler());
    // Register has to use the bus already in the scene and not make a second one.
    EXPECT_EQ(EventSystem::Instance(), bus);
    EventSystem::Broadcast(kId);
    EXPECT_EQ(calls, Calls{"A"});
}

// Covers teardown in the awkward order: the bus is destroyed first, then a listener that cancels
// in OnDestroy. The cancel must do nothing, or it would leave a new bus object behind in the
// scene.
TEST_F(EventSystemTest, CancellingAfterTheBusIsGoneMakesNoNewBus) {
    Listener* a = Make("A");
    a->cancelOnDestroy = true;
    auto* bus = Spawn<EventSystem>("EventSystem");
    EventSystem::Register(kId, a->OnEventHandler());
    engine::Destroy(bus->gameObject());
    Step();
    engine::Destroy(a->gameObject());
    Step();
    EXPECT_EQ(engine().rootCount(), 0u);
}

}  // namespace

namespace {
// Broadcasts from its Update, as the game's pages do.
class Broadcaster : public engine::Component {
  public:
    int updates = 0;
    void Update() override {
        // Counted before the broadcast, so updates alone would not show an exception leaving
        // Broadcast; the last check of the test below does.
        ++updates;
        EventSystem::Broadcast(kId);
    }
};
}  // namespace

// In each of the three frames the first handler throws, yet the second is still called and the
// sender keeps updating. The error is logged once per throw with the event id, the type and the
// object of the handler.
TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheHandlersAfterItAndTheGameGoOn) {
    Listener* bad = Make("bad");
    Listener* good = Make("good");
    bad->during = [] { throw std::runtime_error("handler failed"); };
    EventSystem::Register(kId, bad->OnEventHandler());
    EventSystem::Register(kId, good->OnEventHandler());
    auto* sender = Spawn<Broadcaster>("sender");
    engine().RunFrames(3, kFrame);
    EXPECT_EQ(sender->updates, 3);
    EXPECT_EQ(calls, (Calls{"bad", "good", "bad", "good", "bad", "good"}));
    EXPECT_EQ(engine::Log::Count("Event handler " + std::to_string(kId) +
                                 " of (anonymous namespace)::Listener on bad threw: handler failed"),
              3u);
    // The exception must be caught inside the bus. If it reached the sender's Update, the log
    // would blame the sender.
    EXPECT_EQ(engine::Log::Count("Broadcaster on sender threw"), 0u);
}
