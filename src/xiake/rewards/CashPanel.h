#pragma once
// The coin cash-out page of the older coin economy ("CashPage", a merge-lock popup) with six fixed amounts,
// opened by the coin envelope's cash button. Amounts 1, 2, 3 and 6 only say why they cannot be withdrawn;
// amount 4 (3000 coins) needs more than 5 levels passed, amount 5 (100000 coins) a sign-in streak of 10 days
// (one rewarded video a day). The chosen amount is the one withdrawn and deducted (never below 0 coins), one
// withdrawal at a time; a paid amount 4 opens amount 5 (PlayerInfo.isGet3Money), a paid amount 5 is used up
// (the preference "5tx" = 1).
#include <array>
#include <functional>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class CashPanel : public UIBase {
  public:
    static constexpr float kTallShift = 60;  // canvas units top and backBtn move down on tall screens
    static constexpr int kMaxLv = 10000;     // the level sent with the coin report
    static constexpr int kStreak = 10;       // days of amount 5's sign-in streak
    static constexpr int kLevels = 5;        // levels amount 4 needs passed
    static constexpr float kRise = 50, kRiseTime = 1, kFadeTime = 0.5f, kDropTime = 0.1f;
    static constexpr float kUnlock = 0.5f;  // s after a success before the next withdrawal

    CashPanel() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> backBtn, can, sign, signBt;
    std::array<engine::Handle<engine::Button>, 6> amounts;  // one .. six
    engine::Handle<engine::Text> balanceText, money, userID, monTF, t1, t2;
    engine::Handle<engine::GameObject> Parent, tiBox;
    engine::Handle<engine::RectTransform> top;
    engine::Handle<engine::Image> no;

    int chooseType = 4;  // the chosen amount, 1 to 6
    int monyType = 1;
    bool isc = false;      // a withdrawal just succeeded
    bool isShowTi = true;  // the chosen amount cannot be withdrawn
    bool waiting = false;  // a withdrawal waits for its answer (kept across showings)
    std::function<void()> callB;

    // Coins amount n (1 to 6) needs and withdraws.
    static int Coins(int n);

    void Start() override;
    void Show() override;
    void Hide() override;
    // Shows the page, then keeps `call` for its hiding.
    void initCall(std::function<void()> call);
    void MonyButton(int n);
    // Whether the chosen amount can be withdrawn (isShowTi false), and the message why not.
    void ChangeType();
    void Updateui();
    void SetTaskGetMoney(int n);
    void MoneyFly(int = 0);
    // Amount 4 is withdrawn: its button takes no presses.
    void CashSuccefull();
    // Whether amount n (4 or 5) has been paid.
    static bool Taken(int n);
    void OnLogin();
    void SignBtOnClick();
    // The preference "1tx": 1 chooses amount 5 and marks amount 4 withdrawn. No caller.
    void UpdateList();
    void GetHistory() {}

  private:
    void FlyMessage();
    // The coin balance and its yuan figure.
    void ShowBalance();
    void WithdrawResult(int amount, bool ok);
    void MarkTaken(int n);
    void ShowLoginState();
};
