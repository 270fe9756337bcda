#pragma once
// The daily play-time counter: counts unpaused seconds once a second, per game-clock day, in the record
// "Utils_ReckonTime". The game never starts it; AutoRun would.
#include <optional>

#include "engine/Component.h"
#include "xiake/framework/core/RunTimeAttribute.h"

class ReckonTime : public engine::Component {
  public:
    static constexpr const char* DataKey = "Utils_ReckonTime";
    static inline std::optional<RunTimeAttribute> RunTime;
    static inline int RunTime_Second = 0;
    static inline int RunTime_Minute = 0;

    ReckonTime();
    // Creates the counter on a persistent object of its own.
    static ReckonTime* AutoRun();
    void Awake() override;
    static void LoadData();
    static void SaveData();
    static int GetRunTime_Second() { return RunTime ? RunTime->Seconds : 0; }

  private:
    void Tick();
};
