#pragma once
// Small rules that the feature pages and the main screen's rewards share.
#include <string>

#include "engine/Handle.h"
#include "engine/ui/Button.h"

class FeatureUtil {
  public:
    // Today as the sign-in, the turntable and the dividend day write it: month + "_" + day of the game clock,
    // without the year or leading zeros ("3_7").
    static std::string Today();
    // A prize in percent drawn from the current tier's fill row, both ends included.
    static float DrawPrize();
    // Hides the button now and shows it again after `seconds` of game time (dropped with `owner`).
    static void HideFor(const engine::Handle<engine::Button>& button, float seconds, engine::Object* owner);
};
