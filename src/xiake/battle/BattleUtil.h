#pragma once
// Helpers the battle units share: arm names, live-target tests, angles, pooled effects and timed calls.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace battle {

// "Car", "Tank" or "Plane" (also the sorting layer of a unit's look).
const char* ArmName(int arm);
// The signed angle in degrees (-180, 180] from `from` to `to` around the view axis.
float SignedAngle(engine::Vector2 from, engine::Vector2 to);
// The unit's up direction in the xy plane from its rotation about z.
engine::Vector2 Up(const engine::GameObject* go);
// Takes the effect `name` of "Effect/Prefabs/" at `at` (scale 1, `rotationZ`), returned to the pool after
// `seconds`.
void ShowEffect(const std::string& name, engine::Vector3 at, float rotationZ, float seconds);
// A one-shot timer on game time owned by `owner` (dropped with it); returns the task id.
int After(engine::Object* owner, float seconds, std::function<void()> fn);
void CancelTimer(int& id);
// The health bar of a unit: shown while `show` with the bar at `fraction` of its full scale, shrinking
// towards its left end and kept level against the unit's rotation (read only while shown); hidden otherwise.
void ShowHealth(engine::GameObject* bg, engine::GameObject* bar, engine::Vector2 full, bool show,
                float fraction, const engine::Transform& unit);

// The unit behind a handle when it is the life that `serial` names and it is active.
template <class T>
T* LiveUnit(const engine::Handle<T>& h, int serial) {
    T* t = h.Get();
    if (!t || t->serial != serial || !t->gameObject()->activeInHierarchy()) return nullptr;
    return t;
}

// A target that still counts: set up, active, not dead.
template <class T>
bool Alive(const engine::Handle<T>& h) {
    T* t = h.Get();
    return t && t->gameObject()->activeInHierarchy() && !t->dead();
}

}  // namespace battle
