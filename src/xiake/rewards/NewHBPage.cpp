/*
 * Takes a reward popup from request to payout. Setup either hands a request to Begin or queues it;
 * Begin resets the state of the showing and lays out the closed or the opened view, and OpenDeal
 * fills the opened one. A collect button passes its amounts to Collect, which starts the fly-in
 * and calls Hide; Hide runs the close callback and the scale-out, and FinishHide begins the next
 * queued request. The flags ended_, closing_ and hiding_ tell these phases apart, and showing_
 * lets a late ad callback see that its showing is over.
 */
#include "xiake/rewards/NewHBPage.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/features/UITaskPanel.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/audio/SoundManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/rewards/RedItemData.h"
#include "xiake/screens/MyMainPage.h"

namespace {
using NumberText::Fixed2;
using NumberText::General;

constexpr engine::Vector2 kTitlePlain{0, -144};
constexpr engine::Vector2 kTitleCash{0, -113};
constexpr engine::Vector2 kMoveFrom{0, -170};
constexpr engine::Vector2 kMoveTo{0, 261};
constexpr float kMoveTime = 0.5f;
constexpr int kDailyTaskLimit = 8;  // task ids below are daily tasks

constexpr const char* kOpenSprite = "UI/red/One/Btn_open";
constexpr const char* kFirstOpenSprite = "UI/red/One/ucud_xaqn_dd_uduf_t";
constexpr const char* kFirstTypeSprite = "UI/red/One/wgvixaqn_t";
constexpr const char* kOpenedTitle = "UI/red/Two/Image_redmjdline_text";
constexpr const char* kWinTop = "UI/fjdq_ettj";
constexpr const char* kLoseTop = "UI/fjdq_rwmt";

// A handle that yields no object is skipped, here and in the helpers below, so a view the scene
// left unset costs nothing but its own display.
void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
template <class T>
void SetActive(const engine::Handle<T>& c, bool on) {
    if (T* t = c.Get()) t->gameObject()->SetActive(on);
}
void SetText(const engine::Handle<engine::Text>& t, const std::string& text) {
    if (engine::Text* tf = t.Get()) tf->text = text;
}
void SetSprite(const engine::Handle<engine::Image>& img, const std::string& sprite) {
    if (engine::Image* i = img.Get()) i->sprite = sprite;
}
void SetSprite(const engine::Handle<engine::Button>& b, const std::string& sprite) {
    if (engine::Button* button = b.Get())
        if (auto* img = button->gameObject()->GetComponent<engine::Image>()) img->sprite = sprite;
}
void Place(const engine::Handle<engine::Image>& img, engine::Vector2 at) {
    if (engine::Image* i = img.Get())
        if (auto* rt = i->rectTransform()) rt->anchoredPosition = at;
}

void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(s->clip_Sound_Click);
}

// Interstitials are paced by the saved FightLevel, not by how many popups were shown.
bool Due(int start, int interval) {
    return AndroidHelper::IsDue(start, interval, PlayUtil::Instance().play.FightLevel);
}

// With FightLevel 12, a delta of -1 gives "11"; the "win" and "new" reports use that, the "lose"
// reports the plain level.
std::string FightLevel(int delta = 0) {
    return std::to_string(PlayUtil::Instance().play.FightLevel + delta);
}
std::string PlayerLevel() {
    return std::to_string(GameData::Instance().playerInfo.Level);
}

// The closed-view art of a sign; empty for the empty sign and unknown ones.
const char* ClosedSprite(const std::string& sign) {
    static const std::pair<const char*, const char*> kArt[] = {
        {"win", "UI/red/One/Pass"},
        {"lose", "UI/red/One/Comfort"},
        {"new", "UI/red/One/Jackaroo"},
        {"onLine", "UI/red/One/Online"},
        {"air", "UI/red/One/Air"},
        {"up", "UI/red/One/Updata"},
        {"sign", "UI/red/One/Daily"},
        {"ren", "UI/red/One/Task"},
        {"turn", "UI/red/One/awfk_xaqn_t_04"},
        {"xian", "UI/red/One/xianshi"},
        {"day", "UI/red/One/Task"},
    };
    for (const auto& [s, sprite] : kArt)
        if (sign == s) return sprite;
    return "";
}

