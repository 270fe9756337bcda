/*
 * Keeps loaded atlases in a map keyed by type: Init fills it and GetSprite only reads it, never
 * loading on demand.
 */
#include "xiake/framework/ui/AtlasManager.h"

#include "engine/Log.h"

void AtlasManager::Init() {
    for (AtlasType t : {AtlasType::red, AtlasType::Players, AtlasType::NeedLoad, AtlasType::turn})
        LoadAtlas(t);
}

void AtlasManager::LoadAtlas(AtlasType type) {
    if (spriteAtlasDic.count(type)) return;
    // A failed load adds no entry, so a later LoadAtlas for the same type tries again.
    if (auto atlas = engine::Resources::LoadAtlas("Atlas/" + AtlasTypeName(type)))
        spriteAtlasDic[type] = atlas;
}

std::optional<std::string> AtlasManager::GetSprite(AtlasType type, const std::string& name) const {
    auto it = spriteAtlasDic.find(type);
    if (it == spriteAtlasDic.end() || !it->second) {
        engine::Log::Error("没有找到这个精灵图集:" + AtlasTypeName(type));
        return std::nullopt;
    }
    auto sprite = it->second->GetSprite(name);
    if (!sprite) engine::Log::Error("没有找到这个精灵:" + name);
    return sprite;
}
