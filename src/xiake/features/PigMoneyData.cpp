#include "xiake/features/PigMoneyData.h"

#include "engine/Prefs.h"

float PigMoneyData::TodayDayPigMoney() const {
    return engine::PlayerPrefs::GetFloat(kToday, 0);
}

void PigMoneyData::SetTodayDayPigMoney(float value) {
    engine::PlayerPrefs::SetFloat(kToday, value);
}

float PigMoneyData::LastDayPigMoney() const {
    return engine::PlayerPrefs::GetFloat(kLast, 0);
}

void PigMoneyData::SetLastDayPigMoney(float value) {
    engine::PlayerPrefs::SetFloat(kLast, value);
}

void PigMoneyData::DayUpdate() {
    SetLastDayPigMoney(TodayDayPigMoney());
    SetTodayDayPigMoney(0);
}
