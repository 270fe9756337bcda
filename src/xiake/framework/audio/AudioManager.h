#pragma once
// Music and sounds by configured name. Start-up needs PlayMusic and Init; the audio toolkit comes with the UI
// layer, until then the names are only recorded.
#include <string>
#include <vector>

#include "xiake/framework/core/CSingleton.h"

class AudioManager : public CSingleton<AudioManager> {
  public:
    void PlayMusic(const std::string& name);
    void Play(const std::string& name);
    void StopSound(const std::string& name);
    // Sets the "music" and "sound" volumes from the player's settings.
    void Init();
    const std::vector<std::string>& played() const { return played_; }

  private:
    std::vector<std::string> played_;
};
