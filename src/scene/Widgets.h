#pragma once
// Widget builders for the pages' scene objects, for the 720 x 1280 reference canvas: plain images (no touches
// unless asked), centred texts, buttons with a label, dimmed popups with a panel, fill bars, red dots and a
// clipped vertical list.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/Layout.h"

namespace scene::widgets {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

inline const Color kDim{0, 0, 0, 0.6f};
inline const Color kPanel{1.0f, 0.96f, 0.88f, 1};
inline const Color kTitle{0.55f, 0.16f, 0.08f, 1};
inline const Color kBody{0.3f, 0.22f, 0.16f, 1};
inline const Color kButton{0.93f, 0.45f, 0.18f, 1};
inline const Color kGrey{0.62f, 0.62f, 0.62f, 1};
inline const Color kGold{0.98f, 0.78f, 0.25f, 1};
inline const Color kRed{0.95f, 0.1f, 0.1f, 1};
inline const Color kGreen{0.3f, 0.72f, 0.35f, 1};
inline const Color kCard{1, 0.88f, 0.7f, 1};
inline const Color kBarBack{0.45f, 0.3f, 0.22f, 1};

inline engine::Image* Img(GameObject* go, Color c, const std::string& sprite = {}, bool touch = false) {
    auto* img = go->AddComponent<engine::Image>();
    img->color = c;
    img->sprite = sprite;
    img->raycastTarget = touch;
    return img;
}

inline GameObject* Box(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, Color c,
                       const std::string& sprite = {}) {
    GameObject* go = layout::Rect(name, parent, at, size);
    Img(go, c, sprite);
    return go;
}

inline engine::Text* Label(const std::string& name, GameObject* parent, Vector2 at, Vector2 size,
                           const std::string& text, int fontSize, Color c = kBody) {
    auto* t = layout::Rect(name, parent, at, size)->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = c;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

inline engine::Button* Btn(const std::string& name, GameObject* parent, Vector2 at, Vector2 size,
                           const std::string& label, Color c = kButton, int fontSize = 30) {
    GameObject* go = layout::Rect(name, parent, at, size);
    auto* b = go->AddComponent<engine::Button>();
    b->targetGraphic = Img(go, c, {}, true);
    Label("Text", go, {0, 0}, size, label, fontSize, Color::white());
    return b;
}

// A dim layer that takes every touch, with a panel "bg".
inline GameObject* Popup(const std::string& name, GameObject* parent, Vector2 at, Vector2 size,
                         GameObject*& panel) {
    GameObject* page = layout::Stretch(name, parent);
    Img(page, kDim, {}, true);
    panel = Box("bg", page, at, size, kPanel);
    return page;
}

inline GameObject* Dot(GameObject* holder, Vector2 at) {
    GameObject* dot = Box("red", holder, at, {22, 22}, Color::white(), "UI/common/red_dot");
    dot->SetActive(false);
    return dot;
}

// A horizontal fill bar (empty at first) on a background "<name>Bg".
inline engine::Image* Bar(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, Color c) {
    GameObject* back = Box(name + "Bg", parent, at, size, kBarBack);
    engine::Image* img = Img(layout::Stretch(name, back), c);
    img->type = engine::Image::Type::Filled;
    img->fillMethod = engine::Image::FillMethod::Horizontal;
    img->fillOrigin = engine::Image::Left;
    img->SetFillAmount(0);
    return img;
}

// A clipped, vertically scrolling viewport `name` with a row container `contentName` that stacks its rows.
inline GameObject* List(const std::string& name, GameObject* parent, Vector2 at, Vector2 size,
                        const std::string& contentName, float gap, float padding, GameObject*& content) {
    GameObject* view = layout::Rect(name, parent, at, size);
    Img(view, {0, 0, 0, 0}, {}, true);  // takes the drags between rows
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = view->GetComponent<engine::RectTransform>();
    content = layout::Rect(contentName, view, {0, 0}, size);
    auto* stack = content->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = gap;
    stack->paddingTop = padding;
    scroll->content = content->GetComponent<engine::RectTransform>();
    return view;
}

}  // namespace scene::widgets