// Signs not listed, "lose" and "air" among them, fall through to the online placement, whereas
// GetNameBySign falls back to the level-up one.
std::string DoublePlacement(const std::string& sign) {
    if (sign == "win") return "level_up_hb_double_video";
    if (sign == "sign") return "daily_qd_video";
    if (sign == "xian") return "xshb_video";
    if (sign == "day") return "daily_rw_video";
    return "online_video";
}

// The cash paid with a draw `c` under the coefficient: at least a cent unless the draw is 0.
float Cash(double c, float xishu) {
    // A draw of 0.02 under a coefficient of 0.3 gives 0.006 and is raised to 0.01. A draw of 0
    // stays 0, which is how Begin expresses an opened popup without cash.
    float cash = float(c * xishu);
    if (cash != 0 && cash < NewHBPage::kMinCash) cash = NewHBPage::kMinCash;
    return cash;
}
}  // namespace

void NewHBPage::Awake() {
    // The listener keeps a handle instead of a bare this, so a press that arrives after the page
    // is gone finds null and does nothing.
    auto bind = [this](const engine::Handle<engine::Button>& b, void (NewHBPage::*fn)()) {
        if (engine::Button* button = b.Get()) {
            engine::Handle<NewHBPage> self(this);
            button->onClick.AddListener(this, [self, fn] {
                if (NewHBPage* p = self.Get()) (p->*fn)();
            });
        }
    };
    bind(kaiBt, &NewHBPage::KaiBtOnClick);
    bind(adHbBt, &NewHBPage::AdHbBtOnClick);
    // closeBt, zhiHbBt and handClo share the handler that may put an interstitial before the
    // close; btn_Cancel and poClo close directly.
    bind(closeBt, &NewHBPage::OnClickCancel1);
    bind(zhiHbBt, &NewHBPage::OnClickCancel1);
    bind(zhiBt, &NewHBPage::ZhiBtOnClick);
    bind(adBt, &NewHBPage::AdBtOnClick);
    bind(btn_Cancel, &NewHBPage::OnClickCancel);
    bind(poClo, &NewHBPage::OnClickCancel);
    bind(handClo, &NewHBPage::OnClickCancel1);
}

bool NewHBPage::IsCashSign(const std::string& sign) {
    return sign == "new" || sign == "win" || sign == "lose" || sign == "onLine";
}

// KaiBtOnClick names the "win" and "lose" placements itself and comes here just for signs without
// a branch of their own, so a changed placement for those two must be edited in both places.
std::string NewHBPage::GetNameBySign(const std::string& sign) {
    if (sign == "win") return "level_up_video";
    if (sign == "lose") return "level_fail_video";
    if (sign == "air") return "kw_video";
    if (sign == "onLine") return "zx_jl_video";
    return "level_up_video";
}

void NewHBPage::InitPage(float num, float adNum, const std::string& sign, bool needOpenn, bool needDou,
                         Callback callBack, Callback openCall, float chuanhb) {
    // The braces fill Request by position, so the field order in the header is part of this call:
    // the two false values are zhi and isAd.
    Setup({num, adNum, sign, needOpenn, needDou, std::move(callBack), std::move(openCall), false, false,
           chuanhb});
}

void NewHBPage::ToZhiOpen(float num, float adNum, const std::string& sign, bool needOpenn, bool needDou,
                          Callback callBack, Callback openCall, bool isAd) {
    // chuanhb is 0 because Begin works out the cash of this path itself, from a draw, when the
    // popup is shown already opened.
    Setup({num, adNum, sign, needOpenn, needDou, std::move(callBack), std::move(openCall), true, isAd, 0});
}

// FinishHide can start a waiting request, which sets ended_ back to false. The test of ended_
// therefore comes after it, and the new request joins the queue behind the older ones.
void NewHBPage::Setup(Request r) {
    // A showing that is still open (or whose close callback is running) is not cut short: its prize stays
    // collectable and its close callback runs at its own close. The new one waits for it.
    if (hiding_ && !closing_) FinishHide();  // the scale-out of an ended showing finishes now
    // Hide sets ended_ before it runs the close callback, so closing_ has to be tested too:
    // without it, a popup asked for inside that callback would start while Hide is still finishing
    // the old one.
    if (!ended_ || closing_) {
        engine::Log::Info("红包弹窗排队: " + (r.sign.empty() ? std::string("(无)") : r.sign));
        waiting_.push_back(std::move(r));
        return;
    }
    Begin(std::move(r));
}

