#pragma once
// The message dialog (scene object "dialogPage"), opened by ShowDialog with a kind and a callback:
//   Up       "提示" / "这是你要填写的内容"   group nor;      cancel also runs the callback
//   Reset    "提示" / "是否确认回收?"         group nor       (the board's recycle confirmation)
//   AddTime  "提示" / "加速冷却中,请休息一下"  knowBt only    (analytics
//   "prompt_box_showp"/"prompt_box_showu") Out      "退出" / "确定退出游戏吗?"        group outBox
//   (interstitial "exit_game" at once)
// Confirm (btn_OK, btn_OK1, knowBt) hides the dialog and runs the callback once; cancel (btn_Cancel,
// btn_Cancel1) hides it and runs nothing, except for Up. The callback is cleared before it runs, so one
// that opens the dialog again keeps its new callback. While open the feed ad shows and the banner is hidden.
#include <functional>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/DialogType.h"
#include "xiake/framework/ui/UIBase.h"

class DialogPage : public UIBase {
  public:
    DialogPage() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> btn_OK, btn_OK1, knowBt, btn_Cancel, btn_Cancel1;
    engine::Handle<engine::GameObject> nor, outBox;
    engine::Handle<engine::Text> topTF, neiTF;

    std::function<void()> call;
    DialogType dType = DialogType::Up;

    // Binds the buttons.
    void Awake() override;
    void ShowDialog(DialogType d, std::function<void()> c = {});
    void SureBtOnClick();
    void CancelBtOnClick();
    // The base Hide, then the feed ad and the banner are hidden.
    void Hide() override;

  private:
    void Layout();
    void RunCallOnce();
};
