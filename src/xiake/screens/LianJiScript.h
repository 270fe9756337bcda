#pragma once
// The combo-number popup of the older level flow: a coloured frame with the combo count in digit sprites
// ("UI/" + digit), fading in while it rises by a world unit, fading out, and destroying itself 0.8 s after
// it showed (it is not pooled). Nothing in the game calls ShowLianji.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"

class LianJiScript : public engine::Component {
  public:
    static constexpr float kFadeIn = 0.3f, kRise = 1, kRiseTime = 0.8f, kFadeOutDelay = 0.6f, kFadeOut = 0.2f;
    static constexpr float kLife = 0.8f;  // s of game time until the object destroys itself

    // Set by the scene.
    engine::Handle<engine::Image> diImg, topImg;  // background and frame: "UI/colordi" / "UI/color" + colour
    engine::Handle<engine::Image> oneImg;         // a single digit
    engine::Handle<engine::Image> two1, two2;     // tens and units

    // The colour of a count: 1 up to 3, 2 up to 6, 3 up to 10, else 4.
    static int Colour(int p);
    void ShowLianji(int p);
};
