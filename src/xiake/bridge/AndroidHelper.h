#pragma once
// The ad receiver: the scene object "AndroidHelper" to which the host sends its ad replies, the toast text
// and the ten interstitial pacing pairs. It keeps its object for the whole run and has no state of its own.
#include <string>

#include "engine/Component.h"

class AndroidHelper : public engine::Component {
  public:
    AndroidHelper();
    void Awake() override;

    // The watched-video booking around the pending complete callback.
    static void CompleteCallbackForAdd();
    // Sets one pacing pair from "start#interval"; an empty text gives 1 and 1; an unreadable one changes
    // nothing.
    static void SetPacing(const std::string& text, int& start, int& interval);
    // Whether a paced interstitial is due at level L for the pair (S, I).
    static bool IsDue(int start, int interval, int level);
};
