/*
 * Gives a cash-out row its JSON and CBOR forms through one field list, kFields, which writing,
 * encoding and reading share, so a key cannot differ between them.
 */
#include "xiake/framework/data/TixianData.h"

#include "xiake/framework/data/RecordJson.h"

namespace {
// The generic r binds to a const record when writing and a mutable one when reading.
constexpr auto kFields = [](auto& r, auto&& f) {
    f("id", r.id);
    f("isGet", r.isGet);
    f("curPro", r.curPro, RecordJson::kCount);
    f("sign", r.sign, RecordJson::kCount);
    f("signTime", r.signTime);
};
}  // namespace

void to_json(engine::Json& j, const TixianData& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const TixianData& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, TixianData& r) {
    RecordJson::Read(j, r, kFields, "TixianData");
}
