/*
 * Plays sounds on mixer channels and one looping music track, loading each file on first use. Open
 * has to succeed first: it tries drivers one by one through OpenDriver and sets open_, which the
 * playing methods check. PlaySound and PlayMusic resolve an item through FindFile and cache the
 * loaded chunk or music, a failed load included. channels_ remembers which item last started on
 * each channel and at what volume, so that Stop, SetCategoryVolume and PlayingVolume can find it
 * again.
 */
#include "engine/render/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {
constexpr int kChannels = 16;
}

MixerAudio::~MixerAudio() {
    // open_ is set only after the SDL subsystem, the mixer and the device are up, so they are all
    // taken down here or not at all. Playback is halted and the samples are freed before the mixer
    // closes.
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [item, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [item, music] : musics_)
        if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> MixerAudio::DriversToTry(const std::vector<std::string>& available,
                                                  const std::string& asked, bool soundCard) {
    if (!asked.empty()) return {asked};
    std::vector<std::string> order;
    for (const std::string& d : available) {
        // Both drivers open without a device, so either would end the search early; dummy is put
        // back as the last resort.
        if (d == "disk" || d == "dummy") continue;
        if (!soundCard && (d == "alsa" || d == "sndio")) continue;
        order.push_back(d);
    }
    order.push_back("dummy");
    return order;
}

bool MixerAudio::HasSoundCard(const std::string& cardsFile) {
    std::ifstream in(cardsFile);
    std::string line;
    while (std::getline(in, line)) {
        // A card's line starts with its number after optional spaces, while an empty list is a
        // line starting with dashes. A file that cannot be opened gives no lines and so counts as
        // no card.
        const size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && std::isdigit(static_cast<unsigned char>(line[at]))) return true;
    }
    return false;
}

bool MixerAudio::OpenDriver(const std::string& driver, std::string& error) {
    // The override beats SDL_AUDIODRIVER, which DriversToTry has already honoured.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio (") + driver + "): " + SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no audio device (") + driver + "): " + Mix_GetError();
        // Undone in full, so the next driver starts from a closed subsystem.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool MixerAudio::Open(std::string& error) {
    if (open_) return true;
    std::vector<std::string> available;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) available.emplace_back(SDL_GetAudioDriver(i));
    const char* asked = SDL_getenv("SDL_AUDIODRIVER");
    // Each failure overwrites error, so when all drivers fail it holds the last one's message;
    // success clears it.
    for (const std::string& d : DriversToTry(available, asked ? asked : "", HasSoundCard())) {
        if (!OpenDriver(d, error)) continue;
        driver_ = d;
        if (d == "dummy" && !(asked && *asked)) Log::Info("no audio device: the game runs silent");
        Mix_AllocateChannels(kChannels);
        channels_.assign(kChannels, {});
        open_ = true;
        error.clear();
        return true;
    }
    return false;
}

std::string MixerAudio::FindFile(const std::string& item) {
    if (auto it = files_.find(item); it != files_.end()) return it->second;
    std::string file;
    // Only a dot after the last slash counts: fx.old/hit has no extension, fx/hit.ogg has one.
    // Without a slash, npos + 1 wraps to 0 and the whole name is searched.
    const bool hasExtension = item.find('.', item.find_last_of('/') + 1) != std::string::npos;
    for (const char* ext : {".ogg", ".wav", ""}) {
        if (!*ext && !hasExtension) break;
        if (auto found = Assets::FindResource("Audio/" + item + ext)) {
            file = *found;
            break;
        }
    }
    // Misses are remembered as an empty string, so a missing item is searched for only once.
    files_[item] = file;
    return file;
}

float MixerAudio::Category(const std::string& name) const {
    auto it = categories_.find(name);
    return it == categories_.end() ? 100.f : it->second;
}

// The mixer's full volume is 128: volume 0.5 with the category at 50 gives 128 x 0.5 x 0.5 = 32.
int MixerAudio::SoundVolume(float volume) const {
    return int(std::lround(MIX_MAX_VOLUME * std::clamp(volume, 0.f, 1.f) *
                           std::clamp(Category("sound"), 0.f, 100.f) / 100.f));
}

int MixerAudio::MusicVolume(float volume) const {
    return int(std::lround(MIX_MAX_VOLUME * std::clamp(volume, 0.f, 1.f) *
                           std::clamp(Category("music"), 0.f, 100.f) / 100.f));
}

void MixerAudio::PlaySound(const std::string& item, float volume) {
    if (!open_) return;
    const std::string file = FindFile(item);
    if (file.empty()) return;
    auto it = chunks_.find(item);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) Log::Warning("cannot load the sound " + file + ": " + Mix_GetError());
        // A null chunk is stored too, so a broken file is loaded and logged once.
        it = chunks_.emplace(item, chunk).first;
    }
    if (!it->second) return;
    const int ch = Mix_PlayChannel(-1, it->second, 0);
    if (ch < 0 || ch >= int(channels_.size())) return;  // every channel busy: the sound is skipped
    channels_[size_t(ch)] = {item, volume};
    Mix_Volume(ch, SoundVolume(volume));
}

void MixerAudio::PlayMusic(const std::string& item, float volume) {
    if (!open_) return;
    const std::string file = FindFile(item);
    if (file.empty()) {
        // The old music stops all the same: the game asked for another one.
        Mix_HaltMusic();
        music_.clear();
        return;
    }
    auto it = musics_.find(item);
    if (it == musics_.end()) {
        Mix_Music* m = Mix_LoadMUS(file.c_str());
        if (!m) Log::Warning("cannot load the music " + file + ": " + Mix_GetError());
        it = musics_.emplace(item, m).first;
    }
    if (!it->second) return;
    music_ = item;
    musicVolume_ = volume;
    Mix_VolumeMusic(MusicVolume(volume));
    Mix_PlayMusic(it->second, -1);
}

void MixerAudio::Stop(const std::string& item) {
    if (!open_) return;
    if (item == music_) {
        Mix_HaltMusic();
        music_.clear();
    }
    // A channel's entry outlives its sound, so Mix_Playing tells whether it still applies. The
    // same item may sound on several channels, and all of them stop.
    for (size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].item == item && Mix_Playing(int(ch))) Mix_HaltChannel(int(ch));
}

void MixerAudio::SetCategoryVolume(const std::string& category, float volume0to100) {
    categories_[category] = volume0to100;
    if (!open_) return;
    if (category == "music" && !music_.empty()) Mix_VolumeMusic(MusicVolume(musicVolume_));
    if (category == "sound")
        for (size_t ch = 0; ch < channels_.size(); ++ch)
            if (!channels_[ch].item.empty() && Mix_Playing(int(ch)))
                Mix_Volume(int(ch), SoundVolume(channels_[ch].volume));
}

bool MixerAudio::IsPlaying(const std::string& item) const {
    // A volume of 0 still counts as playing; only -1 means that the item is not.
    return PlayingVolume(item) >= 0;
}

int MixerAudio::PlayingVolume(const std::string& item) const {
    if (!open_) return -1;
    // Passing -1 asks the mixer for the volume without changing it.
    if (item == music_ && Mix_PlayingMusic()) return Mix_VolumeMusic(-1);
    for (size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].item == item && Mix_Playing(int(ch))) return Mix_Volume(int(ch), -1);
    return -1;
}

}  // namespace engine
