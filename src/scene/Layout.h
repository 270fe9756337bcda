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

}  // namespace scene::layout
