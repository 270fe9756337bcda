#pragma once
// Widget builders shared by the page builders, in canvas units (720x1280 reference). Images and texts take
// no touches unless asked, so that decorations never stand between a touch and the control under them.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"

namespace scene::widgets {

// An image of `color` (and `sprite`, none by default) on `go`.
inline engine::Image* Paint(engine::GameObject* go, engine::Color color, bool touch = false,
                            const std::string& sprite = {}) {
    auto* img = go->AddComponent<engine::Image>();
    img->color = color;
    img->sprite = sprite;
    img->raycastTarget = touch;
    return img;
}

// A rectangle with an image of `color`.
inline engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                               engine::Vector2 size, engine::Color color) {
    engine::GameObject* go = layout::Rect(name, parent, centre, size);
    Paint(go, color);
    return go;
}

// A text on `go`, centred in its rectangle.
inline engine::Text* Write(engine::GameObject* go, const std::string& text, int fontSize,
                           engine::Color color) {
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

// A rectangle with a centred text.
inline engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                           engine::Vector2 size, const std::string& text, int fontSize, engine::Color color) {
    return Write(layout::Rect(name, parent, centre, size), text, fontSize, color);
}

// A button whose own image takes the touches, with `label` on a child "Text" unless the label is empty.
inline engine::Button* Press(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                             engine::Vector2 size, engine::Color color, const std::string& label,
                             int fontSize, engine::Color textColor = engine::Color::white(),
                             const std::string& sprite = {}) {
    engine::GameObject* go = layout::Rect(name, parent, centre, size);
    auto* b = go->AddComponent<engine::Button>();
    b->targetGraphic = Paint(go, color, true, sprite);
    if (!label.empty()) Label("Text", go, {0, 0}, size, label, fontSize, textColor);
    return b;
}

// A popup page: a full-screen layer of `dim` that takes every touch, with a panel "bg" of `panelColor`.
inline engine::GameObject* Popup(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                                 engine::Vector2 size, engine::Color dim, engine::Color panelColor,
                                 engine::GameObject*& panel) {
    engine::GameObject* page = layout::Stretch(name, parent);
    Paint(page, dim, true);
    panel = Box("bg", page, centre, size, panelColor);
    return page;
}

// A horizontal bar filling from the left: the back "<name>Bg" of `back` holds the filled image `name`.
inline engine::Image* FillBar(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                              engine::Vector2 size, engine::Color back, engine::Color fill) {
    engine::GameObject* holder = Box(name + "Bg", parent, centre, size, back);
    engine::Image* img = Paint(layout::Stretch(name, holder), fill);
    img->type = engine::Image::Type::Filled;
    img->fillMethod = engine::Image::FillMethod::Horizontal;
    img->fillOrigin = engine::Image::Left;
    return img;
}

}  // namespace scene::widgets
