/*
 * Shows the piggy bank and pays out yesterday's pot. The page holds no amount itself: Refresh
 * reads both pots from PigMoneyData, OnGet hands yesterday's to the red-envelope popup, and
 * Collected empties it when the popup calls back.
 */
#include "xiake/features/PigMoneyUI.h"

#include "engine/Log.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidControl.h"
#include "xiake/features/FeatureWidgets.h"
#include "xiake/features/PigMoneyData.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"

using namespace feature_widgets;

bool PigMoneyUI::GetRed() const {
    return PigMoneyData::Instance().LastDayPigMoney() > 0;
}

void PigMoneyUI::Awake() {
    // The hook captures nothing of the page and reaches the pots through the singleton, so it does
    // not depend on the page being shown.
    AndroidControl::Instance().pigMoneyDeposit = [](float amount) {
        PigMoneyData::Instance().AddToday(amount);
    };
}

void PigMoneyUI::Start() {
    engine::Handle<PigMoneyUI> self(this);
    if (engine::Button* b = btnClose.Get())
        b->onClick.AddListener(this, [self] {
            if (PigMoneyUI* p = self.Get()) p->UIBase::Hide();
        });
    Bind(btnGet, this, &PigMoneyUI::OnGet);
}

void PigMoneyUI::Show() {
    UIBase::Show();
    const std::string level = std::to_string(PlayUtil::Instance().play.FightLevel);
    SendPair("cqg_showp", "cqg_showu", level);
    Refresh();
}

std::string PigMoneyUI::AmountText(float amount) {
    return NumberText::Fixed2(amount) + "<size=30>%进度值</size>";
}

void PigMoneyUI::Refresh() {
    const PigMoneyData& pig = PigMoneyData::Instance();
    const float last = pig.LastDayPigMoney();
    SetShown(btnGet, last > 0);
    // With yesterday's pot at 0 and today's at 1.5 the text starts with 1.50 and the collect
    // button is hidden.
    if (engine::Text* t = txtIcon.Get()) t->text = AmountText(last > 0 ? last : pig.TodayDayPigMoney());
}

void PigMoneyUI::OnGet() {
    engine::Log::Info("增加红包币逻辑。");
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    // Without a popup nothing has changed yet, so the pot stays collectable.
    if (!popup) return;
    engine::Handle<PigMoneyUI> self(this);
    popup->InitPage(
        PigMoneyData::Instance().LastDayPigMoney(), 0, "sign", false, false,
        [self] {
            if (PigMoneyUI* p = self.Get()) p->Collected();
        },
        {}, 0);
}

void PigMoneyUI::Collected() {
    GameData::Instance().SaveMai("cqg_get", "");
    // The pot is cleared before the redraw and the broadcast, so Refresh hides the button and
    // whoever asks GetRed from then on gets false.
    PigMoneyData::Instance().SetLastDayPigMoney(0);
    Refresh();
    EventSystem::Broadcast(Const::MainEvent);
}
