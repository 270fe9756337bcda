#pragma once
// The sprite-atlas cache: the four atlases are loaded once at start-up and sprites are handed out by atlas
// and name. A sprite is its engine key ("<atlas>/<sprite>"), which an Image or SpriteRenderer shows.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Resources.h"
#include "xiake/framework/core/CSingleton.h"
#include "xiake/framework/ui/AtlasType.h"

class AtlasManager : public CSingleton<AtlasManager> {
  public:
    std::map<AtlasType, std::shared_ptr<engine::SpriteAtlas>> spriteAtlasDic;

    // LoadAtlas for red, Players, NeedLoad and turn, in this order.
    void Init();
    // Loads "Atlas/" + the type's name unless loaded already; a missing atlas is skipped without a log.
    void LoadAtlas(AtlasType type);
    // The sprite's key. Logs "没有找到这个精灵图集:" + the atlas name when the atlas is not loaded, or
    // "没有找到这个精灵:" + name when it has no such sprite, and gives nullopt.
    std::optional<std::string> GetSprite(AtlasType type, const std::string& name) const;
};
