/*
 * Parses integers, booleans and real numbers from text and rounds floats to a fixed number of
 * decimals. The file-local parsers report failure as nullopt, and the public methods turn that
 * into 0, so callers can't tell bad text from a real zero. Real numbers pass through CleanReal
 * before from_chars; rounding goes the other way, through FormatFixed to decimal text that
 * ReadFloat reads back. Nothing is kept between calls.
 */
#include "xiake/framework/core/TryParseExtension.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

#include "engine/Log.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? char(a[i] - 'A' + 'a') : a[i];
        const char y = (b[i] >= 'A' && b[i] <= 'Z') ? char(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

std::optional<int> ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Rejects empty text, a lone sign and a space after the sign, so the loop below can fail only
    // on range.
    if (s.empty() || !std::all_of(s.begin(), s.end(), IsDigit)) return std::nullopt;
    int64_t value = 0;
    for (char c : s) {
        value = value * 10 + (c - '0');
        // Checked after each digit, so value can't overflow 64 bits however long the text is. The
        // bound is one above INT32_MAX to let the digits of -2147483648 through.
        if (value > int64_t(INT32_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    // Only an unsigned or '+' 2147483648 still fails here.
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<int>(value);
}

// Checks the invariant real-number form and returns it without sign '+', spaces and group separators, ready
// for from_chars.
std::optional<std::string> CleanReal(std::string_view text) {
    std::string_view s = Trim(text);
    std::string out;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') out += '-';
        ++i;
    }
    size_t mantissaDigits = 0;
    // Commas count only after a first digit, and their spacing is not checked: "1,2,,3" becomes
    // "123", while ",5" is rejected.
    while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && mantissaDigits > 0))) {
        if (s[i] != ',') {
            out += s[i];
            ++mantissaDigits;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        out += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            out += s[i++];
            ++mantissaDigits;
        }
    }
    // Digits on either side of the point suffice, so ".5" and "5." pass but "." does not.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            out += s[i++];
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    return out;
}

// Range is judged for F itself: "1e39" parses as a double but is nullopt as a float.
template <class F>
std::optional<F> ParseReal(std::string_view text) {
    std::optional<std::string> clean = CleanReal(text);
    if (!clean) return std::nullopt;
    F value{};
    const char* end = clean->data() + clean->size();
    auto [ptr, ec] = std::from_chars(clean->data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// `value` with n decimals, rounded half away from zero on its exact binary value.
std::string FormatFixed(double value, int n) {
    // 160 decimals hold the exact expansion of any float, so the digit after the n-th is exact.
    char buf[256];
    // A float has at most 39 whole digits, so 39 + 1 + 160 characters fit in buf.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 160);
    std::string digits(buf, res.ptr);
    const size_t dot = digits.find('.');
    // Dropping the point lets a carry run from the decimals into the whole part.
    std::string kept = digits.substr(0, dot) + digits.substr(dot + 1, size_t(n));
    // With n = 2, 0.125 has '5' next and gives 0.13; the float 1.005 is stored as 1.00499..., so
    // it gives 1.00.
    const bool roundUp = digits[dot + 1 + size_t(n)] >= '5';
    if (roundUp) {
        size_t k = kept.size();
        while (k > 0) {
            --k;
            if (kept[k] == '9') {
                kept[k] = '0';
            } else {
                ++kept[k];
                break;
            }
            // All digits were 9: 9.996 with n = 2 goes from "999" to "1000", then prints as
            // "10.00".
            if (k == 0) kept.insert(kept.begin(), '1');
        }
    }
    const size_t whole = kept.size() - size_t(n);
    std::string out = std::signbit(value) ? "-" : "";
    out += kept.substr(0, whole);
    if (n > 0) out += "." + kept.substr(whole);
    return out;
}

// On an error from_chars leaves value untouched, so the result is 0.
float ReadFloat(const std::string& text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

int TryParseExtension::TryParseInt(std::string_view text) {
    return ParseInt(text).value_or(0);
}

bool TryParseExtension::TryParseBool(std::string_view text) {
    std::string_view s = Trim(text);
    return EqualsNoCase(s, "true");
}

bool TryParseExtension::TryParseIntToBool(std::string_view text) {
    return TryParseInt(text) != 0;
}

double TryParseExtension::TryParseDouble(std::string_view text) {
    return ParseReal<double>(text).value_or(0.0);
}

float TryParseExtension::TryParseFloat(std::string_view text) {
    // Quoted text such as "3.5" with its quotes fails first, then parses once they are stripped.
    if (auto v = ParseReal<float>(text)) return *v;
    return ParseReal<float>(AutoCheckString(text)).value_or(0.f);
}

std::string TryParseExtension::AutoCheckString(std::string_view text) {
    engine::Log::Warning("字符串错误,正在尝试纠正字符串...");
    std::string out(text);
    if (out.find('"') != std::string::npos) {
        std::erase(out, '"');
        engine::Log::Info("纠正成功,多余字符:\"");
    }
    return out;
}

float TryParseExtension::GetFloat(float value, int n) {
    // Infinity and NaN have no decimal point for FormatFixed to find.
    if (!std::isfinite(value)) return value;
    // Keeps the digit after the n-th within the 160 written; a negative n rounds to a whole
    // number.
    n = std::clamp(n, 0, 60);
    return ReadFloat(FormatFixed(double(value), n));
}

float TryParseExtension::GetFloat(std::string_view text) {
    return ParseReal<float>(text).value_or(0.f);
}

float TryParseExtension::GetFloat(double d, int ratio) {
    const double q = d / double(ratio);
    // A ratio of 0 ends here, returning infinity or NaN unrounded.
    if (!std::isfinite(q)) return float(q);
    // The shortest text that reads back as q, read as a float, as the text round trip does.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, q);
    return GetFloat(ReadFloat(std::string(buf, res.ptr)), 2);
}

float TryParseExtension::GetFloat(int i, int ratio) {
    const float q = float(i) / float(ratio);
    // q must stay a float to select the decimals overload; a double or int would select a ratio
    // overload and divide by 2. Example: 2 / 3 gives 0.67.
    return GetFloat(q, 2);
}
