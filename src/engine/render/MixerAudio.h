#pragma once
// The audio backend of the window: plays items through SDL2_mixer from assets/Resources/Audio/<item>.ogg
// (or .wav, or the item itself when it names a file there). An item without a file is ignored without a
// word: the shipped assets have no sounds, and a missing sound must not spam the log. Sounds play on free
// channels at volume x the "sound" category's volume / 100; one music loops at volume x "music" / 100.
// Category changes reach what is playing.
// Opening tries SDL's audio drivers in SDL's order, but not ALSA (nor sndio, which goes through it) when the
// system lists no sound card: probing ALSA without one floods stderr. With no device at all it takes SDL's
// dummy driver (silent, one info line), so the game runs the same with or without sound.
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

    // Opens the audio device (SDL_AUDIODRIVER, when set, is the only driver tried); false (with `error`)
    // when not even the dummy driver opens. Until then, and after a failure, every call does nothing.
    bool Open(std::string& error);
    bool isOpen() const { return open_; }
    // The SDL audio driver in use ("" until open).
    const std::string& driver() const { return driver_; }

    // The drivers Open tries, in order: `asked` alone when not empty; else SDL's own list (`available`)
    // without "disk" and "dummy", without "alsa" and "sndio" when there is no sound card, then "dummy".
    static std::vector<std::string> DriversToTry(const std::vector<std::string>& available,
                                                 const std::string& asked, bool soundCard);
    // Whether the kernel lists a sound card (a numbered line in /proc/asound/cards).
    static bool HasSoundCard(const std::string& cardsFile = "/proc/asound/cards");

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

    bool OpenDriver(const std::string& driver, std::string& error);

    bool open_ = false;
    std::string driver_;
    std::map<std::string, std::string> files_;  // item -> file ("" when there is none)
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> musics_;
    std::vector<ChannelState> channels_;
    std::string music_;
    float musicVolume_ = 1;
    std::map<std::string, float> categories_;
};

}  // namespace engine
