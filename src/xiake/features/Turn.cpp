/*
 * Maps the turntable record to and from its saved forms through a single field table, so the JSON
 * and CBOR versions carry the same keys.
 */
#include "xiake/features/Turn.h"

#include "xiake/framework/data/RecordJson.h"

namespace {
// The strings are the keys in saved records; renaming one stops existing saves from matching it. A
// new member of Turn has to be listed here to be saved.
constexpr auto kFields = [](auto& r, auto&& f) {
    f("TurntableNum", r.TurntableNum, RecordJson::kCount);
    f("isRest", r.isRest);
    f("tRightTime", r.tRightTime);
    f("isGetMi", r.isGetMi);
    f("miNum", r.miNum, RecordJson::kCount);
    f("turnTime", r.turnTime);
    f("dayTurn", r.dayTurn, RecordJson::kCount);
    f("leiTurn", r.leiTurn, RecordJson::kCount);
    f("isZeroRest", r.isZeroRest);
    f("isTwelveRest", r.isTwelveRest);
    f("isEighteenRest", r.isEighteenRest);
};
}  // namespace

void to_json(engine::Json& j, const Turn& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const Turn& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, Turn& r) {
    RecordJson::Read(j, r, kFields, "Turn");
}
