#pragma once
// A sound source on a scene object: a clip (an audio item name) played through the audio toolkit, as a sound
// or, with `music` set, as the one music. A muted source plays nothing, and muting the source of the music
// that plays stops it.
#include <string>

#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    std::string clip;
    float volume = 1;  // 0..1
    bool music = false;

    bool mute() const { return mute_; }
    void SetMute(bool on);
    // Plays the clip unless muted (or empty).
    void Play();
    bool playing() const { return playing_; }

  private:
    bool mute_ = false;
    bool playing_ = false;
};

}  // namespace engine
