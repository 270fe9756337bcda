/*
 * Fills the level-up cash-out page from the player record and the level sheet. InitRed does all
 * the drawing and can be repeated at will: Show calls it at each opening, and a row calls it again
 * after its withdrawal is answered.
 */
#include "xiake/rewards/UpTiPage.h"

#include <string>

#include "engine/Log.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/rewards/UpItem.h"
#include "xiake/screens/PageButtons.h"

void UpTiPage::Awake() {
    page_buttons::OnClick(btn_Cancel, this, &UpTiPage::OnClickCancel);
}

void UpTiPage::Show() {
    UIBase::Show();
    InitRed();
}

void UpTiPage::Hide() {
    UIBase::Hide();
}

void UpTiPage::OnClickCancel() {
    AudioManager::Instance().Play(Const::Sound_click);
    Hide();
}

void UpTiPage::InitRed() {
    const PlayerInfo& info = GameData::Instance().playerInfo;
    const std::string lev = std::to_string(info.lev);
    if (engine::Text* t = levTF.Get()) t->text = lev;
    if (engine::Text* t = levTF1.Get()) t->text = lev;
    if (engine::Image* bar = jinPre.Get()) {
        const auto& rows = StaticData::Instance().pLDic;
        auto row = rows.find(info.lev);
        // A level without a sheet row, or with a maxExp of zero or less, empties the bar and logs
        // a warning, which also keeps the division below from a zero divisor.
        if (row == rows.end() || row->second.maxExp() <= 0) {
            engine::Log::Warning("升级提现: 没有等级" + lev + "的经验配置");
            bar->SetFillAmount(0);
        } else {
            bar->SetFillAmount(info.exp / row->second.maxExp());
        }
    }
    for (const auto& h : items)
        if (UpItem* row = h.Get()) row->InitItem();
}
