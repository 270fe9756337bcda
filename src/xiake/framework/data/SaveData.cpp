#include "xiake/framework/data/SaveData.h"

#include <cstdio>
#include <optional>

#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/UmengUtill.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"

void SaveData::InitInfo() {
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
    // player's balances are not destroyed beyond recovery by an update.
    const std::optional<engine::Json> old = engine::SaveStore::Peek(kRecordId);
    if (!old) return;
    char version[32];
    std::snprintf(version, sizeof version, "%g", double(playerInfo.FileVersion));
    const std::string keptId = std::string(kRecordId) + ".version-" + version;
    if (engine::SaveStore::SaveJson(keptId, *old)) engine::Log::Warning("旧版本存档已另存为 " + keptId);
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
