#pragma once
// The explanation page: one of three fixed help texts of the dividend pages, with a close button.
#include <array>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class ExplainPage : public UIBase {
  public:
    static constexpr std::array<const char*, 3> kTexts = {
        "平台将抽取昨日广告的部分收益作为奖金，瓜分给每一个拥有分红榴莲的玩家",
        "只要拥有分红榴莲，即可永久每天获得平台分红。直接提现，无任何门槛，且不扣除红包币",
        "消除方块、观看广告、完成任务、登录游戏、领取红包均可增加进度"};

    ExplainPage() { type = UIType::PopUp; }

    engine::Handle<engine::Text> tf;
    engine::Handle<engine::Button> btn_Cancel;

    void Awake() override;
    void Show() override;
    // Sets the text for t (0 to 2; any other t keeps the text it had) and shows the page.
    void ShowPa(int t);
    void CancelBtOnClick();
};
