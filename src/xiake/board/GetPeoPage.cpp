/*
 * Presents a fighter offer and pays its reward. ShowDialog stores the mode and callbacks, then
 * sets up the card, button, title and ads to suit. The click handlers read the stored mode: free
 * offers pay at once, the others wait for a video. All payment goes through Pay, which empties the
 * stored reward before running it.
 */
#include "xiake/board/GetPeoPage.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "xiake/board/BotanyBase.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/rewards/RedItemData.h"

namespace {
using NumberText::General;
void SetShown(const engine::Handle<engine::Button>& b, bool on) {
    if (engine::Button* button = b.Get()) button->gameObject()->SetActive(on);
}
}  // namespace

void GetPeoPage::Awake() {
    engine::Handle<GetPeoPage> self(this);
    // Both buttons share this handler; OkClick tells the cases apart by peoType, not by the button
    // pressed.
    auto ok = [self] {
        if (GetPeoPage* p = self.Get()) p->OkClick();
    };
    if (engine::Button* b = btn_OK.Get()) b->onClick.AddListener(this, ok);
    if (engine::Button* b = freeBt.Get()) b->onClick.AddListener(this, ok);
    if (engine::Button* b = btn_Cancel.Get())
        b->onClick.AddListener(this, [self] {
            if (GetPeoPage* p = self.Get()) p->CancelClick();
        });
}

void GetPeoPage::ShowDialog(const ArmsConfig& curC, Callback c, GetPeoType t, int turnN, Callback d,
                            int num) {
    UIBase::Show();
    // If a video was asked for at count 4 and another offer raises this to 5, the late answer sees
    // 4 against 5 and pays nothing.
    ++showing_;
    curArms = curC;
    call = std::move(c);
    ziDingYi = std::move(d);
    peoType = t;
    turnNum = turnN;
    upNum = num;

    // Type 1 selects the first wording; any other type gets the second.
    const bool sword = curC.Type() == 1;
    const std::string word = sword ? "个剑修" : "个雷修";
    if (BotanyBase* card = curItem.Get()) {
        switch (t) {
            case GetPeoType::Kj:
                card->UpdateItemUI(curC, false);
                break;
            case GetPeoType::AddPeo:
                // The count here comes from the global configuration, whereas the two modes below
                // use the numbers passed in: upNum 3 with type 1 reads "获得3个剑修".
                card->ChangeShow(curC,
                                 General(StaticData::Instance().GlobalValue(Const::Global_AddArms)) + word);
                break;
            case GetPeoType::Up:
                card->ChangeShow(curC, "获得" + std::to_string(upNum) + word);
                break;
            case GetPeoType::TurnAdd:
                card->ChangeShow(curC, "获得" + std::to_string(turnNum) + word);
                break;
        }
    }

    // Both are hidden first, so whatever the previous offer showed, only the button of the current
    // mode appears.
    SetShown(btn_OK, false);
    SetShown(freeBt, false);
    AdControl& ads = AdControl::Instance();
    std::string title;
    switch (t) {
        case GetPeoType::Kj:
            SetShown(btn_OK, true);
            title = sword ? "空降剑修" : "空降雷修";
            break;
        case GetPeoType::AddPeo:
            SetShown(btn_OK, true);
            // This mode chooses its own ads by type, which is why the common ad calls at the end
            // leave it out.
            if (sword) {
                ads.HideBanner();
                ads.ShowBanner();
            } else {
                ads.showMessageAdWithDP();
                ads.HideBanner();
            }
            title = sword ? "补充剑修" : "补充雷修";
            break;
        case GetPeoType::TurnAdd:
            SetShown(freeBt, true);
            title = sword ? "补充剑修" : "补充雷修";
            break;
        case GetPeoType::Up: {
            const GameManager& gm = GameManager::Instance();
            // Both ad callbacks are empty: the offer does not wait for this ad, and its reward
            // does not depend on it.
            if (AndroidHelper::IsDue(gm.lockStart, gm.lockLi, PlayUtil::Instance().play.FightLevel))
                ads.ShowIntAd(
                    "new_role_half", [] {}, [] {});
            SetShown(freeBt, true);
            title = sword ? "解锁新剑修" : "解锁新雷修";
            break;
        }
    }
    if (engine::Text* tf = topTF.Get()) tf->text = title;
    if (t != GetPeoType::AddPeo) {
        ads.showMessageAdWithDP();
        ads.HideBanner();
    }
}

void GetPeoPage::OkClick() {
    if (peoType == GetPeoType::Up || peoType == GetPeoType::TurnAdd) {
        // Hidden before paying, so a reward that opens this page again does not have its new offer
        // closed.
        Hide();
        Pay();
        return;
    }
    engine::Handle<GetPeoPage> self(this);
    // Copied into the callback, so that the number at the time of the request can be compared with
    // the page's current one.
    const int showing = showing_;
    AdControl::Instance().ShowRwAd(peoType == GetPeoType::Kj ? "kj_video" : "bc_car_video", [self, showing] {
        GetPeoPage* page = self.Get();
        if (!page) return;
        // An empty call means that the reward of this offer has already been taken, so neither
        // callback runs again.
        if (page->showing_ != showing || !page->call) {
            engine::Log::Warning("侠客礼包: 视频在这次礼包已了结后才结束, 不再发放");
            return;
        }
        // A cancel while the video ran has hidden the page already.
        if (page->gameObject()->activeSelf()) page->Hide();
        if (Callback extra = std::exchange(page->ziDingYi, {})) extra();
        page->Pay();
        if (NewHBPage* popup = UIManager::GetBase<NewHBPage>()) {
            // Read after Pay, so the range reflects any progress the reward has recorded.
            const HbFillConfig row = RedItemData::GetNowProgressInfo();
            popup->InitPage(engine::Random::Range(row.min_a(), row.max_a()), 0, "", false, false, [] {}, {});
        }
    });
}

void GetPeoPage::CancelClick() {
    Hide();
    // The video modes keep their reward on cancel, so a video still running for this offer pays
    // when it completes.
    if (peoType == GetPeoType::Up || peoType == GetPeoType::TurnAdd) Pay();
}

// Overridden so that closing the page by any of the handlers here also takes its ads down.
void GetPeoPage::Hide() {
    UIBase::Hide();
    AdControl::Instance().hideMessageAd();
    AdControl::Instance().HideBanner();
}

void GetPeoPage::Pay() {
    // The exchange empties call before c runs. A second click then finds nothing to pay, and a
    // reward that shows a new offer does not have the new call wiped afterwards.
    if (Callback c = std::exchange(call, {})) c();
}
