#pragma once
// Keeper of the player record: loads it at start-up (InitArchive), checks its version, makes a new one on the
// first launch or when the version differs, and saves it. The record in use lives here for the whole run;
// GameData refers to this same object.
#include <string>

#include "xiake/framework/core/CSingleton.h"
#include "xiake/framework/data/PlayerInfo.h"

class SaveData : public CSingleton<SaveData> {
  public:
    static constexpr const char* kRecordId = "PlayConfig.dat";

    // The record in use. Holds new-record values until a record is loaded or made (HasRecord).
    PlayerInfo playerInfo;

    // Start-up: InitArchive. Called once, after the configuration is loaded.
    void InitInfo();
    // Loads or makes the player record, loads the analytics tally and the play record, handles the first
    // launch.
    void InitArchive();
    // The record in use; when there is none yet, loads "PlayConfig.dat". Null when nothing could be loaded.
    PlayerInfo* GetPlayerInfo();
    // Saves the record in use. Refused (error line) while there is none, so that a stray save before start-up
    // cannot overwrite the saved record with new-record values.
    void SavePlayerInfo();
    bool HasRecord() const { return hasRecord_; }

  private:
    // Copies the saved record of another version to "PlayConfig.dat.version-<v>" before it is replaced.
    void KeepOldVersion();

    bool hasRecord_ = false;
};
