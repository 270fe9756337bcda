/*
 * Saves and restores one day's four task flags, passing the same kFields visitor to the JSON
 * writer, the CBOR encoder and the reader so that their keys stay in step.
 */
#include "xiake/framework/data/WelData.h"

#include "xiake/framework/data/RecordJson.h"

namespace {
constexpr auto kFields = [](auto& r, auto&& f) {
    f("levelTask", r.levelTask);
    f("videoTask", r.videoTask);
    f("propTask", r.propTask);
    f("cashTask", r.cashTask);
};
}  // namespace

void to_json(engine::Json& j, const WelData& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const WelData& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, WelData& r) {
    RecordJson::Read(j, r, kFields, "WelData");
}
