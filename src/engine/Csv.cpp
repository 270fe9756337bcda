/*
 * Reads CSV text into a checked table, converts cells to typed fields, and carries the same field
 * types to CBOR and to and from JSON. ParseCsvTable splits and validates the text, MapColumns ties
 * header columns to fields, and ParseInto fills one field from one cell. Problems with the table
 * are thrown as CsvError with their place in the sheet. The value converters see only a value, so
 * they throw std::invalid_argument without a place.
 */
#include "engine/Csv.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

std::string WhereText(const std::string& sheet, int row, const std::string& column) {
    std::string s = sheet.empty() ? std::string("(sheet)") : sheet;
    // Row 0 is the header, data rows count from 1, and a negative row is left out of the text.
    // Sheet "items", row 3, column "price" gives "items, row 3, column price".
    if (row == 0) s += ", header";
    if (row > 0) s += ", row " + std::to_string(row);
    if (!column.empty()) s += ", column " + column;
    return s;
}

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    std::size_t len;
    std::uint32_t cp;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and must be caught before its missing
    // bytes are read.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // A continuation byte adds six bits: C3 A9 gives 3 from the first byte, then 3 * 64 + 0x29
        // = 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. C0 80 decodes to 0, below
    // the 0x80 that two bytes require, so it is refused as overlong, as are surrogates and values
    // past 10FFFF.
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// A cell shown inside a one-line message: at most 40 bytes, cut at a character boundary, control characters
// escaped. The cell is valid UTF-8 here (checked when the table was split).
std::string Quote(std::string_view cell) {
    std::string out = "\"";
    std::size_t i = 0;
    while (i < cell.size()) {
        const std::size_t n = Utf8SequenceLength(cell, i);
        // The 40 counts bytes of the cell, so escapes can make the quoted text longer. Testing the
        // whole sequence before adding it keeps a character from being split.
        if (n == 0 || i + n > 40) break;
        const auto c = static_cast<unsigned char>(cell[i]);
        if (n == 1 && c < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += c == '\n'   ? "\\n"
                   : c == '\r' ? "\\r"
                   : c == '\t' ? "\\t"
                               : std::string{'\\', 'x', hex[c >> 4], hex[c & 15]};
        } else if (c == '"') {
            out += "\\\"";
        } else {
            out.append(cell.substr(i, n));
        }
        i += n;
    }
    if (i < cell.size()) out += "...";
    return out + "\"";
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Gives at least one item, and empty ones are kept: "1||3" gives "1", "" and "3", and a trailing
// bar adds an empty last item. The items are views into the cell and must not outlive it.
std::vector<std::string_view> SplitItems(std::string_view cell) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = cell.find('|', start);
        if (bar == std::string_view::npos) {
            items.push_back(cell.substr(start));
            return items;
        }
        items.push_back(cell.substr(start, bar - start));
        start = bar + 1;
    }
}

// from_chars takes no leading '+'; spreadsheets sometimes write one.
std::string_view SkipPlus(std::string_view s) {
    // "+5" becomes "5", while "+", "++5" and "+-5" keep their plus and are then rejected by
    // from_chars.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

}  // namespace

// The base class is initialised before the members, so the message is built while sheet and column
// still hold their text.
CsvError::CsvError(std::string sheet, int row, std::string column, const std::string& problem)
    : std::runtime_error(WhereText(sheet, row, column) + ": " + problem),
      sheet_(std::move(sheet)),
      row_(row),
      column_(std::move(column)) {}

