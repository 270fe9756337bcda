/*
 * Sets up a new play record and converts the whole record for saving and loading. Boards, squad,
 * tasks and owed credits are passed on as nested values with conversions of their own.
 */
#include "xiake/framework/data/Play.h"

#include "xiake/framework/data/RecordJson.h"

namespace {
constexpr auto kFields = [](auto& r, auto&& f) {
    f("Level", r.Level, RecordJson::kLevel);
    // The lower end is open because a new record holds -1 until the bar is first shown.
    f("levPro", r.levPro, RecordJson::Between(-RecordJson::kNoEnd, 1));
    f("solDic", r.solDic);
    f("FightLevel", r.FightLevel, RecordJson::kLevel);
    f("nowPlaters", r.nowPlaters);
    f("taskItemDatas", r.taskItemDatas);
    f("isFirstAuto", r.isFirstAuto);
    f("redItemDatas", r.redItemDatas);
    f("bonusItemDatas", r.bonusItemDatas);
    f("bonusTimes", r.bonusTimes, RecordJson::kCount);
    f("bonusMoney", r.bonusMoney, RecordJson::kNonNegative);
    f("onLineTime", r.onLineTime, RecordJson::kCount);
    f("onLineAllTimes", r.onLineAllTimes, RecordJson::kCount);
    f("upTime", r.upTime, RecordJson::kCount);
    f("addUpTimes", r.addUpTimes, RecordJson::kCount);
    f("inDate", r.inDate);
    f("moneyGodAdTimes", r.moneyGodAdTimes, RecordJson::kCount);
    f("moneyGodBtnClickTimes", r.moneyGodBtnClickTimes, RecordJson::kCount);
    f("onlineDays", r.onlineDays, RecordJson::kCount);
    f("hbCoin", r.hbCoin, RecordJson::kNonNegative);
    f("getFirstRed", r.getFirstRed);
    f("xiAdTime", r.xiAdTime, RecordJson::kCount);
    f("owedCredits", r.owedCredits);
};
}  // namespace

// The fixed old date makes a new record recognisable by its day, whatever the clock says.
Play::Play() : inDate(TimeExtension::MakeDateTime(2000, 1, 1)) {
    // The first argument is the lock flag, so only Car starts open. All three boards are made even
    // while locked, since PlayUtil::AddSol refuses a kind that has no board.
    solDic.emplace(RoleType::Car, TypeRoles(false, RoleType::Car));
    solDic.emplace(RoleType::Tank, TypeRoles(true, RoleType::Tank));
    solDic.emplace(RoleType::Air, TypeRoles(true, RoleType::Air));
}

void to_json(engine::Json& j, const Play& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const Play& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, Play& r) {
    RecordJson::Read(j, r, kFields, "Play");
}
