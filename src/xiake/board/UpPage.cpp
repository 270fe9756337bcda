/*
 * Runs the free-upgrade offer from showing it to paying it out. ShowDialog stores both rows and
 * the callback, then OkClick or CancelClick settles the offer through Pay. The video answers late,
 * so showing_ and the emptied callback together tell whether its offer is still open.
 */
#include "xiake/board/UpPage.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "xiake/board/BotanyBase.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/RoleType.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/rewards/RedItemData.h"

void UpPage::Awake() {
    engine::Handle<UpPage> self(this);
    if (engine::Button* b = btn_OK.Get())
        b->onClick.AddListener(this, [self] {
            if (UpPage* p = self.Get()) p->OkClick();
        });
    if (engine::Button* b = btn_Cancel.Get())
        b->onClick.AddListener(this, [self] {
            if (UpPage* p = self.Get()) p->CancelClick();
        });
}

std::string UpPage::Param() const {
    return GameManager::GetTypeName(RoleType::Car, curArms.Type(), false) + "_" +
           std::to_string(curArms.Level());
}

void UpPage::ShowDialog(const ArmsConfig& curC, const ArmsConfig& newC, Callback c) {
    UIBase::Show();
    // A video asked for during offer 4 finds 5 here once another offer has been shown, and then
    // pays nothing.
    ++showing_;
    curArms = curC;
    newArms = newC;
    call = std::move(c);
    if (BotanyBase* card = curItem.Get()) card->UpShow(curC);
    if (BotanyBase* card = newItem.Get()) card->UpShow(newC);
    const bool sword = curC.Type() == 1;
    if (engine::Text* t = topTF.Get()) t->text = sword ? "升级剑修" : "升级雷修";
    if (engine::Text* t = neiTF.Get()) t->text = sword ? "升级为高级剑修" : "升级为高级雷修";
    AdControl& ads = AdControl::Instance();
    ads.UMStatistics("free_to_upgrade_show", Param());
    ads.showMessageAdWithDP();
    ads.HideBanner();
}

void UpPage::OkClick() {
    AdControl::Instance().UMStatistics("free_to_upgrade", Param());
    engine::Handle<UpPage> self(this);
    const int showing = showing_;
    // Just the completion callback is passed, so a video closed early or failing leaves the offer
    // open. With ads switched off the callback runs at once, inside this call.
    AdControl::Instance().ShowRwAd("free_sj_video", [self, showing] {
        UpPage* page = self.Get();
        if (!page) return;
        // The counter catches a replaced offer; the empty callback catches one already cancelled
        // or paid, such as by a second tap on OK.
        if (page->showing_ != showing || !page->call) {
            engine::Log::Warning("免费升级: 视频在这次升级已了结后才结束, 不再发放");
            return;
        }
        // Built before Pay, because the callback may show another offer and so replace curArms.
        const std::string param = page->Param();
        page->Pay(page->newArms);
        AdControl::Instance().UMStatistics("free_upgrade_suc", param);
        if (NewHBPage* popup = UIManager::GetBase<NewHBPage>()) {
            const HbFillConfig row = RedItemData::GetNowProgressInfo();
            popup->InitPage(engine::Random::Range(row.min_a(), row.max_a()), 0, "", false, false, [] {}, {});
        }
        // The popup is open by now: the merge lock counts it, so this hide does not let the board merge.
        if (page->gameObject()->activeSelf()) page->Hide();
    });
}

void UpPage::CancelClick() {
    // Hidden before paying, so that a page the callback opens here is not closed again by this
    // Hide.
    Hide();
    Pay(curArms);
}

void UpPage::Hide() {
    UIBase::Hide();
    AdControl::Instance().hideMessageAd();
}

void UpPage::Pay(const ArmsConfig& row) {
    // The member is emptied before the call, so a callback that comes back here cannot be paid
    // twice, and a new offer it sets is kept.
    if (Callback c = std::exchange(call, {})) c(row);
}
