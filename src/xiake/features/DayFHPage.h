#pragma once
// The dividend task page (page "dayFHPage"): five daily tasks (DayItem), each claimed after a rewarded video
// through the red-envelope popup; a claim adds to the durian progress of the dividend page. The rows redraw
// at every showing and whenever lists refresh (Const::ChangeListEvent, also sent when the popup closes).
#include <any>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "xiake/framework/ui/UIBase.h"

class DayItem;

class DayFHPage : public UIBase {
  public:
    DayFHPage() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> btn_Cancel;
    std::vector<engine::Handle<DayItem>> items;  // in order

    void Awake() override;
    void Show() override;
    void Hide() override;
    void UpdateItems(const std::any& ignored = {});
};
