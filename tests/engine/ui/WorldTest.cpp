/*
 * Tests the scene components that work in world space or over time: camera conversions, animator
 * transitions, particle lifetimes and sprite sorting and size. Each test owns an Engine, sets
 * component fields directly and either reads a computed value at once or steps frames at 60 a
 * second. Sorting layers and the sprite lookup are static, so the sprite test puts them back when
 * it is done with them.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/SpriteRenderer.h"

using namespace engine;

TEST(CameraTest, ConvertsBetweenWorldAndScreen) {
    Engine engine;
    GameObject* go = GameObject::Create("cam");
    go->transform().SetLocalPosition({2, 3, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = 5;  // 1280 pixels over 10 units: 128 pixels a unit

    const Vector3 s = cam->WorldToScreenPoint({3, 2, 0});
    // The point lies one unit right of and one unit below the camera, so it is 128 pixels from the
    // centre (360, 640) on each axis; z is the distance from the camera, 0 - (-10) = 10.
    EXPECT_NEAR(s.x, 360 + 128, 1e-3);
    EXPECT_NEAR(s.y, 640 - 128, 1e-3);
    EXPECT_NEAR(s.z, 10, 1e-4);
    const Vector3 w = cam->ScreenToWorldPoint({0, 1280, 10});
    // The left edge is 360 pixels, or 2.8125 units, from the centre; the top edge is
    // orthographicSize above the camera, 3 + 5 = 8. The input z is a distance, so 10 in front of z
    // = -10 lands on 0.
    EXPECT_NEAR(w.x, 2 - 360.f / 128, 1e-4);
    EXPECT_NEAR(w.y, 8, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
    const Vector3 v = cam->WorldToViewportPoint({2, 3, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-5);
    EXPECT_NEAR(v.y, 0.5f, 1e-5);

    Screen::SetSize(1080, 1920);
    // 1920 pixels over the same 10 units make 192 a unit, and the centre moves to 540.
    EXPECT_NEAR(cam->WorldToScreenPoint({3, 3, 0}).x, 540 + 192, 1e-3) << "the view follows the screen size";

    EXPECT_EQ(Camera::main(), nullptr) << "only a camera marked main is main";
    cam->isMainCamera = true;
    EXPECT_EQ(Camera::main(), cam);
    go->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    go->SetActive(true);
    // Switching the object off and on must list the camera once, not twice.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST(AnimatorTest, TransitionsOnParametersAndExitTimeWithExitCallbacks) {
    Engine engine;
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->states = {{"Idle", 1, true, ""}, {"Show", 0.5f, false, ""}, {"hongbao", 1, false, "hb_clip"}};
    const auto on = AnimatorCondition::Mode::If, off = AnimatorCondition::Mode::IfNot;
    // An empty source state matches whichever state is current, which lets Reset leave "hongbao"
    // below. The third row has no condition and waits for the full length of "Show", 0.5 s or 30
    // frames.
    ctrl->transitions = {
        {"", "Idle", {{"Reset", on}}, false, 1},
        {"Idle", "Show", {{"Show", on}}, false, 1},
        {"Show", "hongbao", {}, true, 1},
        {"hongbao", "Idle", {{"Show", off}}, false, 1},
    };
    GameObject* box = GameObject::Create("box");
    auto* anim = box->AddComponent<Animator>();
    anim->controller = ctrl;
    std::vector<std::string> exits;
    // Leaving "hongbao" clears the flag, as the red-envelope box does.
    anim->onStateExit.AddListener([&](const std::string& s) {
        exits.push_back(s);
        if (s == "hongbao") anim->SetBool("Show", false);
    });
    engine.RunFrames(1);
    EXPECT_EQ(anim->currentStateName(), "Idle");

    anim->SetBool("Show", true);
    engine.RunFrames(1);
    EXPECT_EQ(anim->currentStateName(), "Show");
    engine.RunFrames(29);
    EXPECT_EQ(anim->currentStateName(), "Show");
    engine.RunFrames(1);  // 0.5 s in the state
    EXPECT_EQ(anim->currentStateName(), "hongbao");
    EXPECT_EQ(anim->GetClipLength("hb_clip"), 1);
    EXPECT_EQ(anim->GetClipLength("nope"), 0);

    // Show is still true here, so the "hongbao" to "Idle" row cannot fire and the trigger alone
    // causes the move. The exit listener then clears Show; otherwise "Idle" could go on to "Show"
    // again.
    anim->SetTrigger("Reset");
    engine.RunFrames(1);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_FALSE(anim->GetTrigger("Reset")) << "a transition uses up its trigger";
    EXPECT_FALSE(anim->GetBool("Show"));
    EXPECT_EQ(exits, (std::vector<std::string>{"Idle", "Show", "hongbao"}));

    anim->SetEnabled(false);
    // This would satisfy the "Idle" to "Show" row if the animator were running.
    anim->SetBool("Show", true);
    engine.RunFrames(5);
    EXPECT_EQ(anim->currentStateName(), "Idle") << "a disabled animator stands still";
    anim->Play("nowhere");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Animator.Play: no state 'nowhere'"));
}

TEST(ParticleSystemTest, PlaysOnActivationAndStopsWhenItsParticlesDie) {
    Engine engine;
    GameObject* fx = GameObject::Create("fx");
    // Inactive before the component is added, so that the later SetActive is what starts
    // playOnAwake.
    fx->SetActive(false);
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1;
    ps->startLifetime = 0.5f;
    auto* child = GameObject::Create("spark", fx)->AddComponent<ParticleSystem>();
    child->playOnAwake = false;

    EXPECT_TRUE(ps->isStopped());
    fx->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // Just past the 1 s duration: emission has ended, but particles born near the end live another
    // 0.5 s. The next 30 frames pass 1.5 s, when the last have died.
    engine.RunFrames(61);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "its last particles still live";
    engine.RunFrames(30);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    EXPECT_TRUE(child->isPlaying()) << "Play reaches the children";
    // The false argument keeps the stop from reaching the children.
    ps->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    fx->SetActive(false);
    EXPECT_TRUE(child->isStopped()) << "leaving the active hierarchy stops it";
}

TEST(SpriteRendererTest, SortingLayersByNameAndSizeFromTheCatalog) {
    Engine engine;
    Renderer::SetSortingLayers({"Car", "Tank", "Plane"});
    auto* r = GameObject::Create("unit")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(r->sortingLayerValue(), 0);
    r->sortingLayerName = "Plane";
    // Default holds 0 without being listed, so the given names count from 1: Car 1, Tank 2, Plane
    // 3.
    EXPECT_EQ(r->sortingLayerValue(), 3);
    r->sortingLayerName = "Boat";
    EXPECT_EQ(r->sortingLayerValue(), 0) << "an unknown layer sorts as Default";
    Renderer::SetSortingLayers({"Default"});

    SpriteCatalog::SetLookup([](const std::string&) -> std::optional<SpriteInfo> {
        return SpriteInfo{{64, 32}, {0, 0, 1, 1}, {0.5f, 0.5f}, 32};
    });
    r->sprite = "bullet";
    // 64 x 32 pixels at 32 pixels a unit.
    EXPECT_EQ(r->size(), (Vector2{2, 1}));
    SpriteCatalog::SetLookup(nullptr);
    EXPECT_EQ(r->size(), (Vector2{0, 0}));
}
