/*
 * Holds the turntable record in memory and writes it whole after each change made through these
 * methods; code that edits turn directly has to call SaveTurnData itself.
 */
#include "xiake/features/TurnUtil.h"

#include "engine/SaveStore.h"

void TurnUtil::ForChu() {
    engine::SaveStore::Load(kRecordId, turn);
}

void TurnUtil::SaveTurnData() {
    engine::SaveStore::Save(kRecordId, Instance().turn);
}

void TurnUtil::UseTurntableNum(int num) {
    // With num 1, one spin left becomes 0, and a further call leaves it at 0.
    if (turn.TurntableNum > 0) turn.TurntableNum -= num;
    turn.tRightTime -= 1;
    SaveTurnData();
}

void TurnUtil::AddTurntableNum(int num) {
    turn.TurntableNum = num;
    SaveTurnData();
}

void TurnUtil::SetBool(int window, bool value) {
    bool* flag = window == 1   ? &turn.isZeroRest
                 : window == 2 ? &turn.isTwelveRest
                 : window == 3 ? &turn.isEighteenRest
                               : nullptr;
    if (!flag) return;
    *flag = value;
    SaveTurnData();
}

void TurnUtil::CountSpin() {
    turn.dayTurn += 1;
    turn.leiTurn += 1;
    SaveTurnData();
}
