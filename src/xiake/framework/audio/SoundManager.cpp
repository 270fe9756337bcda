#include "xiake/framework/audio/SoundManager.h"

#include "engine/Handle.h"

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
    if (Slot().Get() == this) Slot().Reset();
}

void SoundManager::PlaySound(const std::string&) {}

void SoundManager::StopAll() {
    // The scene's music source plays nothing of its own (the music comes through AudioManager), so muting it
    // is only its state.
    bgmMuted_ = true;
    bgmSoundChannel.clear();
}

void SoundManager::PlayBGM(const std::string&) {}
void SoundManager::PlayBGM(bool) {}
void SoundManager::StopBGM() {}
void SoundManager::PlayLianjiSound(const std::string&) {}
void SoundManager::vibrateLong(std::function<void()>, std::function<void()>, std::function<void()>) {}
