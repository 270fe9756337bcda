/*
 * Writes and reads one owed reward as an element of the play record's list, using a single field
 * list for every direction.
 */
#include "xiake/framework/data/OwedCredit.h"

#include "xiake/framework/data/RecordJson.h"

namespace {
constexpr auto kFields = [](auto& r, auto&& f) {
    f("ran", r.ran);
    f("bi", r.bi);
};
}  // namespace

void to_json(engine::Json& j, const OwedCredit& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const OwedCredit& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, OwedCredit& r) {
    RecordJson::Read(j, r, kFields, "OwedCredit");
}
