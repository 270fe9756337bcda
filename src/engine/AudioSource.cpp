/*
 * Plays a clip as music or sound; only music is remembered as playing, so that muting knows what
 * to stop.
 */
#include "engine/AudioSource.h"

#include "engine/Audio.h"

namespace engine {

void AudioSource::SetMute(bool on) {
    mute_ = on;
    if (!on || !playing_) return;
    playing_ = false;
    if (music) Audio::Stop(clip);
}

void AudioSource::Play() {
    if (mute_ || clip.empty()) return;
    playing_ = music;  // a sound is fire and forget
    if (music)
        Audio::PlayMusic(clip, volume);
    else
        Audio::PlaySound(clip, volume);
}

}  // namespace engine
