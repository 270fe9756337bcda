/*
 * Runs a settings row as a two-knob switch whose look and stored flag change together. A press
 * goes from togClick to RunCall, which locks the switch, starts the slide in ChangeTog and then
 * flips, applies and saves the flag. The slide's completion swaps the knobs and releases the lock.
 */
#include "xiake/screens/SetScript.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/audio/SoundManager.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/screens/MySetScript.h"

namespace {
void Show(const engine::Handle<engine::RectTransform>& r, bool on) {
    if (engine::RectTransform* rt = r.Get()) rt->gameObject()->SetActive(on);
}
void PlaceX(const engine::Handle<engine::RectTransform>& r, float x) {
    if (engine::RectTransform* rt = r.Get()) rt->anchoredPosition.x = x;
}
}  // namespace

void SetScript::Start() {
    bt = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* b = bt.Get()) {
        engine::Handle<SetScript> self(this);
        b->onClick.AddListener(this, [self] {
            if (SetScript* s = self.Get()) s->togClick();
        });
    }
    InitTogle();
}

void SetScript::togClick() {
    RunCall();
}

void SetScript::InitTogle() {
    PlaceX(lightObj, kOnX);
    PlaceX(ball, kOffX);
    const bool* on = MySetScript::Setting(type);
    // A row without a flag, such as the exit type, is drawn as off.
    isLi = on && *on;
    Show(lightObj, isLi);
    Show(ball, !isLi);
}

void SetScript::RunCall() {
    if (isCli) return;
    bool* on = MySetScript::Setting(type);
    // Leaves before the lock is taken; no slide would follow to release it.
    if (!on) return;
    isCli = true;
    ChangeTog();
    *on = !*on;
    if (type == SetType::Bg && !*on)
        if (SoundManager* s = SoundManager::Instance()) s->StopAll();
    // Applied at once, as the other kind of row does: the categories' volumes follow the record.
    AudioManager::Instance().Init();
    GameData::Instance().Save();
}

void SetScript::ChangeTog() {
    isLi = !isLi;
    PlaceX(lightObj, kOnX);
    PlaceX(ball, kOffX);
    // Copied because the completion runs later and needs the direction of this slide.
    const bool turningOn = isLi;
    // The knob of the old state does the travelling: turning on, ball moves from 47 to 97, then
    // lightObj replaces it there. The hidden ball stays at 97 until the next PlaceX calls put both
    // knobs back.
    Show(lightObj, !turningOn);
    Show(ball, turningOn);
    engine::Handle<SetScript> self(this);
    auto done = [self, turningOn] {
        SetScript* s = self.Get();
        if (!s) return;
        s->isCli = false;
        Show(s->lightObj, turningOn);
        Show(s->ball, !turningOn);
    };
    engine::RectTransform* knob = turningOn ? ball.Get() : lightObj.Get();
    if (knob) {
        engine::UITweens::DOAnchorPosX(knob, turningOn ? kOnX : kOffX, kSlideSeconds).OnComplete(done);
    } else {
        // Without the knob the switch still locks for the slide's length.
        engine::Tweens::Float(0, 1, kSlideSeconds, [](float) {}).SetTarget(this).OnComplete(done);
    }
}
