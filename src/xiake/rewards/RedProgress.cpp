/*
 * Forwards each tier query unchanged to the static of the same name in RedItemData and keeps no
 * state itself.
 */
#include "xiake/rewards/RedProgress.h"

#include "xiake/rewards/RedItemData.h"

float RedProgress::GetFirstUnGetProgress(bool isFirst, bool isGetID) {
    return RedItemData::GetFirstUnGetProgress(isFirst, isGetID);
}

HbFillConfig RedProgress::GetNowProgressInfo() {
    return RedItemData::GetNowProgressInfo();
}

float RedProgress::GetProgressWithID(int id) {
    return RedItemData::GetProgressWithID(id);
}
