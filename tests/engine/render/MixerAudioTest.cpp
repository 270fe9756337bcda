/*
 * Checks the audio mixer: which files play and at what volume, how the audio front end passes its
 * settings on, and how an output driver is chosen. The fixture writes a short WAV file into a
 * temporary asset folder and opens the mixer on SDL's dummy driver, so no hardware is involved.
 * The driver tests stand apart from it: one passes driver lists and sound card listings in
 * directly, the other opens a mixer on whatever the machine offers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "RenderTestScene.h"
#include "engine/Log.h"
#include "engine/render/MixerAudio.h"
#include "support/EnvScope.h"

using namespace engine;

namespace {

// A second of a quiet 440 Hz tone, 16-bit mono PCM.
void WriteWav(const std::filesystem::path& file) {
    const uint32_t rate = 22050, samples = rate;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The sign flips every 25 samples, so a full wave takes 50 and 22050 / 50 gives 441 waves a
    // second.
    for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t((i / 25) % 2 ? 1000 : -1000)));
}

class MixerAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads this variable when audio is opened, so it has to be set before the mixer opens
        // below.
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed
        Log::Clear();
        assets = rendertest::TempAssets("audio");
        std::filesystem::create_directories(assets / "Resources" / "Audio");
        WriteWav(assets / "Resources" / "Audio" / "ding.wav");
        std::string error;
        ASSERT_TRUE(mixer.Open(error)) << error;
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove_all(assets);
    }
    std::filesystem::path assets;
    MixerAudio mixer;
};

}  // namespace

TEST_F(MixerAudioTest, PlaysPresentFilesAtCategoryVolumeAndIgnoresMissingOnes) {
    mixer.PlaySound("ding", 1);
    EXPECT_TRUE(mixer.IsPlaying("ding"));
    // Volumes are on the mixer library's scale of 0 to 128: category 50 of 100 gives 64, and 25
    // gives 32 for the music further down.
    EXPECT_EQ(mixer.PlayingVolume("ding"), 128);
    mixer.SetCategoryVolume("sound", 50);
    EXPECT_EQ(mixer.PlayingVolume("ding"), 64) << "a category change reaches a playing sound";
    // The clip lasts a second, so the first one is still playing and the item now has two sounds
    // to stop.
    mixer.PlaySound("ding", 0.5f);
    mixer.Stop("ding");
    EXPECT_FALSE(mixer.IsPlaying("ding")) << "stop halts every channel of the item";

    mixer.PlaySound("nothing", 1);
    mixer.PlayMusic("nothing", 1);
    EXPECT_FALSE(mixer.IsPlaying("nothing"));
    EXPECT_TRUE(Log::Lines().empty()) << "a missing file is ignored without a word";

    mixer.SetCategoryVolume("music", 25);
    mixer.PlayMusic("ding", 1);
    EXPECT_TRUE(mixer.IsPlaying("ding"));
    EXPECT_EQ(mixer.PlayingVolume("ding"), 32);
    mixer.SetCategoryVolume("music", 0);
    EXPECT_EQ(mixer.PlayingVolume("ding"), 0);
    mixer.PlayMusic("nothing", 1);
    EXPECT_FALSE(mixer.IsPlaying("ding")) << "asking for another music stops the old one";
}

TEST_F(MixerAudioTest, AudioFrontEndReachesTheBackend) {
    Audio::Reset();
    // Set while no backend is attached, so the volume of 0 can reach the mixer only when it is
    // attached.
    Audio::SetCategoryVolume("sound", 0);
    Audio::SetBackend(&mixer);  // the category volumes set before are handed over
    Audio::PlaySound("ding");
    EXPECT_EQ(mixer.PlayingVolume("ding"), 0);
    // The front end's state is static and outlives the fixture's mixer, so the pointer is taken
    // back before the mixer is destroyed.
    Audio::SetBackend(nullptr);
    ASSERT_EQ(Audio::History().size(), 1u);
    EXPECT_EQ(Audio::History()[0].item, "ding");
    Audio::Reset();
}

TEST(MixerAudioDrivers, AlsaWaitsForASoundCardDummyComesLastAndAnAskedDriverIsTheOnlyOne) {
    // The list holds "disk", which is left out unless asked for by name, and "alsa" and "sndio",
    // which are dropped when there is no sound card.
    const std::vector<std::string> sdl{"pulseaudio", "alsa", "sndio", "pipewire", "dsp", "disk", "dummy"};
    using V = std::vector<std::string>;
    EXPECT_EQ(MixerAudio::DriversToTry(sdl, "", true),
              (V{"pulseaudio", "alsa", "sndio", "pipewire", "dsp", "dummy"}));
    EXPECT_EQ(MixerAudio::DriversToTry(sdl, "", false), (V{"pulseaudio", "pipewire", "dsp", "dummy"}));
    EXPECT_EQ(MixerAudio::DriversToTry(sdl, "disk", false), (V{"disk"}));
    EXPECT_EQ(MixerAudio::DriversToTry({}, "", false), (V{"dummy"}));

    const auto dir = rendertest::TempAssets("cards");
    const struct {
        const char* text;
        bool card;
    } files[] = {
        {"--- no soundcards ---\n", false},
        {" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n                      HDA Intel PCH at "
         "0xf7f10000\n",
         true},
        {"", false},
    };
    for (const auto& f : files) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // it is read. Each round overwrites the file of the round before.
        std::ofstream(dir / "cards") << f.text;
        EXPECT_EQ(MixerAudio::HasSoundCard((dir / "cards").string()), f.card) << f.text;
    }
    EXPECT_FALSE(MixerAudio::HasSoundCard((dir / "none").string()));
    std::filesystem::remove_all(dir);
}

TEST(MixerAudioDrivers, WithoutADeviceTheDummyDriverOpensWithoutErrorLines) {
    // No sound server to be found, whatever this machine runs.
    EnvScope asked("SDL_AUDIODRIVER", nullptr), pulse("PULSE_SERVER", "unix:/nonexistent/xiake-pulse"),
        pipewire("PIPEWIRE_REMOTE", "/nonexistent/xiake-pipewire");
    Log::Clear();
    ::testing::internal::CaptureStderr();
    std::string error;
    {
        // The inner block destroys the mixer before the captured output is read, so messages
        // printed while closing are checked too.
        MixerAudio mixer;
        EXPECT_TRUE(mixer.Open(error)) << error;
        // On a machine with a sound card another driver may open, so the silent outcome is
        // required only without one.
        if (!MixerAudio::HasSoundCard()) {
            EXPECT_EQ(mixer.driver(), "dummy");
            EXPECT_TRUE(Log::Contains(LogLevel::Info, "no audio device: the game runs silent"));
        }
        mixer.PlaySound("ding", 1);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("ALSA"), std::string::npos) << err;
    EXPECT_FALSE(Log::Contains(LogLevel::Error, "audio"));
}
