#pragma once
// Keeper of the limited-time event record "LimitData.dat" for the whole run.
//
// This is the part of the class that start-up needs: the record, loading (ForChu) and saving. GetNoGetNum
// answers 0 until the event page fills it in (the event's cash still to come).
#include "xiake/features/LimitData.h"
#include "xiake/framework/core/CSingleton.h"

class LimitCtro : public CSingleton<LimitCtro> {
  public:
    static constexpr const char* kRecordId = "LimitData.dat";

    LimitData limitPage;  // the record of the run; starting values until ForChu loads a saved one

    // Loads "LimitData.dat"; a missing or unreadable record leaves the starting values (not saved here).
    void ForChu();
    void Save();
    // Cash of the event still to come, yuan.
    float GetNoGetNum() const { return 0; }
};
