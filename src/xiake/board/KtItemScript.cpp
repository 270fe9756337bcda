#include "xiake/board/KtItemScript.h"

#include "engine/Random.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/rewards/RedProgress.h"

void KtItemScript::Awake() {
    if (engine::Button* b = ktBt.Get()) b->onClick.AddListener(this, [this] { KtBtOnClick(); });
}

void KtItemScript::InitData(const OneRoleData& d, std::function<void()> c, RoleType r) {
    data = d;
    call = std::move(c);
    type = r;
}

void KtItemScript::KtBtOnClick() {
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    if (!popup) return;
    const HbFillConfig row = RedProgress::GetNowProgressInfo();
    engine::Handle<KtItemScript> self(this);
    popup->InitPage(engine::Random::Range(row.min_c(), row.max_c()), 0, "air", false, false, {}, [self] {
        if (KtItemScript* box = self.Get(); box && box->call) box->call();
    });
}
