/*
 * Update polls the scale, and isBig flips as each tween starts, so further frames spent at the
 * same limit do not start it again.
 */
#include "xiake/framework/ui/widgets/HuxiScript.h"

#include "engine/GameObject.h"
#include "engine/ui/UITweens.h"

void HuxiScript::Start() {
    a = {s, s, s};
    isBig = true;
}

void HuxiScript::Update() {
    const float x = gameObject()->transform().localScale().x;
    if (isBig && x <= b.x) {
        // The second `s` is the duration.
        engine::UITweens::DOScale(gameObject(), s, s);
        isBig = false;
    } else if (!isBig && x >= a.x) {
        engine::UITweens::DOScale(gameObject(), 1.f, 1);
        isBig = true;
    }
}
