#pragma once
// Helpers of the reward feature runs (dividends, share-out bonus, money god, piggy bank, limited event,
// newcomer page): script pieces that watch videos, and reads of the dump.
#include <filesystem>
#include <string>

#include "AccountRunSupport.h"
#include "FeatureRuns.h"

namespace e2e {

// `n` videos on the share-out bonus page (the desktop host completes each a second later, booking it), the
// page closed again.
inline std::string BonusVideos(int n) {
    std::string s = "tap bonusBt\nwait 1\n";
    for (int i = 0; i < n; ++i) s += "tap UIBonusPanel/watchBtn\nwait 1.5\n";
    return s + "tap UIBonusPanel/closeBtn\nwait 0.5\n";
}

inline std::string DumpTo(const std::filesystem::path& file) {
    return "dump " + file.string() + "\n";
}

// A record as the next launch would load it.
inline const engine::Json& Saved(const engine::Json& dump, const std::string& id) {
    return dump["records"][id];
}

}  // namespace e2e
