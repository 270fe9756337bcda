/*
 * Builds the unit-letter table at load time and offers small tests and formatting helpers on plain
 * strings. The blank-text tests share ControlName, so what is logged and what is answered agree.
 */
#include "xiake/framework/core/StringExtension.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

void StringExtension::Init() {
    InitUnitList();
}

void StringExtension::InitUnitList() {
    const size_t n = std::strlen(mUnitStr);
    mUnitList.clear();
    mDic_Unit.clear();
    mDic_Unit.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        std::string letter(1, mUnitStr[i]);
        mUnitList.push_back(letter);
        // The index is counted from one: K at index 0 gives 3, M 6, and B at index 3 gives 12.
        mDic_Unit[letter] = UnitEvolve * int(i + 1);
    }
}

namespace {
// The letter CheckNullStr logs for a lone control character, or 0.
char ControlName(std::string_view text) {
    // Only a lone character counts; two newlines in a row, or a single space, give 0.
    if (text.size() != 1) return 0;
    switch (text[0]) {
        case '\n':
            return 'n';
        case '\f':
            return 'f';
        case '\r':
            return 'r';
        case '\t':
            return 't';
        case '\v':
            return 'v';
        default:
            return 0;
    }
}
}  // namespace

bool StringExtension::IsNullStr(std::string_view text) {
    return text.empty() || ControlName(text) != 0;
}

void StringExtension::CheckNullStr(std::string_view text) {
    if (text.empty()) {
        engine::Log::Info("null");
    } else if (char c = ControlName(text)) {
        engine::Log::Info(std::string(1, c));
    }
}

bool StringExtension::IsEffectStr(std::string_view text) {
    // True means the text is blank, not that it is usable.
    CheckNullStr(text);
    return IsNullStr(text);
}

std::string StringExtension::GetStringBuilder(int capacity) {
    std::string builder;
    // A negative capacity becomes 0; cast directly to size_t it would ask for a huge block.
    builder.reserve(size_t(std::max(capacity, 0)));
    return builder;
}

void StringExtension::AddStringFormat(std::string& builder, std::string_view format, std::string_view text) {
    for (size_t i = 0; i < format.size(); ++i) {
        // Near the end of the format compare looks at fewer than three characters and simply fails
        // to match, so it needs no length check.
        if (format.compare(i, 3, "{0}") == 0) {
            builder += text;
            // Two here and one from the loop step over the whole placeholder.
            i += 2;
        } else if ((format[i] == '{' || format[i] == '}') && i + 1 < format.size() &&
                   format[i + 1] == format[i]) {
            // A doubled brace yields one, so "{{0}}" comes out as "{0}" and is not replaced by the
            // text.
            builder += format[i];
            ++i;
        } else {
            builder += format[i];
        }
    }
}

std::string StringExtension::GetDoubleStr(double value) {
    // These special values return before the log line below.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, res.ptr);
    // to_chars writes a small exponent letter: 1e+30 becomes 1E+30.
    std::replace(text.begin(), text.end(), 'e', 'E');
    engine::Log::Info("GetDoubleStr: " + text);
    return text;
}

std::string StringExtension::GetStringStr(std::string_view text) {
    engine::Log::Info("GetStringStr: " + std::string(text));
    return std::string(text);
}
