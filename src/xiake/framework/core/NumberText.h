#pragma once
// Numbers as the game's texts write them: the general form (at most 7 significant digits: 0.3, 20, 66.66)
// and exactly two decimals ("f2", "{0:F}").
#include <cstdio>
#include <string>

namespace NumberText {

inline std::string General(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}

inline std::string Fixed2(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace NumberText
