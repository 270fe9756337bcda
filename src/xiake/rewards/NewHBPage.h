#pragma once
// The red-envelope popup (page "newHBPage") through which nearly every reward is paid. A caller passes the
// prize in percent of the current cash-out tier, a doubled prize, a source sign, whether the envelope is
// first shown closed, whether a doubled collect is offered, and two callbacks; the sign picks the layout,
// the art, the texts, the rewarded-video placements, the interstitials and the analytics.
//
// Layouts: the signs "new", "win", "lose" and "onLine" use the cash layout (group `hb` on the closed
// envelope with the voucher labels and the buttons adHbBt / zhiHbBt; box `hbBox` on the opened envelope
// with the cash and tier-progress preview); every other sign, unknown ones included, uses the plain layout
// (group `nor` with kaiBt on the closed envelope, `biNum` on the opened one). The plain layout never pays
// cash.
//
// A showing starts with InitPage or ToZhiOpen and ends with exactly one Hide, which runs the close callback
// once. A showing pays at most once: after its Hide (collect or close) the buttons do nothing until the next
// showing, and a video that completes after the showing ended opens nothing. A showing asked for while
// another is open (or while that one's close callback runs) waits until it has closed and scaled out, then
// starts; several wait in the order they were asked for. One asked for during a scale-out starts at once.
// Each showing cancels the delayed tasks (close and decline buttons appearing) of the one before.
// Collecting starts the reward fly-in, which credits 1.5 s after the press (GoldAnim on
// GameManager::mainPage->top). A caller's open callback marks its claim when the envelope opens (a task
// rung, a board box): the single collect's prize is then recorded as owed at once (PlayUtil::OweCredit), and
// the collect takes that entry over, so a run that ends between the open and the collect still pays it.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/HongBaoConfig.h"
#include "xiake/framework/data/OwedCredit.h"
#include "xiake/framework/ui/UIBase.h"

class NewHBPage : public UIBase {
  public:
    using Callback = std::function<void()>;

    static constexpr float kScaleTime = 0.3f;      // s: pop-in and scale-out
    static constexpr float kCloseDelay = 3.f;      // s until closeBt shows on a closed envelope
    static constexpr float kDeclineDelay = 2.5f;   // s until zhiHbBt shows (cash layout, not "new")
    static constexpr float kPlainDelay = 3.f;      // s until zhiBt shows beside the double
    static constexpr float kNewPrize = 66.66f;     // percent and yuan of the "new" envelope
    static constexpr float kMinCash = 0.01f;       // yuan: a cash draw above 0 pays at least this
    static constexpr int kCoins = 6;               // coins of a collect
    static constexpr float kBackdropAlpha = 0.7f;  // black backdrop
    static constexpr float kClosedAlpha = 0.83f;   // backdrop behind the closed "win", "lose", "new" art

    NewHBPage() { type = UIType::PopUp; }

    // --- set by the scene ---
    engine::Handle<engine::Image> backdrop;  // the page's own background
    engine::Handle<engine::GameObject> one, two, nor, hb, hbBox, openhb, dengDi, norDi, moveRoot;
    engine::Handle<engine::Image> adImg, douImg, topImg, hongImg2, typeImg, openTypeImg, proImg;
    engine::Handle<engine::Button> kaiBt, closeBt, zhiBt, adBt, zhiBt1, adHbBt, zhiHbBt, btn_Cancel;
    engine::Handle<engine::Text> biNum, adTF, hbTF, adhbTF, biTF, kuaTF, curHbTF, addHbTF, hbProTF;
    // Two views that every showing hides and nothing shows, with their controls.
    engine::Handle<engine::GameObject> po, hand;
    engine::Handle<engine::Button> poClo, poGet, handClo, handGet;
    engine::Handle<engine::Text> curMon, addPro, curPro, proTF, curTF, daoTF;
    std::vector<engine::Handle<engine::Text>> numList;
    float poJian = 0;
    bool isPoBin = false, isHand = false, isDao = false;
    int dao = 0;

    // --- one showing ---
    std::string toSign;
    float monNum = 0;    // the prize in percent
    float adMonNum = 0;  // the doubled prize; for "day" the prize shown and paid
    float benHbi = 0;    // cash in yuan paid with the prize
    float xishu = 1;     // the ad coefficient of the cash layout's amounts
    bool needDouble = false;
    bool needOp = false;                    // shown closed
    Callback myCall;                        // run once when the popup hides
    Callback openCallBack;                  // run once when the envelope opens
    bool isAdCLick = false;                 // the cash layout's amounts are computed
    bool isDeng = false;                    // the first envelope of the cash layout
    std::optional<HongBaoConfig> hbConfig;  // row 1, fetched on first use

