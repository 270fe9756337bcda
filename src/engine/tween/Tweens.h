#pragma once
// Making and stopping tweens in the current engine. Every factory returns a handle (Tween or Sequence) of a
// tween that starts playing in the engine's next tween pass (this frame's, when made before it); each frame
// it advances by the frame's scaled time (unscaled with SetUpdate(true)), so runs stepped at a fixed frame
// time are repeatable. Durations in seconds; the default ease is kDefaultEase (OutQuad).
//
// A tween whose getter or setter reaches into a scene object must be bound to it with SetTarget: it then
// dies with the object and its setter is never called after the object is gone. The shortcuts of the UI
// model are built on To and Rotate, for example:
//
//   Tween ScaleTo(GameObject* go, Vector3 to, float seconds) {
//       Transform* t = &go->transform();  // raw is safe: the tween never outlives its target
//       auto get = [t] { return t->localScale(); };
//       auto set = [t](Vector3 s) { t->SetLocalScale(s); };
//       return Tweens::To(get, set, to, seconds).SetTarget(go);
//   }
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Tweens {
  public:
    // Drives a float, Vector2, Vector3, Vector4 or Color (the getter's type) from its value at the start to
    // `endValue`. A Vector3 of euler angles goes component by component as given; see Rotate.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    requires TweenableValue<T> && std::is_invocable_v<Setter&, T>
    static Tween To(Getter getter, Setter setter, std::type_identity_t<T> endValue, float duration) {
        return Add(std::make_shared<ValueTween<T>>(std::function<T()>(std::move(getter)),
                                                   std::function<void(T)>(std::move(setter)), endValue,
                                                   duration));
    }

    // Euler angles in degrees: the shorter way per axis (Fast, ending exactly on `endEuler`), or to the
    // literal angles, several turns included (FastBeyond360).
    static Tween Rotate(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

    // A value of its own from `from` to `to`, handed to `onUpdate` every frame it moves.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);

    // Shakes a Vector3 (a position or a scale) around its value at the start and brings it back there.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       const ShakeOptions& options = {});

    // Moves a Vector3 from its current value through `waypoints` (see PathTween for waypoint indexes).
    static Tween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      std::vector<Vector3> waypoints, float duration, const PathOptions& options = {});

    // An empty sequence (see Sequence).
    static Sequence NewSequence();

    // Kills every tween bound to `target`, tweens inside sequences included (the sequences go on); with
    // `complete`, finite ones first jump to their end with callbacks. Returns how many were killed.
    static int Kill(const TweenTarget& target, bool complete = false);
    static void Kill(Tween tween, bool complete = false) { tween.Kill(complete); }
    static int KillAll(bool complete = false);
    // Sends the finite top-level tweens of `target` to their end; returns how many.
    static int Complete(const TweenTarget& target);
    static bool IsTweening(const TweenTarget& target);
    // Top-level tweens alive in the current engine (a sequence counts once).
    static size_t ActiveCount();

  private:
    static Tween Add(std::shared_ptr<TweenNode> node);
};

}  // namespace engine
