#include "scene/BattleScene.h"

#include <string>

#include "engine/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "xiake/battle/Effects.h"
#include "xiake/battle/Enemy.h"
#include "xiake/battle/FightCameraManager.h"
#include "xiake/battle/FightManager.h"
#include "xiake/battle/Player.h"
#include "xiake/board/FaceChange.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/ui/widgets/CameraAuto.h"
#include "xiake/screens/MyMainPage.h"

namespace scene {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr const char* kWhite = "Fight/white";  // a 10 x 10 white picture, tinted per use
constexpr float kWhiteUnits = 0.1f;            // its side in world units

// A tinted rectangle of w x h world units.
engine::SpriteRenderer* Quad(const std::string& name, GameObject* parent, Vector3 at, float w, float h,
                             Color color, int order = 0) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale({w / kWhiteUnits, h / kWhiteUnits, 1});
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = kWhite;
    sr->color = color;
    sr->sortingOrder = order;
    return sr;
}

// The look, root points and health bar that both unit templates share.
template <class Unit>
Unit* UnitBody(GameObject* go, Color barColor) {
    auto* unit = go->AddComponent<Unit>();
    // A figure about a cell and a half tall, so that the camp's window and the battle's columns hold them.
    engine::SpriteRenderer* shadow = Quad("mySprite", go, {0, 0.04f, 0}, 0.6f, 0.12f, {0, 0, 0, 0.3f}, -1);
    if constexpr (std::is_same_v<Unit, Player>) unit->mySprite = shadow->gameObject();

    // The look's own scale is 0.2, as the enemy's start pose sets it.
    GameObject* look = GameObject::Create("PlayItem", go);
    look->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    auto* figure = look->AddComponent<engine::SkeletonAnimation>();
    figure->drawSize = {4, 5.2f};
    auto* change = look->AddComponent<FaceChange>();
    change->templateSkinName = "default";
    change->skeletonAnimation = figure;
    auto* face = look->AddComponent<MyFace>();
    face->target = change;
    face->myRender = figure;
    unit->PlayItem = face;

    GameObject* attack = GameObject::Create("attackRoot", go);
    attack->transform().SetLocalPosition({0.2f, 0.55f, 0});
    unit->attackRoot = attack;
    GameObject* get = GameObject::Create("getRoot", go);
    get->transform().SetLocalPosition({0, 0.5f, 0});
    unit->getRoot = get;

    GameObject* bar = GameObject::Create("sliderBG", go);
    bar->transform().SetLocalPosition({0, 1.2f, 0});
    Quad("back", bar, {0, 0, 0}, 1.2f, 0.16f, {0.1f, 0.1f, 0.1f, 0.85f}, 5);
    unit->slider = Quad("slider", bar, {0, 0, 0}, 1.12f, 0.1f, barColor, 6)->gameObject();
    bar->SetActive(false);
    unit->sliderBG = bar;
    return unit;
}

GameObject* PlayerTemplate(GameObject* parent) {
    GameObject* go = GameObject::Create("Player", parent);
    UnitBody<Player>(go, {0.3f, 0.85f, 0.3f, 1});
    return go;
}

GameObject* EnemyTemplate(GameObject* parent) {
    GameObject* go = GameObject::Create("Enemy", parent);
    auto* enemy = UnitBody<Enemy>(go, {0.9f, 0.2f, 0.15f, 1});
    // The dummy's own picture, off for a battle enemy.
    auto* dummy = go->AddComponent<engine::SpriteRenderer>();
    dummy->SetEnabled(false);
    GameObject* anim = GameObject::Create("targetAnim", go);
    Quad("ring", anim, {0, 0.3f, 0}, 0.7f, 0.7f, {1, 1, 1, 0.3f}, 1);
    anim->SetActive(false);
    enemy->targetAnim = anim;
    return go;
}

// A hit or trail flash that shrinks away while it is shown.
engine::Resources::Factory Flash(const std::string& name, Color color, float side) {
    return [name, color, side](GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent);
        Quad("flash", go, {0, 0.6f, 0}, side, side, color, 8);
        return go;
    };
}

engine::Resources::Factory BulletTemplate(const std::string& name, Color color) {
    return [name, color](GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent);
        Quad("core", go, {0, 0, 0}, 0.28f, 0.28f, color, 9);
        return go;
    };
}

