#pragma once
// The fighter card: level text, the fighter's UI figure and the merge clip. Used in the board's cells, as the
// drag ghost and in the offer dialogs.
//
// The merge clip is a tween sequence on the card's object: a scale pulse of clipLength seconds that calls
// ShowHechengPart at partTime and PlayOver at its end. Its last frame is the card at scale 1. Each clip owes
// its merge's reward (a little cash-out progress) until it is paid: at the clip's end, or at once when the
// clip is cut short (the next merge onto the card restarts it, or the card is shown anew), so that every
// merge pays exactly once.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/ArmsConfig.h"

class MyFace;
class UiXianPlayer;

class BotanyBase : public engine::Component {
  public:
    static constexpr engine::Color kGray{0.6f, 0.6f, 0.6f, 0.95f};
    static constexpr engine::Color kTranslucent{1, 1, 1, 0.8f};

    // Set by the scene.
    engine::Handle<engine::Text> LvInfo;
    engine::Handle<UiXianPlayer> uiPlayerItem;
    engine::Handle<UiXianPlayer> copyUiPlayerItem;       // shown only while the merge clip plays
    engine::Handle<engine::ParticleSystem> hechengPart;  // merge particles
    engine::Handle<MyFace> playerItem;                   // test figure of the face and act buttons
    engine::Handle<engine::Button> faceBt, actBt;
    float clipLength = 0.5f;  // seconds of the merge clip
    float partTime = 0.15f;   // when the clip starts the particles

    int BotanyLv = 0;
    ArmsConfig c;  // the row shown
    engine::Sequence hechengAni;
    int faceIndex = 1, actionIndex = 1;

    // Binds the face and act buttons.
    void Start() override;

    // Shows the row: clip and particles stop, "Lv." + level, both figures; with isChange the card takes the
    // clip's final pose.
    void UpdateItemUI(const ArmsConfig& config, bool isChange);
    // Shows the row with the text s (the offer dialogs); UpShow with "Lv." + level.
    void ChangeShow(const ArmsConfig& config, const std::string& s);
    void UpShow(const ArmsConfig& config);
    // Plays the merge clip for the new row from its start.
    void PlayHeCheng(const ArmsConfig& config);
    void ShowHechengPart();
    // The clip's end: "hecheng", the row shown, and a little cash-out progress flies in.
    void PlayOver();
    bool clipPlaying() const { return hechengAni.IsPlaying(); }
    // The started clip has not paid its merge yet.
    bool mergeOwed() const { return mergeOwed_; }

    // The figure's colour: grey, translucent, white.
    void ShowGray() { SetColor(kGray); }
    void ShowTouMing() { SetColor(kTranslucent); }
    void ShowWhite() { SetColor(engine::Color::white()); }
    engine::Color figureColor() const;

  private:
    void ShowRow(const ArmsConfig& config);
    // Stops the clip and the particles, paying the merge it still owes; restPose puts the card in the
    // clip's last (resting) pose.
    void StopClip(bool restPose);
    // The merge's reward: three coins of progress from the card, once per clip.
    void PayMerge();
    void SetColor(engine::Color color);

    bool mergeOwed_ = false;
};
