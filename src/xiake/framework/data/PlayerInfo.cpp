/*
 * Gives a new player record its id and start time and converts the full record for saving and
 * loading. One field list drives both writers and the reader, so a field entered there takes part
 * in all three, and a member left out of it is not kept between runs. Some entries also carry a
 * range for their value.
 */
#include "xiake/framework/data/PlayerInfo.h"

#include "engine/Random.h"
#include "xiake/framework/data/RecordJson.h"

namespace {
// Each string is a key in the saved data and must stay as spelled, or values stored under it are
// no longer found.
constexpr auto kFields = [](auto& r, auto&& f) {
    f("FileVersion", r.FileVersion);
    f("isFir", r.isFir);
    f("isWxFir", r.isWxFir);
    f("isGetFuWu", r.isGetFuWu);
    f("PlayerID", r.PlayerID);
    f("isLogin", r.isLogin);
    f("guiBList", r.guiBList);
    f("CommitTimes", r.CommitTimes, RecordJson::kCount);
    f("isGiveNew", r.isGiveNew);
    f("Gold", r.Gold);
    f("Diamond", r.Diamond);
    f("Theme", r.Theme);
    // Level and lev are separate fields with separate keys, as are passLevelDay, dayLevel and
    // dayPassLevel further down; take care not to swap them.
    f("Level", r.Level, RecordJson::kLevel);
    f("lev", r.lev, RecordJson::kLevel);
    f("exp", r.exp, RecordJson::kNonNegative);
    f("BgMat", r.BgMat);
    f("BlockMat", r.BlockMat);
    f("MaxTheme", r.MaxTheme);
    f("MaxLevel", r.MaxLevel);
    f("openSound", r.openSound);
    f("openBg", r.openBg);
    f("openVibrate", r.openVibrate);
    f("suiSkin", r.suiSkin);
    f("curSui", r.curSui);
    f("pointLevel", r.pointLevel);
    f("skinArr", r.skinArr);
    f("bgArr", r.bgArr);
    f("tishi", r.tishi, RecordJson::kCount);
    f("zhadan", r.zhadan, RecordJson::kCount);
    f("shuaxin", r.shuaxin, RecordJson::kCount);
    // Rises together with dayBi in GameData::AddRedMoney, though the two are stored and checked
    // independently.
    f("Hb", r.Hb, RecordJson::kNonNegative);
    f("fhNum", r.fhNum);
    f("vedioNum", r.vedioNum);
    f("turnNum", r.turnNum);
    f("newPre", r.newPre);
    // Reaches 8, one more than the highest value allowed for signList on the next line.
    f("signDay", r.signDay, RecordJson::Between(1, 8));
    f("signList", r.signList, RecordJson::Between(1, 7));
    f("signTime", r.signTime);
    f("chongzhi", r.chongzhi);
    f("passLevelDay", r.passLevelDay);
    // Kept as text, in the form GameData::WriteNowTime produces.
    f("ResurgenceTime", r.ResurgenceTime);
    f("SignNum", r.SignNum);
    f("dayLevel", r.dayLevel, RecordJson::kCount);
    f("daySign", r.daySign);
    f("dayAdNum", r.dayAdNum, RecordJson::kCount);
    f("dayBi", r.dayBi, RecordJson::kNonNegative);
    f("dayTime", r.dayTime);
    f("dayDic", r.dayDic);
    f("suifh", r.suifh, RecordJson::kNonNegative);
    f("qwfh", r.qwfh, RecordJson::kCount);
    f("curfh", r.curfh, RecordJson::kCount);
    f("fhTime", r.fhTime);
    f("fhDic", r.fhDic);
    // Only the lower end is bounded here. A loaded value above the configured cap is left alone by
    // GameData::AddFhPre, which then adds nothing.
    f("fhPre", r.fhPre, RecordJson::kNonNegative);
    f("newDic", r.newDic);
    f("leiAd", r.leiAd, RecordJson::kCount);
    f("newDay", r.newDay, RecordJson::kLevel);
    f("newPeoPre", r.newPeoPre, RecordJson::kNonNegative);
    f("newTime", r.newTime);
    f("lastEarnings", r.lastEarnings);
    f("HistoryEarnings", r.HistoryEarnings);
    f("dayEarnings", r.dayEarnings);
    f("AllCaiShenNum", r.AllCaiShenNum);
    f("DayCaishen", r.DayCaishen);
    f("DividendData", r.DividendData);
    f("FenHongRiQI", r.FenHongRiQI);
    f("tiSign", r.tiSign, RecordJson::kCount);
    f("tiSignTime", r.tiSignTime);
    f("isGet3Money", r.isGet3Money);
    f("dayPassLevel", r.dayPassLevel);
    f("GetTaskone", r.GetTaskone);
    f("GetTasktwo", r.GetTasktwo);
    f("PassAllLevel", r.PassAllLevel);
    f("upDic", r.upDic);
    f("isFristJoin", r.isFristJoin);
    f("onLineTime", r.onLineTime, RecordJson::kNonNegative);
    f("getOL", r.getOL, RecordJson::kCount);
    // The memory of the analytics gates: if these keys were lost, events meant to go out once
    // would be sent again. The list grows by one key for each new event.
    f("maiDian", r.maiDian);
    f("getHbNum", r.getHbNum, RecordJson::kCount);
    f("poBin", r.poBin);
    f("txDic", r.txDic);
    f("getPo", r.getPo);
    f("poNum", r.poNum, RecordJson::kCount);
    f("firDes", r.firDes);
    f("getGui", r.getGui);
    f("getThree", r.getThree);
    f("getFour", r.getFour);
    f("isLg", r.isLg);
};
}  // namespace

// Every default-constructed record draws its own seven-digit id, so two new records normally
// differ, and loading a saved one puts the stored id back. The upper bound is exclusive for whole
// numbers, which makes 9999998 the highest id. newTime comes from the local clock, not from the
// game clock that GameData uses for its times.
PlayerInfo::PlayerInfo()
    : PlayerID(engine::Random::Range(1000000, 9999999)), newTime(TimeExtension::LocalNow()) {}

void to_json(engine::Json& j, const PlayerInfo& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const PlayerInfo& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, PlayerInfo& r) {
    RecordJson::Read(j, r, kFields, "PlayerInfo");
}
