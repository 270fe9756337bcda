/*
 * Binds a gift record to the box, reports it, and opens the offer when tapped. InitData has to
 * come before a tap, since the click handler passes on the record and callbacks stored there.
 */
#include "xiake/board/KjSolScript.h"

#include "xiake/board/BoxMotion.h"
#include "xiake/board/GetPeoPage.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIManager.h"

void KjSolScript::Awake() {
    engine::Handle<KjSolScript> self(this);
    if (engine::Button* b = kjBt.Get())
        b->onClick.AddListener(this, [self] {
            if (KjSolScript* box = self.Get()) box->KjBtOnClick();
        });
}

// Battle level 12 and a row of level 5 give "12_", the kind label, then "_5".
std::string KjSolScript::Param(const ArmsConfig& row) {
    return std::to_string(PlayUtil::Instance().play.FightLevel) + "_" +
           GameManager::GetTypeName(RoleType::Car, row.Type(), false) + "_" + std::to_string(row.Level());
}

void KjSolScript::InitData(const OneRoleData& d, std::function<void()> c, std::function<void()> e) {
    data = d;
    call = std::move(c);
    ziDing = std::move(e);
    // Runs on every binding, so a reused box starts its motion again.
    BoxMotion::Restart(this, kj, anim, logShake);
    const std::string param = Param(d.peoArnm);
    GameData::Instance().SaveMai("gift_appearp", param);
    AdControl::Instance().UMStatistics("gift_appearu", param);
}

void KjSolScript::KjBtOnClick() {
    AdControl::Instance().UMStatistics("gift_show", Param(data.peoArnm));
    // The callbacks are copied, not moved, so the box can open the offer again after a cancel.
    if (GetPeoPage* offer = UIManager::GetBase<GetPeoPage>())
        offer->ShowDialog(data.peoArnm, call, GetPeoType::Kj, 0, ziDing, 0);
}
