/*
 * Keeps the progress of the cash-out tiers, which live by id in the play data. AddProgress fills
 * the first tier below 100 and carries the excess into the next; it creates missing tiers through
 * GetData and stores the changed one through SaveData, which recomputes its lock state from the
 * player's level. The query functions read the same records without changing them. Money, unlock
 * level and text come from the CashTypeConfig rows, and one field table serves the JSON and CBOR
 * functions at the end.
 */
#include "xiake/rewards/RedItemData.h"

#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/TryParseExtension.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/RecordJson.h"

namespace {
using NumberText::General;

// These keys are the saved format, odd spellings included: a renamed key would no longer match the
// records already stored.
constexpr auto kFields = [](auto& r, auto&& f) {
    f("id", r.id);
    f("state", r.state, RecordJson::Between(0, 2));
    f("nowProgerss", r.nowProgerss, RecordJson::kNonNegative);
    f("nowGetMoney", r.nowGetMoney, RecordJson::kNonNegative);
    f("unlockText", r.unlockText);
    f("unlockLevel", r.unlockLevel);
    f("isAlreadyGet", r.isAlreadyGet);
    f("isTrue", r.isTrue);
};

// The loops take tier ids to run from 1 to this count without gaps.
int TierCount() {
    return int(StaticData::Instance().GetInfoList<CashTypeConfig>().size());
}

RedItemData* Stored(int id) {
    auto& tiers = PlayUtil::Instance().play.redItemDatas;
    auto it = tiers.find(id);
    return it == tiers.end() ? nullptr : &it->second;
}

// The first tier, in id order, below 100.
RedItemData* CurrentTier() {
    // Tiers at 100, 100 and 35 give the third. A missing record is skipped, and null means no
    // stored tier is left to fill.
    for (int id = 1; id <= TierCount(); ++id)
        if (RedItemData* d = Stored(id); d && d->nowProgerss < 100) return d;
    return nullptr;
}

// The progress report to the reward server, without callbacks.
void ReportProgress() {
    WeChatContral::Instance().PushHbSpeed();
}

}  // namespace

void RedItemData::AddProgress(float progress, bool isInit) {
    const int n = TierCount();
    auto& tiers = PlayUtil::Instance().play.redItemDatas;
    if (int(tiers.size()) < n) {
        RedItemData* made = nullptr;
        // Created with isInit true, so making the records sends no unlock event.
        for (int id = 1; id <= n; ++id)
            if (!Stored(id)) GetData(id, made, true);
    }
    GameManager& gm = GameManager::Instance();
    if (RedItemData* cur = CurrentTier()) {
        // Tier 1 at 95 with progress 8 and a bonus of 3: tier 1 becomes 100 and tier 2 gains 3
        // excess plus 3 bonus. The excess must be taken before the current tier is set to 100.
        // Past the last tier it is dropped.
        if (cur->nowProgerss + progress >= 100) {
            const float excess = cur->nowProgerss + progress - 100;
            if (RedItemData* next = cur->id + 1 <= n ? Stored(cur->id + 1) : nullptr) {
                next->nowProgerss += excess;
                next->nowProgerss += gm.rewBai;
                gm.rewBai = 0;
            }
            cur->nowProgerss = 100;
            ReportProgress();
            if (!isInit) {
                GameData::Instance().SaveMai(
                    "achieve_withdraw", std::to_string(cur->id) + "_" + std::to_string(cur->unlockLevel) +
                                            "_" + General(cur->nowGetMoney) + "_" +
                                            std::to_string(PlayUtil::Instance().play.FightLevel));
            }
        } else {
            // Three decimals, half to even, in double precision.
            cur->nowProgerss = float(std::nearbyint((double(cur->nowProgerss) + progress) * 1000.0) / 1000.0);
            // Below 100 a report goes out just when gm.isAd is set, and doing so uses the flag up;
            // a filled tier is reported regardless.
            if (gm.isAd) {
                ReportProgress();
                gm.isAd = false;
            }
        }
        // cur already points at the stored record, so this call serves to recompute the state and
        // send a pending unlock event, even when isInit is true.
        SaveData(*cur, false);
    } else {
        engine::Log::Error("添加进度失败");
    }
    // With isInit the save to disk is left to the caller.
    if (!isInit) PlayUtil::SavePlayData();
}

