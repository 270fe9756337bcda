#pragma once
// The audio toolkit: named audio items in named categories ("music", "sound"), a volume per category
// (0..100), sounds played by item name, one music at a time. What was played is recorded in order either way;
// a backend (SDL2_mixer in the window) makes it heard, headless runs stay silent.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // The file for an item name is found by the backend (assets/Resources/Audio/<item>.ogg|wav).
    virtual void PlaySound(const std::string& item, float volume) = 0;
    virtual void PlayMusic(const std::string& item, float volume) = 0;
    virtual void Stop(const std::string& item) = 0;
    virtual void SetCategoryVolume(const std::string& category, float volume0to100) = 0;
};

class Audio {
  public:
    struct Played {
        std::string item;
        std::string category;  // "sound" or "music"
        float volume;
    };
    static void SetBackend(AudioBackend* backend);  // not owned; null: silent
    static void PlaySound(const std::string& item, float volume = 1);
    static void PlayMusic(const std::string& item, float volume = 1);
    static void Stop(const std::string& item);
    static void SetCategoryVolume(const std::string& category, float volume0to100);
    static float CategoryVolume(const std::string& category);  // 100 unless set
    static const std::string& currentMusic();
    // What was played, oldest first: the last kMaxHistory entries, the older ones counted as dropped.
    static const std::vector<Played>& History();
    static size_t HistoryDropped();
    static constexpr size_t kMaxHistory = 2000;
    static void Reset();
};

}  // namespace engine