void NewHBPage::Begin(Request r) {
    // A reference into r, good for the whole function because just the two callbacks are moved out
    // of r.
    const std::string& sign = r.sign;
    const bool needOpenn = r.needOpenn, zhi = r.zhi, isAd = r.isAd;
    CancelLater();
    // Video and OnClickCancel1 capture this number and compare it when their ad ends: an ad
    // started in showing 4 that reports back during showing 5 is ignored.
    ++showing_;
    ended_ = false;
    openOwed_.reset();  // one the last showing did not collect stays owed until the next launch

    // Later counts game time, so with the time scale left at 0 the delayed close and collect
    // buttons would not appear.
    engine::Time::SetTimeScale(1);
    toSign = sign;
    monNum = r.num;
    adMonNum = r.adNum;
    needDouble = r.needDou;
    myCall = std::move(r.close);
    openCallBack = std::move(r.open);
    needOp = needOpenn;
    isHand = false;
    isAdCLick = false;
    isDeng = false;
    // Opening through kaiBt does not write this, so a closed plain envelope keeps 0 and pays
    // percent alone.
    benHbi = 0;

    // Views the last showing may have left on are cleared first, because the layout branches
    // mostly turn on what they need. A view added to one layout has to be cleared here as well.
    SetActive(btn_Cancel, false);
    SetActive(nor, false);
    SetActive(hb, false);
    SetActive(biNum, false);
    SetActive(openhb, false);
    SetActive(hbTF, false);
    SetActive(douImg, false);
    SetActive(hbBox, false);
    SetActive(adImg, true);
    // Undoes the title position and button art that an earlier cash showing may have set.
    Place(openTypeImg, kTitlePlain);
    SetSprite(adHbBt, kOpenSprite);
    Play& play = PlayUtil::Instance().play;
    xishu = PlayUtil::Instance().GetAdXi();
    // The row is copied once and kept. If it could not be found, the next showing tries again, and
    // the default config below stands in so that the amounts can still be computed.
    if (!hbConfig)
        if (const HongBaoConfig* row = StaticData::Instance().GetInfo<HongBaoConfig>(1)) hbConfig = *row;
    const HongBaoConfig config = hbConfig.value_or(HongBaoConfig{});

    if (IsCashSign(sign)) {
        SetActive(hb, true);
        SetActive(hbBox, true);
        SetActive(dengDi, false);
        SetActive(norDi, false);
        Place(openTypeImg, kTitleCash);
        // A "new" envelope from InitPage does not use up the first-envelope treatment; from
        // ToZhiOpen it does. The flag is saved right away, so an envelope closed without a collect
        // has used it up too.
        if (!play.getFirstRed && (zhi || sign != "new")) {
            SetActive(dengDi, true);
            play.getFirstRed = true;
            PlayUtil::SavePlayData();
            // Replaces the ad coefficient for this showing, in the labels below and in the scaling
            // done later by AdHbBtOnClick or by the opened branch.
            xishu = config.firstXi();
            SetActive(douImg, true);
            isDeng = true;
            SetSprite(adHbBt, kFirstOpenSprite);
        } else {
            SetActive(norDi, true);
        }
        const bool online = sign == "onLine";
        // Label amounts from the config row, not the payout, which comes from monNum and a draw.
        // With passAdHb 10 and xishu 1.5 the button offers 15.
        const float v = online ? config.onLine() * xishu : xishu * float(config.passHb());
        const float w = online ? config.onLineAd() * xishu : config.passAdHb() * xishu;
        SetText(hbTF, General(v) + "红包券");
        SetText(adhbTF, "领取" + General(w) + "红包券");
        SetActive(zhiHbBt, false);
        SetActive(openhb, true);
        SetSprite(openTypeImg, kOpenedTitle);
        if (engine::Image* title = openTypeImg.Get()) title->SetNativeSize();
        // "new" opens without a video, so the ad mark goes. Neither zhiHbBt here nor closeBt
        // further down is scheduled for it, which leaves opening the envelope as the way on.
        if (sign == "new") {
            SetActive(adImg, false);
            SetActive(hbTF, false);
        } else {
            Later(kDeclineDelay, [](NewHBPage& p) { SetActive(p.zhiHbBt, true); });
        }
    } else {
        SetActive(nor, true);
        SetActive(biNum, true);
        SetSprite(openTypeImg, kOpenedTitle);
        if (engine::Image* title = openTypeImg.Get()) title->SetNativeSize();
    }

    AdControl& ads = AdControl::Instance();
    ads.hideMessageAd();
    GameManager& gm = GameManager::Instance();
    // Counts popups shown already opened, whatever their sign; PlainCollect needs more than one
    // before an "air" collect may bring an interstitial, and resets the count then.
    if (!needOp) gm.zhiOpen += 1;

    // For a prize of 12.5 the text is "+12.50%"; "day" shows adMonNum bare, the same field its
    // single collect pays.
    SetText(biNum, sign == "day" ? General(adMonNum) : "+" + Fixed2(monNum) + "%");
    SetText(adTF, "领取" + General(adMonNum) + "红包币");

    SetActive(adBt, true);
    SetActive(one, false);
    SetActive(two, false);
    SetActive(po, false);
    SetActive(hand, false);
    SetActive(topImg, false);
    // ClosedArt darkens the backdrop for some signs, so the usual alpha has to be restored before
    // it runs.
    if (engine::Image* b = backdrop.Get()) b->color = {0, 0, 0, kBackdropAlpha};
    ads.HideBanner();
    ads.ShowBanner();

    if (needOpenn) {
        AudioManager::Instance().Play("reOne");
        SetActive(one, true);
        ClosedArt();
        if (zhi && sign == "new") {
            SetActive(topImg, true);
            SetSprite(topImg, kWinTop);
        }
        // Must follow ClosedArt, which sets typeImg by sign; the art of the first envelope has to
        // win.
        if (isDeng) SetSprite(typeImg, kFirstTypeSprite);
        SetActive(closeBt, false);
        if (sign != "new") Later(kCloseDelay, [](NewHBPage& p) { SetActive(p.closeBt, true); });
    } else {
        SetActive(two, true);
        // ToZhiOpen amounts are scaled here: num 10, adNum 20, xishu 1.5 and a draw of 0.02 become
        // 15, 30 and 0.03. Without isAd all three end at 0. InitPage amounts are taken as passed.
        if (zhi) {
            const double c = isAd ? gm.GetRandomNum() : 0.0;
            if (!isAd) monNum = adMonNum = 0;
            monNum = xishu * monNum;
            adMonNum = xishu * adMonNum;
            benHbi = Cash(c, xishu);
        } else {
            benHbi = r.chuanhb;
        }
        // Comes after the amounts are final, since OpenDeal writes them into the texts and may
        // record them as owed.
        OpenDeal();
    }

    // The tween grows from the current scale, so the page is set to 0 first.
    gameObject()->transform().SetLocalScale({0, 0, 0});
    engine::UITweens::DOScale(gameObject(), 1.f, kScaleTime);
    UIBase::Show();
}

