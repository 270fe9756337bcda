#pragma once
// The audio backend of the window: plays items through SDL2_mixer from assets/Resources/Audio/<item>.ogg
// (or .wav, or the item itself when it names a file there). An item without a file is ignored without a
// word: the shipped assets have no sounds, and a missing sound must not spam the log. Sounds play on free
// channels at volume x the "sound" category's volume / 100; one music loops at volume x "music" / 100.
// Category changes reach what is playing.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudio : public AudioBackend {
  public:
    MixerAudio() = default;
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the audio device; false (with `error`) when there is none. Until then, and after a failure,
    // every call does nothing.
    bool Open(std::string& error);
    bool isOpen() const { return open_; }

    void PlaySound(const std::string& item, float volume) override;
    void PlayMusic(const std::string& item, float volume) override;
    void Stop(const std::string& item) override;
    void SetCategoryVolume(const std::string& category, float volume0to100) override;

    // Whether the item is sounding now (a sound on some channel, or the music).
    bool IsPlaying(const std::string& item) const;
    // The mixer volume (0..128) it is playing at; -1 when it is not playing.
    int PlayingVolume(const std::string& item) const;

  private:
    struct ChannelState {
        std::string item;
        float volume = 1;
    };
    std::string FindFile(const std::string& item);
    float Category(const std::string& name) const;
    int SoundVolume(float volume) const;
    int MusicVolume(float volume) const;

    bool open_ = false;
    std::map<std::string, std::string> files_;  // item -> file ("" when there is none)
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> musics_;
    std::vector<ChannelState> channels_;
    std::string music_;
    float musicVolume_ = 1;
    std::map<std::string, float> categories_;
};

}  // namespace engine
