/*
 * Loads the play record at start-up and carries out the shared changes to it, saving after them. A
 * reward is first owed, then settled and credited; carried_ marks how many entries at the front of
 * the owed list come from an earlier run, and PayOwedCredits pays just those. The remaining
 * methods derive the player level, the labels and report texts and the ad coefficient from the
 * record. ForChu has to run first, because loading replaces the record's contents.
 */
#include "xiake/framework/data/PlayUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/features/BonusItemData.h"
#include "xiake/features/LimitCtro.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/rewards/RedItemData.h"
#include "xiake/screens/MyMainPage.h"

namespace {
using NumberText::General;

const char* KindLabel(RoleType t) {
    switch (t) {
        case RoleType::Car:
            return "车_";
        case RoleType::Tank:
            return "坦_";
        case RoleType::Air:
            return "飞_";
    }
    return "";
}
}  // namespace

void PlayUtil::ForChu() {
    engine::SaveStore::Load(kRecordId, play);
    // Counted straight after the load, before this run can add entries of its own; a later count
    // would treat new entries as left over and pay them early.
    carried_ = play.owedCredits.size();
    TurnUtil::Instance().ForChu();
    LimitCtro::Instance().ForChu();
    // Adds no progress; the call is made for the tier records it creates.
    RedItemData::AddProgress(0, true);
    for (const ShareOutDividends& row : StaticData::Instance().GetInfoList<ShareOutDividends>()) {
        BonusItemData* data = nullptr;
        // The pointer handed back is not needed here, only the record made for the quota.
        BonusItemData::Initdata(row.QuotaId(), data);
    }
}

void PlayUtil::SavePlayData() {
    // Goes through Instance, so it is the singleton's record that is written.
    engine::SaveStore::Save(kRecordId, Instance().play);
}

void PlayUtil::AddSol(const std::string& key, const OneRoleData& d) {
    // The board is chosen by arnm, which only SOLDIER cells fill. A gift box keeps its fighter in
    // peoArnm, so it has to go through AddRed with its board named.
    auto board = play.solDic.find(RoleType(d.arnm.Type()));
    if (board == play.solDic.end()) {
        engine::Log::Error("AddSol: 没有兵种 " + std::to_string(d.arnm.Type()) + " 的棋盘");
        return;
    }
    AddRed(key, d, board->second);
}

void PlayUtil::AddRed(const std::string& key, const OneRoleData& d, TypeRoles& t) {
    // Assigning into the existing cell keeps the address that a bound cell view holds.
    auto cell = t.boxItem.find(key);
    // find rather than operator[], which would create a cell under an unknown key.
    if (cell == t.boxItem.end()) {
        engine::Log::Error("棋盘没有格子 " + key);
        return;
    }
    cell->second = d;
    SavePlayData();
}

void PlayUtil::AddHbCoin(float b) {
    // Kept as credited: credits below a cent and amounts scaled by the ad coefficient (0.23 x 0.8 = 0.184)
    // stay whole. Only the readers that compare or show the balance round it (ShownHbCoin).
    play.hbCoin += b;
    SavePlayData();
}

void PlayUtil::OweCredit(float ran, float bi) {
    if (ran == 0 && bi == 0) return;
    // NaN gets past the zero test above, as it equals nothing, and is stopped here.
    if (!std::isfinite(ran) || !std::isfinite(bi)) {
        engine::Log::Error("奖励数额无效, 未记入待发放: " + General(ran) + "% " + General(bi) + "元");
        return;
    }
    // Appending keeps this run's entries behind the loaded ones, the order that carried_ relies
    // on.
    play.owedCredits.push_back({ran, bi});
    SavePlayData();
}

void PlayUtil::SettleCredit(float ran, float bi) {
    auto& owed = play.owedCredits;
    // Matched by exact float equality, so the caller must pass the same two values it gave to
    // OweCredit. When nothing matches, nothing is changed or saved.
    const OwedCredit c{ran, bi};
    for (auto it = owed.rbegin(); it != owed.rend(); ++it) {
        if (*it != c) continue;
        // rend - it is the entry's position counted from 1 at the front. With carried_ 2 and three
        // entries, the last has position 3 and belongs to this run; a match at position 2 is a
        // loaded one, so carried_ drops to 1.
        if (std::size_t(owed.rend() - it) <= carried_) --carried_;  // only when no entry of this run matched
        // A reverse iterator's base lies one element further on, so next(it).base() is the forward
        // iterator to the matched entry itself.
        owed.erase(std::next(it).base());
        SavePlayData();
        return;
    }
}

void PlayUtil::Credit(float ran, float bi) {
    if (bi != 0) Instance().AddHbCoin(bi);
    if (ran != 0) RedItemData::AddProgress(ran, false);
}

