#pragma once
// Dividend progress amounts; only the first row is used.
// Sheet 配置_ShareOutBonus_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>

#include "engine/Csv.h"

class ShareOutBonus : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置_ShareOutBonus_Sheet";
    static std::span<const engine::CsvField<ShareOutBonus>> Fields();

    // row id
    int Id() const { return Id_; }
    // dividend progress for the day's first login
    float logIn() const { return logIn_; }
    // dividend progress per level passed
    float levels() const { return levels_; }
    // dividend progress per finished daily dividend task
    float task() const { return task_; }
    // dividend progress per watched video
    float video() const { return video_; }
    // cap of the dividend progress
    float max() const { return max_; }

    bool operator==(const ShareOutBonus&) const = default;

  private:
    int Id_ = 0;
    float logIn_ = 0;
    float levels_ = 0;
    float task_ = 0;
    float video_ = 0;
    float max_ = 0;
};

inline std::span<const engine::CsvField<ShareOutBonus>> ShareOutBonus::Fields() {
    static const engine::CsvField<ShareOutBonus> fields[] = {
        {"Id", &ShareOutBonus::Id_},         {"logIn", &ShareOutBonus::logIn_},
        {"levels", &ShareOutBonus::levels_}, {"task", &ShareOutBonus::task_},
        {"video", &ShareOutBonus::video_},   {"max", &ShareOutBonus::max_},
    };
    return fields;
}
