/*
 * One field list, kFields, drives JSON writing, CBOR writing and JSON reading, so a field added
 * there reaches all three.
 */
#include "xiake/framework/core/RunTimeAttribute.h"

#include "xiake/framework/data/RecordJson.h"

namespace {
constexpr auto kFields = [](auto& r, auto&& f) {
    f("NowTime", r.NowTime);
    f("Seconds", r.Seconds);
};
}  // namespace

void to_json(engine::Json& j, const RunTimeAttribute& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const RunTimeAttribute& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, RunTimeAttribute& r) {
    RecordJson::Read(j, r, kFields, "RunTimeAttribute");
}
