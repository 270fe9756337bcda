/*
 * Feeds short CSV texts to the loader and compares the rows, or the CsvError thrown, with exact
 * expectations. TestRow gives the sheet name and a table that ties each column name to a member,
 * and the load, set and JSON calls are all tried on that one type. Good input is checked value by
 * value, bad input through the sheet, row, column and message of the error. The tests share no
 * changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Csv.h"

namespace {

// The defaults of ratio and name differ from zero and empty, so a test can tell a field that was
// left alone from one that was written with an empty value.
struct TestRow {
    static constexpr std::string_view SheetName = "测试表_Sheet";
    int id = 0;
    float ratio = 1.5f;
    std::string name = "default";
    std::vector<int> levels;
    std::vector<float> factors;
    std::vector<std::string> keys;

    // The order of the entries matters to the tests: the expected JSON lists the fields in it, and
    // of several missing columns the first one here is reported.
    static std::span<const engine::CsvField<TestRow>> Fields() {
        // Static, because the returned span only points at the array and must stay valid after the
        // return.
        static const engine::CsvField<TestRow> fields[] = {
            {"id", &TestRow::id},         {"ratio", &TestRow::ratio},     {"name", &TestRow::name},
            {"levels", &TestRow::levels}, {"factors", &TestRow::factors}, {"keys", &TestRow::keys},
        };
        return fields;
    }
};

std::vector<TestRow> Load(std::string_view text) {
    return engine::LoadCsv<TestRow>(text, TestRow::SheetName);
}

TEST(Csv, ReadsEveryCellTypeByHeaderName) {
    // The header runs in the reverse order of Fields(), so values land in the right members only
    // if they are matched by name.
    const auto rows = Load(
        "keys,factors,levels,name,ratio,id\n"
        "a|b,0.5|2,1|2|3,剑修,0.25,7\n"
        ",,,,,8\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 7);
    EXPECT_FLOAT_EQ(rows[0].ratio, 0.25f);
    EXPECT_EQ(rows[0].name, "剑修");
    EXPECT_EQ(rows[0].levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rows[0].factors, (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(rows[0].keys, (std::vector<std::string>{"a", "b"}));
    // Empty cells: numbers keep their defaults, text is empty, arrays are empty.
    EXPECT_EQ(rows[1].id, 8);
    EXPECT_FLOAT_EQ(rows[1].ratio, 1.5f);
    EXPECT_EQ(rows[1].name, "");
    EXPECT_TRUE(rows[1].levels.empty());
    EXPECT_TRUE(rows[1].keys.empty());
}

TEST(Csv, MissingColumnsKeepDefaultsUnlessEveryColumnIsRequired) {
    const auto rows = Load("id\n1\n2\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].id, 2);
    EXPECT_EQ(rows[1].name, "default");
    EXPECT_FLOAT_EQ(rows[1].ratio, 1.5f);

    const auto strict = [](std::string_view text) {
        return engine::LoadCsv<TestRow>(text, TestRow::SheetName, engine::CsvColumns::AllRequired);
    };
    // The requirement is on the header alone: with all six columns named, empty cells are still
    // accepted.
    EXPECT_EQ(strict("keys,factors,levels,name,ratio,id\n,,,,,1\n").size(), 1u);
    try {
        // Both ratio and factors are absent here, and ratio comes first in Fields(). Row 0 in the
        // error stands for the header.
        strict("id,name,levels,keys\n1,a,,\n");
        ADD_FAILURE() << "a missing column must be an error";
    } catch (const engine::CsvError& e) {
        EXPECT_EQ(e.column(), "ratio") << "the first missing field is named";
        EXPECT_EQ(e.row(), 0);
        EXPECT_NE(std::string(e.what()).find("the column is missing"), std::string::npos) << e.what();
    }
}

TEST(Csv, HandlesBomLineEndingsBlankLinesAndQuoting) {
    // The byte order mark must not become part of the name id, the two blank lines give no rows,
    // the line break inside quotes stays in the cell, and the last row ends without a line break.
    // The hex escape stops before the i only because i is no hex digit.
    const auto rows = Load(
        "\xEF\xBB\xBFid,name,ratio\r\n"
        "1,\"a, \"\"quoted\"\"\ncell\",+2\r\n"
        "\r\n"
        "\n"
        " 2 ,\"\", 1e2 \r\n"
        "3,last,-0.5");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "a, \"quoted\"\ncell");
    EXPECT_FLOAT_EQ(rows[0].ratio, 2.0f);
    // Numbers may have spaces around them: " 2 " reads as 2 and " 1e2 " as 100.
    EXPECT_EQ(rows[1].id, 2);
    EXPECT_EQ(rows[1].name, "");
    EXPECT_FLOAT_EQ(rows[1].ratio, 100.0f);
    EXPECT_EQ(rows[2].name, "last");
    EXPECT_FLOAT_EQ(rows[2].ratio, -0.5f);
}

TEST(Csv, TextKeepsSpacesAndBarsOnlySplitArrays) {
    const auto rows = Load("id,name,keys\n1, a|b ,x| y\n");
    EXPECT_EQ(rows[0].name, " a|b ");
    EXPECT_EQ(rows[0].keys, (std::vector<std::string>{"x", " y"}));
}

TEST(Csv, HeaderOnlyGivesNoRows) {
    EXPECT_TRUE(Load("id,name\n").empty());
}

// Data rows count from 1, so in "id,name\n1,a\n2\n" the short third line is row 2; row 0 means the
// header or the text as a whole. An empty column means that the error is not tied to a named one.
struct BadCase {
    const char* what;
    std::string text;
    int row;
    const char* column;
    const char* fragment;
};

TEST(Csv, BadInputNamesSheetRowAndColumn) {
    // Column and item numbers in messages also count from 1. The column id must be there even when
    // others may be missing. For the ranges, 3000000000 is above 2147483647, and 1e60 fits a
    // double but not a float. For UTF-8, C3 needs a continuation byte and 28 is none, while C0 AF
    // spells a slash in two bytes.
    const BadCase cases[] = {
        {"empty text", "", 0, "", "no header row"},
        {"unknown column", "id,nmae\n1,x\n", 0, "nmae", "no field of that name"},
        {"repeated column", "id,name,name\n1,a,b\n", 0, "name", "appears twice"},
        {"missing key column", "name\nx\n", 0, "id", "key column is missing"},
        {"unnamed column", "id,,name\n1,2,3\n", 0, "", "column 2 has no name"},
        {"too few cells", "id,name\n1,a\n2\n", 2, "", "1 cells where the header has 2"},
        {"too many cells", "id,name\n1,a,b\n", 1, "", "3 cells where the header has 2"},
        {"not an int", "id\n1\nabc\n", 2, "id", "\"abc\" is not a whole number"},
        {"decimal for an int", "id\n1.5\n", 1, "id", "is not a whole number"},
        {"int out of range", "id\n3000000000\n", 1, "id", "outside the int range"},
        {"not a float", "id,ratio\n1,x1\n", 1, "ratio", "\"x1\" is not a number"},
        {"nan is no number", "id,ratio\n1,nan\n", 1, "ratio", "is not a number"},
        {"float out of range", "id,ratio\n1,1e60\n", 1, "ratio", "outside the float range"},
        {"empty array item", "id,levels\n1,1||2\n", 1, "levels", "item 2 of \"1||2\" is empty"},
        {"bad array item", "id,factors\n1,0.5|z\n", 1, "factors", "\"z\" is not a number"},
        {"open quote", "id,name\n1,\"abc\n", 1, "", "quoted cell is not closed"},
        {"text after quote", "id,name\n1,\"a\"b\n", 1, "", "text after the closing quote"},
        {"quote inside cell", "id,name\n1,a\"b\n", 1, "", "quote inside an unquoted cell"},
        {"invalid UTF-8", "id,name\n1,\xC3\x28\n", 1, "name", "not UTF-8"},
        {"overlong UTF-8", "id,name\n1,\xC0\xAF\n", 1, "name", "not UTF-8"},
        {"invalid UTF-8 header", "id,\xFF\n1,2\n", 0, "", "column 2 name is not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Load(c.text);
            // Unlike FAIL, this does not return, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const engine::CsvError& e) {
            EXPECT_EQ(e.sheet(), TestRow::SheetName);
            EXPECT_EQ(e.row(), c.row);
            EXPECT_EQ(e.column(), c.column);
            const std::string what = e.what();
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
            // A search backwards from position 0 can only match at the start, so this is a prefix
            // test.
            EXPECT_EQ(what.rfind(std::string(TestRow::SheetName), 0), 0u) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

TEST(Csv, MessageIsOneLineAndShortForAWildCell) {
    // The quoted cell holds a real line break, which the message must show as a backslash and n,
    // and 80 x's, of which it keeps only the first part.
    const std::string cell = "\"第一行\n第二行" + std::string(80, 'x') + "\"";
    try {
        Load("id\n" + cell + "\n");
        FAIL() << "no error";
    } catch (const engine::CsvError& e) {
        const std::string what = e.what();
        EXPECT_EQ(what,
                  "测试表_Sheet, row 1, column id: \"第一行\\n第二行xxxxxxxxxxxxxxxxxxxxx...\" is not a "
                  "whole number");
    }
}

TEST(Csv, RowJsonRoundTripKeepsFieldsAndShortFloats) {
    // The row is copied out of the temporary vector, which is gone at the end of this statement.
    TestRow row = Load("id,ratio,name,levels,factors,keys\n5,0.1,名,1|2,0.3|1,a|b\n")[0];
    // A float 0.1 widened to double would print as 0.10000000149011612; the expected text demands
    // the short form.
    const engine::OrderedJson j = engine::RowToJson(row);
    EXPECT_EQ(j.dump(),
              R"({"id":5,"ratio":0.1,"name":"名","levels":[1,2],"factors":[0.3,1.0],"keys":["a","b"]})");

    TestRow back;
    engine::RowFromJson(back, engine::Json::parse(j.dump()), "test");
    EXPECT_EQ(back.id, 5);
    EXPECT_FLOAT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.factors, row.factors);
    EXPECT_EQ(back.keys, row.keys);
}

TEST(Csv, RowFromJsonRejectsWrongTypes) {
    // Nothing is converted silently: 1.5 and "1" are no ints, and 4294967296 is 2^32, which would
    // become 0 if cut to 32 bits. The last case is no object at all, so no column is named.
    const struct {
        const char* json;
        const char* column;
    } cases[] = {
        {R"({"id": 1.5})", "id"},
        {R"({"id": "1"})", "id"},
        {R"({"id": 4294967296})", "id"},
        {R"({"levels": [1, "x"]})", "levels"},
        {R"({"ratio": true})", "ratio"},
        {R"({"name": 3})", "name"},
        {R"([1, 2])", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        TestRow row;
        try {
            engine::RowFromJson(row, engine::Json::parse(c.json), "asset");
            ADD_FAILURE() << "no error";
        } catch (const engine::CsvError& e) {
            EXPECT_EQ(e.column(), c.column);
            EXPECT_EQ(e.sheet(), "asset");
            EXPECT_EQ(std::string(e.what()).rfind(std::string("asset") + (*c.column ? ", column " : ": "), 0),
                      0u)
                << e.what();
        }
    }
}

TEST(Csv, SetFieldParsesLikeTheLoader) {
    TestRow row;
    engine::CsvSetField(row, "levels", "4|5");
    EXPECT_EQ(row.levels, (std::vector<int>{4, 5}));
    EXPECT_THROW(engine::CsvSetField(row, "id", "x"), engine::CsvError);
    EXPECT_THROW(engine::CsvSetField(row, "nope", "1"), engine::CsvError);
}

}  // namespace
