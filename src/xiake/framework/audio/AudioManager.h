#pragma once
// Music and sounds by the names the game plays. A name is looked up in the music-and-sound sheet (MusicInfo,
// by ID): a row gives the audio item (Filename) and its volume; a name without a row is played as the audio
// item itself. Playing goes through the engine's audio toolkit (categories "music" and "sound", volumes
// 0 to 100; one music at a time).
#include <string>
#include <vector>

#include "xiake/framework/core/CSingleton.h"

class AudioManager : public CSingleton<AudioManager> {
  public:
    std::string nowBGM;  // the music last started through ChangeBGM

    // A sound by name.
    void Play(const std::string& name);
    // A music by name, replacing the one playing.
    void PlayMusic(const std::string& name);
    // Stops the audio item of exactly that name (not looked up in the sheet).
    void StopSound(const std::string& name);
    // "music" to 100 when the player's music setting (openBg) is on, else 0; "sound" likewise by openSound.
    void Init();
    // PlayMusic unless `name` is already the music started here.
    void ChangeBGM(const std::string& name);
    // Both categories to volume 0.
    void StopAllMusic();

    // The names given to Play and PlayMusic, in order (the runner's dump): the last kMaxPlayed of them, the
    // older ones counted in playedDropped().
    const std::vector<std::string>& played() const { return played_; }
    size_t playedDropped() const { return playedDropped_; }
    static constexpr size_t kMaxPlayed = 2000;

  private:
    void Remember(const std::string& name);
    std::vector<std::string> played_;
    size_t playedDropped_ = 0;
};
