/*
 * Binds a red-envelope box to the record of its cell and turns a tap into the envelope popup.
 * InitData stores the record copy, the claim and the kind, and KtBtOnClick, reached through the
 * listener set in Awake, works from them. The amount and the way of opening are settled at the
 * tap, while the claim runs later, from the callback handed to the popup.
 */
#include "xiake/board/KtItemScript.h"

#include <string>

#include "engine/Random.h"
#include "xiake/board/BoxMotion.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/rewards/RedItemData.h"

void KtItemScript::Awake() {
    engine::Handle<KtItemScript> self(this);
    if (engine::Button* b = ktBt.Get())
        b->onClick.AddListener(this, [self] {
            if (KtItemScript* box = self.Get()) box->KtBtOnClick();
        });
}

void KtItemScript::InitData(const OneRoleData& d, std::function<void()> c, RoleType r) {
    data = d;
    call = std::move(c);
    type = r;
    BoxMotion::Restart(this, hb, anim, logShake);
}

void KtItemScript::KtBtOnClick() {
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    if (!popup) return;
    AdControl& ads = AdControl::Instance();
    const std::string level = std::to_string(PlayUtil::Instance().play.FightLevel);
    const std::string ages = std::to_string(data.showLevel) + "_" + level;
    const HbFillConfig row = RedItemData::GetNowProgressInfo();
    // Ticks last 100 ns: a backTime 120 s in the past gives 1,200,000,000, below kAdAgeTicks. At
    // exactly 300 s the test fails and the box opens without the video.
    const int64_t age = OneRoleData::TicksOf(GameClock::GetGameTime()) - data.backTime;
    engine::Handle<KtItemScript> self(this);
    // The popup may outlast this box, so the claim goes through the handle and does nothing once
    // the box is gone.
    auto claim = [self] {
        if (KtItemScript* box = self.Get(); box && box->call) box->call();
    };
    float amount = 0;
    bool mustOpen = false;
    std::function<void()> open;
    if (data.isAd && age < kAdAgeTicks) {
        const RedConfig* red = StaticData::Instance().GetInfo<RedConfig>(2);
        // Without config row 2, or with an empty list, the factor is 1. A roll of 12 with factor
        // 0.5 pays 6.
        const float coefficient = red && !red->Coefficient().empty() ? red->Coefficient()[0] : 1.f;
        amount = engine::Random::Range(row.min_a(), row.max_a()) * coefficient;
        ads.UMStatistics("hcw_video_click", ages);
        mustOpen = true;
        open = [ages, claim] {
            AdControl::Instance().UMStatistics("hcw_video_get", ages);
            claim();
        };
    } else {
        amount = engine::Random::Range(row.min_c(), row.max_c());
        open = [ages, claim] {
            AdControl::Instance().UMStatistics("hcw_no_video_get", ages);
            claim();
        };
    }
    popup->InitPage(amount, 0, "air", mustOpen, false, {}, open);
    ads.UMStatistics("empty_hb_click", level + GameManager::GetTypeName(type, 0, true));
}
