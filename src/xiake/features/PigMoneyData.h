#pragma once
// The piggy bank's two pots, kept as float preferences: "TodayDayPigMoney" (today's pot) and
// "LastDayPigMoney" (yesterday's, the amount that can be collected), both 0 when absent. For now only what
// the main screen's day change needs: reading and writing the pots and the day roll; the cap of today's pot
// and the piggy-bank page come with the feature.
#include "xiake/framework/core/CSingleton.h"

class PigMoneyData : public CSingleton<PigMoneyData> {
  public:
    static constexpr const char* kToday = "TodayDayPigMoney";
    static constexpr const char* kLast = "LastDayPigMoney";

    float TodayDayPigMoney() const;
    void SetTodayDayPigMoney(float value);
    float LastDayPigMoney() const;
    void SetLastDayPigMoney(float value);
    // Yesterday's pot := today's; today's := 0.
    void DayUpdate();
};
