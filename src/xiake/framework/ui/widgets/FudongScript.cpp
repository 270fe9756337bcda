/*
 * Start records the resting height and launches the first tween; each tween's completion then
 * calls MoveTo with the opposite target. The endless motion is thus a chain of single tweens, not
 * a looping one.
 */
#include "xiake/framework/ui/widgets/FudongScript.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void FudongScript::Start() {
    t = gameObject()->transform().rectTransform();
    if (const engine::RectTransform* rt = t.Get()) curY = rt->anchoredPosition.y;
    MoveTo(num, true);
}

void FudongScript::MoveTo(float y, bool up) {
    engine::Transform* tr = &gameObject()->transform();
    engine::Handle<FudongScript> self(this);
    engine::Tweens::To([tr] { return tr->localPosition().y; },
                       [tr](float v) {
                           engine::Vector3 p = tr->localPosition();
                           p.y = v;
                           tr->SetLocalPosition(p);
                       },
                       y, 1)
        .SetTarget(gameObject())
        .OnComplete([self, up] {
            // `up` describes the move just finished: after rising the next target is curY, after
            // sinking it is num. The handle ends the chain once the component is gone.
            if (FudongScript* me = self.Get()) me->MoveTo(up ? me->curY : me->num, !up);
        });
}
