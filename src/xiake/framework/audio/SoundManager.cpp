/*
 * Keeps track of the scene's sound component through one shared handle, set in Awake and released
 * in OnDestroy. Apart from StopAll, the audio calls have empty bodies.
 */
#include "xiake/framework/audio/SoundManager.h"

#include "engine/AudioSource.h"
#include "engine/Handle.h"
#include "xiake/framework/startup/GameCtrl.h"

namespace {
engine::Handle<SoundManager>& Slot() {
    static engine::Handle<SoundManager> ins;
    return ins;
}
}  // namespace

SoundManager* SoundManager::Instance() {
    return Slot().Get();
}

void SoundManager::Awake() {
    Slot() = this;
}

void SoundManager::OnDestroy() {
    // Only the registered instance clears the slot, so destroying an older component does not drop
    // a newer one.
    if (Slot().Get() == this) Slot().Reset();
}

void SoundManager::PlaySound(const std::string&) {}

void SoundManager::StopAll() {
    // Mutes the source without stopping it; nothing in this class unmutes it.
    if (engine::AudioSource* source = GameCtrl::Instance().audioSource_BGM.Get()) source->SetMute(true);
    bgmSoundChannel.clear();
}

void SoundManager::PlayBGM(const std::string&) {}
void SoundManager::PlayBGM(bool) {}
void SoundManager::StopBGM() {}
void SoundManager::PlayLianjiSound(const std::string&) {}
void SoundManager::vibrateLong(std::function<void()>, std::function<void()>, std::function<void()>) {}
