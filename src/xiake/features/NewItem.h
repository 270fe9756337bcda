#pragma once
// One task row of the newcomer page for one day: a target from WelfareConfig and its gain of newcomer
// progress, claimed with a tap (no video) once the goal is met. Types and the counters they read (PlayerInfo
// unless named):
//   1 累计通关 t 关       Play.FightLevel - 1 >= t (battle levels won)
//   2 累计观看视频 t 次    leiAd >= t (videos booked as watched)
//   3 累计转盘抽奖 t 次    Turn.leiTurn >= t (turntable spins in total)
//   4 累计赚取 t 红包币    Hb >= t (only the coin envelope page adds coins; nothing opens it)
// Whether the goal is met is worked out at every drawing.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/WelfareConfig.h"

class WelData;

class NewItem : public engine::Component {
  public:
    static constexpr int kTypes = 4;

    // Set by the scene.
    int dayType = 0;
    engine::Handle<engine::Text> top, top1, preTF;
    engine::Handle<engine::Button> finBt, getBt;
    engine::Handle<engine::GameObject> allGBt;

    int toInd = 0;                         // the day shown
    std::optional<WelfareConfig> dayTask;  // that day's row
    std::vector<int> task;                 // this type's pair: target, gain
    bool canGet = false;

    void Awake() override;
    void InitItem(int day);
    void GetBtOnClick();
    void FinBtOnClick();

    // The claim flag of `type` in a newcomer day (null for an unknown type).
    static bool* Flag(WelData& day, int type);

  private:
    int target() const { return task.size() > 0 ? task[0] : 0; }
    int gain() const { return task.size() > 1 ? task[1] : 0; }
};
