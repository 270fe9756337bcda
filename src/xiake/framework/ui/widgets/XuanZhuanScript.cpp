/*
 * Start hands the whole spin to one endless tween, so there is no per-frame code, and time is read
 * when that tween is created.
 */
#include "xiake/framework/ui/widgets/XuanZhuanScript.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

void XuanZhuanScript::Start() {
    t = gameObject()->transform().rectTransform();
    engine::UITweens::DOLocalRotate(gameObject(), {0, 0, 360}, time, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}
