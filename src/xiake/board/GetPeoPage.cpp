#include "xiake/board/GetPeoPage.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/rewards/RedProgress.h"

void GetPeoPage::ShowDialog(const ArmsConfig& curC, Callback c, GetPeoType t, int turnN, Callback d,
                            int num) {
    curArms = curC;
    call = std::move(c);
    ziDingYi = std::move(d);
    peoType = t;
    turnNum = turnN;
    upNum = num;
    engine::Log::Info("GetPeoPage::ShowDialog mode=" + std::to_string(int(t)) +
                      " row=" + std::to_string(curC.ID()) + " turnNum=" + std::to_string(turnN) +
                      " upNum=" + std::to_string(num));
    if (t == GetPeoType::Up || t == GetPeoType::TurnAdd) {
        Pay();
        return;
    }
    engine::Handle<GetPeoPage> self(this);
    AdControl::Instance().ShowRwAd(t == GetPeoType::Kj ? "kj_video" : "bc_car_video", [self] {
        GetPeoPage* page = self.Get();
        if (!page) return;
        if (Callback extra = std::exchange(page->ziDingYi, {})) extra();
        page->Pay();
        if (NewHBPage* popup = UIManager::GetBase<NewHBPage>()) {
            const HbFillConfig row = RedProgress::GetNowProgressInfo();
            popup->InitPage(engine::Random::Range(row.min_a(), row.max_a()), 0, "", false, false, [] {}, {});
        }
    });
}

void GetPeoPage::Pay() {
    if (Callback c = std::exchange(call, {})) c();
}
