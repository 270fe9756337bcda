/*
 * Grow and Shrink call each other from their tweens' completions, and `tween` holds whichever half
 * is running. StartRig and StopRig act on that handle, and destruction goes through StopRig too.
 */
#include "xiake/framework/ui/widgets/HuxiScript2.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

void HuxiScript2::Start() {
    // A rectangle set by the scene wins over this object's own.
    if (!t) t = gameObject()->transform().rectTransform();
    a = {s, s, s};
    b = gameObject()->transform().localScale();
    Grow();
}

void HuxiScript2::StartRig() {
    // The old half breath must go first, or its completion would keep a second chain running
    // beside the new one.
    tween.Kill();
    Grow();
}

void HuxiScript2::StopRig() {
    tween.Kill();
}

// Each half breath starts the next from its completion; the chain ends with this component.
void HuxiScript2::Grow() {
    engine::RectTransform* rt = t.Get();
    // Without a rectangle the chain stops here; a later StartRig tries again.
    if (!rt) return;
    engine::Handle<HuxiScript2> self(this);
    tween =
        engine::UITweens::DOScale(rt->gameObject(), a, time).SetEase(engine::Ease::Linear).OnComplete([self] {
            if (HuxiScript2* me = self.Get()) me->Shrink();
        });
}

void HuxiScript2::Shrink() {
    engine::RectTransform* rt = t.Get();
    if (!rt) return;
    engine::Handle<HuxiScript2> self(this);
    tween =
        engine::UITweens::DOScale(rt->gameObject(), b, time).SetEase(engine::Ease::Linear).OnComplete([self] {
            if (HuxiScript2* me = self.Get()) me->Grow();
        });
}
