#pragma once
// One online-time reward row of the sign-in page: its OnLineConfig row (type, set in the scene), the minutes
// and reward texts, and the looks lig1 (time reached), lig (next to claim), bg (time still short) and get
// (claimed).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/OnLineConfig.h"

class OnLineItem : public engine::Component {
  public:
    int type = 1;  // the OnLineConfig id
    OnLineConfig o;
    engine::Handle<engine::Text> timeTF;  // whole minutes + "分钟"
    engine::Handle<engine::Text> numTF;   // the reward
    engine::Handle<engine::GameObject> lig1, lig, bg, get;

    // Draws the row from PlayerInfo.onLineTime and getOL; a reached row that is not claimed broadcasts 315.
    // A missing row is logged and draws nothing.
    void Init();
};
