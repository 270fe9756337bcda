#pragma once
// Comparisons of integer texts (a text that is not an integer counts as 0) and rounding.
#include <string>

class MathfExtension {
  public:
    // a when b's integer is below a's, else b (a tie gives b).
    static std::string Max(const std::string& a, const std::string& b);
    // a when a's integer is below b's, else b (a tie gives b).
    static std::string Min(const std::string& a, const std::string& b);
    // Rounded to one decimal place, halves away from zero.
    static double Value_F1(double value);
};
