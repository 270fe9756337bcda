#pragma once
// The limited-time event's icon on the main screen. It sits on the holder of its button, which also holds
// the red dot "red": the holder is shown exactly while the event is not over (checked at every day check,
// Const::IconChange), and the dot follows LimitPage::GetRed on Const::MainEvent.
#include <any>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

class LimitIcon : public engine::Component {
  public:
    engine::Handle<engine::Button> iconBt;  // set by the scene; a child of this object

    void Start() override;
    void OnDayCheck(const std::any& ignored = {});
    void InitRed(const std::any& ignored = {});
};
