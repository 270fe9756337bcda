/*
 * Start launches the first move and each completion starts the opposite one, so the chain lasts as
 * long as the component and its rectangle do.
 */
#include "xiake/framework/ui/widgets/FudongScript1.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

void FudongScript1::Start() {
    t = gameObject()->transform().rectTransform();
    if (const engine::RectTransform* rt = t.Get()) curY = rt->anchoredPosition.y;
    MoveTo(num, true);
}

void FudongScript1::MoveTo(float y, bool up) {
    engine::RectTransform* rt = t.Get();
    if (!rt) return;
    engine::Handle<FudongScript1> self(this);
    // x is read afresh for each leg, so a sideways move made in between carries into the next leg.
    engine::UITweens::DOAnchorPos(rt, {rt->anchoredPosition.x, y}, 1).OnComplete([self, up] {
        if (FudongScript1* me = self.Get()) me->MoveTo(up ? me->curY : me->num, !up);
    });
}
