#include "xiake/framework/data/Play.h"

#include "xiake/framework/data/RecordJson.h"

namespace {
constexpr auto kFields = [](auto& r, auto&& f) {
    f("Level", r.Level);
    f("levPro", r.levPro);
    f("solDic", r.solDic);
    f("FightLevel", r.FightLevel);
    f("nowPlaters", r.nowPlaters);
    f("taskItemDatas", r.taskItemDatas);
    f("isFirstAuto", r.isFirstAuto);
    f("redItemDatas", r.redItemDatas);
    f("bonusItemDatas", r.bonusItemDatas);
    f("bonusTimes", r.bonusTimes);
    f("bonusMoney", r.bonusMoney);
    f("onLineTime", r.onLineTime);
    f("onLineAllTimes", r.onLineAllTimes);
    f("upTime", r.upTime);
    f("addUpTimes", r.addUpTimes);
    f("inDate", r.inDate);
    f("moneyGodAdTimes", r.moneyGodAdTimes);
    f("moneyGodBtnClickTimes", r.moneyGodBtnClickTimes);
    f("onlineDays", r.onlineDays);
    f("hbCoin", r.hbCoin);
    f("getFirstRed", r.getFirstRed);
    f("xiAdTime", r.xiAdTime);
};
}  // namespace

Play::Play() : inDate(TimeExtension::MakeDateTime(2000, 1, 1)) {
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
