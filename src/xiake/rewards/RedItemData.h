#pragma once
// One cash-out tier record, kept in Play.redItemDatas under its tier id (1..N, N = rows of CashTypeConfig)
// and saved with the play record. Progress is in percent: 100 makes the tier withdrawable. The statics are
// the tier model every part reads and adds progress through.
//
// The current tier is the first, in id order 1..N, whose progress is below 100; every scan runs over 1..N.
// Progress reaches the reward server (the account bridge's progress report) when a tier fills and after an
// ordinary add that follows a counted rewarded video (GameManager::isAd).
#include <string>

#include "engine/Cbor.h"
#include "engine/Json.h"
#include "xiake/framework/config/HbFillConfig.h"

class RedItemData {
  public:
    // none is never stored: ChangeState(none) recomputes Lock/Unlock from the player level.
    enum class RedState { Unlock = 0, Lock = 1, AlreadyGet = 2, none = 3 };

    int id = 0;  // tier id, the row's linesId and the key in the map
    RedState state = RedState::Unlock;
    float nowProgerss = 0;   // percent, 3 decimals by ordinary adds; an overflow may leave more than 100
    float nowGetMoney = 0;   // the tier's amount in yuan (row lines)
    std::string unlockText;  // row describe_b
    int unlockLevel = 0;     // player level that unlocks the tier (row conditions)
    bool isAlreadyGet = false;
    bool isTrue = false;  // row isTrue == 1: reported in the first of the two progress texts

    // Adds percent to the current tier (the first below 100), carrying the excess into the next one; makes
    // the records of tiers that have none first. isInit only for the start-up call: no analytics of a filled
    // tier and no save of the play record.
    // A fill passes exactly 100 to the tier and the excess, plus the popup's tier bonus GameManager::rewBai
    // (then 0), uncapped into the next tier; past the last tier the excess is dropped. Every tier full: the
    // error "添加进度失败" and nothing stored. Ordinary adds are rounded to 3 decimals (ties to even).
    static void AddProgress(float progress, bool isInit);
    // Whether the current tier's progress plus `progress` reaches 100; false when no tier is below 100.
    static bool IsPassDang(float progress);
    // The fill row of the current tier at its progress (tier 0 at progress 0 when every tier is full): the
    // row of the highest step whose progressAlue the progress reaches; an empty row (all 0) when none.
    static HbFillConfig GetNowProgressInfo();
    // isFirst: the first tier not yet withdrawn, else the current tier; its id (isGetID) or its progress in
    // percent; 0 when no tier qualifies.
    static float GetFirstUnGetProgress(bool isFirst, bool isGetID);
    // Progress of tier `id`; 0 when it has no record.
    static float GetProgressWithID(int id);
    // Fetches the tier's record, making it when missing, and refreshes amount, unlock level and text from its
    // row. False, and nothing made, for an id without a row. `data` is the stored record.
    static bool GetData(int id, RedItemData*& data, bool isInit);
    static bool Initdata(int id, RedItemData*& data, bool isInit) { return GetData(id, data, isInit); }
    // Stores the record into the map (adding it, or copying progress and state into the stored one), after
    // the unlock analytics (unless isInit) and a recomputed state.
    static void SaveData(RedItemData data, bool isInit);
    // AlreadyGet is final; none recomputes Lock/Unlock from Play.Level; other states are taken as given.
    void ChangeState(RedState s);

    bool operator==(const RedItemData&) const = default;
};

void to_json(engine::Json& j, const RedItemData& r);
void WriteRecord(engine::CborWriter& w, const RedItemData& r);
void from_json(const engine::Json& j, RedItemData& r);