void NewHBPage::ClosedArt() {
    const std::string art = ClosedSprite(toSign);
    if (!art.empty()) {
        SetSprite(hongImg2, art);
        SetSprite(typeImg, art);
    }
    // Not the same set as IsCashSign: "onLine" keeps the normal backdrop.
    const bool result = toSign == "win" || toSign == "lose" || toSign == "new";
    if (result)
        if (engine::Image* b = backdrop.Get()) b->color = {0, 0, 0, kClosedAlpha};
    GameData& data = GameData::Instance();
    if (toSign == "win") {
        SetActive(topImg, true);
        SetSprite(topImg, kWinTop);
        data.SaveMai("level_hb_show", FightLevel(-1));
    } else if (toSign == "lose") {
        SetActive(topImg, true);
        SetSprite(topImg, kLoseTop);
        data.SaveMai("fail_hbp", FightLevel());
        AdControl::Instance().UMStatistics("fail_hbu", FightLevel());
    } else if (toSign == "new") {
        data.SaveMai("level_hb_show", FightLevel(-1));
    }
}

// Brings up the page without starting a showing. ended_ keeps its value, so the handlers still do
// nothing if the last showing is over.
void NewHBPage::Show() {
    UIBase::Show();
}

// Runs inside Begin for a popup shown opened, otherwise from OpenEnvelope once the envelope may
// open. It credits nothing itself: the progress and cash shown are a preview, and the payout waits
// for a collect button.
void NewHBPage::OpenDeal() {
    AudioManager::Instance().Play("reTwo");
    if (engine::GameObject* m = moveRoot.Get())
        if (auto* rt = m->GetComponent<engine::RectTransform>()) {
            rt->anchoredPosition = kMoveFrom;
            engine::UITweens::DOAnchorPos(rt, kMoveTo, kMoveTime).SetEase(engine::Ease::Linear);
        }

    GameManager& gm = GameManager::Instance();
    SetActive(kuaTF, false);
    // With the current tier at 95, a prize of 6 reaches 101 and earns the bonus. The first two
    // hurdle entries bound the draw, hence the size test, and floor makes it whole: 3.7 becomes 3.
    // The bonus waits in gm.rewBai until RedItemData::AddProgress adds it to the next tier.
    if (RedItemData::IsPassDang(monNum) && hbConfig && hbConfig->hurdleRow().size() >= 2) {
        const auto& hurdle = hbConfig->hurdleRow();
        gm.rewBai = std::floor(engine::Random::Range(hurdle[0], hurdle[1]));
        SetActive(kuaTF, true);
        SetText(kuaTF, "恭喜你,达到提现条件!额外奉上进度奖励:" + General(gm.rewBai) + "%!");
    }
    // The callback is moved out before it runs, so it cannot run a second time, not even if it
    // leads back here.
    if (Callback open = std::exchange(openCallBack, {})) {
        open();
        // With a double on offer nothing is recorded, because the amount is still open: zhiBt pays
        // monNum, adBt pays adMonNum.
        if (!needDouble) {
            // The exact pair is kept, since Collect has to settle the entry with the same numbers
            // it was recorded with.
            openOwed_ = OwedCredit{GoldAnim::CreditedPercent(SinglePercent()), benHbi};
            PlayUtil::Instance().OweCredit(openOwed_->ran, openOwed_->bi);
        }
    }

    SetText(biTF, "¥" + Fixed2(benHbi) + "元");
    if (IsCashSign(toSign)) {
        const float p = RedItemData::GetFirstUnGetProgress(false, false);
        // Tier progress 40 plus a prize of 12.5 and no bonus gives 52.5, a bar fill of 0.525. With
        // 95, 6 and a bonus of 3 the text reads 104.00%, as the total is not capped here.
        const double total = double(p) + monNum + gm.rewBai;
        SetText(curHbTF, "当前现金:" + Fixed2(double(PlayUtil::Instance().play.hbCoin) + benHbi) + "元");
        if (engine::Image* bar = proImg.Get()) bar->SetFillAmount(float(total / 100.0));
        SetText(addHbTF, "+" + Fixed2(double(monNum) + gm.rewBai) + "%");
        SetText(hbProTF, Fixed2(total) + "%");
    }

    // With a double, adBt stands alone until kPlainDelay has passed and zhiBt joins it. Without
    // one, zhiBt1 is the single collect and is there at once.
    if (needDouble) {
        SetActive(zhiBt1, false);
        SetActive(zhiBt, false);
        Later(kPlainDelay, [](NewHBPage& p) { SetActive(p.zhiBt, true); });
    } else {
        SetActive(zhiBt, false);
        SetActive(adBt, false);
        SetActive(zhiBt1, true);
    }
    // Counts "win" envelopes that were opened, whether or not they are collected afterwards.
    if (toSign == "win") GameData::Instance().playerInfo.getHbNum += 1;
}

