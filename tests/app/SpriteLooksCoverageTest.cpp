// Every sprite the game can show has a look of its own in assets/Resources/SpriteLooks.json, or a picture of
// its own (a shipped PNG, such as Fight/white.png): the built scene (every object, shown or not, after the
// start page has handed over, and again with the red-envelope popup shown with each sign), every registered
// template and every sprite of the shipped atlases. A page that
// adds sprites adds their looks or pictures, or this test names them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteRenderer.h"
#include "xiake/framework/ui/AtlasType.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"

namespace {
using engine::GameObject;

std::string PathOf(const GameObject* go) {
    std::string path = go->name();
    for (const GameObject* p = go->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Sprite key -> the first place that uses it.
void Collect(const GameObject* go, std::map<std::string, std::string>& used) {
    auto add = [&](const std::string& key) {
        if (!key.empty()) used.emplace(key, PathOf(go));
    };
    for (size_t i = 0; i < go->componentCount(); ++i) {
        const engine::Component* c = go->component(i);
        if (const auto* img = dynamic_cast<const engine::Image*>(c)) add(img->sprite);
        if (const auto* sr = dynamic_cast<const engine::SpriteRenderer*>(c)) add(sr->sprite);
        if (const auto* s = dynamic_cast<const engine::Selectable*>(c))
            for (const std::string* k : {&s->spriteState.highlightedSprite, &s->spriteState.pressedSprite,
                                         &s->spriteState.selectedSprite, &s->spriteState.disabledSprite})
                add(*k);
    }
    for (size_t i = 0; i < go->childCount(); ++i) Collect(go->child(i), used);
}

// A sprite drawn from a PNG of its own needs no look.
bool HasPicture(const std::string& key) {
    const engine::SpriteEntry* e = engine::Resources::FindSprite(key);
    if (!e && engine::Resources::LoadSprite(key, false)) e = engine::Resources::FindSprite(key);
    return e && !e->file.empty();
}
}  // namespace

TEST(SpriteLooksCoverage, EverySpriteOfTheSceneTemplatesAndAtlasesHasALookOfItsOwn) {
    const auto dir = std::filesystem::temp_directory_path() / ("xiake-looks-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::Options o;
    o.headless = true;
    o.saveDir = (dir / "save").string();
    o.serverTime = "2026-06-01 12:00:00";
    app::Game game(o);
    std::string error;
    ASSERT_TRUE(game.Boot(error)) << error;
    for (int i = 0; i < 240; ++i) game.Frame();  // the start page hands over; pages set their sprites

    std::map<std::string, std::string> used;
    engine::Engine& eng = game.engine();
    for (size_t i = 0; i < eng.rootCount(); ++i) Collect(eng.root(i), used);
    // The red-envelope popup takes its art from its sign when it is shown: every sign, shown closed (the
    // first cash envelope's art with the first one that is not "new").
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    ASSERT_NE(popup, nullptr);
    for (const char* sign :
         {"win", "lose", "new", "onLine", "air", "up", "sign", "ren", "turn", "xian", "day", ""}) {
        popup->InitPage(1, 2, sign, true, false, {}, {}, 0);
        game.Frame();
        for (size_t i = 0; i < eng.rootCount(); ++i) Collect(eng.root(i), used);
    }
    EXPECT_TRUE(used.count("UI/red/One/Pass") && used.count("UI/red/Two/Image_redmjdline_text"))
        << "the walk sees the popup's art";
    GameObject* holder = GameObject::Create("templates");
    holder->SetActive(false);  // built, never woken
    for (const std::string& path : engine::Resources::TemplatePaths())
        if (GameObject* t = engine::Resources::Instantiate(path, holder)) Collect(t, used);
    for (AtlasType t : {AtlasType::red, AtlasType::Players, AtlasType::NeedLoad, AtlasType::turn})
        if (auto atlas = engine::Resources::LoadAtlas("Atlas/" + AtlasTypeName(t)))
            for (const auto& s : atlas->sprites) used.emplace(s.name, "atlas " + AtlasTypeName(t));

    EXPECT_TRUE(used.count("touxiang") && used.count("NeedLoad/fkdq_fjdq_03")) << "the walk sees the scene";
    EXPECT_TRUE(used.count("Fight/white") && HasPicture("Fight/white"))
        << "the battle's quads have a picture";
    EXPECT_FALSE(HasPicture("touxiang"));
    std::string missing;
    for (const auto& [key, where] : used)
        if (!engine::Resources::Looks().Find(key) && !HasPicture(key))
            missing += "\n  " + key + "  (" + where + ")";
    EXPECT_TRUE(missing.empty()) << "sprites without a look in assets/Resources/SpriteLooks.json:" << missing;
    engine::SaveStore::Drain();  // the game's writer may still be writing into the folder
    std::filesystem::remove_all(dir);
}
