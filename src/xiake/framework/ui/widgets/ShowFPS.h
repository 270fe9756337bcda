#pragma once
// The frame-rate overlay: counts frames and, every Update_Interval real seconds (default 0.5), works out the
// frames per second over that interval. In every GUI pass it draws its label: "FPS:" + the rate with two
// decimals, red, font size 40, no backdrop, at the top left of the screen (`label` keeps the last one).
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

class ShowFPS : public engine::Component {
  public:
    struct Label {
        std::string text;
        engine::Color color{1, 0, 0, 1};
        int fontSize = 40;
        engine::Vector2 topLeft{0, 0};  // screen pixels from the top left corner
    };

    float Update_Interval = 0.5f;
    double m_lastInterval = 0;
    int m_frames = 0;
    float m_fps = 0;
    Label label;

    ShowFPS() { UseGUI(); }
    void Start() override;
    void Update() override;
    void OnGUI() override;
};
