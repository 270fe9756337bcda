#pragma once
// The countdown red-envelope icon: it counts down 60 s of game time ("01:00", then "00:59" at once, down to
// "00:01"); after that a tap pays 300 % progress (600 doubled) through the red-envelope popup (sign "xian")
// and, when the popup closes, the countdown starts again. A tap during the countdown only shows a toast.
// Its state lives in the running scene only.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class LimitGetScript : public engine::Component {
  public:
    static constexpr int kCountdown = 60;  // s
    static constexpr float kPrize = 300;   // percent
    static constexpr float kDoubled = 600;

    // Set by the scene.
    engine::Handle<engine::Button> limitBt;
    engine::Handle<engine::Text> lTF;                 // "MM:SS"
    engine::Handle<engine::GameObject> daoImg;        // counting look
    engine::Handle<engine::GameObject> getImg, part;  // ready look

    int backTime = kCountdown;  // seconds left

    LimitGetScript();
    void Start() override;
    // Starts the countdown again.
    void InitView();
    // One second of the countdown ("ToBackTime").
    void ToBackTime();
    void LimitClick();

    // "0" + minutes + ":" + two-digit seconds.
    static std::string Clock(int seconds);

  private:
    bool claiming_ = false;  // its envelope was asked for and has not closed yet
};