void NewHBPage::OpenEnvelope() {
    GameManager::Instance().isOpenRed = false;
    SetActive(one, false);
    SetActive(hand, false);
    SetActive(two, true);
    OpenDeal();
}

void NewHBPage::KaiBtOnClick() {
    Click();
    if (Ended()) return;
    GameData& data = GameData::Instance();
    AdControl& ads = AdControl::Instance();
    if (toSign == "new") {
        OpenEnvelope();
    } else if (toSign == "win") {
        data.SaveMai("level_hb", PlayerLevel());
        data.SaveMai("level_hb_click", FightLevel(-1));
        // The opening sits in the video's completion, so a video that does not complete leaves the
        // envelope closed and the button can be pressed again.
        Video("level_up_video", [](NewHBPage& p) {
            p.OpenEnvelope();
            GameData::Instance().SaveMai("level_hb_get", FightLevel(-1));
        });
    } else if (toSign == "lose") {
        data.SaveMai("fail_hb_clickp", FightLevel());
        ads.UMStatistics("fail_hb_clicku", FightLevel());
        Video("level_fail_video", [](NewHBPage& p) {
            p.OpenEnvelope();
            AdControl::Instance().UMStatistics("fail_hb_get", FightLevel());
        });
    } else if (toSign == "ren") {
        // The task being claimed, as the task page left it (ids below 8 are daily tasks).
        const bool daily = UITaskPanel::nowGetTaskID < kDailyTaskLimit;
        data.SaveMai(daily ? "daily_task_open" : "suc_task_open", UITaskPanel::nowGetTaskItem.GetAimText());
        Video(daily ? "rc_rw_video" : "cj_rw_video", [](NewHBPage& p) { p.OpenEnvelope(); });
    } else {
        // Here "level_hb" is reported once the video has completed, while the "win" branch reports
        // it at the press.
        Video(GetNameBySign(toSign), [](NewHBPage& p) {
            GameData::Instance().SaveMai("level_hb", PlayerLevel());
            p.OpenEnvelope();
        });
    }
}

