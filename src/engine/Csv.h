#pragma once
// Configuration sheets as CSV: UTF-8 (a leading BOM is skipped), one header row of field names, one row per
// record, RFC-4180 quoting ("a ""b""" is a cell holding a "b"; a quoted cell may span lines), and array cells
// whose items are separated by "|".
//
// A row type lists its fields once, as {name, member pointer} pairs returned by a static Fields():
//
//     static std::span<const engine::CsvField<MyRow>> Fields() {
//         static const engine::CsvField<MyRow> fields[] = {{"id", &MyRow::id_}, {"names", &MyRow::names_}};
//         return fields;
//     }
//
// Columns are matched to fields by header name, in any order. The first field is the row's key: its column
// must be present. A missing column of any other field leaves that field at its default, unless the loader is
// told that every column is required (CsvColumns::AllRequired, the game's sheets: a sheet without `Attack`
// would give every fighter a damage of 0 without a word), when it is a CsvError too. A header name that
// is no field of the row, an empty or repeated header name, a row with another number of cells than the
// header, or a cell that does not parse is a CsvError (a misspelt column would otherwise be dropped without a
// word).
//
// Cells: int (32-bit, decimal, surrounding spaces allowed), float (decimal or exponent form, finite), text
// (as written, spaces kept), and arrays of each ("1|2|3"; an empty cell is an empty array). An empty numeric
// cell keeps the field's default; an empty item inside a numeric array ("1||2") is an error.
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Cbor.h"
#include "engine/Json.h"

namespace engine {

// A sheet that cannot be read. what() is one line: "<sheet>, row <n>, column <name>: <problem>"; row is the
// 1-based data row, 0 for the header ("<sheet>, header, ...") and -1 for a value outside a sheet (JSON, one
// field; no row part); column is empty for problems of a whole row or of the file.
class CsvError : public std::runtime_error {
  public:
    CsvError(std::string sheet, int row, std::string column, const std::string& problem);
    const std::string& sheet() const { return sheet_; }
    int row() const { return row_; }
    const std::string& column() const { return column_; }

  private:
    std::string sheet_;
    int row_;
    std::string column_;
};

// Base of every row type. OnAfterLoad runs once per row after its sheet is read; it does nothing by default.
class CsvRow {
  public:
    CsvRow() = default;
    CsvRow(const CsvRow&) = default;
    CsvRow(CsvRow&&) = default;
    CsvRow& operator=(const CsvRow&) = default;
    CsvRow& operator=(CsvRow&&) = default;
    virtual ~CsvRow() = default;
    virtual void OnAfterLoad() {}
    bool operator==(const CsvRow&) const = default;
};

namespace csv_detail {
// Cell parsers: each throws std::invalid_argument with a short reason when the cell does not fit. An empty
// cell leaves a number as it was and makes an array empty.
void ParseInto(int& out, std::string_view cell);
void ParseInto(float& out, std::string_view cell);
void ParseInto(std::string& out, std::string_view cell);
void ParseInto(std::vector<int>& out, std::string_view cell);
void ParseInto(std::vector<float>& out, std::string_view cell);
void ParseInto(std::vector<std::string>& out, std::string_view cell);
// JSON values; floats go out in their shortest form (0.1, not 0.100000001). Reading throws
// std::invalid_argument for a wrong type; an int takes only whole numbers in range.
OrderedJson ToJsonValue(int v);
OrderedJson ToJsonValue(float v);
OrderedJson ToJsonValue(const std::string& v);
OrderedJson ToJsonValue(const std::vector<int>& v);
OrderedJson ToJsonValue(const std::vector<float>& v);
OrderedJson ToJsonValue(const std::vector<std::string>& v);
// The same values written straight to CBOR (RowToCbor).
void WriteCbor(CborWriter& w, int v);
void WriteCbor(CborWriter& w, float v);
void WriteCbor(CborWriter& w, const std::string& v);
void WriteCbor(CborWriter& w, const std::vector<int>& v);
void WriteCbor(CborWriter& w, const std::vector<float>& v);
void WriteCbor(CborWriter& w, const std::vector<std::string>& v);
void FromJsonValue(const Json& j, int& out);
void FromJsonValue(const Json& j, float& out);
void FromJsonValue(const Json& j, std::string& out);
void FromJsonValue(const Json& j, std::vector<int>& out);
void FromJsonValue(const Json& j, std::vector<float>& out);
void FromJsonValue(const Json& j, std::vector<std::string>& out);
}  // namespace csv_detail

// One field of a row type: its name and member. The accessors are made for the member's own type only.
template <class Row>
class CsvField {
  public:
    using Member = std::variant<int Row::*, float Row::*, std::string Row::*, std::vector<int> Row::*,
                                std::vector<float> Row::*, std::vector<std::string> Row::*>;

    template <class T>
    CsvField(std::string_view fieldName, T Row::*m)
        : name(fieldName), member(m), set_(&SetAs<T>), toJson_(&ToJsonAs<T>), fromJson_(&FromJsonAs<T>) {}

