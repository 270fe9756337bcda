/*
 * One field list drives the JSON writer, the CBOR writer and the JSON reader, so the three cannot
 * drift apart; a LimitData member left out of kFields is neither written nor read back.
 */
#include "xiake/features/LimitData.h"

#include "xiake/framework/data/RecordJson.h"

namespace {
constexpr auto kFields = [](auto& r, auto&& f) {
    f("baoTimes", r.baoTimes);
    f("isBao", r.isBao);
    f("getIndex", r.getIndex, RecordJson::kLevel);
    f("isOver", r.isOver);
    f("isFirShow", r.isFirShow);
};
}  // namespace

void to_json(engine::Json& j, const LimitData& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const LimitData& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, LimitData& r) {
    RecordJson::Read(j, r, kFields, "LimitData");
}
