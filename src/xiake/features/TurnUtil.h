#pragma once
// Keeper of the turntable record "Turn.dat" for the whole run.
//
// This is the part of the class that start-up needs, plus the record's own small operations: loading
// (ForChu), saving, using and setting spins and the window flags. The turntable page holds the rules that use
// them.
#include "xiake/features/Turn.h"
#include "xiake/framework/core/CSingleton.h"

class TurnUtil : public CSingleton<TurnUtil> {
  public:
    static constexpr const char* kRecordId = "Turn.dat";

    Turn turn;  // the record of the run; starting values until ForChu loads a saved one

    // Loads "Turn.dat"; a missing or unreadable record leaves the starting values (not saved here).
    void ForChu();
    static void SaveTurnData();
    // Lowers TurntableNum by num while it is above 0; tRightTime - 1 either way; saves.
    void UseTurntableNum(int num);
    // Sets TurntableNum to num (it does not add); saves.
    void AddTurntableNum(int num);
    // Window 1, 2, 3 sets isZeroRest, isTwelveRest, isEighteenRest; other numbers nothing. Saves after a
    // change.
    void SetBool(int window, bool value);
    // A spin's result: dayTurn and leiTurn + 1; saves.
    void CountSpin();
};
