#pragma once
// Counts every analytics event on the device (UmengSave, saved at once after each count) and hands the whole
// tally to the host once per launch (ForChu).
#include <string>

#include "xiake/bridge/UmengSave.h"
#include "xiake/framework/core/Singleton.h"

class UmengUtill : public Util::Singleton<UmengUtill> {
  public:
    static constexpr const char* kSaveId = "UmengSave.dat";
    static constexpr size_t kLogChunk = 3072;  // characters per line of AutoFitLog

    // The one tally of the run; empty until ForChu loads the saved one.
    static inline UmengSave umengSave;

    // Loads the saved tally (an absent or unreadable one leaves the empty tally), then printJson.
    void ForChu();
    // "showLogToUmeng" ("Vanta: key", umengKey as JSON) then ("Vanta: keylabe", umengKeyLabel as JSON);
    // Android only.
    void printJson();
    void SaveUmeng(const std::string& key);
    void SaveUmeng(const std::string& key, const std::string& label);
    void SaveUmengLocalData();
    // Logs "tag:msg" in lines of at most kLogChunk characters; nothing for an empty tag or message.
    static void AutoFitLog(const std::string& tag, const std::string& msg);

    // {"level_win":3,...} and {"level_startp":{"1":1},...} in first-counted order, without blanks.
    static std::string KeyJson(const UmengSave& save);
    static std::string KeyLabelJson(const UmengSave& save);

    // A fresh service starts from an empty tally (tests).
    void Depose() override { umengSave = UmengSave(); }
};
