#pragma once
// The limited-time event (page "LimitPage", pops in): a fixed cash amount per event day. On one calendar day
// the player signs up for the current day's reward; on any later calendar day a rewarded video ("xshd_video")
// collects it through the reward fly-in and the event moves to its next day (sign-up is open again at once).
// After the last day the event is over. Dates are compared with the year, on the game clock.
#include <map>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/LimitConfig.h"
#include "xiake/framework/ui/UIBase.h"

class LimitPage : public UIBase {
  public:
    static constexpr const char* kVideo = "xshd_video";
    static constexpr int kCoins = 6;

    LimitPage() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> zhiBt, getBt, closeBt;
    engine::Handle<engine::Text> numTF, tipTF;
    engine::Handle<engine::GameObject> baoTF;  // the signed-up mark

    std::map<int, LimitConfig> limitDic;  // the first row of each day, built at the first showing

    // Not signed up, or signed up on another date than today's.
    static bool GetRed();

    void Awake() override;
    void Show() override;
    // The page for the current event day.
    void ChangeUI();
    void ZhiBtOnClick();
    void GetBtOnClick();

  private:
    void BuildDays();
    void Collected();
    const LimitConfig* Day(int day) const;
};
