/*
 * Builds the quota records from the config, steps their progress and moves each quota along its
 * list of server keys. alreadyGetNum is the position in that list, so resetting, restoring and
 * skipping all set it together with the progress. Changes reach the map in PlayUtil through
 * SaveData; ChangeDataWithKey alone goes on to call SavePlayData, so after the other methods the
 * change is not yet stored.
 */
#include "xiake/features/BonusItemData.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/RecordJson.h"

namespace {
// One list serves writing, encoding and reading. The texts are the keys in stored records, so
// renaming one cuts off the values saved under it.
constexpr auto kFields = [](auto& r, auto&& f) {
    f("id", r.id);
    f("progress", r.progress, RecordJson::kPercent);
    f("winNum", r.winNum, RecordJson::kNonNegative);
    f("alreadyGetNum", r.alreadyGetNum, RecordJson::kCount);
    f("isTrue", r.isTrue);
    f("bonusLevelDatas", r.bonusLevelDatas);
};
}  // namespace

bool BonusItemData::GetData(int id, BonusItemData*& data, bool isGetSaveData) {
    auto& quotas = PlayUtil::Instance().play.bonusItemDatas;
    auto it = quotas.find(id);
    const bool existed = it != quotas.end();
    if (!existed) {
        BonusItemData made;
        made.id = id;
        it = quotas.emplace(id, made).first;
    }
    // Points into the map, so what a caller changes through it changes the live record.
    data = &it->second;
    // A record just made has no bands yet, so it is filled from the config even when saved data
    // was asked for.
    if (existed && isGetSaveData) return true;
    const StaticData& config = StaticData::Instance();
    // Without the clear, each rebuild would append the same bands again.
    data->bonusLevelDatas.clear();
    // Bands keep the sheet's order, and Addprogress searches them from the end, so a quota's rows
    // must stand in rising order of their lower bound.
    for (const ShareOutDividends& row : config.GetInfoList<ShareOutDividends>()) {
        if (row.QuotaId() != id) continue;
        BonusLevelData band;
        band.level = row.levels();
        band.progress = row.progressAlue();
        band.minProgress = row.min_a();
        band.maxProgress = row.max_a();
        data->bonusLevelDatas.push_back(band);
    }
    // With no config row the amount and isTrue keep their former values, 0 and false in a new
    // record.
    if (const DividendQuota* quota = config.GetInfo<DividendQuota>(id)) {
        data->winNum = quota->Value();
        data->isTrue = quota->isTrue() == 1;
    }
    return true;
}

// A stored record's winNum and bands are left alone, since GetData takes them from the config.
void BonusItemData::SaveData(const BonusItemData& data) {
    auto& quotas = PlayUtil::Instance().play.bonusItemDatas;
    auto it = quotas.find(data.id);
    if (it == quotas.end()) {
        quotas.emplace(data.id, data);
        return;
    }
    it->second.progress = data.progress;
    it->second.alreadyGetNum = data.alreadyGetNum;
    it->second.isTrue = data.isTrue;
}

std::string BonusItemData::GetKeyStrWithID(int id) {
    const DividendQuota* quota = StaticData::Instance().GetInfo<DividendQuota>(id);
    if (!quota) return "";
    const auto& quotas = PlayUtil::Instance().play.bonusItemDatas;
    auto it = quotas.find(id);
    const int n = it == quotas.end() ? 0 : it->second.alreadyGetNum;
    // With three keys, counts 0 to 2 give a key and 3 gives "", the sign of a used-up quota. An
    // unknown quota gives "" as well.
    if (n < 0 || n >= int(quota->GetMoneyKey().size())) return "";
    return quota->GetMoneyKey()[std::size_t(n)];
}

namespace {
// The first quota row, in sheet order, whose server keys hold `key`, and the key's index there.
const DividendQuota* QuotaOfKey(const std::string& key, int& index) {
    for (const DividendQuota& row : StaticData::Instance().GetInfoList<DividendQuota>()) {
        const auto& keys = row.GetMoneyKey();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] != key) continue;
            index = int(i);
            return &row;
        }
    }
    // index is untouched here, so callers test the pointer before using it.
    return nullptr;
}
}  // namespace

void BonusItemData::ChangeDataWithKey(const std::string& key, float progress) {
    int index = 0;
    const DividendQuota* row = QuotaOfKey(key, index);
    if (!row) {
        engine::Log::Info("修改失败，没找到数据");
        return;
    }
    BonusItemData* data = nullptr;
    GetData(row->QuotaId(), data, true);
    BonusItemData changed = *data;
    changed.progress = progress;
    // The restored key becomes the next one to withdraw. Nothing is compared first, so this can
    // also move a quota back, unlike SkipWithdrawnKey.
    changed.alreadyGetNum = index;
    SaveData(changed);
    PlayUtil::SavePlayData();
}

bool BonusItemData::SkipWithdrawnKey(const std::string& key) {
    int index = 0;
    const DividendQuota* row = QuotaOfKey(key, index);
    if (!row) return false;
    BonusItemData* data = nullptr;
    GetData(row->QuotaId(), data, true);
    // For a key at index 2, a count of 3 stays and keeps its progress, while 0 or 2 becomes 3. As
    // the count can only rise, paid keys may be passed in any order.
    if (data->alreadyGetNum > index) return false;
    BonusItemData changed = *data;
    changed.progress = 0;
    changed.alreadyGetNum = index + 1;
    SaveData(changed);
    return true;
}

void BonusItemData::Addprogress() {
    if (bonusLevelDatas.empty()) {
        engine::Log::Warning("分红额度 " + std::to_string(id) + " 没有进度档位, 不能增加进度");
        return;
    }
    const BonusLevelData* band = &bonusLevelDatas.front();
    // Searching from the end finds the highest band reached: with bounds 0, 50 and 80, a progress
    // of 60 fails 80 and takes 50.
    for (auto it = bonusLevelDatas.rbegin(); it != bonusLevelDatas.rend(); ++it)
        if (it->progress <= progress) {
            band = &*it;
            break;
        }
    progress += engine::Random::Range(band->minProgress, band->maxProgress);
    // The excess is not carried over: 98 plus a step of 5 gives 100, the value at which the row
    // offers the withdrawal.
    if (progress >= 100) {
        GameData::Instance().SaveMai("achieve_div_withdraw",
                                     std::to_string(alreadyGetNum) + "_" + NumberText::General(winNum));
        progress = 100;
    }
    SaveData(*this);
}

// No upper check is made: after the last key the count equals the number of keys, and
// GetKeyStrWithID then returns "".
void BonusItemData::ResetProgress() {
    progress = 0;
    alreadyGetNum += 1;
    SaveData(*this);
}

void to_json(engine::Json& j, const BonusItemData& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const BonusItemData& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, BonusItemData& r) {
    RecordJson::Read(j, r, kFields, "BonusItemData");
}
