#pragma once
// Tolerant parsing: every parser yields 0 or false instead of failing. Numbers are read and written in the
// invariant form whatever the machine's locale: optional white space around, an optional leading sign, '.' as
// the decimal point, ',' as a digit-group separator in the whole part of a real number, 'e' or 'E' for an
// exponent. Only finite values are numbers: a text that overflows the type, "Infinity" or "NaN" gives 0.
// Rounding to n decimals goes half away from zero on the exact binary value.
#include <string>
#include <string_view>

class TryParseExtension {
  public:
    // A 32-bit integer: [space][sign]digits[space]; anything else (decimals, group separators, overflow) is
    // 0.
    static int TryParseInt(std::string_view text);
    // "True" or "False" in any case (white space around allowed); anything else is false.
    static bool TryParseBool(std::string_view text);
    // True for a non-zero integer.
    static bool TryParseIntToBool(std::string_view text);
    static double TryParseDouble(std::string_view text);
    // Like GetFloat(text); a text that is not a number goes through AutoCheckString (logged) and is tried
    // again.
    static float TryParseFloat(std::string_view text);
    // Logs "字符串错误,正在尝试纠正字符串..."; a text with double quotes loses all of them, logged as
    // "纠正成功,多余字符:"". Returns the (corrected) text.
    static std::string AutoCheckString(std::string_view text);

    // The value written with n decimals (rounded) and read back.
    static float GetFloat(float value, int n);
    // The float of the text, or 0.
    static float GetFloat(std::string_view text);
    // d / ratio through its text form as a float, rounded to 2 decimals.
    static float GetFloat(double d, int ratio);
    // i / ratio in float, rounded to 2 decimals.
    static float GetFloat(int i, int ratio);
    static float ConvertFloat(double d, int ratio) { return GetFloat(d, ratio); }
    static float ConvertFloat(int i, int ratio) { return GetFloat(i, ratio); }
};
