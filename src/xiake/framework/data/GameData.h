#pragma once
// The facade of the player record: every part reads and changes the record through playerInfo and then calls
// Save. Also the money and progress operations on the record and the analytics gates, which send an event
// only the first time its key appears (keys are kept in PlayerInfo.maiDian and never removed).
#include <string>

#include "xiake/framework/core/CSingleton.h"
#include "xiake/framework/data/PlayerInfo.h"

class GameData : public CSingleton<GameData> {
  public:
    GameData();

    // The record in use: the very object SaveData keeps (also before start-up has loaded it).
    ::PlayerInfo& playerInfo;
    ::PlayerInfo& PlayerInfo() { return playerInfo; }

    // Saves the whole record.
    void Save();
    // Adds num rounded to 2 decimals (ties to even) to Hb and dayBi, broadcasts Const::MainEvent, saves.
    void AddRedMoney(double num);
    // Marks the coin page's first payout taken and saves.
    void SetGetMoney();
    // Adds dividend progress up to StaticData::outBonus.max and saves; nothing at all when fhPre is already
    // above the cap.
    void AddFhPre(float num);
    // The preference integer under n + "tx"; 0 when absent.
    int GetWithdrawHistory(const std::string& n);
    // Stores the game clock's time in ResurgenceTime ("YYYY-MM-DD HH:MM:SS") and saves.
    void WriteNowTime();

    // Analytics gates; each sends AdControl::UMStatistics(s, par) when its key is new, then keeps the key and
    // saves. Keys are joined without separators, so two pairs can make the same key; then only the first
    // sends. Once per id, parameter and calendar day: key s + par + month + day of the game clock (no year).
    void SaveMai(const std::string& s, const std::string& par);
    // Once ever per id and parameter: key s + par.
    void SaveOneMai(const std::string& s, const std::string& par);
    // Once ever per id: key s (the event still carries par).
    void SaveOne(const std::string& s, const std::string& par);

  private:
    void SendOnce(const std::string& key, const std::string& s, const std::string& par);
};
