#pragma once
// One day of the seven-day sign-in (ids 1 to 7).
// Sheet 配置_SignInConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string>
#include <string_view>

#include "engine/Csv.h"

class SignInConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置_SignInConfig_Sheet";
    static std::span<const engine::CsvField<SignInConfig>> Fields();

    // sign-in day
    int Id() const { return Id_; }
    // not read
    int reward() const { return reward_; }
    // not read
    int videoReward() const { return videoReward_; }
    // not read
    const std::string& dayStr() const { return dayStr_; }
    // multiplier of the day's percent reward
    float redXi() const { return redXi_; }

    bool operator==(const SignInConfig&) const = default;

  private:
    int Id_ = 0;
    int reward_ = 0;
    int videoReward_ = 0;
    std::string dayStr_;
    float redXi_ = 0;
};

inline std::span<const engine::CsvField<SignInConfig>> SignInConfig::Fields() {
    static const engine::CsvField<SignInConfig> fields[] = {
        {"Id", &SignInConfig::Id_},
        {"reward", &SignInConfig::reward_},
        {"videoReward", &SignInConfig::videoReward_},
        {"dayStr", &SignInConfig::dayStr_},
        {"redXi", &SignInConfig::redXi_},
    };
    return fields;
}
