#pragma once
// A star of the level result page: its light (lig) is hidden (scale 0) and shown by growing to 1.1 in 0.8 s,
// then settling at 1 in 0.3 s.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"

class StarPre : public engine::Component {
  public:
    static constexpr float kGrow = 1.1f, kGrowTime = 0.8f, kSettleTime = 0.3f;

    engine::Handle<engine::RectTransform> lig;  // set by the scene

    void HideLig();
    void ShowLig();
};
