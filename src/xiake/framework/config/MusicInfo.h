#pragma once
// One sound or music item, looked up by the name the game plays.
// Sheet 音乐音效表_MusicInfo_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string>
#include <string_view>

#include "engine/Csv.h"

class MusicInfo : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "音乐音效表_MusicInfo_Sheet";
    static std::span<const engine::CsvField<MusicInfo>> Fields();

    // the name the game plays
    const std::string& ID() const { return ID_; }
    // not read
    const std::string& Name() const { return Name_; }
    // the audio item to play
    const std::string& Filename() const { return Filename_; }
    // not read
    int Type() const { return Type_; }
    // not read
    int Time() const { return Time_; }
    // playing volume, 0 to 1
    float Volume() const { return Volume_; }

    bool operator==(const MusicInfo&) const = default;

  private:
    std::string ID_;
    std::string Name_;
    std::string Filename_;
    int Type_ = 0;
    int Time_ = 0;
    float Volume_ = 0;
};

inline std::span<const engine::CsvField<MusicInfo>> MusicInfo::Fields() {
    static const engine::CsvField<MusicInfo> fields[] = {
        {"ID", &MusicInfo::ID_},     {"Name", &MusicInfo::Name_}, {"Filename", &MusicInfo::Filename_},
        {"Type", &MusicInfo::Type_}, {"Time", &MusicInfo::Time_}, {"Volume", &MusicInfo::Volume_},
    };
    return fields;
}
