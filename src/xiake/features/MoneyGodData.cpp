/*
 * Keeps the draw's count in the play record and hands the payment to the red-envelope popup, whose
 * closing ends the cycle.
 */
#include "xiake/features/MoneyGodData.h"

#include "engine/Log.h"
#include "xiake/features/FeatureUtil.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"

int MoneyGodData::GetWatchTimes() {
    return PlayUtil::Instance().play.moneyGodAdTimes;
}

void MoneyGodData::ReSetWatchTimes() {
    PlayUtil::Instance().play.moneyGodAdTimes = 0;
    PlayUtil::SavePlayData();
}

float MoneyGodData::GetProgress() {
    return FeatureUtil::DrawPrize();
}

void MoneyGodData::AddProgress(float progress, std::function<void()> onClosed) {
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    if (!popup) {
        engine::Log::Error("财神: 没有红包弹窗, 本次抽取未发放");
        // Without a popup the watched count is kept and onClosed does not run.
        return;
    }
    popup->InitPage(
        progress, 0, "turn", false, false,
        [onClosed = std::move(onClosed)] {
            // The count is reset and saved before onClosed, so a callback that redraws already
            // reads 0.
            ReSetWatchTimes();
            if (onClosed) onClosed();
        },
        {}, 0);
}
