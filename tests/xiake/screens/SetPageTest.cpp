/*
 * Works the settings page as a player would, opening it from the main screen, switching its rows
 * and closing it, and checks the records, the audio volumes and the calls to the host. A press
 * must change the setting at once, while the sliding switch moves its knobs over time and ignores
 * presses until it has finished. The exit row and the exit page lead to the same quit request by
 * different ways. The account test sets new account values and expects several pages to show them
 * without being reopened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/audio/SoundManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/startup/GameCtrl.h"
#include "xiake/rewards/UIRedItem.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/screens/MainScreenFixture.h"
#include "xiake/screens/MySetScript.h"
#include "xiake/screens/OutPage.h"
#include "xiake/screens/SetPage.h"
#include "xiake/screens/SetScript.h"

namespace {

// The settings page of the scene: vibration as a pair of buttons, music and sound as sliding switches, the
// exit row; and the exit page.
class SetPageTest : public main_test::MainScreenFixture {
  protected:
    // Opens the page by a tap on the main screen and waits one step, so the rows have started
    // before a test touches them. It uses EXPECT because GoogleTest's ASSERT macros can't be used
    // in a function that returns a value.
    SetPage* Open() {
        Tap(page->setBt->gameObject());
        Step();  // the rows start
        SetPage* set = UIManager::GetBase<SetPage>();
        EXPECT_TRUE(set->gameObject()->activeSelf());
        return set;
    }
    static engine::GameObject* Row(SetPage* set, const std::string& name) {
        return set->gameObject()->FindChild("bg/rows/" + name);
    }
    // Counts every click since the recording began, so tests compare the difference between two
    // readings.
    static size_t Clicks() {
        const auto& played = AudioManager::Instance().played();
        return size_t(std::count(played.begin(), played.end(), std::string("click")));
    }
    static float Volume(const char* category) { return engine::Audio::CategoryVolume(category); }
    // A running total of the interstitials asked for under this id; showing the same page again
    // adds to it.
    size_t Interstitials(const std::string& id) const {
        size_t n = 0;
        for (const auto& args : TextArgs("showIntAd"))
            if (!args.empty() && args[0] == id) ++n;
        return n;
    }
};

TEST_F(SetPageTest, ShowsTheLevelAndTheFirstTierNotYetWithdrawnAgainOnEvent456) {
    StartPastGuide([] { play().Level = 5; });
    SetPage* set = Open();
    EXPECT_EQ(set->levelTF->text, "Lv.5");
    ASSERT_TRUE(set->item);
    EXPECT_EQ(set->item->id, 1);
    EXPECT_EQ(set->item->getMoneyText->text,
              NumberText::General(play().redItemDatas.at(1).nowGetMoney) + "元");
    // Marking the first tier as withdrawn changes nothing on the page until the event makes it
    // choose again, now tier 2.
    play().redItemDatas.at(1).isAlreadyGet = true;
    EventSystem::Broadcast(Const::RedReflashEventForSet);
    EXPECT_EQ(set->item->id, 2);
    // The last tier is never offered here.
    const int last = int(play().redItemDatas.size());
    for (auto& [id, tier] : play().redItemDatas) tier.isAlreadyGet = id != last;
    EventSystem::Broadcast(Const::RedReflashEventForSet);
    EXPECT_EQ(set->item->id, 0) << "every tier before the last withdrawn";
    EXPECT_TRUE(engine::Log::Contains("=_="));
    // Opening the page anew makes the choice again, and it must also come to no tier.
    set->Hide();
    Open();
    EXPECT_EQ(set->item->id, 0);
}

TEST_F(SetPageTest, EveryButtonRowPlaysClickWhenItFirstStarts) {
    StartPastGuide();
    const size_t before = Clicks();
    SetPage* set = Open();
    // The main screen's button plays none (the old click); the vibration and exit rows one each.
    EXPECT_EQ(Clicks() - before, 2u);
    set->OnClickCancel();
    const size_t after = Clicks();
    Open();
    EXPECT_EQ(Clicks(), after) << "only when they first start";
}

TEST_F(SetPageTest, TheButtonPairFlipsVibrationAndSavesIt) {
    StartPastGuide();
    SetPage* set = Open();
    auto* row = Row(set, "vibRow")->GetComponent<MySetScript>();
    ASSERT_FALSE(info().openVibrate);
    // The button on view stands for the present state and a press on it flips that state: guanBt
    // shows while vibration is off, and pressing it turns vibration on and brings up kaiBt in its
    // place.
    EXPECT_FALSE(row->kaiBt->gameObject()->activeSelf());
    EXPECT_TRUE(row->guanBt->gameObject()->activeSelf());
    Tap(row->guanBt->gameObject());
    EXPECT_TRUE(info().openVibrate);
    EXPECT_TRUE(row->kaiBt->gameObject()->activeSelf());
    EXPECT_FALSE(row->guanBt->gameObject()->activeSelf());
    Step();
    EXPECT_TRUE(SavedInfo().openVibrate);
    Tap(row->kaiBt->gameObject());
    EXPECT_FALSE(info().openVibrate);
}

TEST_F(SetPageTest, TheSlidingSwitchLocksForItsSlideAndFlipsOncePerSlide) {
    StartPastGuide();
    SetPage* set = Open();
    auto* sw = Row(set, "souRow")->FindChild("switch")->GetComponent<SetScript>();
    ASSERT_TRUE(sw->isLi);
    // Two knobs share the switch: lightObj is on view while the setting is on, ball while it is
    // off.
    EXPECT_TRUE(sw->lightObj->gameObject()->activeSelf());
    EXPECT_FALSE(sw->ball->gameObject()->activeSelf());

    // The first call flips the setting right away and sets isCli for the length of the slide. The
    // second call finds isCli set and does nothing; otherwise sound would be on again.
    sw->RunCall();
    sw->RunCall();  // during the slide
    EXPECT_FALSE(info().openSound) << "two quick presses flip once";
    EXPECT_TRUE(sw->isCli);
    StepSeconds(0.15);
    EXPECT_GT(sw->lightObj->anchoredPosition.x, SetScript::kOffX);
    EXPECT_LT(sw->lightObj->anchoredPosition.x, SetScript::kOnX) << "the on knob slides off";
    // Now 0.35 s after the press the slide is over. Only then does isLi change and the off knob
    // take the place of the on knob, though the setting itself changed at the press.
    StepSeconds(0.2);
    EXPECT_FALSE(sw->isCli);
    EXPECT_FALSE(sw->isLi);
    EXPECT_TRUE(sw->ball->gameObject()->activeSelf());
    EXPECT_FALSE(sw->lightObj->gameObject()->activeSelf());
    Step();
    EXPECT_FALSE(SavedInfo().openSound);

    // The way back must also return the on knob to kOnX, because the first slide moved it away
    // from there.
    Tap(sw->gameObject());
    StepSeconds(0.35);
    EXPECT_TRUE(info().openSound);
    EXPECT_TRUE(sw->isLi);
    EXPECT_TRUE(sw->lightObj->gameObject()->activeSelf());
    EXPECT_FALSE(sw->ball->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(sw->lightObj->anchoredPosition.x, SetScript::kOnX) << "the on knob at rest";
}

// Whichever kind of row switches sound or music, the audio follows at once.
TEST_F(SetPageTest, EverySwitchOfSoundOrMusicAppliesItToTheAudioAtOnce) {
    StartPastGuide();
    SetPage* set = Open();
    struct Case {
        SetType type;
        const char* category;
        bool slider;
    } cases[] = {{SetType::Sou, "sound", true},
                 {SetType::Bg, "music", true},
                 {SetType::Sou, "sound", false},
                 {SetType::Bg, "music", false}};
    // Each setting comes up twice, once with a switch and once with buttons. Two presses per case
    // put it back on, so the next case for it starts at 100 again.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + (c.slider ? " switch" : " buttons"));
        ASSERT_FLOAT_EQ(Volume(c.category), 100);
        auto press = [&] {
            if (c.slider) {
                auto* sw = Row(set, c.type == SetType::Sou ? "souRow" : "bgRow")
                               ->FindChild("switch")
                               ->GetComponent<SetScript>();
                sw->RunCall();
                // Waits out the slide, or the second press of the case would be ignored.
                StepSeconds(0.35);
            } else {
                // A row of buttons for this setting, as another scene may lay it out.
                engine::GameObject* go = engine::GameObject::Create("row", set->gameObject());
                auto* row = go->AddComponent<MySetScript>();
                // The type is set before the step in which the new row starts, so that it starts
                // as a row for this setting.
                row->type = c.type;
                Step();
                // Called for both presses, first to turn the setting off and then on again: it
                // flips the value and doesn't set a fixed one. The second press comes from a new
                // row, so the state has to live in the record and not in the row.
                row->KaiBtClick();
            }
        };
        press();
        EXPECT_FLOAT_EQ(Volume(c.category), 0);
        EXPECT_FALSE(*MySetScript::Setting(c.type));
        press();
        EXPECT_FLOAT_EQ(Volume(c.category), 100);
    }
}

TEST_F(SetPageTest, TurningMusicOffWithTheSwitchMutesTheScenesMusicSource) {
    StartPastGuide();
    SetPage* set = Open();
    auto* sw = Row(set, "bgRow")->FindChild("switch")->GetComponent<SetScript>();
    // No time is stepped after this, so the mute has to come with the press and not at the end of
    // the slide.
    sw->RunCall();
    engine::AudioSource* music = GameCtrl::Instance().audioSource_BGM.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->mute());
    EXPECT_FALSE(info().openBg);
}

TEST_F(SetPageTest, TheExitRowAsksForConfirmationAndItsConfirmationQuits) {
    StartPastGuide();
    SetPage* set = Open();
    auto* out = Row(set, "outRow")->GetComponent<MySetScript>();
    // The exit row has no on or off state, so both buttons of the pair stay hidden and the press
    // goes to the row's own button.
    EXPECT_FALSE(out->kaiBt->gameObject()->activeSelf());
    EXPECT_FALSE(out->guanBt->gameObject()->activeSelf());
    Tap(out->itemBt->gameObject());
    DialogPage* dialog = UIManager::GetBase<DialogPage>();
    ASSERT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->topTF->text, "退出");
    // Opening the dialog must not quit yet; only its OK button asks for that.
    EXPECT_FALSE(engine::Application::quitRequested());
    Tap(dialog->btn_OK1->gameObject());
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(SetPageTest, ClosingAsksForTheSettingsInterstitialOnlyWhenItsPacingIsDue) {
    StartPastGuide();
    struct Case {
        int start, interval, level;
        bool due;
    } cases[] = {{1, 1, 1, false}, {1, 1, 2, true}, {5, 3, 9, true}, {5, 3, 8, false}};
    size_t asked = 0;
    for (const Case& c : cases) {
        // Start, interval and level are set anew for each case before the page is closed, which is
        // when the pacing is looked at.
        GameManager::Instance().setStart = c.start;
        GameManager::Instance().setLi = c.interval;
        play().FightLevel = c.level;
        SetPage* set = Open();
        Tap(set->btn_Cancel->gameObject());
        EXPECT_FALSE(set->gameObject()->activeSelf()) << "closes at once either way";
        // The recorded calls add up over the cases, so the expected number does too: a due case
        // adds 1 and any other 0, which gives 0, 1, 2 and 2.
        asked += c.due;
        EXPECT_EQ(Interstitials("sz_int"), asked) << c.start << "#" << c.interval << " at " << c.level;
    }
}

TEST_F(SetPageTest, TheExitPageAsksForItsInterstitialEveryTimeAndQuitsWithoutAskingFurther) {
    StartPastGuide();
    UIManager::Show<OutPage>();
    OutPage* out = UIManager::GetBase<OutPage>();
    // Asked for by the showing itself, before any button is pressed, unlike the settings page,
    // which asks on closing.
    EXPECT_EQ(Interstitials("exit_game"), 1u);
    Tap(out->btn_Cancel->gameObject());
    EXPECT_FALSE(out->gameObject()->activeSelf());
    EXPECT_FALSE(engine::Application::quitRequested());
    UIManager::Show<OutPage>();
    EXPECT_EQ(Interstitials("exit_game"), 2u) << "not paced";
    Tap(out->btn_OK->gameObject());
    EXPECT_TRUE(engine::Application::quitRequested());
}

// The account shows on the settings page as on the main screen: the avatar, the name and the id.
TEST_F(SetPageTest, ShowsTheLoggedInAccountsAvatarNameAndId) {
    StartPastGuide();
    SetPage* set = Open();
    // The name shown as long as no account has been set.
    EXPECT_EQ(set->nameTF->text, "游客");
    WeChatContral& wc = WeChatContral::Instance();
    wc.UserName.Set("少侠");
    wc.UseId.Set("42");
    std::string why;
    // The start of a 1x1 PNG: as much as the game reads to know a picture.
    const std::string png(
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\0\0\0\0\0\0\0\0IEND", 41);
    // The bytes above are built with an explicit length because they contain zeros; without it the
    // string would end at the first zero. A failed read leaves an empty picture, and why is
    // printed with the failing check.
    wc.UserUrl_sprite.Set(engine::Picture::FromBytes(png, why));
    ASSERT_TRUE(wc.UserUrl_sprite.Value()) << why;
    const std::string key = wc.UserUrl_sprite.Value()->SpriteKey();
    // Nothing is reopened or stepped after the values are set, so each page has to update at the
    // moment of the change. This includes the red-envelope panel, which the test never opens and
    // which puts "id:" before the number.
    EXPECT_EQ(set->nameTF->text, "少侠");
    EXPECT_EQ(set->idTF->text, "42");
    EXPECT_EQ(set->touImg->sprite, key);
    EXPECT_EQ(page->touXiang->sprite, key);
    EXPECT_EQ(UIManager::GetBase<UIRedPanel>()->idTF->text, "id:42");
}

}  // namespace
