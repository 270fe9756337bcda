#pragma once
// Keeper of the play record "Play.dat" for the whole run, and the operations several parts share on it.
// Made on first use with a new record, which reads the fighter configuration: touch it only after
// StaticData::InitInfo.
#include <cstddef>
#include <string>

#include "xiake/framework/core/CSingleton.h"
#include "xiake/framework/data/OneRoleData.h"
#include "xiake/framework/data/Play.h"
#include "xiake/framework/data/TypeRoles.h"

class PlayUtil : public CSingleton<PlayUtil> {
  public:
    static constexpr const char* kRecordId = "Play.dat";

    Play play;  // the record of the run; ForChu may replace it once, at start-up

    // Start-up: loads "Play.dat" (a missing or unreadable one leaves the new record, unsaved), the turntable
    // and limited-event records, makes missing cash-out tier records and a record for every dividend quota.
    void ForChu();
    // Saves the whole play record. Every part that changes it calls this.
    static void SavePlayData();
    // Puts d in cell `key` of the board of its fighter's kind and saves. Unknown cells and kinds are refused.
    void AddSol(const std::string& key, const OneRoleData& d);
    // Puts d in cell `key` of board t and saves. An unknown cell is refused.
    void AddRed(const std::string& key, const OneRoleData& d, TypeRoles& t);
    // Adds b yuan to hbCoin exactly as given (no rounding) and saves.
    void AddHbCoin(float b);
    // Credits that the reward fly-in owes (it credits 1.5 s after the collect), kept in play.owedCredits so
    // that a run ending in between still pays them, once, at the next launch.
    //
    // OweCredit records one and saves, in the collect's frame; a reward of 0 and 0 records nothing, and a
    // non-finite amount is refused and logged (saved, it would make the whole record unreadable).
    void OweCredit(float ran, float bi);
    // Removes the newest entry equal to (ran, bi), if there is one, and saves. The credit calls it before
    // it adds, so that the removal and the credit reach the disk in one write. Newest: entries of this run
    // follow the ones start-up loaded, so a credit of this run never takes one owed from an earlier run.
    void SettleCredit(float ran, float bi);
    // Credits bi yuan (when not 0) through AddHbCoin and ran percent (when not 0) through the tier model.
    static void Credit(float ran, float bi);
    // Pays the entries that start-up found (a run that ended between a collect and its credit) and removes
    // them, in one save, with event 308 when there were any. Once per run: later calls, and entries recorded
    // in this run, are left alone.
    void PayOwedCredits();

    // The balance in whole cents (ties to even), as it is shown and compared with amount bands: float sums
    // drift (99.99999 for 100) and a credit may hold thousandths.
    float ShownHbCoin() const;
    // Raises the player level to the boards' highest maxLevel (counting the rise, reporting it and sending
    // its analytics) and saves, also when nothing rose.
    void ToLevel();
    // Kind label and level of the board with the highest maxLevel ("坦_5"); "1" when no board is above 1.
    std::string GethighLevel() const;
    // The same over the battle squad's members; "1" when none is above level 1.
    std::string GetHightLevelAndType() const;
    // The progress report for the reward server: {"array":[{"key":..,"value":..}]} of the tiers and quotas
    // whose isTrue equals t and whose progress is above 0.
    std::string GetValueAndKey(bool t) const;
    // The ad coefficient: xishu of the first DownConfig row whose maxAd is -1 or above today's videos;
    // else 1.
    float GetAdXi() const;

  private:
    std::size_t carried_ = 0;  // entries at the front of owedCredits that start-up loaded, still unpaid
};
