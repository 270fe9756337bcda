#pragma once
// The money god's rules over the play record: videos counted toward a draw (Play.moneyGodAdTimes, raised by
// the watched-video booking up to the limit), the draw's amount and its payment.
#include <functional>

class MoneyGodData {
  public:
    static constexpr int kLimitWatchTimes = 5;  // videos a draw needs

    static int GetWatchTimes();
    static int GetLimitWatchTimes() { return kLimitWatchTimes; }
    // The count back to 0; saves the play record.
    static void ReSetWatchTimes();
    // A draw in percent, from the current tier's fill row (both ends included).
    static float GetProgress();
    // Pays `progress` through the red-envelope popup (sign "turn"); when it closes, the count goes back to 0
    // and `onClosed` runs.
    static void AddProgress(float progress, std::function<void()> onClosed = {});
};