// The same threshold test as AddProgress, without changing anything, so the popup can draw its
// bonus before the prize is credited.
bool RedItemData::IsPassDang(float progress) {
    const RedItemData* cur = CurrentTier();
    return cur && cur->nowProgerss + progress >= 100;
}

HbFillConfig RedItemData::GetNowProgressInfo() {
    const RedItemData* cur = CurrentTier();
    const int tier = cur ? cur->id : 0;
    const float progress = cur ? cur->nowProgerss : 0;
    const auto& fill = StaticData::Instance().HbDic;
    auto rows = fill.find(tier);
    if (rows == fill.end()) return {};
    // Goes from the highest step down, so the first threshold reached is the best one: with
    // thresholds 0, 30 and 60, progress 45 gives step 2.
    for (int step = int(rows->second.size()); step >= 1; --step) {
        auto row = rows->second.find(step);
        if (row != rows->second.end() && progress >= row->second.progressAlue()) return row->second;
    }
    return {};
}

// With tier 1 at 100 but not yet collected and tier 2 at 40, isFirst picks tier 1 and returns 100,
// otherwise tier 2 and 40, or 2 when isGetID asks for the id. The closing 0 means no tier matched.
float RedItemData::GetFirstUnGetProgress(bool isFirst, bool isGetID) {
    for (int id = 1; id <= TierCount(); ++id) {
        const RedItemData* t = Stored(id);
        if (t && (isFirst ? !t->isAlreadyGet : t->nowProgerss < 100))
            return isGetID ? float(id) : t->nowProgerss;
    }
    return 0;
}

float RedItemData::GetProgressWithID(int id) {
    const RedItemData* t = Stored(id);
    return t ? t->nowProgerss : 0;
}

bool RedItemData::GetData(int id, RedItemData*& data, bool isInit) {
    data = nullptr;
    const CashTypeConfig* row = StaticData::Instance().GetInfo<CashTypeConfig>(id);
    if (!row) return false;
    if (!Stored(id)) {
        RedItemData made;
        made.id = id;
        made.isTrue = row->isTrue() == 1;
        made.state = RedState::Unlock;
        SaveData(made, isInit);
    }
    data = Stored(id);
    // Refreshed from the config on each call, so an edited table reaches existing records too;
    // progress, state and isTrue keep their stored values.
    data->nowGetMoney = row->lines();
    data->unlockLevel = TryParseExtension::TryParseInt(row->conditions());
    data->unlockText = row->describe_b();
    return true;
}

void RedItemData::SaveData(RedItemData data, bool isInit) {
    const int level = PlayUtil::Instance().play.Level;
    // The state the record carries before it is recomputed below: a tier that was Lock turns Unlock silently
    // and sends the unlock event with its next store.
    if (!isInit && level >= data.unlockLevel && data.state == RedState::Unlock) {
        // A tier without a level requirement has no level to report: tiers 1 and 2 send a fixed
        // text, others send nothing.
        if (data.unlockLevel > 0)
            GameData::Instance().SaveOneMai("unlock_withdraw", std::to_string(data.unlockLevel));
        else if (data.id == 1)
            GameData::Instance().SaveOneMai("unlock_withdraw", "新人红包");
        else if (data.id == 2)
            GameData::Instance().SaveOneMai("unlock_withdraw", "新人红包2");
    }
    data.ChangeState(RedState::none);
    RedItemData* stored = Stored(data.id);
    if (!stored) {
        PlayUtil::Instance().play.redItemDatas.emplace(data.id, data);
    } else {
        // For an existing record just progress and state are copied back; a change to another
        // field of the passed copy is lost.
        stored->nowProgerss = data.nowProgerss;
        stored->state = data.state;
    }
}

void RedItemData::ChangeState(RedState s) {
    // AlreadyGet is final, so the recompute in SaveData cannot reopen a collected tier.
    if (state == RedState::AlreadyGet) return;
    // none is a request to recompute and is not stored: at Level 4 a tier with unlockLevel 5 is
    // Lock, at Level 5 Unlock.
    if (s == RedState::none) {
        state = PlayUtil::Instance().play.Level < unlockLevel ? RedState::Lock : RedState::Unlock;
        return;
    }
    state = s;
    if (s == RedState::AlreadyGet) isAlreadyGet = true;
}

void to_json(engine::Json& j, const RedItemData& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const RedItemData& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, RedItemData& r) {
    RecordJson::Read(j, r, kFields, "RedItemData");
}
