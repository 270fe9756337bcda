/*
 * Keeps every instance in m_objects through a handle, so one destroyed elsewhere reads as null
 * instead of a dangling pointer. The object's own active flag is the sole record of whether it is
 * in use: Spawn turns it on and Unspawn turns it off. Both tell the object's components through
 * ObjectPool::SendPoolMessage, whose receivers may call back into this pool.
 */
#include "xiake/framework/core/SubPool.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "xiake/framework/core/ObjectPool.h"

SubPool::SubPool(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

engine::GameObject* SubPool::Spawn(engine::GameObject* parent) {
    engine::GameObject* go = nullptr;
    for (const auto& h : m_objects) {
        engine::GameObject* item = h.Get();
        // An object marked for destruction still resolves through its handle, so it must be
        // refused too.
        if (!item || item->pendingDestroy()) {
            engine::Log::Error("被意外删除" + name_);
            continue;
        }
        if (!item->activeSelf()) {
            go = item;
            break;
        }
    }
    if (!go) {
        go = engine::Resources::Instantiate(path_, parent);
        if (!go) {
            engine::Log::Error("找不到" + name_ + "的预制体,路径是：" + path_);
            return nullptr;
        }
        // Listed before the message goes out, so that a receiver calling Unspawn on the new object
        // passes the Contains test.
        m_objects.emplace_back(go);
    }
    // The flag goes on before OnSpawn; a receiver that spawns from this pool then cannot be given
    // the same instance.
    go->SetActive(true);
    ObjectPool::SendPoolMessage(go, "OnSpawn");
    return go;
}

void SubPool::Unspawn(engine::GameObject* go) {
    if (!Contains(go)) return;
    // Still active while the receivers run, so a Spawn from inside OnUnspawn cannot hand this
    // object out.
    ObjectPool::SendPoolMessage(go, "OnUnspawn");
    go->SetActive(false);
}

bool SubPool::Contains(const engine::GameObject* go) const {
    // Gone handles give null, so a null argument would otherwise match a destroyed entry.
    if (!go) return false;
    for (const auto& h : m_objects)
        if (h.Get() == go) return true;
    return false;
}

std::vector<engine::GameObject*> SubPool::GetActiveObject() const {
    std::vector<engine::GameObject*> out;
    for (const auto& h : m_objects)
        if (engine::GameObject* go = h.Get(); go && go->activeSelf()) out.push_back(go);
    return out;
}

void SubPool::UnspawnAll() {
    // Over a copy: an "OnUnspawn" receiver may spawn from this very pool.
    const auto snapshot = m_objects;
    for (const auto& h : snapshot) {
        engine::GameObject* go = h.Get();
        if (!go) {
            engine::Log::Error("有一个游戏物体被意外销毁,他的预制体名字是：" + name_);
            continue;
        }
        // The flag is read now, not when the copy was made: an earlier receiver may already have
        // returned this one.
        if (go->activeSelf()) Unspawn(go);
    }
}

void SubPool::CleanAllObj() {
    m_objects.clear();
}

void SubPool::DesAllOjbect() {
    for (const auto& h : m_objects)
        if (engine::GameObject* go = h.Get()) engine::Destroy(go);
    m_objects.clear();
}
