#pragma once
// Read-only questions about the cash-out tiers that the main screen and the board ask (the current tier's
// progress and fill row, one tier's progress). They stand in for the tier model's own static queries until
// RedItemData offers them. The current tier is the first of ids 1..N (N = rows of CashTypeConfig) whose
// progress is below 100.
#include "xiake/framework/config/HbFillConfig.h"

class RedProgress {
  public:
    // isFirst: the first tier not yet withdrawn, else the current tier; its id (isGetID) or its progress in
    // percent; 0 when no tier qualifies.
    static float GetFirstUnGetProgress(bool isFirst, bool isGetID);
    // The fill row of the current tier at its progress (tier 0 at progress 0 when every tier is full): the
    // row of the highest step whose progressAlue the progress reaches; an empty row when none.
    static HbFillConfig GetNowProgressInfo();
    // Progress of tier `id`; 0 when it has no record.
    static float GetProgressWithID(int id);
};
