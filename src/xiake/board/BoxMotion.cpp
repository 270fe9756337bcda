/*
 * Restarts a box's idle motion in stages: stop the old shake, drop the picture in a frame later,
 * start a new shake when the drop ends. The later stages look their objects up again through
 * handles and skip their work if the box is gone. The last one stores the new routine in the
 * caller's handle, where the next Restart finds it.
 */
#include "xiake/board/BoxMotion.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "xiake/framework/core/TimerSystem.h"

void BoxMotion::Restart(engine::Component* box, engine::Handle<engine::Image> picture,
                        engine::Handle<engine::Animator> anim, engine::RoutineHandle& shake) {
    if (shake) box->StopCoroutine(shake);
    shake = {};
    if (engine::Animator* a = anim.Get()) {
        a->SetTrigger("Reset");
        a->SetEnabled(false);
    }
    engine::Handle<engine::Component> self(box);
    // shake is captured by reference and written after the drop, so it must live as long as the
    // box, as a field of it would.
    TimerSystem::Instance()->AddFrameTask(
        [self, picture, anim, &shake] {
            engine::Component* owner = self.Get();
            engine::Image* img = picture.Get();
            if (!owner || !img) return;
            engine::GameObject* go = img->gameObject();
            engine::Tweens::Kill(go);
            go->transform().SetLocalEulerAngles({0, 0, 0});
            img->color = {1, 1, 1, 0};
            auto* rt = go->GetComponent<engine::RectTransform>();
            if (!rt) return;
            // The offset is added to the current place: from rest at (0, -8) the picture starts at
            // (0, 92).
            rt->anchoredPosition += {0, kDrop};
            engine::UITweens::DOFade(img, 1, kAppear);
            engine::UITweens::DOAnchorPos(rt, {0, -8}, kAppear)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([self, anim, &shake] {
                    if (engine::Component* c = self.Get()) shake = c->StartCoroutine(Shake(anim));
                });
        },
        1, 1, PETimeUnit::Millisecond, engine::Handle<engine::Object>(box));
}

engine::Routine BoxMotion::Shake(engine::Handle<engine::Animator> anim) {
    if (engine::Animator* a = anim.Get()) a->SetEnabled(true);
    // The loop has no exit of its own; Restart ends it through the stored handle.
    for (;;) {
        co_await engine::WaitForSeconds{engine::Random::Range(2.f, 4.f)};
        if (engine::Animator* a = anim.Get()) a->SetBool("Show", true);
    }
}
