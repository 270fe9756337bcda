#include "xiake/board/KjSolScript.h"

#include "xiake/board/GetPeoPage.h"
#include "xiake/framework/ui/UIManager.h"

void KjSolScript::Awake() {
    if (engine::Button* b = kjBt.Get()) b->onClick.AddListener(this, [this] { KjBtOnClick(); });
}

void KjSolScript::InitData(const OneRoleData& d, std::function<void()> c, std::function<void()> e) {
    data = d;
    call = std::move(c);
    ziDing = std::move(e);
}

void KjSolScript::KjBtOnClick() {
    if (GetPeoPage* offer = UIManager::GetBase<GetPeoPage>())
        offer->ShowDialog(data.peoArnm, call, GetPeoType::Kj, 0, ziDing, 0);
}
