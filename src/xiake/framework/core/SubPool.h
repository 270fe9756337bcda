#pragma once
// The instances of one object template. An instance is free while its own active flag is off; Spawn hands out
// the first free one in creation order (or makes a new one) and Unspawn deactivates it again. Instances are
// never destroyed by the pool during a run, so the list grows to the largest number in use at one time.
//
// Instances destroyed behind the pool's back stay in the list; each pass that meets one logs it and skips it.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"

class SubPool {
  public:
    // `name`: the template's own name (what callers ask for); `path`: its resource path ("Prefabs/...").
    SubPool(std::string name, std::string path);

    const std::string& Name() const { return name_; }
    const std::string& path() const { return path_; }

    // The first free instance, or a new one made under `parent` (a root when null). A reused instance keeps
    // its parent. The instance is activated and gets the message "OnSpawn". Null only when the template can
    // no longer be built.
    engine::GameObject* Spawn(engine::GameObject* parent = nullptr);
    // Sends "OnUnspawn" and deactivates the object; nothing when it is not one of ours.
    void Unspawn(engine::GameObject* go);
    bool Contains(const engine::GameObject* go) const;
    // The active instances, in creation order.
    std::vector<engine::GameObject*> GetActiveObject() const;
    void UnspawnAll();
    // Forgets every instance (they stay in the scene).
    void CleanAllObj();
    // Destroys every instance still present, then forgets them.
    void DesAllOjbect();

    // Every instance made, in creation order (destroyed ones included, as gone handles).
    const std::vector<engine::Handle<engine::GameObject>>& objects() const { return m_objects; }

  private:
    std::string name_;
    std::string path_;
    std::vector<engine::Handle<engine::GameObject>> m_objects;
};
