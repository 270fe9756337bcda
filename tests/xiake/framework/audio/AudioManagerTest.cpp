/*
 * Checks how sound requests become entries in the engine's play history and how its category
 * volumes are set. A name goes through the sound sheet to an item and a volume, while the manager
 * keeps its own list of the names asked for, so the tests compare both sides. Category volumes
 * follow the player settings when Init runs. The last test shows that SoundManager starts no sound
 * of its own, yet silences the music source held by GameCtrl.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/audio/SoundManager.h"
#include "xiake/framework/data/DataTestSupport.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/startup/GameCtrl.h"

namespace {

using engine::Audio;

class AudioManagerTest : public data_test::DataFixture {
  protected:
    AudioManager& audio() { return AudioManager::Instance(); }
    // Volumes go through to_string here and in the expected values, so 0.8 compares as the text
    // 0.800000. An empty history gives a marker text, because back() on an empty vector is
    // undefined.
    static std::string Last() {
        const auto& h = Audio::History();
        if (h.empty()) return "(nothing)";
        return h.back().category + ":" + h.back().item + "@" + std::to_string(h.back().volume);
    }
};

TEST_F(AudioManagerTest, NamesGoThroughTheSoundSheetOrArePlayedAsThemselves) {
    struct Case {
        bool music;
        const char* name;
        std::string played;
    } cases[] = {
        {false, "click", "sound:Audio/click@" + std::to_string(0.8f)},
        {false, "nosuchrow", "sound:nosuchrow@" + std::to_string(1.f)},
        {true, "homeBgm", "music:Audio/homeBgm@" + std::to_string(0.6f)},
        {true, "nosuchmusic", "music:nosuchmusic@" + std::to_string(1.f)},
    };
    // The cases share one manager, so the played list grows across them. It holds the requested
    // names, not the items found in the sheet.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.music ? audio().PlayMusic(c.name) : audio().Play(c.name);
        EXPECT_EQ(Last(), c.played);
    }
    EXPECT_EQ(audio().played(), (std::vector<std::string>{"click", "nosuchrow", "homeBgm", "nosuchmusic"}));
}

TEST_F(AudioManagerTest, ThePlayedListKeepsTheNewestNamesAndCountsTheDroppedOnes) {
    // The last index is odd, so the newest name is click. The list has only an upper limit to
    // meet, so names may be dropped several at a time; the sum shows that none goes uncounted.
    for (size_t i = 0; i < AudioManager::kMaxPlayed * 2; ++i) audio().Play(i % 2 ? "click" : "hecheng");
    EXPECT_LE(audio().played().size(), AudioManager::kMaxPlayed);
    EXPECT_EQ(audio().played().size() + audio().playedDropped(), AudioManager::kMaxPlayed * 2);
    EXPECT_EQ(audio().played().back(), "click");
}

TEST_F(AudioManagerTest, StopSoundStopsTheItemOfExactlyThatName) {
    audio().PlayMusic("homeBgm");
    audio().StopSound("homeBgm");  // the sheet's name is not the item
    EXPECT_EQ(Audio::currentMusic(), "Audio/homeBgm");
    audio().StopSound("Audio/homeBgm");
    EXPECT_EQ(Audio::currentMusic(), "");
}

TEST_F(AudioManagerTest, InitSetsTheCategoryVolumesFromThePlayerSettings) {
    struct Case {
        bool openBg, openSound;
        // Category volumes go up to 100, unlike the item volumes above, which are fractions such
        // as 0.8.
        float music, sound;
    } cases[] = {{true, true, 100, 100}, {false, true, 0, 100}, {true, false, 100, 0}, {false, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.openBg) + std::to_string(c.openSound));
        GameData::Instance().playerInfo.openBg = c.openBg;
        GameData::Instance().playerInfo.openSound = c.openSound;
        audio().Init();
        EXPECT_EQ(Audio::CategoryVolume("music"), c.music);
        EXPECT_EQ(Audio::CategoryVolume("sound"), c.sound);
    }
    audio().StopAllMusic();
    audio().Init();  // the settings win again
    EXPECT_EQ(Audio::CategoryVolume("music"), 0);
}

TEST_F(AudioManagerTest, StopAllMusicMutesBothCategories) {
    audio().Init();
    audio().StopAllMusic();
    EXPECT_EQ(Audio::CategoryVolume("music"), 0);
    EXPECT_EQ(Audio::CategoryVolume("sound"), 0);
}

TEST_F(AudioManagerTest, ChangeBGMStartsAMusicOnlyWhenItDiffers) {
    audio().ChangeBGM("fightBgm");
    audio().ChangeBGM("fightBgm");
    audio().ChangeBGM("homeBgm");
    // Three requests leave two entries, since the repeated fightBgm is ignored. nowBGM keeps the
    // requested name, while the engine reports the item from the sheet.
    EXPECT_EQ(audio().played(), (std::vector<std::string>{"fightBgm", "homeBgm"}));
    EXPECT_EQ(audio().nowBGM, "homeBgm");
    EXPECT_EQ(Audio::currentMusic(), "Audio/homeBgm");
}

TEST_F(AudioManagerTest, SoundManagerPlaysNothingAndStopAllMutesTheMusicSourceOfGameCtrl) {
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    auto* ctrl = Spawn<GameCtrl>("GameCtrl");
    auto* bgm = ctrl->gameObject()->AddComponent<engine::AudioSource>();
    bgm->music = true;
    bgm->clip = "bgm";
    ctrl->audioSource_BGM = bgm;
    auto* sm = Spawn<SoundManager>("SoundManager");
    Step();
    ASSERT_EQ(SoundManager::Instance(), sm);
    Audio::Reset();  // GameCtrl's start played the home music through AudioManager
    sm->clip_Sound_Click = "click";
    sm->bgmSoundChannel = "bgm";
    sm->PlaySound(sm->clip_Sound_Click);
    sm->PlayBGM(true);
    EXPECT_TRUE(Audio::History().empty());
    bgm->Play();
    EXPECT_EQ(Audio::currentMusic(), "bgm");
    // Stopping reaches the source through GameCtrl and also empties the channel name. The mute
    // stays on, so the later Play adds nothing to the one history entry made before.
    sm->StopAll();
    EXPECT_TRUE(bgm->mute());
    EXPECT_EQ(Audio::currentMusic(), "") << "the music it played stops";
    EXPECT_EQ(sm->bgmSoundChannel, "");
    bgm->Play();
    EXPECT_EQ(Audio::History().size(), 1u) << "a muted source plays nothing";
}

}  // namespace
