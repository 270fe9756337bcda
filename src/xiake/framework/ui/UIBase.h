#pragma once
// Base of every page: a component on a scene object that exists from the start, is registered once (UIRoot)
// and is then only activated and deactivated, keeping its state between showings.
//
// Show and Hide also apply three rules by the page's scene-object name:
//   merge-lock popups   while any is shown, the main screen's board does not merge by itself: each Show and
//                       Hide outside a battle sets MyMainPage::canHe to "no such popup is open" (nothing is
//                       written during a battle; the open popups are counted all the same);
//   pop-in pages        scale from 0 to 1 in 0.5 s when shown;
//   the window count    every page except "mainPage", "startPage" and "UIGuidePanel" counts in
//                       GameManager::winShowTime while it is open: it raises the count when a Show opens it
//                       and lowers it when a Hide closes it, however often it is asked to show or hide in
//                       between (a dialog shown twice and cancelled once is closed); Show hides the tutorial
//                       finger, and the Hide that leaves the count at 0 or less brings it back.
// A page shown below its full size (one that grows into place: the pop-in pages, the red-envelope popup)
// takes the touches at once: while it grows, a clear full-screen shield right below it catches every touch
// that its own controls do not, so nothing behind the page is pressed before its backdrop covers the screen.
// The shield goes when the page has grown (no tween left on it, full size) or is hidden.
#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "xiake/framework/ui/UIType.h"

class UIBase : public engine::Component {
  public:
    static constexpr std::array<std::string_view, 14> kMergeLockPages = {
        "outPage",         "dialogPage",  "newHBPage",  "UpPage",        "GetPeoPage",
        "CashPage",        "upTiPage",    "SignPanel",  "TurntablePage", "tixianPanel",
        "UIMoneyGodPanel", "UITaskPanel", "UIRedPanel", "UIBonusPanel"};
    static constexpr std::array<std::string_view, 8> kPopInPages = {
        "UIMoneyGodPanel", "SignPanel",    "UITaskPanel",   "TurntablePage",
        "UIRedPanel",      "UIBonusPanel", "PigMoneyPopup", "LimitPage"};
    static constexpr std::array<std::string_view, 3> kUncountedPages = {"mainPage", "startPage",
                                                                        "UIGuidePanel"};
    static constexpr float kPopInSeconds = 0.5f;

    UIType type = UIType::Normal;  // set on the page in the scene

    // Activates the page's object, then applies the rules above.
    virtual void Show();
    // Does nothing; no page overrides it.
    virtual void Refresh();
    // Deactivates the page's object, then applies the rules above.
    virtual void Hide();

    static bool IsMergeLockPage(std::string_view objectName);
    static bool IsPopInPage(std::string_view objectName);
    static bool IsCountedPage(std::string_view objectName);

  private:
    // Puts the touch shield right below this page, made on first use.
    void ShieldWhileOpening();

    bool counted_ = false;  // this page holds one of the window count
    engine::Handle<engine::GameObject> shield_;
};
