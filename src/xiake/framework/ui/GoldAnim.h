#pragma once
// The main screen's reward fly-in layer (MyMainPage.top). For now only the fighter fly-in that the recruit
// bars call, and it only logs the request: the flying figures come with the full fly-in.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class UiXianPlayer;

class GoldAnim : public engine::Component {
  public:
    // About `num` copies of the figure `face` fly from `start` (an anchored position in this layer: a screen
    // point minus half the screen) to `endPos` (a world position). No credit.
    void DoAnimPos(int num, engine::Vector2 start, engine::Vector2 endPos, engine::Handle<UiXianPlayer> face);
};
