#pragma once
// Rectangles for the scene builders, in canvas units (720x1280 reference).
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace scene::layout {

// A rectangle of `size` whose centre is `centre` canvas units from the parent's centre.
inline engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                                engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return go;
}

// A rectangle filling its parent.
inline engine::GameObject* Stretch(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return go;
}

// Anchors a child placed from its parent's centre to the parent's nearer top or bottom edge, where it stays
// when the parent's height changes at run time (a page trimmed on tall screens). `parentHeight` is the
// parent's height now.
inline void KeepToEdge(engine::GameObject* go, float parentHeight) {
    auto* rt = go->GetComponent<engine::RectTransform>();
    if (!rt) return;
    const float edge = rt->anchoredPosition.y >= 0 ? 1.f : 0.f;
    rt->anchorMin.y = rt->anchorMax.y = edge;
    rt->anchoredPosition.y += (edge == 1.f ? -1.f : 1.f) * parentHeight / 2;
}

}  // namespace scene::layout
