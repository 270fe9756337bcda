#pragma once
// The desktop host's stand-in for the reward server: just enough state to answer the account calls sensibly.
// It keeps the pushed coins, the player level, the cash-out progress, the opaque "gameData" text and the
// withdrawn keys, in a JSON file of its own ("RewardServer.json" in the save folder), so a player whose game
// records are gone gets the progress back like after a reinstall. Without a save folder it keeps memory only.
//
// The state file, for reference:
//   {"coins": 0, "maxLevel": 0, "level": 0, "progress": [{"key": "1", "value": 35.5}, ...],
//    "gameData": "TEXT", "withdrawn": ["KEY", ...]}          (lists in the order keys first came)
// A file larger than a saved record may be (engine::SaveStore::kMaxFileBytes), not JSON, or with a value of
// the wrong type or outside what it can mean (coins and levels 0 or more; a progress from 0 to kMaxProgress;
// keys non-empty texts) is set aside with a warning naming the value, and the server starts empty.
#include <cstdint>
#include <string>

#include "engine/Json.h"

namespace host {

class RewardServer {
  public:
    static constexpr const char* kFileName = "RewardServer.json";
    static constexpr double kMaxProgress = 10000;  // percent

    enum class Payout {
        Paid,        // paid now, and stored
        PaidBefore,  // the key was paid earlier: nothing paid again
        NotStored,   // the state file could not be written: nothing paid
    };

    // Pushed coins (with the highest level); answers the coin balance the server now holds.
    int32_t PushCoins(int32_t coins, int32_t maxLevel);
    void PushLevel(int32_t level);
    // hbSpeed and gameData are {"array":[{"key":"1","value":"35.5"},...]}; each progress entry replaces the
    // stored value of its key (an entry whose value is no progress from 0 to kMaxProgress is left out, with a
    // warning); gameData is kept as it came (an empty text keeps the previous one). False when hbSpeed is not
    // of that form (nothing changes then).
    bool PushProgress(const std::string& hbSpeed, const std::string& gameData);
    // A withdrawal of the key (a tier id, a bonus key or an amount). Each key is paid once: PaidBefore
    // (nothing paid again) when it was withdrawn before, so a request repeated after a lost answer is safe. A
    // payment counts only once it is in the state file: NotStored (and nothing kept) when the write fails.
    Payout Withdraw(const std::string& key);
    void CleanCoins();

    // {"data":[{"count":1,"waKey":"2"},...]}: every withdrawn key in the order of its first withdrawal.
    std::string HistoryJson();
    // {"hongbaoSpeed":[{"waKey":"1","hongbaoSpeed":35.5},...],"numericCalculate":{"gameData":"..."}}
    std::string StoredProgressJson();

    const engine::Json& state();
    // Forgets what was loaded, so the next use reads the file again (a test that swaps the save folder).
    void Reload() { loaded_ = false; }

  private:
    void EnsureLoaded();
    // Writes the state file; false (logged) when it cannot be written.
    bool Save();
    std::string Path() const;

    engine::Json state_;
    bool loaded_ = false;
};

}  // namespace host
