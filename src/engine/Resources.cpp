/*
 * Holds the templates, atlases, sprites and look table in one store and fills the asset parts on
 * first request. LoadAtlas, LoadSprite and AddSprite all feed the same sprite map, keyed by name,
 * and FindSprite reads it for drawing and for the size lookup installed in SpriteCatalog.
 * Templates live apart from the assets: Reset drops the cached assets but keeps the registered
 * templates.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <map>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {
namespace {
struct Store {
    std::map<std::string, Resources::Factory> templates;
    std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
    // Map nodes don't move, so a pointer from FindSprite survives later additions; replacing a
    // sprite changes the entry it points to, and Reset ends it.
    std::map<std::string, SpriteEntry> sprites;
    // Empty means not read yet. A missing or unreadable file still leaves a table here.
    std::optional<SpriteLooks> looks;
    std::string looksAssets, looksOverride;  // the asset folders the table was read from
};
Store& S() {
    static Store s;
    return s;
}

void InstallLookup() {
    // Looks the name up at the time of the call, so sprites added later are found too. It loads
    // nothing: a name not yet in the map has no size.
    SpriteCatalog::SetLookup([](const std::string& name) -> std::optional<SpriteInfo> {
        const SpriteEntry* e = Resources::FindSprite(name);
        if (!e) return std::nullopt;
        SpriteInfo info;
        info.size = e->size;
        return info;
    });
}

// Installs the lookup during static initialization, so it is there without a call to Reset.
struct Installer {
    Installer() { InstallLookup(); }
} g_installer;

// Width and height of a PNG from its header; nullopt when the file is not a PNG.
std::optional<Vector2> PngSize(const std::string& file) {
    auto data = Assets::ReadFile(file);
    // 24 bytes reach to the end of the height, which lies at 20 after the width at 16. Comparing
    // from 1 skips the first signature byte, which is not a letter.
    if (!data || data->size() < 24 || data->compare(1, 3, "PNG") != 0) return std::nullopt;
    auto be32 = [&](size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(data->data() + at);
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    };
    return Vector2{float(be32(16)), float(be32(20))};
}
}  // namespace

std::optional<std::string> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    // Entries store the full key, so the prefix is added before comparing: "ace" in atlas "Cards"
    // is looked for as "Cards/ace".
    const std::string key = name + "/" + spriteName;
    for (const auto& s : sprites)
        if (s.name == key) return key;
    return std::nullopt;
}

void Resources::RegisterTemplate(const std::string& path, Factory factory) {
    // Registering a path again replaces its factory.
    S().templates[path] = std::move(factory);
}
bool Resources::HasTemplate(const std::string& path) {
    return S().templates.count(path) != 0;
}
void Resources::ClearTemplates() {
    S().templates.clear();
}
std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, factory] : S().templates) paths.push_back(path);
    return paths;
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    auto it = S().templates.find(path);
    if (it == S().templates.end()) return nullptr;
    // A copy, so the function stays alive even if building the object replaces or clears
    // templates.
    Factory f = it->second;
    return Engine::Current().Instantiate(f, parent);
}

std::shared_ptr<SpriteAtlas> Resources::LoadAtlas(const std::string& path) {
    // Only successful loads are cached; an absent or unreadable atlas is tried again at the next
    // call.
    if (auto it = S().atlases.find(path); it != S().atlases.end()) return it->second;
    auto text = Assets::ReadResource(path + ".json");
    if (!text) return nullptr;
    Json j = Json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_array()) {
        Log::Error("atlas unreadable: " + path);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    // Just the last part of the path goes into the keys: "Atlas/Cards" gives "Cards". Atlases with
    // the same last part in different folders therefore share their keys.
    const std::string atlasName = std::filesystem::path(path).filename().string();
    atlas->name = atlasName;
    for (const auto& s : j["sprites"]) {
        SpriteEntry e;
        std::string spriteName;
        // An element is either a bare name or an object with a name and optional "w" and "h";
        // anything else is skipped without failing the atlas.
        if (s.is_string()) {
            spriteName = s.get<std::string>();
        } else if (s.is_object() && s.contains("name") && s["name"].is_string()) {
            spriteName = s["name"].get<std::string>();
            if (s.contains("w") && s["w"].is_number()) e.size.x = s["w"].get<float>();
            if (s.contains("h") && s["h"].is_number()) e.size.y = s["h"].get<float>();
        } else {
            continue;
        }
        e.name = atlasName + "/" + spriteName;
        if (auto file = Assets::FindResource(path + "/" + spriteName + ".png")) {
            e.file = *file;
            // The size in the picture's header wins over the listed one. If the header can't be
            // read, the listed size or the default 64x64 stays.
            if (auto size = PngSize(*file)) e.size = *size;
        }
        // The map and the atlas each get their own copy, so a later AddSprite under this key
        // changes what FindSprite answers but not the atlas's list.
        S().sprites[e.name] = e;
        atlas->sprites.push_back(e);
    }
    S().atlases[path] = atlas;
    return atlas;
}

std::optional<std::string> Resources::LoadSprite(const std::string& path, bool allowPlaceholder) {
    // Any known key is answered here, including atlas sprites, added files and placeholders from
    // earlier calls, even when allowPlaceholder is false.
    if (S().sprites.count(path)) return path;
    SpriteEntry e;
    e.name = path;
    if (auto file = Assets::FindResource(path + ".png")) {
        e.file = *file;
        if (auto size = PngSize(*file)) e.size = *size;
    } else if (!allowPlaceholder) {
        return std::nullopt;
    }
    // Without a PNG the entry has an empty file and the default size, and being stored it is not
    // searched for on disk again.
    S().sprites[path] = e;
    return path;
}

void Resources::AddSprite(const SpriteEntry& entry) {
    S().sprites[entry.name] = entry;
}

const SpriteEntry* Resources::FindSprite(const std::string& key) {
    auto it = S().sprites.find(key);
    return it == S().sprites.end() ? nullptr : &it->second;
}

const SpriteLooks& Resources::Looks() {
    std::optional<SpriteLooks>& looks = S().looks;
    // The table depends on both folders, so a change of either one forces a new read.
    if (looks && S().looksAssets == Assets::AssetDir() && S().looksOverride == Assets::OverrideDir())
        return *looks;
    // Filled before reading, so that a missing or broken file leaves an empty table and isn't read
    // again on every call. This destroys the previous table and ends references to it.
    looks.emplace();
    S().looksAssets = Assets::AssetDir();
    S().looksOverride = Assets::OverrideDir();
    if (auto text = Assets::ReadResource("SpriteLooks.json")) {
        std::string error;
        if (!looks->Parse(*text, error))
            Log::Error("the look table SpriteLooks.json is unreadable: " + error);
    }
    return *looks;
}

void Resources::Reset() {
    // Atlases already handed out stay alive through their shared pointers, but their sprites are
    // no longer known to FindSprite.
    S().atlases.clear();
    S().sprites.clear();
    S().looks.reset();
    SkeletonData::ClearCache();
    InstallLookup();
}

}  // namespace engine
