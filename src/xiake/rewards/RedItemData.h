#pragma once
// One cash-out tier record, kept in Play.redItemDatas under its tier id (1..N, N = rows of CashTypeConfig)
// and saved with the play record. Progress is in percent: 100 makes the tier withdrawable.
//
// This is the part of the class that start-up and the play record need: the saved fields, the state rule, the
// making of missing tier records and the adding of progress (AddProgress; start-up calls AddProgress(0,
// true)). The withdraw pages fill in the rest (fill-row look-ups, previews, withdrawal).
#include <string>

#include "engine/Json.h"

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
    static void AddProgress(float progress, bool isInit);
    // Fetches the tier's record, making it when missing, and refreshes amount, unlock level and text from its
    // row. False, and nothing made, for an id without a row. `data` is the stored record.
    static bool GetData(int id, RedItemData*& data, bool isInit);
    static bool Initdata(int id, RedItemData*& data, bool isInit) { return GetData(id, data, isInit); }
    // isFirst: the first tier (ids 1..N) not yet withdrawn (isAlreadyGet false), else the first below 100;
    // its id (isGetID) or its progress; 0 when no tier qualifies.
    static float GetFirstUnGetProgress(bool isFirst, bool isGetID);
    // Stores the record into the map (adding it, or copying progress and state into the stored one), after
    // the unlock analytics (unless isInit) and a recomputed state.
    static void SaveData(RedItemData data, bool isInit);
    // AlreadyGet is final; none recomputes Lock/Unlock from Play.Level; other states are taken as given.
    void ChangeState(RedState s);

    bool operator==(const RedItemData&) const = default;
};

void to_json(engine::Json& j, const RedItemData& r);
void from_json(const engine::Json& j, RedItemData& r);