CsvTable ParseCsvTable(std::string_view text, std::string_view sheetView) {
    const std::string sheet(sheetView);
    // A byte order mark left in place would become part of the first column's name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string cell;
    bool inQuotes = false;    // inside a quoted cell
    bool afterQuote = false;  // the quoted cell has closed; only a separator may follow
    // Tells a cell written as "" from no cell at all, since both leave the cell text empty.
    bool cellQuoted = false;

    auto fail = [&](const std::string& problem) -> void {
        // The number of finished records is also the number of the current row, because the header
        // is row 0. Skipped blank lines are not counted.
        throw CsvError(sheet, static_cast<int>(records.size()), "", problem);
    };
    auto endCell = [&] {
        record.push_back(std::move(cell));
        // A moved-from string has no specified content, so it is cleared before the next cell is
        // collected.
        cell.clear();
        afterQuote = false;
        cellQuoted = false;
    };
    auto endRecord = [&] {
        endCell();
        records.push_back(std::move(record));
        record.clear();
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes, commas and line breaks are plain text.
        if (inQuotes) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                // A doubled quote stands for one: "a""b" in quotes reads as a"b. The extra step
                // skips the second quote, which would otherwise close the cell.
                cell += '"';
                ++i;
            } else {
                inQuotes = false;
                afterQuote = true;
            }
            continue;
        }
        if (c == ',') {
            endCell();
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line break, and a lone CR ends a record too.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // An empty line is skipped, but a line holding only "" is a record with one empty
            // cell.
            const bool blankLine = record.empty() && cell.empty() && !cellQuoted;
            if (!blankLine) endRecord();
        } else if (afterQuote) {
            // Even a space after the closing quote is refused.
            fail("text after the closing quote of a cell");
        } else if (c == '"') {
            // A space before the opening quote already counts as cell text, so it fails here as
            // well.
            if (!cell.empty()) fail("a quote inside an unquoted cell");
            inQuotes = true;
            cellQuoted = true;
        } else {
            cell += c;
        }
    }
    if (inQuotes) fail("a quoted cell is not closed");
    // Ends a last line that has no line break. After "a," the record is not empty, so the empty
    // second cell is still added; text that ends in a line break adds nothing.
    if (!record.empty() || !cell.empty() || cellQuoted) endRecord();

    // Reached for empty text and for text made of blank lines only.
    if (records.empty()) throw CsvError(sheet, 0, "", "no header row");
    CsvTable table;
    table.header = std::move(records.front());
    for (std::size_t c = 0; c < table.header.size(); ++c) {
        if (!IsUtf8(table.header[c])) {
            throw CsvError(sheet, 0, "", "column " + std::to_string(c + 1) + " name is not UTF-8");
        }
        // Names are trimmed so they can match field names exactly. Data cells keep their spaces
        // here, and the number parsers trim for themselves.
        table.header[c] = std::string(Trim(table.header[c]));
    }
    table.rows.assign(std::make_move_iterator(records.begin() + 1), std::make_move_iterator(records.end()));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        // The width is checked before the cells, because the error below looks up the header by
        // the cell's index.
        if (row.size() != table.header.size()) {
            throw CsvError(sheet, static_cast<int>(r + 1), "",
                           std::to_string(row.size()) + " cells where the header has " +
                               std::to_string(table.header.size()));
        }
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (!IsUtf8(row[c]))
                throw CsvError(sheet, static_cast<int>(r + 1), table.header[c], "text is not UTF-8");
        }
    }
    return table;
}

namespace {

// Returns false for a blank cell and leaves out untouched, so the caller decides what blank means.
// Text that is not an int throws.
bool ParseInt(std::string_view cell, int& out) {
    const std::string_view s = SkipPlus(Trim(cell));
    if (s.empty()) return false;
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Reading into a long long separates a value that is too large from one that is malformed:
    // "3000000000" is reported as outside the int range, "12x" as not a whole number.
    if (ec == std::errc::result_out_of_range ||
        (ec == std::errc() && end == s.data() + s.size() &&
         (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()))) {
        throw std::invalid_argument(Quote(cell) + " is outside the int range");
    }
    if (ec != std::errc() || end != s.data() + s.size()) {
        throw std::invalid_argument(Quote(cell) + " is not a whole number");
    }
    out = static_cast<int>(v);
    return true;
}

bool ParseFloat(std::string_view cell, float& out) {
    const std::string_view s = SkipPlus(Trim(cell));
    if (s.empty()) return false;
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range)
        throw std::invalid_argument(Quote(cell) + " is outside the float range");
    // from_chars accepts "inf" and "nan", so finiteness is tested separately. The end test refuses
    // trailing text such as "1.5kg".
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) {
        throw std::invalid_argument(Quote(cell) + " is not a number");
    }
    out = v;
    return true;
}

