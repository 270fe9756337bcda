/*
 * Runs ObjectPool on templates registered under "Prefabs/" paths and watches it through the
 * instances it hands out. The pool keeps a sub-pool per prefab name, reuses an inactive instance
 * before making a new one, and sends OnSpawn and OnUnspawn to the instance's components.
 * Components defined here record those messages, as text in a list owned by the fixture or as
 * counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/core/ReusbleObject.h"

namespace {

using engine::GameObject;
using engine::Log;

// Records the pool's messages it gets as "<name>:<message>:<active at that time>".
class Receiver : public engine::Component {
  public:
    // Handlers are registered by name, so this component gets the messages without deriving from
    // ReusbleObject.
    Receiver(std::vector<std::string>* out, std::string tag) : out_(out), tag_(std::move(tag)) {
        RegisterMethod("OnSpawn", [this] { Note("OnSpawn"); });
        RegisterMethod("OnUnspawn", [this] { Note("OnUnspawn"); });
    }
    void Awake() override { Note("Awake"); }

  private:
    // The active state is read while the message is being handled, which shows whether the pool
    // switches the object before or after sending it.
    void Note(const char* what) {
        out_->push_back(tag_ + ":" + what + ":" + (gameObject()->activeSelf() ? "on" : "off"));
    }
    // Borrowed from the fixture, which must outlive the component.
    std::vector<std::string>* out_;
    std::string tag_;
};

// Takes the messages through virtual overrides instead of registered names.
class Reusable : public ReusbleObject {
  public:
    void OnSpawn() override { ++spawns; }
    void OnUnspawn() override { ++unspawns; }
    int spawns = 0, unspawns = 0;
};

class ObjectPoolTest : public GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // The template captures the fixture to reach its message list, so it may only be used
        // while this fixture is alive.
        engine::Resources::RegisterTemplate("Prefabs/Fight/Player", [this](GameObject* parent) {
            GameObject* go = GameObject::Create("Player", parent);
            // Two receivers on one object show that a message does not stop at the first, and the
            // tags show the order.
            go->AddComponent<Receiver>(&messages, "a");
            go->AddComponent<Receiver>(&messages, "b");
            return go;
        });
        engine::Resources::RegisterTemplate("Prefabs/coin", [](GameObject* parent) {
            GameObject* go = GameObject::Create("coin", parent);
            go->AddComponent<Reusable>();
            return go;
        });
    }
    ObjectPool& pool() { return *ObjectPool::Instance(); }
    std::vector<std::string> messages;
};

TEST_F(ObjectPoolTest, UnspawnedInstanceIsReusedActiveUnderItsOldParent) {
    GameObject* parentA = GameObject::Create("A");
    GameObject* parentB = GameObject::Create("B");
    GameObject* first = pool().Spawn("Player", "Fight/", parentA);
    GameObject* second = pool().Spawn("Player", "Fight/", parentA);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), parentA);

    pool().Unspawn(first);
    EXPECT_FALSE(first->activeSelf());
    GameObject* again = pool().Spawn("Player", "Fight/", parentB);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->parent(), parentA);  // the parent only places new instances
    // Three spawns made two objects, and the list holds them whether active or not.
    EXPECT_EQ(pool().FindPool("Player")->objects().size(), 2u);
    EXPECT_EQ(pool().poolCount(), 1u);
}

TEST_F(ObjectPoolTest, EveryReceiverGetsSpawnAfterWakingAndUnspawnWhileStillActive) {
    GameObject* go = pool().Spawn("Player", "Fight/");
    pool().Unspawn(go);
    pool().Spawn("Player", "Fight/");
    // Awake appears once per receiver, since the second spawn reuses the object. OnUnspawn still
    // sees "on", so it is sent before the object is deactivated.
    EXPECT_EQ(messages,
              (std::vector<std::string>{"a:Awake:on", "b:Awake:on", "a:OnSpawn:on", "b:OnSpawn:on",
                                        "a:OnUnspawn:on", "b:OnUnspawn:on", "a:OnSpawn:on", "b:OnSpawn:on"}));
}

TEST_F(ObjectPoolTest, ObjectWithoutReceiversIsPooledQuietlyAndReusbleObjectAnswers) {
    engine::Resources::RegisterTemplate(
        "Prefabs/Effect/plain", [](GameObject* parent) { return GameObject::Create("plain", parent); });
    GameObject* plain = pool().Spawn("plain", "Effect/");
    pool().Unspawn(plain);
    EXPECT_TRUE(Log::Lines().empty());

    GameObject* coin = pool().Spawn("coin");  // empty folder: "Prefabs/" + name
    ASSERT_NE(coin, nullptr);
    pool().Unspawn(coin);
    pool().Spawn("coin");
    // The second spawn gave back the same coin, so one component counted both spawns.
    auto* r = coin->GetComponent<Reusable>();
    EXPECT_EQ(r->spawns, 2);
    EXPECT_EQ(r->unspawns, 1);
}

TEST_F(ObjectPoolTest, MissingTemplateIsLoggedWithItsPathAndTriedAgainNextTime) {
    EXPECT_EQ(pool().Spawn("Nope", "Effect/ui/"), nullptr);
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Error, "找不到Nope的预制体,路径是：Prefabs/Effect/ui/Nope"));
    EXPECT_EQ(pool().Spawn("Nope"), nullptr);
    EXPECT_TRUE(Log::Contains("找不到Nope的预制体,路径是：Prefabs/Nope"));
    // A failed spawn leaves no empty sub-pool behind, and the name works as soon as its template
    // is registered.
    EXPECT_EQ(pool().FindPool("Nope"), nullptr);

    engine::Resources::RegisterTemplate(
        "Prefabs/Effect/ui/Nope", [](GameObject* parent) { return GameObject::Create("Nope", parent); });
    EXPECT_NE(pool().Spawn("Nope", "Effect/ui/"), nullptr);
}

TEST_F(ObjectPoolTest, UnspawnOfAnObjectNoPoolHoldsIsIgnoredWithALog) {
    GameObject* stranger = GameObject::Create("stranger");
    pool().Spawn("Player", "Fight/");
    pool().Unspawn(stranger);
    pool().Unspawn(nullptr);
    // An object the pool did not make keeps its state, and a null argument is accepted too.
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Warning, "stranger"));
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "a:OnUnspawn:on"), 0);
}

TEST_F(ObjectPoolTest, InstanceDestroyedBehindThePoolsBackIsLoggedAndSkipped) {
    GameObject* gone = pool().Spawn("Player", "Fight/");
    GameObject* kept = pool().Spawn("Player", "Fight/");
    pool().Unspawn(gone);
    engine::Destroy(gone);
    // Lets the destruction take effect before the pool looks for a free instance.
    Step();

    GameObject* next = pool().Spawn("Player", "Fight/");
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Error, "被意外删除Player"));
    // The first entry is destroyed and the second is still in use, so a third instance has to be
    // made.
    EXPECT_NE(next, kept);
    EXPECT_EQ(pool().FindPool("Player")->objects().size(), 3u);  // the gone entry stays in the list

    Log::Clear();
    // Must get past the destroyed entry and still reach the two live ones after it.
    pool().UnspawnAll();
    EXPECT_TRUE(Log::Contains("有一个游戏物体被意外销毁,他的预制体名字是：Player"));
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(pool().GetSubPoolActive("Player")->size(), 0u);
}

TEST_F(ObjectPoolTest, ActiveListCleanAndDeleteWorkOnEverySubPool) {
    GameObject* a = pool().Spawn("Player", "Fight/");
    pool().Spawn("Player", "Fight/");
    pool().Unspawn(a);
    EXPECT_EQ(pool().GetSubPoolActive("Player")->size(), 1u);
    // An unknown name gives no list at all, which differs from the empty list of a known pool with
    // nothing active.
    EXPECT_EQ(pool().GetSubPoolActive("unknown"), std::nullopt);

    GameObject* coin = pool().Spawn("coin");
    pool().CleanAllObjPool();  // forgotten, still in the scene
    EXPECT_EQ(pool().poolCount(), 0u);
    EXPECT_TRUE(coin->activeSelf());
    // Held as a handle because it is asked about after its object is destroyed, when a raw pointer
    // would dangle.
    engine::Handle<GameObject> fresh = pool().Spawn("coin");
    EXPECT_NE(fresh.Get(), coin);  // a new sub-pool makes a new instance

    // Destroys what the pools hold now: the new coin goes, while the one forgotten by the clean
    // call is out of reach.
    pool().DeleteAllObjPool();
    Step();
    EXPECT_EQ(pool().poolCount(), 0u);
    EXPECT_FALSE(fresh.Alive());
    EXPECT_TRUE(engine::Handle<GameObject>(coin).Alive());  // it belonged to no pool any more
}

}  // namespace
