#pragma once
// The dividend page (page "fhPage"): today's dividends paid so far (the drawn times of day already passed by
// the game clock), the dividends of every day so far, the amount of one dividend, today's total, and the
// durian progress PlayerInfo.fhPre in percent. It only displays and explains; the daily draw (times, counts,
// amount) is the main screen's calendar-day handler.
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "xiake/framework/data/MyTimeType.h"
#include "xiake/framework/ui/UIBase.h"

class FHPage : public UIBase {
  public:
    static constexpr float kTallShift = 60;  // canvas units the title bar moves down on tall screens

    FHPage() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> btn_Cancel, wanBt, fenBt, weiBt, addBt;
    engine::Handle<engine::Text> curTF, allTF, liuTF, fhTF, jinTF;
    engine::Handle<engine::Image> jinPre;
    engine::Handle<engine::RectTransform> top;

    void Awake() override;
    void Show() override;
    void Hide() override;
    // Writes the figures for the game clock's now.
    void UpdateUI();

    // The times strictly before hour:minute:second (a time equal to now, to the second, is not paid yet).
    static int PaidCount(const std::vector<MyTimeType>& times, int hour, int minute, int second);
};
