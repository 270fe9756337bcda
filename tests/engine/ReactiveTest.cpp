/*
 * Pins down when subscribers of a reactive value are called: at once on subscribing, then on real
 * changes, in subscription order, until they are removed or their owner is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reactive.h"

namespace engine {
namespace {

TEST(Reactive, ASubscriberGetsTheValueAtOnceThenEveryChangeButNotEqualOnes) {
    Reactive<std::string> name("a");
    std::vector<std::string> seen;
    name.Subscribe(nullptr, "k", [&](const std::string& v) { seen.push_back(v); });
    name.Set("a");
    name.Set("b");
    name.Set("b");
    name.Set("c");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Reactive, OwnerAndKeyIdentifyASubscriptionAndItEndsWithItsOwner) {
    Engine engine;
    GameObject* owner = GameObject::Create("owner");
    Reactive<int> n;
    std::vector<std::string> seen;
    n.Subscribe(owner, "x", [&](int v) { seen.push_back("first " + std::to_string(v)); });
    // The replacement is told the current value as well, hence "second 0" before the first change.
    n.Subscribe(owner, "x", [&](int v) { seen.push_back("second " + std::to_string(v)); });  // replaces
    n.Subscribe(owner, "y", [&](int v) { seen.push_back("y " + std::to_string(v)); });
    EXPECT_EQ(n.SubscriberCount(), 2u);
    n.Set(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 0", "second 0", "y 0", "second 1", "y 1"}));
    n.Unsubscribe(owner, "y");
    Destroy(owner);
    // The destruction takes effect within a frame, so one must run before the next change.
    engine.Step(1.0 / 60);
    seen.clear();
    n.Set(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(n.SubscriberCount(), 0u);
}

TEST(Reactive, ChangesInsideASubscriberComeInOrderAndNewSubscribersWaitForTheNextChange) {
    Reactive<int> n;
    std::vector<std::string> seen;
    n.Subscribe(nullptr, "a", [&](int v) {
        seen.push_back("a" + std::to_string(v));
        if (v == 1) n.Set(2);  // nested: notified after this pass
        if (v == 1) n.Subscribe(nullptr, "late", [&](int w) { seen.push_back("late" + std::to_string(w)); });
    });
    n.Subscribe(nullptr, "b", [&](int v) {
        seen.push_back("b" + std::to_string(v));
        if (v == 1) n.Unsubscribe(nullptr, "a");  // a has run in this pass already; gone from the next
    });
    // Drops "a0" and "b0", which came from subscribing.
    seen.clear();
    n.Set(1);
    // The nested Set stores 2 at once but delays its pass, so "late" sees 2 on subscribing; b then
    // finishes with 1, and the pass for 2 reaches b and late only.
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "late2", "b1", "b2", "late2"}));
}

}  // namespace
}  // namespace engine
