#include "xiake/framework/audio/AudioManager.h"

void AudioManager::PlayMusic(const std::string& name) {
    played_.push_back(name);
}
void AudioManager::Play(const std::string& name) {
    played_.push_back(name);
}
void AudioManager::StopSound(const std::string&) {}
void AudioManager::Init() {}
