#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Layout.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A scene of its own (no game) at the default screen: a canvas unit is a pixel.
class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(720, 1280);
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        Box("background", canvas, {0, 0}, {720, 1280}, {0.1f, 0.1f, 0.1f, 1}, false);
    }

    GameObject* Box(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, Color c,
                    bool touch) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        auto* img = go->AddComponent<Image>();
        img->color = c;
        img->raycastTarget = touch;
        if (touch) go->AddComponent<Button>()->targetGraphic = img;
        return go;
    }
    std::vector<std::string> Faults() {
        std::string error;
        const Json report = app::LayoutReport(engine, error);
        EXPECT_EQ(error, "");
        std::vector<std::string> out;
        for (const Json& f : report["faults"]) out.push_back(f.get<std::string>());
        return out;
    }

    Engine engine;
    GameObject* canvas = nullptr;
};

}  // namespace

// Two buttons over one another that both take touches are named; a button covered whole, one inside
// another and the buttons on a full-screen layer are not.
TEST_F(LayoutTest, TouchTargetsOverOneAnotherWhereBothTakeTouchesAreNamed) {
    const Color grey{0.4f, 0.4f, 0.4f, 1};
    Box("close", canvas, {0, -400}, {240, 80}, grey, true);
    Box("collect", canvas, {0, -440}, {240, 60}, grey, true);  // over the close button's lower part
    Box("covered", canvas, {0, 400}, {100, 60}, grey, true);
    Box("cover", canvas, {0, 400}, {200, 100}, grey, true);  // over all of it
    GameObject* cell = Box("cell", canvas, {0, 0}, {150, 150}, grey, true);
    Box("pickup", cell, {0, 0}, {110, 110}, grey, true);
    // 240 x 30 shared, in points 4 pixels apart; the first from the bottom left, from the screen's top.
    EXPECT_EQ(Faults(), std::vector<std::string>{
                            "canvas/collect: touch target over the touch target canvas/close at (242, 1078), "
                            "7680 px² of it"});

    // Under a popup's dim layer nothing of the page below takes touches; the popup's own buttons are on it.
    GameObject* popup = Box("popup", canvas, {0, 0}, {720, 1280}, {0, 0, 0, 0.7f}, true);
    Box("ok", popup, {0, -100}, {200, 80}, grey, true);
    EXPECT_EQ(Faults(), std::vector<std::string>{});
}

// Each text fault names the object and says what is wrong.
TEST_F(LayoutTest, TextFaultsNameTheirObject) {
    auto label = [&](const std::string& name, Vector2 at, Vector2 size, Color c) {
        GameObject* go = GameObject::Create(name, canvas);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        Text* t = go->AddComponent<Text>();
        t->text = "获得20个剑修";
        t->fontSize = 30;
        t->color = c;
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    };
    label("wide", {0, 300}, {100, 40}, Color::white())->horizontalOverflow =
        Text::HorizontalWrapMode::Overflow;
    label("cut", {0, 100}, {100, 40}, Color::white());
    label("faint", {0, -100}, {300, 40}, {0.15f, 0.15f, 0.15f, 1});
    label("fine", {0, -300}, {300, 40}, Color::white());
    const std::vector<std::string> faults = Faults();
    ASSERT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind("canvas/wide: text \"获得20个剑修\" is wider than its box (", 0), 0u)
        << faults[0];
    EXPECT_EQ(faults[1], "canvas/cut: text \"获得20个剑修\" has lines cut off below its box (1 shown)");
    EXPECT_EQ(faults[2].rfind("canvas/faint: text \"获得20个剑修\" has too little contrast: 1.", 0), 0u)
        << faults[2];
}
