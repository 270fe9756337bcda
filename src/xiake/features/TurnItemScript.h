#pragma once
// One slot of the turntable wheel, drawn from its TurnConfig row: a fighter gift (Type 0) shows liBox with
// "X" + Num; any other slot shows redBox with the icon "icon_hongbao_" + RedType of the turn atlas and the
// size word of RedType in redTF.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/TurnConfig.h"

class TurnItemScript : public engine::Component {
  public:
    TurnConfig config;
    engine::Handle<engine::GameObject> liBox;  // gift look
    engine::Handle<engine::Text> liNum;
    engine::Handle<engine::GameObject> redBox;  // red-envelope look
    engine::Handle<engine::Image> redImg;
    engine::Handle<engine::Text> redTF;

    void InitItem(const TurnConfig& row);
    // "少量红包进度" (1), "中量红包进度" (2), "大量红包进度" (3), "海量红包进度" (4); empty for another size.
    static const char* SizeWord(int redType);
};
