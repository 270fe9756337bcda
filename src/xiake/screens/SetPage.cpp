/*
 * Keeps the settings page's level text and its single withdraw row current. Show and the
 * withdrawal event both end in InitItem, which picks the tier afresh each time, so the row moves
 * on while the page stays open.
 */
#include "xiake/screens/SetPage.h"

#include <string>

#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/rewards/RedItemData.h"
#include "xiake/rewards/UIRedItem.h"

void SetPage::Awake() {
    if (engine::Button* b = btn_Cancel.Get()) {
        engine::Handle<SetPage> self(this);
        b->onClick.AddListener(this, [self] {
            if (SetPage* p = self.Get()) p->OnClickCancel();
        });
    }
    EventSystem::Register(Const::RedReflashEventForSet, EventHandler(this, &SetPage::UpDataRedUI));
}

void SetPage::Show() {
    UIBase::Show();
    if (engine::Text* t = levelTF.Get()) t->text = "Lv." + std::to_string(PlayUtil::Instance().play.Level);
    InitItem();
}

void SetPage::UpDataRedUI(const std::any&) {
    InitItem();
}

int SetPage::FirstTierToShow() {
    // The last tier is never offered here, only on the withdraw page.
    const int tiers = int(StaticData::Instance().GetInfoList<CashTypeConfig>().size());
    // With 5 tiers, ids 1 to 4 are returned as they are, while 5 or more becomes 0, the value for
    // no tier to show.
    const int id = int(RedItemData::GetFirstUnGetProgress(true, true));
    return id < tiers ? id : 0;
}

void SetPage::InitItem() {
    if (UIRedItem* row = item.Get()) row->Init(FirstTierToShow());
}

void SetPage::OnClickCancel() {
    const GameManager& gm = GameManager::Instance();
    // Pacing depends on the fight level, not on the player level shown in levelTF. The page hides
    // right after the request, without waiting for the ad to finish.
    if (AndroidHelper::IsDue(gm.setStart, gm.setLi, PlayUtil::Instance().play.FightLevel))
        AdControl::Instance().ShowIntAd(
            "sz_int", [] {}, [] {});
    Hide();
    AudioManager::Instance().Play(Const::Sound_click);
}
