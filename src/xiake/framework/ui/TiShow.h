#pragma once
// A cool-down button: the first press starts the once-a-second step "ToBackTime"; while that repeating call
// runs, a press only shows the toast "正在CD中". The step and InitView are empty and nothing ends the call,
// so every press after the first shows the toast.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class TiShow : public engine::Component {
  public:
    TiShow();

    engine::Handle<engine::Text> ti, back;
    engine::Handle<engine::Button> limitBt, tiBt;

    // Binds limitBt to LimitClick.
    void Start() override;
    void LimitClick();
    void InitView();

  private:
    void ToBackTime();
};
