#pragma once
// A particle effect as play/stop state. Playing, it emits for `duration` seconds (for ever when looping) and
// stays alive until its last particles die, startLifetime seconds after the emission ended; then it stops by
// itself. Time is scaled frame time. playOnAwake (default true) plays it whenever its object becomes active;
// leaving the active hierarchy stops and clears it. Play, Stop and Clear also reach the particle systems of
// the object's descendants unless asked otherwise. Nothing is drawn.
#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    bool playOnAwake = true;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    // Whether it is still emitting (playing and within the duration, or looping).
    bool isEmitting() const { return playing_ && (loop || time_ < duration); }
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    template <class F>
    void ForEach(bool withChildren, F&& f);
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
};

}  // namespace engine
