#include "xiake/framework/data/SaveData.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/UmengUtill.h"
#include "xiake/features/LimitCtro.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"

void SaveData::InitInfo() {
    // Records saved in one frame are written one after another, so a kill between two writes leaves the
    // first new and the rest old. The records that note what was already given, sent or used (player record,
    // turntable, limited event, account) go first and the play record, which holds what was credited (cash,
    // progress, fighters), after them: such a kill can lose a credit but never pay one twice. The analytics
    // tally only counts events the host has already had, so it goes last.
    engine::SaveStore::SetWriteOrder({kRecordId, TurnUtil::kRecordId, LimitCtro::kRecordId, "GAME_WEIXINDATA",
                                      PlayUtil::kRecordId, UmengUtill::kSaveId});
    InitArchive();
}

void SaveData::InitArchive() {
    const bool loaded = GetPlayerInfo() != nullptr;
    UmengUtill::Instance().ForChu();
    if (loaded && playerInfo.FileVersion == PlayerInfo::kFileVersion) {
        if (playerInfo.isFir)
            playerInfo.isFir = false;  // kept in memory only; the next save of the record writes it
        else
            AdControl::Instance().ShowSplash();
        PlayUtil::Instance().ForChu();
        return;
    }
    if (loaded) {
        engine::Log::Warning("存档版本不一样，重新存档");
        KeepOldVersion();
    }
    playerInfo = PlayerInfo();
    hasRecord_ = true;
    // A new player record does not reset the play record: it is loaded as it was.
    PlayUtil::Instance().ForChu();
    playerInfo.isFir = false;
    GameData::Instance().SaveOneMai("FristEnterGameLoading", "");
    AdControl::Instance().isFir();
    SavePlayerInfo();
}

void SaveData::KeepOldVersion() {
    // The new record starts from scratch; the old one is kept beside it instead of being overwritten, so a
    // player's balances are not destroyed beyond recovery by an update. Copies are numbered: a later launch
    // that meets the same version again never overwrites an earlier copy.
    char version[32];
    std::snprintf(version, sizeof version, "%g", double(playerInfo.FileVersion));
    const std::string keptId = engine::SaveStore::KeepCopy(kRecordId, std::string("version-") + version);
    if (!keptId.empty()) engine::Log::Warning("旧版本存档已另存为 " + keptId);
}

PlayerInfo* SaveData::GetPlayerInfo() {
    if (!hasRecord_) {
        // Unreadable counts as absent here: the store has already moved the file aside and logged it.
        hasRecord_ = engine::SaveStore::Load(kRecordId, playerInfo) == engine::LoadStatus::Ok;
    }
    return hasRecord_ ? &playerInfo : nullptr;
}

void SaveData::SavePlayerInfo() {
    if (!hasRecord_) {
        engine::Log::Error(std::string("保存玩家存档被拒绝: 尚未载入 ") + kRecordId);
        return;
    }
    engine::SaveStore::Save(kRecordId, playerInfo);
}
