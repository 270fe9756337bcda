/*
 * Supplies the non-template parts of RecordJson: number and value texts for its error messages,
 * the strict parser for saved dates, and the ArmsConfig conversions, which hand over to the
 * engine's row functions. Refusals are thrown, and Within in the header adds the field's path to
 * them.
 */
#include "xiake/framework/data/RecordJson.h"

#include <cctype>
#include <cstdio>

#include "engine/Csv.h"
#include "engine/Log.h"

namespace {
// The number written in text[at, at + width), all digits; -1 otherwise.
int Digits(const std::string& text, std::size_t at, std::size_t width) {
    int v = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        // There is no length check here, so callers must first make sure the text reaches at +
        // width.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}
}  // namespace

std::string RecordJson::Number(double v) {
    char buf[32];
    // Ten significant digits keep the kMaxCount bound readable: 1e9 prints as 1000000000, not
    // 1e+09.
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

std::string RecordJson::Shown(const engine::Json& j) {
    // Invalid UTF-8 is replaced because the strict handler would throw while the error text is
    // being built.
    return engine::Log::Clip(j.dump(-1, ' ', false, engine::Json::error_handler_t::replace), 40);
}

void RecordJson::Take(const engine::Json& j, DateTime& value) {
    // "YYYY-MM-DD HH:MM:SS" with an optional ".mmm"
    const std::string text = j.get<std::string>();
    // The size test comes first, so the indexes after it stay inside the text.
    const bool shape = (text.size() == 19 || (text.size() == 23 && text[19] == '.')) && text[4] == '-' &&
                       text[7] == '-' && text[10] == ' ' && text[13] == ':' && text[16] == ':';
    const int y = shape ? Digits(text, 0, 4) : -1;
    const int mo = shape ? Digits(text, 5, 2) : -1;
    const int d = shape ? Digits(text, 8, 2) : -1;
    const int h = shape ? Digits(text, 11, 2) : -1;
    const int mi = shape ? Digits(text, 14, 2) : -1;
    const int s = shape ? Digits(text, 17, 2) : -1;
    const int ms = text.size() == 23 ? Digits(text, 20, 3) : 0;
    // A -1 from a wrong shape or a non-digit fails here too, before value is touched.
    if (y < 1 || !TimeExtension::IsValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59 || ms < 0)
        throw std::invalid_argument("\"" + text + "\" is not a date and time");
    value = TimeExtension::MakeDateTime(y, mo, d, h, mi, s, ms);
}

void to_json(engine::Json& j, const ArmsConfig& row) {
    j = engine::Json(engine::RowToJson(row));
}

void WriteRecord(engine::CborWriter& w, const ArmsConfig& row) {
    engine::RowToCbor(w, row);
}

void from_json(const engine::Json& j, ArmsConfig& row) {
    // RowFromJson throws CsvError (a std::runtime_error) for a wrong type; the store then sets the file
    // aside.
    engine::RowFromJson(row, j, ArmsConfig::SheetName);
}