void NewHBPage::AdHbBtOnClick() {
    if (Ended()) return;
    // The amounts are scaled in place, so a second press after an unfinished video must not repeat
    // it: 10 at a coefficient of 1.5 is 15, and would turn into 22.5. The cash draw is kept for
    // the same reason.
    if (!isAdCLick) {
        isAdCLick = true;
        if (toSign == "new") {
            // A fixed prize with neither draw nor coefficient; adMonNum is left as the caller
            // passed it.
            monNum = kNewPrize;
            benHbi = kNewPrize;
        } else {
            const double c = GameManager::Instance().GetRandomNum();
            monNum = xishu * monNum;
            adMonNum = xishu * adMonNum;
            benHbi = Cash(c, xishu);
        }
    }
    // Last, because a "new" envelope opens inside this call and OpenDeal reads the amounts. It
    // also plays the click sound, which is why this handler does not.
    KaiBtOnClick();
}

void NewHBPage::ZhiBt1OnClick() {
    Click();
    if (Ended()) return;
    Collect(zhiBt1, SinglePercent(), benHbi);
}

void NewHBPage::ZhiBtOnClick() {
    PlainCollect(false);
}

void NewHBPage::DealClose() {
    PlainCollect(true);
}

void NewHBPage::PlainCollect(bool anySign) {
    Click();
    if (Ended()) return;
    GameManager& gm = GameManager::Instance();
    if (!needOp) {
        // The count drops to 0 just when all three conditions hold, so an "air" collect that is
        // not yet due leaves it growing.
        if (gm.zhiOpen > 1 && Due(gm.getHbStart, gm.getHbLi) && toSign == "air") {
            gm.zhiOpen = 0;
            engine::Log::Info("kw_int");
            AdControl::Instance().ShowIntAd("kw_int");
        }
        Collect(zhiBt, monNum, benHbi);
        return;
    }
    // Decided before Collect, which ends the showing that toSign belongs to. The interstitial is
    // then asked for after the popup has begun to close.
    const bool paced = anySign || toSign == "win";
    Collect(zhiBt, monNum, benHbi);
    if (paced && Due(gm.failStart, gm.failLi)) AdControl::Instance().ShowIntAd("level_up_half");
}

void NewHBPage::AdBtOnClick() {
    Click();
    if (Ended()) return;
    Video(DoublePlacement(toSign), [](NewHBPage& p) {
        GameManager& gm = GameManager::Instance();
        GameData& data = GameData::Instance();
        AdControl& ads = AdControl::Instance();
        const std::string& s = p.toSign;
        if (s == "win") {
            gm.isOpenRed = true;
            data.SaveMai("extra_hb", PlayerLevel());
        } else if (s == "sign") {
            ads.UMStatistics("extra_daily", std::to_string(data.playerInfo.signDay));
        } else if (s == "xian" || s == "day") {
            ads.UMStatistics(gm.IsOver ? "extra_main_hb" : "extra_game_hb");
        } else {
            data.SaveMai("extra_online", std::to_string(gm.dur));
        }
        // Only the percent is doubled; the cash is the same benHbi a plain collect pays. Collect
        // comes last because it ends the showing whose sign was read above.
        p.Collect(p.adBt, p.adMonNum, p.benHbi);
    });
}

void NewHBPage::OnClickCancel1() {
    Click();
    if (Ended()) return;
    GameManager& gm = GameManager::Instance();
    gm.isOpenRed = false;
    const bool result = toSign == "win" || toSign == "lose" || toSign == "new";
    if (result && Due(gm.winStart, gm.winLi)) {
        engine::Handle<NewHBPage> self(this);
        const int showing = showing_;
        auto hide = [self, showing] {
            if (NewHBPage* p = self.Get(); p && p->showing_ == showing) p->Hide();
        };
        // The same closure serves both callbacks, so the popup closes whichever one the ad
        // reports. Should both run, the second Hide returns at once.
        AdControl::Instance().ShowIntAd("level_up", hide, hide);
        return;
    }
    Hide();
}

