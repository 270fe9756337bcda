#pragma once
// The local analytics tally, saved whole as "UmengSave.dat" (no version field). Counts only grow; entries
// keep the order in which their id (and, within an id, their parameter) was first counted, so they are lists
// of pairs, saved as lists of [key, count] pairs:
//   {"umengKey": [["level_win", 3], ...], "umengKeyLabel": [["level_startp", [["1", 1], ["2", 1]]], ...]}
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"

class UmengSave {
  public:
    using Counts = std::vector<std::pair<std::string, int32_t>>;

    Counts umengKey;  // events sent without a parameter
    std::vector<std::pair<std::string, Counts>>
        umengKeyLabel;  // events sent with one: id -> parameter -> count

    // Raises a count by 1 (adding it with 1); a count at the 32-bit limit stays there.
    static void Raise(Counts& counts, const std::string& key);
    // The counts of an id in umengKeyLabel, created empty when absent.
    Counts& LabelsOf(const std::string& key);
};

void to_json(engine::Json& j, const UmengSave& s);
void from_json(const engine::Json& j, UmengSave& s);
