/*
 * Builds tweens from a getter and setter pair of lambdas over one property, handed to Tweens::To,
 * Rotate, Shake or Path. The methods differ in which property they read and write, in its space
 * (world, local or anchored) and in what they pass to SetTarget. That target is the owner the
 * captured raw pointer depends on, so a new shortcut must bind it too. RectTransform, Graphic,
 * Image and CanvasGroup shortcuts bind the component, while the Transform ones bind the
 * GameObject.
 */
#include "engine/ui/UITweens.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

namespace engine {

// The getters and setters keep plain pointers: the tween is bound to their owner and never outlives it.

Tween UITweens::DOAnchorPos(RectTransform* rect, Vector2 to, float duration) {
    return Tweens::To([rect] { return rect->anchoredPosition; },
                      [rect](Vector2 v) { rect->anchoredPosition = v; }, to, duration)
        .SetTarget(rect);
}

// Writes only x, so it can run beside DOAnchorPosY on the same rect; DOAnchorPos writes both axes
// and would compete with either.
Tween UITweens::DOAnchorPosX(RectTransform* rect, float to, float duration) {
    return Tweens::To([rect] { return rect->anchoredPosition.x; },
                      [rect](float v) { rect->anchoredPosition.x = v; }, to, duration)
        .SetTarget(rect);
}

Tween UITweens::DOAnchorPosY(RectTransform* rect, float to, float duration) {
    return Tweens::To([rect] { return rect->anchoredPosition.y; },
                      [rect](float v) { rect->anchoredPosition.y = v; }, to, duration)
        .SetTarget(rect);
}

Tween UITweens::DOSizeDelta(RectTransform* rect, Vector2 to, float duration) {
    return Tweens::To([rect] { return rect->sizeDelta; }, [rect](Vector2 v) { rect->sizeDelta = v; }, to,
                      duration)
        .SetTarget(rect);
}

// The object is dereferenced here, before any tween exists, so it must not be null. World position
// is read and written, unlike in DOLocalMove.
Tween UITweens::DOMove(GameObject* object, Vector3 to, float duration) {
    Transform* t = &object->transform();
    return Tweens::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration)
        .SetTarget(object);
}

Tween UITweens::DOLocalMove(GameObject* object, Vector3 to, float duration) {
    Transform* t = &object->transform();
    return Tweens::To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to,
                      duration)
        .SetTarget(object);
}

// The uniform overload ends up here too: a scale of 2 arrives as {2, 2, 2}.
Tween UITweens::DOScale(GameObject* object, Vector3 to, float duration) {
    Transform* t = &object->transform();
    return Tweens::To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration)
        .SetTarget(object);
}

// Goes through Tweens::Rotate instead of To, because the mode has a say in how the angles travel
// to `euler`.
Tween UITweens::DORotate(GameObject* object, Vector3 euler, float duration, RotateMode mode) {
    Transform* t = &object->transform();
    return Tweens::Rotate([t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }, euler,
                          duration, mode)
        .SetTarget(object);
}

Tween UITweens::DOLocalRotate(GameObject* object, Vector3 euler, float duration, RotateMode mode) {
    Transform* t = &object->transform();
    return Tweens::Rotate([t] { return t->localEulerAngles(); },
                          [t](Vector3 v) { t->SetLocalEulerAngles(v); }, euler, duration, mode)
        .SetTarget(object);
}

// Shakes the local position, so the object keeps following a parent that moves meanwhile. A
// DOLocalMove running on the same object writes the same value.
Tween UITweens::DOShakePosition(GameObject* object, float duration, const ShakeOptions& options) {
    Transform* t = &object->transform();
    return Tweens::Shake([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                         duration, options)
        .SetTarget(object);
}

Tween UITweens::DOShakeScale(GameObject* object, float duration, const ShakeOptions& options) {
    Transform* t = &object->transform();
    return Tweens::Shake([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, duration,
                         options)
        .SetTarget(object);
}

// The waypoints are taken by value and moved on, so the caller's vector is not needed once the
// call returns.
Tween UITweens::DOPath(GameObject* object, std::vector<Vector3> waypoints, float duration,
                       const PathOptions& options) {
    Transform* t = &object->transform();
    return Tweens::Path([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); },
                        std::move(waypoints), duration, options)
        .SetTarget(object);
}

// Touches only the alpha and leaves red, green and blue to others. DOColor writes alpha as well,
// so running both at once on one graphic makes them overwrite each other.
Tween UITweens::DOFade(Graphic* graphic, float alpha, float duration) {
    return Tweens::To([graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; },
                      alpha, duration)
        .SetTarget(graphic);
}

Tween UITweens::DOColor(Graphic* graphic, Color to, float duration) {
    return Tweens::To([graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; }, to,
                      duration)
        .SetTarget(graphic);
}

Tween UITweens::DOFade(CanvasGroup* group, float alpha, float duration) {
    return Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
                      duration)
        .SetTarget(group);
}

// Works through the accessor pair, so each step passes through SetFillAmount.
Tween UITweens::DOFillAmount(Image* image, float to, float duration) {
    return Tweens::To([image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); },
                      to, duration)
        .SetTarget(image);
}

}  // namespace engine
