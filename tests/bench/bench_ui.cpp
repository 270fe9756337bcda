// Cost of one headless frame of a UI of 300 widgets (images, texts and buttons on three pages, one a scroll
// list) with the pointer held down and moving every frame, so that each frame hit-tests the whole tree and
// drags the list; and of collecting the draw list once, as the renderer does every frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITweens.h"

namespace {

using namespace engine;

GameObject* Rect(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
}

// Three full-screen pages of 100 widgets each: a third images, a third texts, a third buttons with a label.
void BuildScene() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    for (int page = 0; page < 3; ++page) {
        GameObject* p = Rect("page" + std::to_string(page), canvas, {0, 0}, {720, 1280});
        GameObject* parent = p;
        if (page == 0) {
            p->AddComponent<Image>();
            p->AddComponent<RectMask2D>();
            auto* scroll = p->AddComponent<ScrollRect>();
            parent = Rect("content", p, {0, 0}, {720, 3000});
            scroll->content = parent->GetComponent<RectTransform>();
            scroll->horizontal = false;
        }
        for (int i = 0; i < 100; ++i) {
            const Vector2 pos{float((i % 5) * 140 - 280), float((i / 5) * 60 - 600)};
            const std::string name = "w" + std::to_string(i);
            switch (i % 3) {
                case 0:
                    Rect(name, parent, pos, {120, 50})->AddComponent<Image>()->sprite = "icon";
                    break;
                case 1:
                    Rect(name, parent, pos, {120, 50})->AddComponent<Text>()->text = "<size=20>9</size>.99";
                    break;
                default: {
                    GameObject* b = Rect(name, parent, pos, {120, 50});
                    b->AddComponent<Image>();
                    b->AddComponent<Button>()->onClick.AddListener([] {});
                    Rect("Text", b, {0, 0}, {120, 50})->AddComponent<Text>()->raycastTarget = false;
                }
            }
        }
    }
}

void BM_UIFrameWithPointerMove(benchmark::State& state) {
    Engine engine;
    BuildScene();
    engine.RunFrames(2);
    UIInput& input = UIInput::Get(engine);
    Vector2 p{360, 400};
    input.PointerDown(p);
    engine.Step(1.0 / 60);
    float dir = 3;
    for (auto _ : state) {
        p.y += dir;
        if (p.y > 900 || p.y < 300) dir = -dir;
        input.PointerMove(p);
        engine.Step(1.0 / 60);
    }
    input.PointerUp(p);
    engine.Step(1.0 / 60);
}
BENCHMARK(BM_UIFrameWithPointerMove)->Unit(benchmark::kMicrosecond);

// The same UI with 200 widgets tweening (scale and anchored position, endless yoyo) and no pointer.
void BM_UIFrameWith200Tweens(benchmark::State& state) {
    Engine engine;
    BuildScene();
    engine.RunFrames(2);
    int made = 0;
    for (int page = 1; page < 3 && made < 200; ++page) {
        GameObject* p = engine.root(0)->child(size_t(page));
        for (size_t i = 0; i < p->childCount() && made < 200; ++i, ++made) {
            GameObject* w = p->child(i);
            if (made % 2)
                UITweens::DOScale(w, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
            else
                UITweens::DOAnchorPosY(w->GetComponent<RectTransform>(), 40, 0.8f)
                    .SetRelative()
                    .SetLoops(-1, LoopType::Yoyo);
        }
    }
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
    state.counters["tweens"] = made;
}
BENCHMARK(BM_UIFrameWith200Tweens)->Unit(benchmark::kMicrosecond);

void BM_UIDrawListCollect(benchmark::State& state) {
    Engine engine;
    BuildScene();
    engine.RunFrames(2);
    std::vector<UIDrawItem> items;
    for (auto _ : state) {
        UIDrawList::Collect(engine, items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["graphics"] = double(items.size());
}
BENCHMARK(BM_UIDrawListCollect)->Unit(benchmark::kMicrosecond);

}  // namespace
