#pragma once
// The palette of the cream-paper pages (settings, sign-in, turntable and the bonus pages) and the widget
// builders in its defaults.
#include <string>

#include "scene/Widgets.h"

namespace scene::paper {

inline const engine::Color kDim{0, 0, 0, 0.6f};
inline const engine::Color kPanel{1.0f, 0.96f, 0.88f, 1};
inline const engine::Color kTitle{0.55f, 0.16f, 0.08f, 1};
inline const engine::Color kBody{0.3f, 0.22f, 0.16f, 1};
inline const engine::Color kButton{0.85f, 0.38f, 0.12f, 1};
inline const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline const engine::Color kGold{0.98f, 0.78f, 0.25f, 1};
inline const engine::Color kRed{0.95f, 0.1f, 0.1f, 1};
inline const engine::Color kCard{1, 0.88f, 0.7f, 1};
inline const engine::Color kBarBack{0.45f, 0.3f, 0.22f, 1};

inline engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                           engine::Vector2 size, const std::string& text, int fontSize,
                           engine::Color c = kBody) {
    return widgets::Label(name, parent, at, size, text, fontSize, c);
}

inline engine::Button* Btn(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                           engine::Vector2 size, const std::string& label, engine::Color c = kButton,
                           int fontSize = 30) {
    return widgets::Press(name, parent, at, size, c, label, fontSize);
}

// A dim layer that takes every touch, with a panel.
inline engine::GameObject* Popup(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                                 engine::Vector2 size, engine::GameObject*& panel) {
    return widgets::Popup(name, parent, at, size, kDim, kPanel, panel);
}

// A fill bar, empty until the page shows its progress.
inline engine::Image* Bar(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                          engine::Vector2 size, engine::Color c) {
    engine::Image* img = widgets::FillBar(name, parent, at, size, kBarBack, c);
    img->SetFillAmount(0);
    return img;
}

}  // namespace scene::paper