std::vector<int> ParseIntArray(std::string_view cell) {
    std::vector<int> out;
    // A blank cell is an empty array, but a blank item is an error: "1|2" gives 1 and 2, while
    // "1||2" throws and names item 2.
    if (Trim(cell).empty()) return out;
    const auto items = SplitItems(cell);
    out.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!ParseInt(items[i], out[i])) {
            throw std::invalid_argument("item " + std::to_string(i + 1) + " of " + Quote(cell) + " is empty");
        }
    }
    return out;
}

std::vector<float> ParseFloatArray(std::string_view cell) {
    std::vector<float> out;
    if (Trim(cell).empty()) return out;
    const auto items = SplitItems(cell);
    out.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!ParseFloat(items[i], out[i])) {
            throw std::invalid_argument("item " + std::to_string(i + 1) + " of " + Quote(cell) + " is empty");
        }
    }
    return out;
}

}  // namespace

namespace csv_detail {

void ParseInto(int& out, std::string_view cell) {
    // The result is ignored on purpose of the blank case: a blank cell leaves the field at the
    // value it already had.
    ParseInt(cell, out);
}
void ParseInto(float& out, std::string_view cell) {
    ParseFloat(cell, out);
}
void ParseInto(std::string& out, std::string_view cell) {
    // Text is taken as it stands, with its spaces.
    out = std::string(cell);
}
void ParseInto(std::vector<int>& out, std::string_view cell) {
    out = ParseIntArray(cell);
}
void ParseInto(std::vector<float>& out, std::string_view cell) {
    out = ParseFloatArray(cell);
}
void ParseInto(std::vector<std::string>& out, std::string_view cell) {
    out.clear();
    // Only a cell with no characters gives an empty list. A single space gives one item, and
    // "a||b" gives three with an empty one in the middle.
    if (cell.empty()) return;
    for (auto item : SplitItems(cell)) out.emplace_back(item);
}

// Returns the field index for each column, so columns may come in any order. With fields id, name,
// price and a header of price, id the result is 2, 0; the missing name passes unless AllRequired
// is asked for.
std::vector<std::size_t> MapColumns(const std::vector<std::string>& header,
                                    const std::vector<std::string_view>& fieldNames,
                                    std::string_view sheetView, CsvColumns columns) {
    const std::string sheet(sheetView);
    std::vector<std::size_t> map(header.size());
    std::vector<bool> seen(fieldNames.size(), false);
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (header[c].empty())
            throw CsvError(sheet, 0, "", "column " + std::to_string(c + 1) + " has no name");
        std::size_t f = 0;
        while (f < fieldNames.size() && fieldNames[f] != header[c]) ++f;
        if (f == fieldNames.size()) throw CsvError(sheet, 0, header[c], "no field of that name");
        if (seen[f]) throw CsvError(sheet, 0, header[c], "the column appears twice");
        seen[f] = true;
        map[c] = f;
    }
    // The first field is the key, and its column is required in either mode.
    if (!fieldNames.empty() && !seen[0]) {
        throw CsvError(sheet, 0, std::string(fieldNames[0]), "the key column is missing");
    }
    if (columns == CsvColumns::AllRequired)
        for (std::size_t f = 0; f < fieldNames.size(); ++f)
            if (!seen[f]) throw CsvError(sheet, 0, std::string(fieldNames[f]), "the column is missing");
    return map;
}

namespace {
double ShortestDouble(float value) {
    char buf[32];
    // One byte of the buffer is held back for the terminator that strtod needs.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(buf, nullptr);
}
}  // namespace