    // Binds the buttons (zhiBt1 is bound by the scene).
    void Awake() override;

    // Shows the popup. num: prize in percent; adNum: the doubled prize; sign: the source; needOpenn: shown
    // closed first; needDou: a doubled collect is offered; callBack: run when it hides; openCallBack: run
    // when the envelope opens; chuanhb: cash in yuan of a popup shown already opened.
    void InitPage(float num, float adNum, const std::string& sign, bool needOpenn, bool needDou,
                  Callback callBack, Callback openCallBack, float chuanhb = 0);
    // The same with a cash draw (isAd) or none for a popup shown already opened; the first envelope of the
    // cash layout counts whatever the sign.
    void ToZhiOpen(float num, float adNum, const std::string& sign, bool needOpenn, bool needDou,
                   Callback callBack, Callback openCallBack, bool isAd);

    void Show() override;
    // Runs the close callback, hides the banner, broadcasts 309, scales out over 0.3 s, then hides the page.
    // Once per showing.
    void Hide() override;

    // --- buttons ---
    void KaiBtOnClick();    // open: free ("new") or after the sign's rewarded video
    void AdHbBtOnClick();   // cash layout: the amounts (first press of a showing), then KaiBtOnClick
    void OnClickCancel1();  // close the closed envelope, after the "level_up" interstitial when due
    void ZhiBtOnClick();    // plain collect beside the double
    void ZhiBt1OnClick();   // single collect
    void AdBtOnClick();     // doubled collect after a rewarded video
    void OnClickCancel();   // close
    void OnClickOK();       // hide
    void DealClose();       // as ZhiBtOnClick; "level_up_half" for any sign shown closed

    // Plays the opened view: prize texts, tier bonus, preview, collect buttons, the open callback.
    void OpenDeal();

    // The open placement of a sign ("win" "level_up_video", "lose" "level_fail_video", "air" "kw_video",
    // "onLine" "zx_jl_video", any other "level_up_video").
    static std::string GetNameBySign(const std::string& sign);
    static bool IsCashSign(const std::string& sign);

    // Showings asked for while one is open, oldest first.
    size_t waitingShowings() const { return waiting_.size(); }

  private:
    // What a caller asked of one showing.
    struct Request {
        float num = 0, adNum = 0;
        std::string sign;
        bool needOpenn = false, needDou = false;
        Callback close, open;
        bool zhi = false;   // ToZhiOpen
        bool isAd = false;  // ToZhiOpen: with a cash draw
        float chuanhb = 0;  // InitPage: cash of a popup shown opened
    };
    // Starts the showing now, or queues it behind the open one.
    void Setup(Request r);
    void Begin(Request r);
    void ClosedArt();
    // Clear isOpenRed, hide `one` and `hand`, show `two`, OpenDeal.
    void OpenEnvelope();
    // The fly-in from button `from` with `percent` and `cash`, then Hide.
    void Collect(const engine::Handle<engine::Button>& from, float percent, float cash);
    // A rewarded video whose completion runs `then` only while this showing is still open.
    void Video(const std::string& placement, std::function<void(NewHBPage&)> then);
    // Runs `fn` on this page after `seconds` of game time, unless a later showing or its end cancels it.
    void Later(float seconds, std::function<void(NewHBPage&)> fn);
    void CancelLater();
    // ZhiBtOnClick (anySign false) and DealClose.
    void PlainCollect(bool anySign);
    // What the single collect (zhiBt1) pays in percent.
    float SinglePercent() const { return toSign == "day" ? adMonNum : monNum; }
    void FinishHide();
    bool Ended() const { return ended_; }

    int showing_ = 0;       // counts showings; callbacks of an older one do nothing
    bool ended_ = true;     // this showing has had its Hide
    bool hiding_ = false;   // the scale-out runs; the page's base hide is still to come
    bool closing_ = false;  // the close callback runs
    std::vector<int> tasks_;
    std::deque<Request> waiting_;
    std::optional<OwedCredit> openOwed_;  // recorded when the envelope opened; the collect takes it over
};
