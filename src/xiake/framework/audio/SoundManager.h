#pragma once
// The older sound component of the scene (the scene holds one). Its clips are set in the scene and nothing
// plays them: PlaySound and the music operations are silent on purpose, the game's audio goes through
// AudioManager. Only StopAll has an effect: it mutes GameCtrl's music source. Clips are audio item names.
#include <functional>
#include <string>

#include "engine/Component.h"

class SoundManager : public engine::Component {
  public:
    // The instance that woke last; null before any has woken.
    static SoundManager* Instance();

    std::string clip_Sound_GOLD;
    std::string clip_Bgm_HomeView1;
    std::string clip_Fight_Bgm;
    std::string clip_Sound_Click;
    std::string clip_Sound_ChangeType;
    std::string clip_Sound_Hecheng;
    std::string clip_Sound_Shoot;
    std::string clip_Sound_HBOne;
    std::string clip_Sound_HBTwo;
    std::string clip_Sound_Turn;
    std::string bgmSoundChannel;  // the channel of the background music; cleared by StopAll

    void Awake() override;
    void OnDestroy() override;

    // Does nothing (many buttons call it with clip_Sound_Click).
    void PlaySound(const std::string& clip);
    // Mutes the scene's background-music source (GameCtrl::audioSource_BGM) and clears bgmSoundChannel.
    void StopAll();
    void PlayBGM(const std::string& clip);
    void PlayBGM(bool on);
    void StopBGM();
    void PlayLianjiSound(const std::string& clip);
    void vibrateLong(std::function<void()> success = {}, std::function<void()> fail = {},
                     std::function<void()> complete = {});
};
