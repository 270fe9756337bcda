/*
 * Hides a star's light by scaling it to zero and reveals it with a two-step scale animation.
 */
#include "xiake/screens/StarPre.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

void StarPre::HideLig() {
    if (engine::RectTransform* rt = lig.Get()) rt->gameObject()->transform().SetLocalScale({0, 0, 0});
}

// Growth starts from the current scale, so HideLig has to come first for the light to grow from
// nothing.
void StarPre::ShowLig() {
    engine::RectTransform* rt = lig.Get();
    if (!rt) return;
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::UITweens::DOScale(rt->gameObject(), kGrow, kGrowTime));
    s.Append(engine::UITweens::DOScale(rt->gameObject(), 1.f, kSettleTime));
}
