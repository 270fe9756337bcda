#pragma once
// The cash-out tier queries under their older name, for the board and main-screen code that asks them here;
// each answers exactly what RedItemData's own static of the same name answers.
#include "xiake/framework/config/HbFillConfig.h"

class RedProgress {
  public:
    static float GetFirstUnGetProgress(bool isFirst, bool isGetID);
    static HbFillConfig GetNowProgressInfo();
    static float GetProgressWithID(int id);
};
