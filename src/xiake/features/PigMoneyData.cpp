/*
 * Keeps the two pots in the preferences, so that they outlast a run, and puts each write of
 * today's pot through one capped setter.
 */
#include "xiake/features/PigMoneyData.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "xiake/framework/config/StaticData.h"

float PigMoneyData::TodayDayPigMoney() const {
    return engine::PlayerPrefs::GetFloat(kToday, 0);
}

void PigMoneyData::SetTodayDayPigMoney(float value) {
    if (!dayMax) {
        if (const HongBaoConfig* row = StaticData::Instance().GetInfo<HongBaoConfig>(1)) {
            dayMax = row->zhuMax();
        } else {
            // Without the row nothing limits the pot; say so once.
            engine::Log::Warning("存钱罐: 红包表没有第1行, 今日存款不设上限");
            dayMax = std::numeric_limits<float>::max();
        }
    }
    // Only the upper end is limited: with a cap of 5, a pot of 4.8 plus 0.5 is stored as 5.
    engine::PlayerPrefs::SetFloat(kToday, std::min(value, *dayMax));
}

float PigMoneyData::LastDayPigMoney() const {
    return engine::PlayerPrefs::GetFloat(kLast, 0);
}

void PigMoneyData::SetLastDayPigMoney(float value) {
    engine::PlayerPrefs::SetFloat(kLast, value);
}

void PigMoneyData::AddToday(float amount) {
    SetTodayDayPigMoney(TodayDayPigMoney() + amount);
}

void PigMoneyData::DayUpdate() {
    // Today's pot has to be copied before it is cleared. The copy replaces what yesterday's pot
    // still held; nothing is added up.
    SetLastDayPigMoney(TodayDayPigMoney());
    SetTodayDayPigMoney(0);
}
