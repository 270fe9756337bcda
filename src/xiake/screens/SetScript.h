#pragma once
// One row of the settings page as a sliding switch: the "on" knob lightObj rests at anchored x 97, the "off"
// knob ball at x 47, and a press slides the knob across in 0.3 s while flipping the row's setting (applied to
// the audio at once, saved in the player record). The switch ignores presses while it slides. Turning music
// off also mutes the scene's music source (SoundManager::StopAll).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "xiake/screens/SetType.h"

class SetScript : public engine::Component {
  public:
    static constexpr float kOnX = 97;
    static constexpr float kOffX = 47;
    static constexpr float kSlideSeconds = 0.3f;

    SetType type = SetType::Vib;
    engine::Handle<engine::Button> bt;               // the switch's own button, taken when it starts
    engine::Handle<engine::RectTransform> lightObj;  // the "on" knob
    engine::Handle<engine::RectTransform> ball;      // the "off" knob
    bool isLi = false;                               // shown as on
    bool isCli = false;                              // a slide is running

    // Takes the Button of its own object, binds it to togClick and lays the switch out.
    void Start() override;
    void togClick();
    // Both knobs at rest; the knob of the current setting shown.
    void InitTogle();
    // A press: ignored while sliding; otherwise slides and flips the setting.
    void RunCall();
    // The slide of the knob toward the new look.
    void ChangeTog();
};
