#pragma once
// Resources by path, as the game loads them:
//   - object templates: factory functions registered under their path ("Prefabs/" + folder + name); the
//     scene assembly registers them, Instantiate builds one (callbacks held until the tree is complete);
//   - sprite atlases: "Atlas/<name>" is assets/Resources/Atlas/<name>.json, a list of sprite names with
//     optional sizes; a sprite's picture is Atlas/<name>/<sprite>.png when present, otherwise a placeholder
//     drawn from the look table;
//   - single sprites by path ("UI/red/One/xxx"): <path>.png when present, else a placeholder;
//   - the look table SpriteLooks.json: how a sprite without a picture is drawn (see SpriteLooks.h).
// Sprites are identified by a name string everywhere (Image::sprite, SpriteRenderer::sprite); the name of an
// atlas sprite is "<atlas>/<sprite>", of a single sprite its path. SpriteCatalog answers their sizes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/SpriteLooks.h"

namespace engine {

class GameObject;

struct SpriteEntry {
    std::string name;      // the key used by images and sprite renderers
    std::string file;      // full path of the PNG, empty for a placeholder
    Vector2 size{64, 64};  // pixels
};

class SpriteAtlas {
  public:
    std::string name;
    std::vector<SpriteEntry> sprites;
    // The sprite's key ("<atlas>/<sprite>"), or nullopt when the atlas has no such sprite.
    std::optional<std::string> GetSprite(const std::string& spriteName) const;
};

class Resources {
  public:
    using Factory = std::function<GameObject*(GameObject* parent)>;

    static void RegisterTemplate(const std::string& path, Factory factory);
    static bool HasTemplate(const std::string& path);
    // Builds the template under `parent` (a root when null); null when no template has that path.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    static void ClearTemplates();
    // Every registered template path, sorted.
    static std::vector<std::string> TemplatePaths();

    // Loads "Atlas/<name>" once; null when the asset is absent or unreadable.
    static std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& path);
    // A single sprite by path; nullopt when there is neither a PNG nor a declared placeholder for it.
    // allowPlaceholder: answer a placeholder sprite for any path (drawn from the look table).
    static std::optional<std::string> LoadSprite(const std::string& path, bool allowPlaceholder = true);
    // Registers (or replaces) a sprite drawn from a file of the game's own, such as a downloaded picture.
    static void AddSprite(const SpriteEntry& entry);
    // Every sprite known so far, by key (for the renderer and SpriteCatalog).
    static const SpriteEntry* FindSprite(const std::string& key);
    // The look table (Resources/SpriteLooks.json), read on first use and again when the asset folders
    // change (the reference is good until then); without the file every sprite takes the generic look, and
    // an unreadable table is logged and read as empty.
    static const SpriteLooks& Looks();
    // Forgets atlases, sprites and the look table (tests, a new engine) and installs the SpriteCatalog
    // lookup.
    static void Reset();
};

}  // namespace engine
