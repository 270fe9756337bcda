#pragma once
// Fixture for the page framework's tests: the shipped configuration and a scripted host (DataFixture), and a
// small page canvas "UIRoot" built the way the scene builds it: the start page, the main screen, the message
// dialog with its wired widgets, and whatever pages a test adds. Pages are built while the scene loads and
// wake together; the first Step runs UIRoot's start (registration, StartPage shown).
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "xiake/framework/data/DataTestSupport.h"
#include "xiake/framework/data/SaveData.h"
#include "xiake/framework/ui/DialogPage.h"
#include "xiake/framework/ui/UIRoot.h"
#include "xiake/screens/MyMainPage.h"
#include "xiake/screens/StartPage.h"

namespace ui_test {

using engine::GameObject;
using engine::Vector2;

inline GameObject* Rect(const std::string& name, GameObject* parent, Vector2 centre = {0, 0},
                        Vector2 size = {100, 100}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return go;
}

inline engine::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 centre) {
    GameObject* go = Rect(name, parent, centre, {200, 80});
    auto* img = go->AddComponent<engine::Image>();
    auto* b = go->AddComponent<engine::Button>();
    b->targetGraphic = img;
    return b;
}

inline engine::Text* MakeText(const std::string& name, GameObject* parent, Vector2 centre) {
    return Rect(name, parent, centre, {500, 60})->AddComponent<engine::Text>();
}

// A full-screen page object with a touch-swallowing background.
inline GameObject* PageObject(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    go->AddComponent<engine::Image>();
    return go;
}

class UIFixture : public data_test::DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        SaveData::Instance().InitInfo();
        host_->ClearCalls();
        engine::Log::Clear();
    }

    // Builds the canvas with the start page, "mainPage", "dialogPage" and then the pages `extra` adds (each
    // returns its page, or null for a non-page object), in that order, and runs the first frame.
    void BuildUi(const std::function<void(GameObject* canvas, std::vector<UIBase*>& pages)>& extra = {}) {
        engine().BeginLoading();
        GameObject* canvas = GameObject::Create("UIRoot");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        root = canvas->AddComponent<UIRoot>();
        std::vector<UIBase*> pages;
        startPage = PageObject("startPage", canvas)->AddComponent<StartPage>();
        pages.push_back(startPage);
        mainPage = PageObject("mainPage", canvas)->AddComponent<MyMainPage>();
        pages.push_back(mainPage);
        dialog = BuildDialog(canvas);
        pages.push_back(dialog);
        if (extra) extra(canvas, pages);
        for (UIBase* p : pages) root->m_AllUIs.emplace_back(p);
        engine().FinishLoading();
        Step();
    }

    static DialogPage* BuildDialog(GameObject* parent) {
        GameObject* go = PageObject("dialogPage", parent);
        auto* d = go->AddComponent<DialogPage>();
        d->topTF = MakeText("topTF", go, {0, 200});
        d->neiTF = MakeText("neiTF", go, {0, 100});
        GameObject* nor = Rect("nor", go, {0, -150}, {600, 100});
        d->nor = nor;
        d->btn_Cancel = MakeButton("btn_Cancel", nor, {-150, 0});
        d->btn_OK = MakeButton("btn_OK", nor, {150, 0});
        GameObject* outBox = Rect("outBox", go, {0, -150}, {600, 100});
        d->outBox = outBox;
        d->btn_Cancel1 = MakeButton("btn_Cancel1", outBox, {-150, 0});
        d->btn_OK1 = MakeButton("btn_OK1", outBox, {150, 0});
        d->knowBt = MakeButton("knowBt", go, {0, -300});
        return d;
    }

    // Presses the object through the pointer path and runs the frames the press needs.
    void Tap(GameObject* go) {
        const std::string error = engine::UIInput::Get().Tap(go);
        ASSERT_EQ(error, "") << go->name();
        Step(engine::UIInput::Get().framesToDrain());
    }
    template <class C>
    void Tap(const engine::Handle<C>& c) {
        ASSERT_TRUE(c.Get());
        Tap(c->gameObject());
    }

    UIRoot* root = nullptr;
    StartPage* startPage = nullptr;
    MyMainPage* mainPage = nullptr;
    DialogPage* dialog = nullptr;
};

}  // namespace ui_test
