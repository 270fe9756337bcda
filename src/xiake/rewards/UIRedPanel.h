#pragma once
// The withdraw page ("UIRedPanel", a pop-in popup): one row (UIRedItem) per cash-out tier, the list scrolled
// so that the first tier not yet withdrawn is on top; the cash balance with three large amounts (100, 150,
// 200 yuan) whose withdraw button only explains why it cannot be used; a rule panel; and two hand-overs to
// the host app. It drives two steps of the tutorial: the first visit gives 100 % progress, the first
// withdrawal advances the guide.
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "xiake/framework/ui/UIBase.h"

class UIRedItem;

class UIRedPanel : public UIBase {
  public:
    static constexpr float kRowGap = 17.26f;      // canvas units between rows
    static constexpr float kContentWidth = 652;   // canvas units
    static constexpr float kTallScreenTrim = 90;  // the background's height lost on tall screens
    static constexpr float kGuideDelay = 0.5f;    // seconds after Show

    UIRedPanel() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::GameObject> layout;  // the rows' content
    engine::Handle<engine::GameObject> rule;
    engine::Handle<engine::Button> showRule, closeRule, understandRule;
    engine::Handle<engine::ScrollRect> list;
    engine::Handle<engine::GameObject> mask;  // the visible list area
    engine::Handle<engine::Text> idTF;        // "id:" + the player's id
    engine::Handle<engine::Button> yinBt, userBt;
    engine::Handle<engine::RectTransform> diBg;
    engine::Handle<engine::Text> txtIcon, txtRmb, txtCondition;
    engine::Handle<engine::Toggle> tgl20, tgl50, tgl100;  // 100, 200 and 150 yuan
    engine::Handle<engine::Button> btnWD;
    std::vector<engine::Handle<engine::Text>> numList;  // the three amount labels

    std::vector<engine::Handle<UIRedItem>> items;
    bool isInit = false;
    float itemHight = 152;  // canvas units
    int num = 1;            // the first tier not yet withdrawn (scroll target)
    float hight = 0;        // content height
    float listHight = 0;    // visible height
    bool isClick = false;   // the page is shown
    bool isGui = false;     // the first withdrawal's guide step ran; never cleared
    float icon = 100;       // the selected large amount, yuan

    // True when the first tier not yet withdrawn has 99.999 % or more.
    static bool GetRed();

    void Awake() override;
    void Start() override;
    void Show() override;
    void Hide() override;
    // Places the list on the first tier not yet withdrawn, refreshes the rows, saves the play record.
    void UpdateList();
    void ShowRule();
    void HideRule();
    void OnTgl20(bool on);
    void OnTgl50(bool on);
    void OnTgl100(bool on);
    void OnWD();

  private:
    void MakeRows();
    void GuideStep();
    void RebuildLayout();
    void Highlight(size_t index);
    bool ConditionShown() const;
};