// Closes without an interstitial, and like the other cancel handler it pays nothing, as it does
// not go through Collect.
void NewHBPage::OnClickCancel() {
    Click();
    if (Ended()) return;
    GameManager::Instance().isOpenRed = false;
    Hide();
}

void NewHBPage::OnClickOK() {
    if (Ended()) return;
    Hide();
}

// Without a main page or its fly-in layer the prize is logged instead of paid, and an entry in
// openOwed_ is left unsettled. The popup hides either way, so the player is not stuck on it.
void NewHBPage::Collect(const engine::Handle<engine::Button>& from, float percent, float cash) {
    MyMainPage* main = GameManager::Instance().mainPage.Get();
    GoldAnim* layer = main ? main->top.Get() : nullptr;
    engine::Button* b = from.Get();
    if (layer) {
        // The fly-in owes the collect anew in the same frame: the disk never sees neither entry.
        if (std::optional<OwedCredit> owed = std::exchange(openOwed_, std::nullopt))
            PlayUtil::Instance().SettleCredit(owed->ran, owed->bi);
        layer->DoAnim(kCoins, b ? b->gameObject() : nullptr, percent, cash);
    } else
        engine::Log::Error("红包奖励无处发放: 主界面没有奖励飞入层");
    Hide();
}

void NewHBPage::Video(const std::string& placement, std::function<void(NewHBPage&)> then) {
    engine::Handle<NewHBPage> self(this);
    const int showing = showing_;
    AdControl::Instance().ShowRwAd(placement, [self, showing, then = std::move(then)] {
        NewHBPage* p = self.Get();
        // A video that ends after its showing closed (or was replaced) pays nothing.
        if (!p || p->showing_ != showing || p->Ended()) return;
        then(*p);
    });
}

// Does not compare showing_ as Video does, and so relies on Begin and Hide both calling
// CancelLater. Ids stay in tasks_ after their task has run, until the next cancel.
void NewHBPage::Later(float seconds, std::function<void(NewHBPage&)> fn) {
    engine::Handle<NewHBPage> self(this);
    tasks_.push_back(TimerSystem::Instance()->AddTimeTask(
        [self, fn = std::move(fn)] {
            if (NewHBPage* p = self.Get()) fn(*p);
        },
        seconds, 1, false, PETimeUnit::Second, self));
}

void NewHBPage::CancelLater() {
    if (TimerSystem* timers = TimerSystem::Instance())
        for (int id : tasks_) timers->DeleteTimeTask(id);
    tasks_.clear();
}

void NewHBPage::Hide() {
    if (ended_) return;
    // Set before the callback runs, so a Hide called from inside it returns at the test above.
    ended_ = true;
    CancelLater();
    if (Callback call = std::exchange(myCall, {})) {
        // The initializer sets closing_ and binds flag to it in one expression; the destructor
        // clears it when this block ends, before the banner and the broadcast.
        struct Closing {
            bool& flag;
            ~Closing() { flag = false; }  // also when the callback throws
        } closing{closing_ = true};
        call();
    }
    AdControl::Instance().HideBanner();
    EventSystem::Broadcast(Const::ChangeListEvent);
    hiding_ = true;
    engine::Handle<NewHBPage> self(this);
    // Setup may finish the hide early and start a new showing. hiding_ is false by then, so a
    // completion that still arrives does not hide the new popup.
    engine::UITweens::DOScale(gameObject(), 0.f, kScaleTime).OnComplete([self] {
        if (NewHBPage* p = self.Get(); p && p->hiding_) p->FinishHide();
    });
}

void NewHBPage::FinishHide() {
    hiding_ = false;
    // The scale-out has to be gone before Begin starts the pop-in on the same object, or the two
    // would pull the scale in opposite directions.
    engine::Tweens::Kill(gameObject());
    UIBase::Hide();
    if (waiting_.empty()) return;
    // Taken off the queue before Begin, which can run a caller's open callback; a popup asked for
    // there is pushed onto waiting_. One request starts per hide, so the rest keep their order.
    Request next = std::move(waiting_.front());
    waiting_.pop_front();
    Begin(std::move(next));
}
