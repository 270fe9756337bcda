#pragma once
// Typed tween shortcuts for the scene and UI model, on top of Tweens (engine/tween/Tweens.h). Each tween is
// bound to the object or component it changes, so it dies with it; settings and callbacks chain on the
// returned Tween as usual. Durations in seconds; positions in the units of the value (canvas units for
// anchored positions, world units for world positions); angles in degrees.
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;

class UITweens {
  public:
    static Tween DOAnchorPos(RectTransform* rect, Vector2 to, float duration);
    static Tween DOAnchorPosX(RectTransform* rect, float to, float duration);
    static Tween DOAnchorPosY(RectTransform* rect, float to, float duration);
    static Tween DOSizeDelta(RectTransform* rect, Vector2 to, float duration);

    static Tween DOMove(GameObject* object, Vector3 to, float duration);
    static Tween DOLocalMove(GameObject* object, Vector3 to, float duration);
    static Tween DOScale(GameObject* object, Vector3 to, float duration);
    static Tween DOScale(GameObject* object, float to, float duration) {
        return DOScale(object, {to, to, to}, duration);
    }
    // World rotation (the sum of the parents' euler angles, see Transform), and local rotation.
    static Tween DORotate(GameObject* object, Vector3 euler, float duration,
                          RotateMode mode = RotateMode::Fast);
    static Tween DOLocalRotate(GameObject* object, Vector3 euler, float duration,
                               RotateMode mode = RotateMode::Fast);
    static Tween DOShakePosition(GameObject* object, float duration, const ShakeOptions& options = {});
    static Tween DOShakeScale(GameObject* object, float duration, const ShakeOptions& options = {});
    // World position through waypoints.
    static Tween DOPath(GameObject* object, std::vector<Vector3> waypoints, float duration,
                        const PathOptions& options = {});

    // The graphic's colour alpha (Image, Text), its whole colour, and a canvas group's alpha.
    static Tween DOFade(Graphic* graphic, float alpha, float duration);
    static Tween DOColor(Graphic* graphic, Color to, float duration);
    static Tween DOFade(CanvasGroup* group, float alpha, float duration);
    static Tween DOFillAmount(Image* image, float to, float duration);
};

}  // namespace engine
