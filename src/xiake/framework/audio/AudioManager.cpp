/*
 * Turns game names into audio items through the MusicInfo sheet and passes them to engine::Audio,
 * which does the actual playing. Both play paths first record the name.
 */
#include "xiake/framework/audio/AudioManager.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/data/GameData.h"

namespace {
// Null when the sheet has no such row; callers then use the name as the audio item.
const MusicInfo* FindRow(const std::string& name) {
    return StaticData::Instance().GetInfo<MusicInfo>(name);
}
}  // namespace

void AudioManager::Remember(const std::string& name) {
    engine::PushBounded(played_, name, kMaxPlayed, playedDropped_);
}

void AudioManager::Play(const std::string& name) {
    Remember(name);
    if (const MusicInfo* row = FindRow(name)) {
        engine::Audio::PlaySound(row->Filename(), row->Volume());
    } else {
        engine::Audio::PlaySound(name);
    }
}

void AudioManager::PlayMusic(const std::string& name) {
    Remember(name);
    if (const MusicInfo* row = FindRow(name)) {
        engine::Audio::PlayMusic(row->Filename(), row->Volume());
    } else {
        engine::Audio::PlayMusic(name, 1);
    }
}

void AudioManager::StopSound(const std::string& name) {
    engine::Audio::Stop(name);
}

void AudioManager::Init() {
    const PlayerInfo& info = GameData::Instance().playerInfo;
    // Settings are read at the time of the call, so a changed setting takes effect at the next
    // Init.
    engine::Audio::SetCategoryVolume("music", info.openBg ? 100.f : 0.f);
    engine::Audio::SetCategoryVolume("sound", info.openSound ? 100.f : 0.f);
}

void AudioManager::ChangeBGM(const std::string& name) {
    // Asking for the current track again returns here, so it is not restarted.
    if (nowBGM == name) return;
    PlayMusic(name);
    nowBGM = name;
}

// Only silences: nothing is stopped and nowBGM is kept. Init sets the volumes from the settings
// again.
void AudioManager::StopAllMusic() {
    engine::Audio::SetCategoryVolume("music", 0);
    engine::Audio::SetCategoryVolume("sound", 0);
}
