/*
 * Tests three ways of sharing one instance: an object made on first use, a variant with Init and
 * Depose hooks that must hold up under threads, and a component living in the scene.
 * SingletonRegistry::ResetAll discards the first two kinds, whereas the component kind depends on
 * waking order and on destruction at frame end, so its tests drive loading and frame steps by
 * hand. The counters in the helper types are static, so a test zeroes them before it counts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/core/CSingleton.h"
#include "xiake/framework/core/MonoSingleton.h"
#include "xiake/framework/core/Singleton.h"

namespace {

struct PlainService {
    static inline int made = 0;
    PlainService() { ++made; }
    int value = 7;
};

struct LockedService : Util::Singleton<LockedService> {
    static inline std::atomic<int> made{0};
    static inline std::atomic<int> inits{0};
    static inline std::atomic<int> deposes{0};
    // Starts as true so that the check for false also fails if Init does not run.
    static inline bool visibleDuringInit = true;
    LockedService() { ++made; }
    void Init() override {
        // Asked on the creating thread in the middle of Init; false means the instance is
        // published only after Init has returned.
        visibleDuringInit = Exists();
        ++inits;
        ready = true;
    }
    void Depose() override { ++deposes; }
    // A plain bool, written by Init and read by other threads without a lock, so the reads depend
    // on Instance finishing Init before it hands out the object.
    bool ready = false;
};

class SceneService : public MonoSingleton<SceneService> {};

class SingletonTest : public GameTestFixture {};

TEST_F(SingletonTest, CSingletonIsMadeOnFirstUseAndKept) {
    PlainService::made = 0;
    EXPECT_FALSE(CSingleton<PlainService>::Exists());
    PlainService& a = CSingleton<PlainService>::Instance();
    PlainService& b = CSingleton<PlainService>::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(PlainService::made, 1);
    EXPECT_EQ(a.value, 7);

    SingletonRegistry::ResetAll();
    EXPECT_FALSE(CSingleton<PlainService>::Exists());
}

TEST_F(SingletonTest, UtilSingletonRunsInitOnceBeforeTheInstanceIsVisibleUnderContention) {
    LockedService::made = 0;
    LockedService::inits = 0;
    LockedService::deposes = 0;
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<LockedService*> seen(kThreads, nullptr);
    // Not vector<bool>: its elements share bytes, so writes from several threads would race.
    std::vector<char> readyWhenSeen(kThreads, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Holds the threads until all eight have arrived, so their first calls overlap;
            // otherwise one could finish creating the object before the next has started.
            start.arrive_and_wait();
            LockedService& s = LockedService::Instance();
            seen[size_t(i)] = &s;
            readyWhenSeen[size_t(i)] = s.ready;
        });
    // The results may be read only after the joins, since the threads write their slots without a
    // lock.
    for (auto& t : threads) t.join();

    EXPECT_EQ(LockedService::made, 1);
    EXPECT_EQ(LockedService::inits, 1);
    EXPECT_FALSE(LockedService::visibleDuringInit);
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(seen[size_t(i)], seen[0]);
        EXPECT_TRUE(readyWhenSeen[size_t(i)]);
    }

    SingletonRegistry::ResetAll();
    EXPECT_EQ(LockedService::deposes, 1);
    EXPECT_FALSE(LockedService::Exists());
}

TEST_F(SingletonTest, MonoSingletonFirstToWakeRegistersAndALaterDuplicateDestroysItsObjectAtFrameEnd) {
    // Components spawned while loading do not wake until FinishLoading, so both exist before
    // either registers.
    engine().BeginLoading();
    auto* first = Spawn<SceneService>("first");
    auto* second = Spawn<SceneService>("second");
    engine().FinishLoading();
    // The handle is taken while the object lives, because after the step a raw pointer to it would
    // dangle.
    engine::Handle<engine::GameObject> secondObject(second->gameObject());

    EXPECT_EQ(SceneService::Instance(), first);
    EXPECT_TRUE(secondObject->pendingDestroy());
    Step();
    EXPECT_FALSE(secondObject.Alive());
    EXPECT_EQ(SceneService::Instance(), first);
    EXPECT_FALSE(first->gameObject()->pendingDestroy());

    // Once the registered one is gone, the next to wake takes its place.
    engine::Destroy(first->gameObject());
    Step();
    auto* third = Spawn<SceneService>("third");
    EXPECT_EQ(SceneService::Instance(), third);
    EXPECT_FALSE(third->gameObject()->pendingDestroy());
}

TEST_F(SingletonTest, MonoSingletonInstanceBeforeWakingTakesTheScenesComponentWhichKeepsItsObject) {
    engine().BeginLoading();
    auto* inScene = Spawn<SceneService>("inScene");
    EXPECT_FALSE(inScene->awoken());
    // The component is found although it has not woken; when it wakes later it must recognise
    // itself as the registered one and not destroy itself as a duplicate.
    EXPECT_EQ(SceneService::Instance(), inScene);
    engine().FinishLoading();
    Step();

    EXPECT_TRUE(inScene->awoken());
    EXPECT_FALSE(inScene->gameObject()->pendingDestroy());
    EXPECT_EQ(SceneService::Instance(), inScene);
    EXPECT_EQ(engine().rootCount(), 1u);  // no hidden object was made
}

TEST_F(SingletonTest, MonoSingletonWithNoneInTheSceneMakesAHiddenPersistentOneThatWins) {
    SceneService* made = SceneService::Instance();
    ASSERT_NE(made, nullptr);
    engine::GameObject* go = made->gameObject();
    EXPECT_TRUE(go->hidden());
    EXPECT_TRUE(go->persistent());
    EXPECT_EQ(go->name(), "SceneService");
    EXPECT_TRUE(made->awoken());

    // A component spawned into the scene loses to the hidden one, because the hidden one has
    // already woken.
    auto* late = Spawn<SceneService>("late");
    engine::Handle<engine::GameObject> lateObject(late->gameObject());
    Step();
    EXPECT_FALSE(lateObject.Alive());
    EXPECT_EQ(SceneService::Instance(), made);
}

TEST_F(SingletonTest, MonoSingletonSkipsAnInstanceWhoseAncestorIsBeingDestroyed) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    auto* doomed = engine::GameObject::Create("child", parent)->AddComponent<SceneService>();
    ASSERT_EQ(SceneService::Instance(), doomed);
    engine::Destroy(parent);  // marks the parent only

    // The child carries no mark of its own, so the lookup has to check its ancestors too;
    // otherwise it would return a component that dies at the end of the frame.
    SceneService* now = SceneService::Instance();
    EXPECT_NE(now, doomed);
    EXPECT_TRUE(now->gameObject()->hidden());
    Step();
    // The old child is destroyed during the step, and its going must not clear the registration of
    // its replacement.
    EXPECT_EQ(SceneService::Instance(), now);
}

}  // namespace
