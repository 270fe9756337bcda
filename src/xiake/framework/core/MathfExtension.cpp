/*
 * Compares texts by their integer values but returns the chosen text unchanged, and rounds numbers
 * to tenths.
 */
#include "xiake/framework/core/MathfExtension.h"

#include <cmath>

#include "xiake/framework/core/TryParseExtension.h"

std::string MathfExtension::Max(const std::string& a, const std::string& b) {
    return TryParseExtension::TryParseInt(b) < TryParseExtension::TryParseInt(a) ? a : b;
}

std::string MathfExtension::Min(const std::string& a, const std::string& b) {
    return TryParseExtension::TryParseInt(a) < TryParseExtension::TryParseInt(b) ? a : b;
}

double MathfExtension::Value_F1(double value) {
    // 0.25 becomes 2.5, then 3, then 0.3.
    return std::round(value * 10.0) / 10.0;
}
