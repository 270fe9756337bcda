#pragma once
// The piggy bank's two pots, kept as float preferences, both 0 when absent:
//   "TodayDayPigMoney"  today's pot, filled by every watched video (the booking draws the amount in
//                       HongBaoConfig row 1's zhuRow); capped at that row's zhuMax
//   "LastDayPigMoney"   yesterday's pot, the amount that can be collected (no cap)
// The amounts are cash-out progress in percent. The day change of the play record rolls the pots.
#include <optional>

#include "xiake/framework/core/CSingleton.h"

class PigMoneyData : public CSingleton<PigMoneyData> {
  public:
    static constexpr const char* kToday = "TodayDayPigMoney";
    static constexpr const char* kLast = "LastDayPigMoney";

    float TodayDayPigMoney() const;
    // Stores the smaller of `value` and the day's cap (read on the first write and kept).
    void SetTodayDayPigMoney(float value);
    float LastDayPigMoney() const;
    void SetLastDayPigMoney(float value);
    // One watched video's share: today's pot + `amount`, capped.
    void AddToday(float amount);
    // Yesterday's pot := today's; today's := 0.
    void DayUpdate();

    // The cap of today's pot; nullopt until the first write of today's pot.
    std::optional<float> dayMax;
};
