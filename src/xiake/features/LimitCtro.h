#pragma once
// Keeper of the limited-time event record "LimitData.dat" for the whole run, and of the event's days (the
// LimitConfig rows, taken on first use).
#include <vector>

#include "xiake/features/LimitData.h"
#include "xiake/framework/config/LimitConfig.h"
#include "xiake/framework/core/CSingleton.h"

class LimitCtro : public CSingleton<LimitCtro> {
  public:
    static constexpr const char* kRecordId = "LimitData.dat";

    LimitData limitPage;  // the record of the run; starting values until ForChu loads a saved one

    // Loads "LimitData.dat"; a missing or unreadable record leaves the starting values (not saved here).
    void ForChu();
    void Save();
    // Cash of the event still to come, yuan: the rewards of the rows from position getIndex - 1 to the end
    // (sheet order). Once the event is over getIndex stays on the last day, so that day's reward still
    // counts.
    float GetNoGetNum();
    // The LimitConfig rows in sheet order.
    const std::vector<LimitConfig>& limitConfigs();

  private:
    std::vector<LimitConfig> configs_;
    bool loaded_ = false;
};
