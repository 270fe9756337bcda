/*
 * Keeps one process-wide audio state and forwards requests to the backend when one is set. State
 * is updated before forwarding, so the history, the current music and the volumes come out the
 * same in a silent run.
 */
#include "engine/Audio.h"

#include "engine/Log.h"

namespace engine {
namespace {
struct State {
    AudioBackend* backend = nullptr;
    std::map<std::string, float> volumes;
    std::string music;
    std::vector<Audio::Played> history;
    size_t dropped = 0;
};
// Built on first use, so a call made during static initialisation finds it constructed.
State& S() {
    static State s;
    return s;
}
}  // namespace

void Audio::SetBackend(AudioBackend* backend) {
    S().backend = backend;
    // A backend attached late still gets the volumes chosen before it existed.
    if (backend)
        for (const auto& [cat, v] : S().volumes) backend->SetCategoryVolume(cat, v);
}

void Audio::PlaySound(const std::string& item, float volume) {
    PushBounded(S().history, Played{item, "sound", volume}, kMaxHistory, S().dropped);
    if (S().backend) S().backend->PlaySound(item, volume);
}

void Audio::PlayMusic(const std::string& item, float volume) {
    S().music = item;
    PushBounded(S().history, Played{item, "music", volume}, kMaxHistory, S().dropped);
    if (S().backend) S().backend->PlayMusic(item, volume);
}

void Audio::Stop(const std::string& item) {
    // Stopping some other item must not forget the music that plays.
    if (S().music == item) S().music.clear();
    if (S().backend) S().backend->Stop(item);
}

void Audio::SetCategoryVolume(const std::string& category, float volume0to100) {
    S().volumes[category] = volume0to100;
    if (S().backend) S().backend->SetCategoryVolume(category, volume0to100);
}

float Audio::CategoryVolume(const std::string& category) {
    auto it = S().volumes.find(category);
    return it == S().volumes.end() ? 100.f : it->second;
}

const std::string& Audio::currentMusic() {
    return S().music;
}
const std::vector<Audio::Played>& Audio::History() {
    return S().history;
}
size_t Audio::HistoryDropped() {
    return S().dropped;
}

void Audio::Reset() {
    // The backend pointer is the one thing carried over the reset.
    AudioBackend* b = S().backend;
    S() = State{};
    S().backend = b;
}

}  // namespace engine
