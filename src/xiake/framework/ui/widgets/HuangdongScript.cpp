/*
 * Start puts a looping shake on the object's scale, while Squash builds a separate looping
 * sequence on that same scale.
 */
#include "xiake/framework/ui/widgets/HuangdongScript.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

void HuangdongScript::Start() {
    t = gameObject()->transform().rectTransform();
    engine::ShakeOptions shake;
    shake.strength = {0.15f, 0.15f, 0.15f};
    shake.vibrato = 2;
    shake.randomness = 20;
    shake.fadeOut = true;
    // Yoyo plays every second round backwards, so each round begins at the scale where the
    // previous one ended.
    engine::UITweens::DOShakeScale(gameObject(), 6, shake).SetLoops(-1, engine::LoopType::Yoyo);
}

void HuangdongScript::Squash() {
    engine::GameObject* go = gameObject();
    engine::Sequence s = engine::Tweens::NewSequence();
    // Appended tweens run one after another, so a round lasts 2.5 s.
    s.Append(engine::UITweens::DOScale(go, {0.8f, 0.9f, 1}, 1));
    s.Append(engine::UITweens::DOScale(go, {0.9f, 0.8f, 1}, 1));
    s.Append(engine::UITweens::DOScale(go, {1, 1, 1}, 0.5f));
    s.SetLoops(-1, engine::LoopType::Restart).SetTarget(go);
}
