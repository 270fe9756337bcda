#pragma once
// The coin cash-out list ("tixianPanel", a merge-lock popup), opened by the main screen's coin button: one
// row (TixianItem) per cash-out row of type 2, made once per run under `cont`, and the coin balance. The
// rows are re-initialised on every showing and on every Const::TixianEvent (a sign, or a withdrawal result
// whose payload true says it was the first attempt ever). A first visit (PlayerInfo.getGui false) shows the
// guide on the first row; the first withdrawal result points the guide at the back button.
#include <any>
#include <functional>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class TixianPanel : public UIBase {
  public:
    static constexpr float kTallShift = 60;  // canvas units top and backBtn move down on tall screens
    static constexpr const char* kRowTemplate = "tixianItem";
    static constexpr const char* kRowFolder = "UI/";

    TixianPanel() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Text> balanceText;  // coins
    engine::Handle<engine::Text> monTF;        // "≈" + yuan + "元"
    engine::Handle<engine::GameObject> cont;   // the rows; its parent carries the scroll view
    engine::Handle<engine::RectTransform> top;
    engine::Handle<engine::RectTransform> g1, g2;  // the first visit's spotlight and finger targets

    bool isc = false;             // a MoneyFly withdrawal succeeded
    bool isGui = false;           // the guide points at the back button
    std::function<void()> callB;  // run when the page hides

    // Binds backBtn, moves top and backBtn down on tall screens, registers ChangeList on Const::TixianEvent.
    void Start() override;
    void Show() override;
    // Runs callB when set, then hides.
    void Hide() override;
    // Shows the page and keeps `call` for its hiding.
    void initCall(std::function<void()> call);
    void Back();
    // Handler of Const::TixianEvent.
    void ChangeList(const std::any& payload);
    // A 3000-coin withdrawal that nothing calls.
    void MoneyFly(int);
    void CashSuccefull() {}
    void GetHistory() {}

  private:
    void UpdateRows();
    void SetScroll(bool vertical);
    bool guideShown_ = false;  // this showing put the first-visit guide up
};
