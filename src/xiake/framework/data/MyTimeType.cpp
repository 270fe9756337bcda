/*
 * Writes and reads a time of day as part of a larger record, with one field list behind all three
 * conversions.
 */
#include "xiake/framework/data/MyTimeType.h"

#include "xiake/framework/data/RecordJson.h"

namespace {
// r is generic, so the list binds to a const record for writing and a mutable one for reading.
constexpr auto kFields = [](auto& r, auto&& f) {
    f("Hour", r.Hour, RecordJson::Between(0, 23));
    f("Minute", r.Minute, RecordJson::Between(0, 59));
    f("Second", r.Second, RecordJson::Between(0, 59));
};
}  // namespace

void to_json(engine::Json& j, const MyTimeType& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const MyTimeType& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, MyTimeType& r) {
    RecordJson::Read(j, r, kFields, "MyTimeType");
}