// ShortestDouble without the text round trip for the values sheets mostly hold: a float that is a whole
// number below a million, or a sixteenth below a hundred, has at most six significant digits, and such a
// decimal is already the shortest text that reads back as the float.
double ShortestDoubleFast(float v) {
    const float a = std::fabs(v);
    // Multiplying by 16 only shifts the exponent, so the test is exact: 2.5 gives 40 and is
    // returned as it is, while 0.1f gives about 1.6 and takes the slow way. NaN fails both
    // comparisons and goes there too.
    if ((a < 1e6f && a == std::trunc(a)) || (a < 100.f && a * 16.f == std::trunc(a * 16.f))) return v;
    return ShortestDouble(v);
}

void WriteCbor(CborWriter& w, int v) {
    w.Int(v);
}
void WriteCbor(CborWriter& w, float v) {
    // The shortest double decides the stored size as well: 2.5 still fits a float, while 0.1 is
    // written as a full double.
    w.Double(ShortestDoubleFast(v));
}
void WriteCbor(CborWriter& w, const std::string& v) {
    w.String(v);
}
void WriteCbor(CborWriter& w, const std::vector<int>& v) {
    w.BeginArray(v.size());
    for (int x : v) w.Int(x);
    w.End();
}
void WriteCbor(CborWriter& w, const std::vector<float>& v) {
    w.BeginArray(v.size());
    for (float x : v) w.Double(ShortestDoubleFast(x));
    w.End();
}
void WriteCbor(CborWriter& w, const std::vector<std::string>& v) {
    w.BeginArray(v.size());
    for (const std::string& x : v) w.String(x);
    w.End();
}

OrderedJson ToJsonValue(int v) {
    return v;
}
OrderedJson ToJsonValue(float v) {
    return ShortestDouble(v);
}
OrderedJson ToJsonValue(const std::string& v) {
    return v;
}
OrderedJson ToJsonValue(const std::vector<int>& v) {
    return v;
}
OrderedJson ToJsonValue(const std::vector<float>& v) {
    OrderedJson out = OrderedJson::array();
    // Converted one by one, because copying the vector directly would store the widened floats
    // with their extra digits.
    for (float f : v) out.push_back(ShortestDouble(f));
    return out;
}
OrderedJson ToJsonValue(const std::vector<std::string>& v) {
    return v;
}

void FromJsonValue(const Json& j, int& out) {
    // A number written with a fraction is refused even when it is whole, such as 3.0.
    if (!j.is_number_integer()) throw std::invalid_argument("not a whole number");
    // Unsigned values are compared as unsigned, because one above the long long range could turn
    // negative when read as signed and slip past the limit.
    const bool tooBig =
        j.is_number_unsigned()
            ? j.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())
            : (j.get<long long>() < std::numeric_limits<int>::min() ||
               j.get<long long>() > std::numeric_limits<int>::max());
    if (tooBig) throw std::invalid_argument("outside the int range");
    out = static_cast<int>(j.get<long long>());
}

void FromJsonValue(const Json& j, float& out) {
    if (!j.is_number()) throw std::invalid_argument("not a number");
    const double v = j.get<double>();
    if (!std::isfinite(static_cast<float>(v))) throw std::invalid_argument("outside the float range");
    out = static_cast<float>(v);
}

void FromJsonValue(const Json& j, std::string& out) {
    if (!j.is_string()) throw std::invalid_argument("not a text");
    out = j.get<std::string>();
}

namespace {
// The items are built aside and moved in at the end, so a bad item throws while out still holds
// its old content.
template <class T>
void ArrayFromJson(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) throw std::invalid_argument("not a JSON array");
    std::vector<T> items(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) FromJsonValue(j[i], items[i]);
    out = std::move(items);
}
}  // namespace

void FromJsonValue(const Json& j, std::vector<int>& out) {
    ArrayFromJson(j, out);
}
void FromJsonValue(const Json& j, std::vector<float>& out) {
    ArrayFromJson(j, out);
}
void FromJsonValue(const Json& j, std::vector<std::string>& out) {
    ArrayFromJson(j, out);
}

}  // namespace csv_detail
}  // namespace engine
