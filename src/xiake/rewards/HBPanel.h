#pragma once
// The coin envelope of the older coin economy ("HBPanel"): an envelope shown closed or opened that pays
// red-envelope coins into PlayerInfo.Hb (GameData::AddRedMoney), with a doubled payout for a rewarded video
// and a cash button that opens the coin cash-out page. Nothing in the game opens it: its three entry
// operations (Show with its arguments, ShowOpen, ShowClose) have no caller.
//
// A first join (PlayerInfo.isFristJoin) pays 66.66 (18.88 when GameCtrl::themeType is 2) without a video;
// otherwise the amount is moneyNum (rounded to 2 decimals) when the scene sets it, else 0 passed through the
// range factors (minB, maxB) and the multiplier (bei), and at least 0.01 unless bei is 0.
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class HBPanel : public UIBase {
  public:
    using Callback = std::function<void()>;
    static constexpr float kScaleTime = 0.3f;      // s
    static constexpr float kCloseDelay = 1.5f;     // s before closeBtn shows on a closed envelope
    static constexpr float kShowCloseDelay = 4.f;  // the same for ShowClose
    static constexpr int kCountdown = 3;           // s before exitBtn shows beside the double
    static constexpr float kFirstJoin = 66.66f;
    static constexpr float kFirstJoinTheme2 = 18.88f;

    HBPanel() { type = UIType::PopUp; }

    // The page that woke last; null before.
    static HBPanel* Instance();

    // Set by the scene.
    std::string up, red, newPeopleRed;  // sprites
    engine::Handle<engine::Button> openBtn, closeBtn, cashBtn, exitBtn, doubleBtn;
    engine::Handle<engine::GameObject> closePanel, openPanel;  // the closed and the opened envelope
    engine::Handle<engine::Image> fontimg;                     // the closed envelope's face
    engine::Handle<engine::Text> getMoney, nowMoney, fenHong, lastText, daoTF;
    engine::Handle<engine::GameObject> fenhong;
    engine::Handle<engine::ParticleSystem> jin;

    double money = 0;    // yuan paid by this showing
    float moneyNum = 0;  // a fixed amount only the scene sets
    bool isDouble = false;
    std::string sign, doublePoint;
    std::string chapinCanshu;  // an interstitial id nothing sets
    bool isChaPin = false;     // nothing sets it true
    int daojishi = 0;          // countdown seconds left
    float minB = 1, maxB = 1, bei = 1;
    Callback callBack, cashCallBack;
    bool isShow = false, isSignIns = false, wishTalk = false;

    // Binds the buttons and becomes the Instance.
    void Awake() override;
    void OnDestroy() override;

    void Show(const std::string& point, const std::string& doublePoint, bool needOpen, bool _double,
              bool isIns, const std::string& chapin, Callback action, Callback cashAction, float hbnum,
              float minBei, float maxBei);
    void ShowOpen(const std::string& doublePoint, Callback action);
    void ShowClose(const std::string& point, Callback action);
    using UIBase::Show;
    // Stops the particles, runs callBack (kept), scales out and hides.
    void Hide() override;
    // The same without the callback.
    void hideNoCall();
    // Logs "后台参数控制" and prepares an empty callback.
    void Parameter();

    void OpenBtOnClick();
    void DoubleBtOnClick();
    void CloseBtOnClick();
    void CashBtOnClick();
    // Shows the opened envelope and pays its amount.
    void Pay();

  private:
    void HideAll();
    void ScaleIn(bool fromZero);
    void ScaleOutAndHide();
    void ShowLater(const engine::Handle<engine::Button>& b, float seconds);
    void CountDown();
    void ShowTexts();
};
