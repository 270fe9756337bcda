#pragma once
// The ad receiver: the scene object "AndroidHelper" to which the host sends its ad replies, the toast text
// and the ten interstitial pacing pairs. It keeps its object for the whole run and has no state of its own.
#include <string>

#include "engine/Component.h"

class AndroidHelper : public engine::Component {
  public:
    AndroidHelper();
    void Awake() override;

    // The watched-video booking around the pending complete callback (nothing when the slot is empty):
    // before the callback the ad-seen flag, the piggy-bank draw (AndroidControl::pigMoneyDeposit), the
    // report flag and the video share of the dividend progress; after it the ad-coefficient count, the
    // money-god count, the two watch tasks and the videos of the daily dividend task and the newcomer page
    // (PlayerInfo dayAdNum and leiAd).
    static void CompleteCallbackForAdd();
    // Sets one pacing pair from "start#interval"; an empty text gives 1 and 1; an unreadable one changes
    // nothing.
    static void SetPacing(const std::string& text, int& start, int& interval);
    // Whether a paced interstitial is due at level L for the pair (S, I): L - 1 >= S and S - L + 1 is a
    // multiple of I; with I = 0 only at L - 1 = S.
    static bool IsDue(int start, int interval, int level);

  private:
    static void DepositPigMoney();
};
