#pragma once
// One row of the level-up cash-out page: a cash amount with a level or progress condition. Rows 1 and 2 read
// the cash-out rows of type 1 (row dayType - 1 of them), rows 3 and up the cash-task row with id dayType.
// Only row 1 withdraws (a fixed 5000 coins through the account bridge); rows 2 to 4 only say that their
// quota is used up. A row is claimed once: PlayerInfo.upDic[dayType - 1].
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/CashTaskConfig.h"
#include "xiake/framework/config/TixianConfig.h"

class UpItem : public engine::Component {
  public:
    static constexpr int kCoins = 5000;   // coins row 1 withdraws
    static constexpr int kMaxLv = 10000;  // the level sent with the coin report
    static constexpr int kTaskRows = 3;   // rows from this number on read the cash-task sheet

    // Set by the scene.
    engine::Handle<engine::Text> top;  // the condition
    engine::Handle<engine::Button> finBt;
    engine::Handle<engine::Text> num;  // the amount, or "已领取"
    engine::Handle<engine::GameObject> wei, hb, red;
    int dayType = 1;  // the row's number, 1 upwards

    CashTaskConfig dayTask;  // rows 3 and up
    TixianConfig t;          // rows 1 and 2
    bool isClick = false;    // a withdrawal is pending
    int toInd = 0;           // not used
    std::vector<int> task;   // not used
    bool isShow = true;      // the condition is not met
    bool canGet = false;     // the condition is met

    // Binds finBt to FinBtClick.
    void Awake() override;
    void FinBtClick();
    // Claims the row: a toast, or row 1's withdrawal.
    void ChangeCan();
    // Reads the row's sheet row and the player record, and shows the condition, amount and claim state.
    void InitItem();
    // The row's flag in PlayerInfo.upDic (false when the list is shorter).
    bool GetCan() const;

  private:
    void WithdrawResult(bool ok);
};
