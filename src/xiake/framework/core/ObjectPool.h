#pragma once
// The scene's pool of object instances: units, effects, coins and list rows are made once from their
// template and reused, never destroyed during a run. Templates are the resources "Prefabs/" + folder + name;
// each gets one SubPool, found by the template's name, which is the name callers ask for.
//
// Pooled objects learn that they were handed out or taken back through the named messages "OnSpawn" and
// "OnUnspawn", delivered to every component of the instance's object that registered that method; an object
// with no receiver is fine.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/MonoSingleton.h"
#include "xiake/framework/core/SubPool.h"

class ObjectPool : public MonoSingleton<ObjectPool> {
  public:
    static constexpr const char* ResourceDirPrefabs = Const::Path_Prefabs;  // "Prefabs/"
    std::string ResourceDir;                                                // not read

    // An instance of the template `name` from "Prefabs/" + folder (may be empty), activated: a free one, or a
    // new one under `parent`. Null (after the loader's log) when there is no such template; the next Spawn of
    // that name tries to load it again.
    engine::GameObject* Spawn(const std::string& name, const std::string& folder = {},
                              engine::GameObject* parent = nullptr);
    // Registers a sub-pool for the template, or logs "找不到" + name + "的预制体,路径是：" + path.
    void RegisterNew(const std::string& name, const std::string& folder);
    // Gives the object back to the sub-pool that made it. An object that no sub-pool holds is left alone and
    // logged.
    void Unspawn(engine::GameObject* go);
    void UnspawnAll();
    // The active instances of the named sub-pool; nullopt when there is none.
    std::optional<std::vector<engine::GameObject*>> GetSubPoolActive(const std::string& name) const;
    // Forgets every sub-pool; the instances stay in the scene.
    void CleanAllObjPool();
    // Destroys every instance of every sub-pool, then forgets them.
    void DeleteAllObjPool();

    // The sub-pool of that name, or null.
    SubPool* FindPool(const std::string& name) const;
    size_t poolCount() const { return m_pools.size(); }

    // Calls `method` on every component of `go` that registered it (none is required).
    static void SendPoolMessage(engine::GameObject* go, const std::string& method);

  private:
    // In registration order: Unspawn asks them in this order.
    std::vector<std::unique_ptr<SubPool>> m_pools;
    std::unordered_map<std::string, SubPool*> byName_;
};
