#pragma once
// The newcomer page (page "newPeoPage"): a six-day welcome programme of four task rows a day (NewItem), each
// claimed with a tap for newcomer progress (PlayerInfo.newPeoPre, out of 100, not capped). Day n opens once
// every row of day n - 1 is claimed (PlayerInfo.newDay) and n - 1 whole days have passed since the player
// record was made (PlayerInfo.newTime against the game clock). A showing opens the latest open day; once
// every day is complete the page stays on the last one. Rows are drawn at a showing, on a tab switch and on a
// list refresh (309), from the first showing on.
#include <any>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "xiake/framework/ui/UIBase.h"

class NewItem;

class NewPeoPage : public UIBase {
  public:
    static constexpr float kFillTime = 0.5f;  // s

    NewPeoPage() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> btn_Cancel, weiBt;
    engine::Handle<engine::Image> jinPre;  // fill: newPeoPre / 100
    engine::Handle<engine::Text> preTF;
    std::vector<engine::Handle<NewItem>> items;
    std::vector<engine::Handle<engine::Toggle>> toggles;  // the day tabs, day 1 first

    int curInd = 0;  // the tab shown, from 0

    // Whole days between the player record's making and the game clock's now.
    static int DayCount();

    void Awake() override;
    void Show() override;
    void Hide() override;
    // The latest open day's rows, its tab on, the progress.
    void InitRed();
    // A tab turned on (k from 0): its day when it is open, else back to the shown tab with a toast.
    void TabSwitch(int k);
    void WeiBtOnClick();

  private:
    void DrawRows(int day);
    void OnProgress(const std::any& ignored);
    void OnListChange(const std::any& ignored);
    void SwitchOn(int k);
    bool quiet_ = false;  // a tab switched on by the page itself
    // The page has been shown: before that (at load the day tabs turn their first tab on, and the clock may
    // not be known yet) no row is drawn and nothing is sent.
    bool shown_ = false;
};
