#pragma once
// One dividend-quota record, kept in Play.bonusItemDatas under its quota id (601 up) and saved with the play
// record: progress toward withdrawing the quota's amount, and its bands.
//
// Every video watched on the share-out bonus page adds a step to every quota (Addprogress, drawn in the band
// the progress lies in); at 100 the quota is withdrawn with its next server key and starts again at 0
// (ResetProgress).
#include <string>
#include <vector>

#include "engine/Cbor.h"
#include "engine/Json.h"
#include "xiake/features/BonusLevelData.h"

class BonusItemData {
  public:
    int id = 0;             // QuotaId
    float progress = 0;     // percent, 0 to 100
    float winNum = 0;       // the quota's amount, yuan
    int alreadyGetNum = 0;  // withdrawals done; indexes the quota's server keys
    bool isTrue = false;    // DividendQuota.isTrue == 1: reported in the first progress text
    std::vector<BonusLevelData> bonusLevelDatas;

    // The stored record of `id` (made with progress 0 when missing). Unless the record existed and
    // isGetSaveData, its bands are rebuilt from the ShareOutDividends rows of the quota and winNum/isTrue
    // from its DividendQuota row. Always true.
    static bool GetData(int id, BonusItemData*& data, bool isGetSaveData);
    static bool Initdata(int id, BonusItemData*& data) { return GetData(id, data, false); }
    // Adds the record when its id is absent, else copies progress, alreadyGetNum and isTrue into the stored
    // one. Does not save the play record.
    static void SaveData(const BonusItemData& data);
    // GetMoneyKey[alreadyGetNum] of the quota; "" when there is none.
    static std::string GetKeyStrWithID(int id);
    // The restore from the reward server: the first quota (sheet order) whose GetMoneyKey holds `key` at
    // index i gets progress `progress` and alreadyGetNum i, and the play record is saved; logs
    // "修改失败，没找到数据" when no quota holds the key.
    static void ChangeDataWithKey(const std::string& key, float progress);
    // The restore's mark of a key the withdrawal history names as paid: the quota holding `key` at index i
    // (first in sheet order) starts again at 0 with the key after it, unless it is past i already. True when
    // a record changed (the caller saves the play record); false for a key no quota holds.
    static bool SkipWithdrawnKey(const std::string& key);

    // One step: a random percent between minProgress and maxProgress of the last band whose lower bound is
    // at most the progress (the first band when none is), capped at 100; written back (SaveData). A quota
    // without bands takes no step (logged).
    void Addprogress();
    // After a withdrawal: progress 0, the next server key; written back.
    void ResetProgress();

    bool operator==(const BonusItemData&) const = default;
};

void to_json(engine::Json& j, const BonusItemData& r);
void WriteRecord(engine::CborWriter& w, const BonusItemData& r);
void from_json(const engine::Json& j, BonusItemData& r);