    std::string_view name;
    Member member;

    // Parses a cell into the field; throws std::invalid_argument.
    void Set(Row& row, std::string_view cell) const { set_(row, member, cell); }
    OrderedJson ToJson(const Row& row) const { return toJson_(row, member); }
    // Throws std::invalid_argument.
    void FromJson(Row& row, const Json& j) const { fromJson_(row, member, j); }

  private:
    template <class T>
    static void SetAs(Row& row, const Member& m, std::string_view cell) {
        csv_detail::ParseInto(row.*std::get<T Row::*>(m), cell);
    }
    template <class T>
    static OrderedJson ToJsonAs(const Row& row, const Member& m) {
        return csv_detail::ToJsonValue(row.*std::get<T Row::*>(m));
    }
    template <class T>
    static void FromJsonAs(Row& row, const Member& m, const Json& j) {
        csv_detail::FromJsonValue(j, row.*std::get<T Row::*>(m));
    }

    void (*set_)(Row&, const Member&, std::string_view);
    OrderedJson (*toJson_)(const Row&, const Member&);
    void (*fromJson_)(Row&, const Member&, const Json&);
};

// The sheet's cells as text, after quoting is undone. Rows never include the header.
struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// Splits CSV text into cells; throws CsvError (naming `sheet`) on bad quoting, ragged rows, a missing or
// malformed header, or text that is not UTF-8.
CsvTable ParseCsvTable(std::string_view text, std::string_view sheet);

// Whether a sheet must have a column for every field of its row type.
enum class CsvColumns { KeyRequired, AllRequired };

namespace csv_detail {
// Maps header names to field positions; throws CsvError for unknown, empty or repeated names, a missing key
// and, with AllRequired, any missing column (the first in field order is named).
std::vector<std::size_t> MapColumns(const std::vector<std::string>& header,
                                    const std::vector<std::string_view>& fieldNames, std::string_view sheet,
                                    CsvColumns columns = CsvColumns::KeyRequired);
}  // namespace csv_detail

template <class Row>
std::vector<std::string_view> CsvFieldNames() {
    std::vector<std::string_view> names;
    for (const auto& f : Row::Fields()) names.push_back(f.name);
    return names;
}

// Reads every row of a sheet, in sheet order.
template <class Row>
std::vector<Row> LoadCsv(std::string_view text, std::string_view sheet,
                         CsvColumns columns = CsvColumns::KeyRequired) {
    CsvTable table = ParseCsvTable(text, sheet);
    const auto fields = Row::Fields();
    const std::vector<std::size_t> columnField =
        csv_detail::MapColumns(table.header, CsvFieldNames<Row>(), sheet, columns);
    std::vector<Row> rows;
    rows.reserve(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        Row row{};
        const auto& cells = table.rows[r];
        for (std::size_t c = 0; c < cells.size(); ++c) {
            try {
                fields[columnField[c]].Set(row, cells[c]);
            } catch (const std::invalid_argument& e) {
                throw CsvError(std::string(sheet), static_cast<int>(r + 1), table.header[c], e.what());
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Sets one field by name from cell text, as the loader would (for tests and tools). Throws CsvError.
template <class Row>
void CsvSetField(Row& row, std::string_view name, std::string_view cell) {
    for (const auto& f : Row::Fields()) {
        if (f.name != name) continue;
        try {
            f.Set(row, cell);
        } catch (const std::invalid_argument& e) {
            throw CsvError(std::string(Row::SheetName), -1, std::string(name), e.what());
        }
        return;
    }
    throw CsvError(std::string(Row::SheetName), -1, std::string(name), "no such field");
}

// The row as a JSON object, fields under their names in declaration order (the runner's dump, saved copies).
template <class Row>
OrderedJson RowToJson(const Row& row) {
    OrderedJson j = OrderedJson::object();
    for (const auto& f : Row::Fields()) j[std::string(f.name)] = f.ToJson(row);
    return j;
}

// What RowToJson's object is encoded as, written straight to CBOR (members in declaration order).
template <class Row>
void RowToCbor(CborWriter& w, const Row& row) {
    const auto fields = Row::Fields();
    w.BeginMap(fields.size());
    for (const auto& f : fields) {
        w.String(f.name);
        std::visit([&](auto member) { csv_detail::WriteCbor(w, row.*member); }, f.member);
    }
    w.End();
}

// Fills the fields named in a JSON object; absent names keep their values. Throws CsvError (row -1, the
// field's name as column) when a value has the wrong type: an int field takes only whole numbers in range.
template <class Row>
void RowFromJson(Row& row, const Json& j, std::string_view sheet) {
    if (!j.is_object()) throw CsvError(std::string(sheet), -1, "", "not a JSON object");
    for (const auto& f : Row::Fields()) {
        auto it = j.find(std::string(f.name));
        if (it == j.end()) continue;
        try {
            f.FromJson(row, *it);
        } catch (const std::invalid_argument& e) {
            throw CsvError(std::string(sheet), -1, std::string(f.name), e.what());
        }
    }
}

}  // namespace engine
