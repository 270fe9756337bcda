#include "xiake/framework/data/PlayerInfo.h"

#include "engine/Random.h"
#include "xiake/framework/data/RecordJson.h"

namespace {
constexpr auto kFields = [](auto& r, auto&& f) {
    f("FileVersion", r.FileVersion);
    f("isFir", r.isFir);
    f("isWxFir", r.isWxFir);
    f("isGetFuWu", r.isGetFuWu);
    f("PlayerID", r.PlayerID);
    f("isLogin", r.isLogin);
    f("guiBList", r.guiBList);
    f("CommitTimes", r.CommitTimes);
    f("isGiveNew", r.isGiveNew);
    f("Gold", r.Gold);
    f("Diamond", r.Diamond);
    f("Theme", r.Theme);
    f("Level", r.Level);
    f("lev", r.lev);
    f("exp", r.exp);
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
    f("tishi", r.tishi);
    f("zhadan", r.zhadan);
    f("shuaxin", r.shuaxin);
    f("Hb", r.Hb);
    f("fhNum", r.fhNum);
    f("vedioNum", r.vedioNum);
    f("turnNum", r.turnNum);
    f("newPre", r.newPre);
    f("signDay", r.signDay);
    f("signList", r.signList);
    f("signTime", r.signTime);
    f("chongzhi", r.chongzhi);
    f("passLevelDay", r.passLevelDay);
    f("ResurgenceTime", r.ResurgenceTime);
    f("SignNum", r.SignNum);
    f("dayLevel", r.dayLevel);
    f("daySign", r.daySign);
    f("dayAdNum", r.dayAdNum);
    f("dayBi", r.dayBi);
    f("dayTime", r.dayTime);
    f("dayDic", r.dayDic);
    f("suifh", r.suifh);
    f("qwfh", r.qwfh);
    f("curfh", r.curfh);
    f("fhTime", r.fhTime);
    f("fhDic", r.fhDic);
    f("fhPre", r.fhPre);
    f("newDic", r.newDic);
    f("leiAd", r.leiAd);
    f("newDay", r.newDay);
    f("newPeoPre", r.newPeoPre);
    f("newTime", r.newTime);
    f("lastEarnings", r.lastEarnings);
    f("HistoryEarnings", r.HistoryEarnings);
    f("dayEarnings", r.dayEarnings);
    f("AllCaiShenNum", r.AllCaiShenNum);
    f("DayCaishen", r.DayCaishen);
    f("DividendData", r.DividendData);
    f("FenHongRiQI", r.FenHongRiQI);
    f("tiSign", r.tiSign);
    f("tiSignTime", r.tiSignTime);
    f("isGet3Money", r.isGet3Money);
    f("dayPassLevel", r.dayPassLevel);
    f("GetTaskone", r.GetTaskone);
    f("GetTasktwo", r.GetTasktwo);
    f("PassAllLevel", r.PassAllLevel);
    f("upDic", r.upDic);
    f("isFristJoin", r.isFristJoin);
    f("onLineTime", r.onLineTime);
    f("getOL", r.getOL);
    f("maiDian", r.maiDian);
    f("getHbNum", r.getHbNum);
    f("poBin", r.poBin);
    f("txDic", r.txDic);
    f("getPo", r.getPo);
    f("poNum", r.poNum);
    f("firDes", r.firDes);
    f("getGui", r.getGui);
    f("getThree", r.getThree);
    f("getFour", r.getFour);
    f("isLg", r.isLg);
};
}  // namespace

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
