/*
 * Models playback as two flags and a clock. Play, Stop, Pause and Clear change them on this system
 * or, through ForEach, on those below it too, while Update advances the clock until a non-looping
 * effect has run out.
 */
#include "engine/ui/ParticleSystem.h"

#include <vector>

#include "engine/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    std::vector<ParticleSystem*> all;
    gameObject()->GetComponentsInChildren<ParticleSystem>(all, true);
    for (ParticleSystem* p : all) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // Only a stopped system restarts from 0; a paused or playing one keeps its time.
        if (!p.paused_) p.time_ = p.playing_ ? p.time_ : 0;
        p.playing_ = true;
        p.paused_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.playing_ = false;
        p.paused_ = false;
        p.time_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (!p.playing_) return;
        p.playing_ = false;
        p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (!p.playing_) p.time_ = 0;
    });
}

void ParticleSystem::OnEnable() {
    // Starts this system alone; others in the hierarchy follow their own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    // With the default 5 and 5, a non-looping effect ends once its clock reaches 10 seconds.
    if (!loop && time_ >= duration + startLifetime) {
        playing_ = false;
        time_ = 0;
    }
}

}  // namespace engine
