/*
 * Changes the player record in place and asks SaveData to write it out after a change. The record
 * belongs to SaveData; this object holds just a reference, so there is no second copy to keep in
 * step. The three analytics gates differ only in the key they build and all end in SendOnce, which
 * looks that key up in the record.
 */
#include "xiake/framework/data/GameData.h"

#include <algorithm>
#include <cmath>

#include "engine/Prefs.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/TimeExtension.h"
#include "xiake/framework/data/SaveData.h"

// The reference is bound once and can't be reseated, so SaveData has to keep the same playerInfo
// object for the whole run.
GameData::GameData() : playerInfo(SaveData::Instance().playerInfo) {}

void GameData::Save() {
    SaveData::Instance().SavePlayerInfo();
}

void GameData::AddRedMoney(double num) {
    // nearbyint under the default rounding mode rounds half to even: 0.125 -> 0.12.
    const double add = std::nearbyint(num * 100.0) / 100.0;
    playerInfo.Hb = float(playerInfo.Hb + add);
    playerInfo.dayBi = float(playerInfo.dayBi + add);
    // Sent after both sums are stored, so a listener that reads the record finds the new amounts.
    EventSystem::Broadcast(Const::MainEvent);
    Save();
}

void GameData::SetGetMoney() {
    playerInfo.isGet3Money = true;
    Save();
}

void GameData::AddFhPre(float num) {
    const float max = StaticData::Instance().outBonus.max();
    // Without this test the min below would pull a value above the cap down to it. A value exactly
    // at the cap passes, stays there and is still saved; with a cap of 100, 99.5 plus 1 gives 100.
    if (playerInfo.fhPre > max) return;
    playerInfo.fhPre = std::min(playerInfo.fhPre + num, max);
    Save();
}

int GameData::GetWithdrawHistory(const std::string& n) {
    return engine::PlayerPrefs::GetInt(n + "tx", 0);
}

void GameData::WriteNowTime() {
    playerInfo.ResurgenceTime = TimeExtension::DateTimeToString(GameClock::GetGameTime());
    Save();
}

void GameData::SaveMai(const std::string& s, const std::string& par) {
    const TimeExtension::Parts now = TimeExtension::Split(GameClock::GetGameTime());
    SendOnce(s + par + std::to_string(now.month) + std::to_string(now.day), s, par);
}

void GameData::SaveOneMai(const std::string& s, const std::string& par) {
    SendOnce(s + par, s, par);
}

void GameData::SaveOne(const std::string& s, const std::string& par) {
    SendOnce(s, s, par);
}

void GameData::SendOnce(const std::string& key, const std::string& s, const std::string& par) {
    auto& keys = playerInfo.maiDian;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
    AdControl::Instance().UMStatistics(s, par);
    // Stored only after the event went out, and written together with the rest of the record by
    // Save.
    keys.push_back(key);
    Save();
}