// Keeps a UI rectangle at its place relative to the camera's board view: as the camera rises by d world
// units, the rectangle goes down by d times the canvas units per world unit of the board view.
class FollowBoardView : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> rect;
    engine::Vector2 home{};
    bool homeSet = false;

    void LateUpdate() override {
        engine::RectTransform* rt = rect.Get();
        const FightCameraManager* cam = FightCameraManager::Instance();
        if (!rt || !cam || !cam->gameObject()) return;
        const float rise = cam->gameObject()->transform().position().y - cam->pos.y;
        if (!homeSet) {
            if (rise != 0) return;
            home = rt->anchoredPosition;
            homeSet = true;
        }
        // Every frame: the transforms' canvas slots, not a search by type up the tree.
        const engine::Canvas* canvas = nullptr;
        for (const GameObject* g = gameObject(); g && !canvas; g = g->parent())
            canvas = g->transform().canvas();
        const float height = canvas ? canvas->rootCanvas()->size().y : 1280.f;
        const float unitsPerWorld = cam->size > 0 ? height / (2 * cam->size) : 0;
        rt->anchoredPosition = {home.x, home.y - rise * unitsPerWorld};
    }
};
// Hides the feature icons that stand over the camp while a battle runs: over the battlefield they would
// float on the fight (they keep their own shown and hidden states).
class OutOfBattle : public engine::Component {
  public:
    engine::Handle<engine::CanvasGroup> group;

    void LateUpdate() override {
        engine::CanvasGroup* g = group.Get();
        if (!g) return;
        const bool fighting = GameManager::Instance().isFight;
        g->alpha = fighting ? 0.f : 1.f;
        g->interactable = g->blocksRaycasts = !fighting;
    }
};
}  // namespace

void BuildBattleScene() {
    engine::Renderer::SetSortingLayers({"Default", "Car", "Tank", "Plane"});
    engine::Resources::LoadSprite(kWhite);

    GameObject* camGo = GameObject::Create("FightCamera");
    camGo->transform().SetPosition({0, -1, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->isMainCamera = true;
    cam->orthographicSize = 5;
    cam->backgroundColor = {0.13f, 0.28f, 0.26f, 1};
    camGo->AddComponent<CameraAuto>();
    auto* cameras = camGo->AddComponent<FightCameraManager>();
    cameras->nowCamera = cam;
    cameras->pos = {0, -1, -10};  // the camp stands in the gap between the top bar and the board

    GameObject* bgGo = GameObject::Create("fightBg");
    auto* bg = bgGo->AddComponent<BgMoveForCamera>();
    Quad("ground", bgGo, {0, 0, 0}, 9, bg->h, {0.20f, 0.40f, 0.28f, 1}, -20);
    Quad("camp", bgGo, {0, 2.0f, 0}, 5.2f, 5.0f, {0.26f, 0.46f, 0.30f, 1}, -19);
    Quad("field", bgGo, {0, 7.6f, 0}, 7.2f, 9.0f, {0.42f, 0.36f, 0.24f, 1}, -19);
    cameras->bg = bg;

    GameObject::Create("FightManager")->AddComponent<FightManager>();

    using engine::Resources;
    const std::string fight = std::string("Prefabs/") + "Fight/";
    Resources::RegisterTemplate(fight + "Player", PlayerTemplate);
    Resources::RegisterTemplate(fight + "Enemy", EnemyTemplate);
    const std::string fx = "Prefabs/Effect/Prefabs/";
    Resources::RegisterTemplate(fx + "effect_qiche3", Flash("effect_qiche3", {1, 0.85f, 0.4f, 0.8f}, 0.5f));
    Resources::RegisterTemplate(fx + "effect_qiche4", Flash("effect_qiche4", {0.6f, 0.8f, 1, 0.8f}, 0.5f));
    Resources::RegisterTemplate(fx + "effect_shouji", Flash("effect_shouji", {1, 0.95f, 0.6f, 0.9f}, 0.45f));
    Resources::RegisterTemplate(fx + "effect_shouji1",
                                Flash("effect_shouji1", {0.7f, 0.85f, 1, 0.9f}, 0.45f));
    Resources::RegisterTemplate(fx + "effect_xiayan01", Flash("effect_xiayan01", {1, 1, 1, 0.6f}, 0.8f));
    Resources::RegisterTemplate(fx + "bullet_jian", BulletTemplate("bullet_jian", {1, 0.92f, 0.5f, 1}));
    Resources::RegisterTemplate(fx + "bullet_lei", BulletTemplate("bullet_lei", {0.55f, 0.8f, 1, 1}));
}

void LinkBattleView(MyMainPage* page) {
    if (!page) return;
    GameObject* mainGame = page->mainGame.Get();
    if (!mainGame) return;
    // The world (camp and battle) shows where the page has no background of its own.
    if (auto* img = mainGame->GetComponent<engine::Image>()) img->color.a = 0;
    if (GameObject* zhu = page->zhu.Get())
        if (auto* img = zhu->GetComponent<engine::Image>()) img->color.a = 0;
    for (const char* name : {"bonusBt", "limitBox", "limitGet", "campFrame"})
        if (GameObject* go = mainGame->FindChild(name))
            go->AddComponent<OutOfBattle>()->group = go->AddComponent<engine::CanvasGroup>();
    for (const char* name : {"tops", "boardBg", "BoxsSetting", "buys", "autoHeBt", "fightBt", "needTF"}) {
        GameObject* go = mainGame->FindChild(name);
        auto* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) continue;
        go->AddComponent<FollowBoardView>()->rect = rt;
    }
}

}  // namespace scene
