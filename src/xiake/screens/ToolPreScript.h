#pragma once
// A tool button of the older level flow (hammer, bomb, reorder) with its count from the player record
// (tishi, zhadan, shuaxin); at a count below 1 a video badge replaces the count and a press asks for a
// rewarded video that adds one. The hammer acts at most once per 0.2 s of game time; the bomb never spends
// its count. Nothing listens to the tools' events and nothing sends Const::Change_Tool.
#include <any>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/screens/ToolType.h"

class ToolPreScript : public engine::Component {
  public:
    static constexpr float kHammerLock = 0.2f;  // s of game time

    // Set by the scene.
    ToolType type = ToolType::ChuiZi;
    engine::Handle<engine::Text> numTF;
    engine::Handle<engine::Button> bt;
    engine::Handle<engine::GameObject> adImg;  // the video badge

    // Binds bt, registers ChangTool on Const::Change_Tool and shows the count.
    void Start() override;
    void ChangTool(const std::any& ignored = {});
    void OnClickBt();
    // The count of a tool in the player record.
    static int& CountOf(ToolType t);
    int& Count() const { return CountOf(type); }
};
