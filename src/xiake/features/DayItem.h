#pragma once
// One daily task row of the dividend task page: its caption by type, the progress toward the day's goal,
// and one of the go-to button (goal not met), the claim button (met, not claimed today) or the claimed mark.
// A claim plays a rewarded video, pays through the red-envelope popup (sign "day") and, when the popup
// closes, marks the task claimed for the day and adds the dividend sheet's task gain to the durian progress.
//
// Types and the counters they read (PlayerInfo unless named):
//   1 今日累积通关15关      dayLevel >= 15 (battle levels won today; also the level-template pages)
//   2 今日转盘抽奖3次      Turn.dayTurn >= 3 (today's turntable spins)
//   3 领取签到奖励         daySign
//   4 今日观看视频5次      dayAdNum >= 5 (videos booked as watched today)
//   5 今日累积赚取4W红包币  dayBi >= 40000 (only the coin envelope page adds coins; nothing opens it)
// Whether the goal is met is worked out at every drawing, so the day change's reset turns a row back to
// go-to.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/DayTaskConfig.h"

class DayItem : public engine::Component {
  public:
    static constexpr int kTypes = 5;
    static constexpr const char* kVideo = "daily_rw_video";

    // Set by the scene.
    int dayType = 0;
    engine::Handle<engine::Text> top, biNum, preTF;
    engine::Handle<engine::Image> jinPre, diImg;
    engine::Handle<engine::Button> finBt, getBt;
    engine::Handle<engine::GameObject> allGBt;

    std::optional<DayTaskConfig> dayTask;  // the row of dayType
    bool canGet = false;                   // the goal is met (as of the last drawing)

    void Awake() override;
    // Draws the row at position `index` (the stripe shows on even positions).
    void InitItem(int index);
    void GetBtOnClick();
    void FinBtOnClick();

    // The caption of a type ("" for an unknown one).
    static std::string Caption(int type);
    // Whether today's flag of the type is set in PlayerInfo.dayDic (a flag not there yet reads as clear).
    static bool Claimed(int type);

  private:
    void Claim();
};
