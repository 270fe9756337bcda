/*
 * Writes and reads one progress band as JSON, and encodes it as CBOR, through a single field list,
 * so stored names and names read back stay the same.
 */
#include "xiake/features/BonusLevelData.h"

#include "xiake/framework/data/RecordJson.h"

namespace {
constexpr auto kFields = [](auto& r, auto&& f) {
    f("level", r.level);
    f("progress", r.progress);
    f("minProgress", r.minProgress);
    f("maxProgress", r.maxProgress);
};
}  // namespace

void to_json(engine::Json& j, const BonusLevelData& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const BonusLevelData& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, BonusLevelData& r) {
    RecordJson::Read(j, r, kFields, "BonusLevelData");
}
