#include "xiake/framework/core/ObjectPool.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"

engine::GameObject* ObjectPool::Spawn(const std::string& name, const std::string& folder,
                                      engine::GameObject* parent) {
    if (!FindPool(name)) RegisterNew(name, folder);
    SubPool* pool = FindPool(name);
    return pool ? pool->Spawn(parent) : nullptr;
}

void ObjectPool::RegisterNew(const std::string& name, const std::string& folder) {
    const std::string path = std::string(ResourceDirPrefabs) + (folder.empty() ? name : folder + name);
    if (!engine::Resources::HasTemplate(path)) {
        engine::Log::Error("找不到" + name + "的预制体,路径是：" + path);
        return;
    }
    // Templates are registered by path and carry their file name, so the requested name is the template's
    // own name; a second registration under that name would clash, so it keeps the first.
    if (FindPool(name)) return;
    m_pools.push_back(std::make_unique<SubPool>(name, path));
    byName_[name] = m_pools.back().get();
}

void ObjectPool::Unspawn(engine::GameObject* go) {
    if (!go) return;
    for (const auto& pool : m_pools)
        if (pool->Contains(go)) {
            pool->Unspawn(go);
            return;
        }
    engine::Log::Warning("回收的物体不属于任何对象池:" + go->name());
}

void ObjectPool::UnspawnAll() {
    for (const auto& pool : m_pools) pool->UnspawnAll();
}

std::optional<std::vector<engine::GameObject*>> ObjectPool::GetSubPoolActive(const std::string& name) const {
    SubPool* pool = FindPool(name);
    if (!pool) return std::nullopt;
    return pool->GetActiveObject();
}

void ObjectPool::CleanAllObjPool() {
    m_pools.clear();
    byName_.clear();
}

void ObjectPool::DeleteAllObjPool() {
    for (const auto& pool : m_pools) pool->DesAllOjbect();
    CleanAllObjPool();
}

SubPool* ObjectPool::FindPool(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void ObjectPool::SendPoolMessage(engine::GameObject* go, const std::string& method) {
    // Over a snapshot of the components: a receiver may add components to its object.
    std::vector<engine::Handle<engine::Component>> receivers;
    for (size_t i = 0; i < go->componentCount(); ++i)
        if (go->component(i)->HasMethod(method)) receivers.emplace_back(go->component(i));
    for (const auto& h : receivers)
        if (engine::Component* c = h.Get()) c->CallMethod(method);
}