void PlayUtil::PayOwedCredits() {
    const std::size_t n = std::min(carried_, play.owedCredits.size());
    // Cleared before paying, which makes every later call return at the next line.
    carried_ = 0;
    if (n == 0) return;
    const std::vector<OwedCredit> due(play.owedCredits.begin(), play.owedCredits.begin() + std::ptrdiff_t(n));
    // The entries leave the list before the loop because AddHbCoin saves on the way; otherwise a
    // record could be written that holds both a credit and its unpaid entry, and the next launch
    // would pay it again.
    play.owedCredits.erase(play.owedCredits.begin(), play.owedCredits.begin() + std::ptrdiff_t(n));
    for (const OwedCredit& c : due) {
        engine::Log::Info("补发上次未到账的奖励: " + General(c.ran) + "% " + General(c.bi) + "元");
        Credit(c.ran, c.bi);
    }
    SavePlayData();
    EventSystem::Broadcast(Const::TOMoneyEvent);
}

float PlayUtil::ShownHbCoin() const {
    // Widened to double before scaling, and hbCoin itself is not changed: 0.184 gives 18.4, rounds
    // to 18 and is shown as 0.18.
    return float(std::nearbyint(double(play.hbCoin) * 100.0) / 100.0);
}

void PlayUtil::ToLevel() {
    int m = 1;
    for (const auto& [kind, board] : play.solDic) m = std::max(m, board.maxLevel);
    // The level never falls. A jump over several levels counts as one rise: from 3 to 5, upTime
    // grows by 1.
    if (play.Level < m) {
        play.upTime += 1;
        // Level and levPro are both set before the page is updated, so it can draw from the new
        // values.
        play.Level = m;
        WeChatContral::Instance().PushLevel();
        play.levPro = engine::Random::Range(0.f, 1.f);
        TaskItemData::AddNowNum(TaskItemData::TaskType::AchievementSoldier, 1);
        // This event passes the daily gate and is dropped if its key was already used, while the
        // next one is sent on every rise.
        GameData::Instance().SaveMai("achieve_upgradep", std::to_string(play.upTime));
        AdControl::Instance().UMStatistics("achieve_upgradeu", std::to_string(play.upTime));
        // The main page may not exist, in which case the new level is just kept in the record.
        if (MyMainPage* page = GameManager::Instance().mainPage.Get()) page->UpdataLevel();
    }
    SavePlayData();
}

std::string PlayUtil::GethighLevel() const {
    const TypeRoles* best = nullptr;
    for (RoleType kind : {RoleType::Car, RoleType::Tank, RoleType::Air}) {
        auto it = play.solDic.find(kind);
        // The strict comparison lets the earlier kind win a tie: Car 5 and Tank 5 give "车_5".
        if (it != play.solDic.end() && (!best || it->second.maxLevel > best->maxLevel)) best = &it->second;
    }
    if (!best || best->maxLevel <= 1) return "1";
    return KindLabel(best->type) + std::to_string(best->maxLevel);
}

std::string PlayUtil::GetHightLevelAndType() const {
    const PlayerData* best = nullptr;
    // On equal levels the member that comes first in the squad is kept.
    for (const PlayerData& p : play.nowPlaters)
        if (!best || p.level > best->level) best = &p;
    if (!best || best->level <= 1) return "1";
    // Indexed by PlayerType, which starts at 0, so the order must follow that enum and not
    // RoleType. A number outside the table yields the bare level.
    static const char* const kLabels[] = {"车_", "坦_", "飞_"};
    const int kind = int(best->type);
    return std::string(kind >= 0 && kind < 3 ? kLabels[kind] : "") + std::to_string(best->level);
}

std::string PlayUtil::GetValueAndKey(bool t) const {
    // The ordered type keeps key ahead of value, and entries stay in the order added: tiers first,
    // then quotas.
    engine::OrderedJson entries = engine::OrderedJson::array();
    auto add = [&entries](const std::string& key, float value) {
        entries.push_back(engine::OrderedJson{{"key", key}, {"value", General(value)}});
    };
    const int tiers = int(play.redItemDatas.size());
    // Ids are taken to run from 1 without gaps, so the map's size gives the last one; a missing id
    // is skipped by the find.
    for (int id = 1; id <= tiers; ++id) {
        auto it = play.redItemDatas.find(id);
        if (it != play.redItemDatas.end() && it->second.isTrue == t && it->second.nowProgerss > 0)
            add(std::to_string(id), it->second.nowProgerss);
    }
    const int quotas = int(play.bonusItemDatas.size());
    // The same scheme offset by 600: four quotas are looked up as 601 to 604.
    for (int id = 601; id <= 600 + quotas; ++id) {
        auto it = play.bonusItemDatas.find(id);
        if (it != play.bonusItemDatas.end() && it->second.isTrue == t && it->second.progress > 0)
            add(BonusItemData::GetKeyStrWithID(id), it->second.progress);
    }
    engine::OrderedJson report = engine::OrderedJson::object();
    report["array"] = std::move(entries);
    return report.dump();
}

float PlayUtil::GetAdXi() const {
    for (const DownConfig& row : StaticData::Instance().GetInfoList<DownConfig>())
        if (row.maxAd() == -1 || row.maxAd() > play.xiAdTime) return row.xishu();
    return 1;
}
