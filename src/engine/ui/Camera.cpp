/*
 * Keeps one list of enabled cameras for the whole process and converts points between world,
 * screen and viewport space. main and allCameras filter that list by the current engine. World
 * conversions go through worldToScreenMatrix, which is rebuilt on each call, so a moved camera or
 * resized screen counts at once. Viewport points are fractions of the screen size and keep the
 * screen point's z.
 */
#include "engine/ui/Camera.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/ui/Transform.h"

namespace engine {
namespace {
// Enabled cameras of every engine; entries leave in OnDisable (which destruction always runs first).
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;
    return list;
}
void Remove(Camera* c) {
    std::erase(Enabled(), c);
}
}  // namespace

Camera::~Camera() {
    Remove(this);
}

void Camera::OnEnable() {
    // The search keeps a camera from being listed twice, which would make allCameras return it
    // twice.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() {
    Remove(this);
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine* e = &Engine::Current();
    for (Camera* c : Enabled())
        if (&c->engine() == e && c->isMainCamera) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (!Engine::HasCurrent()) return out;
    Engine* e = &Engine::Current();
    for (Camera* c : Enabled())
        if (&c->engine() == e) out.push_back(c);
    return out;
}

float Camera::aspect() const {
    const int h = Screen::height();
    return h > 0 ? float(Screen::width()) / float(h) : 1.f;
}
int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Affine Camera::worldToScreenMatrix() const {
    const float h = float(Screen::height()), w = float(Screen::width());
    // A size of 0 would divide by zero below; a tiny one keeps the scale finite.
    const float size = orthographicSize != 0 ? orthographicSize : 1e-6f;
    const float k = h / (2.f * size);
    const Vector3 p = gameObject()->transform().position();
    Affine a = Affine::Scale({k, k, 1});
    // Puts the camera's position at the screen's centre. With a 720 x 1280 screen and size 5, k is
    // 128; a camera at x = 2 gives t.x = 360 - 256 = 104, and world x = 2 lands on 256 + 104 =
    // 360.
    a.t = {w * 0.5f - p.x * k, h * 0.5f - p.y * k, -p.z};
    return a;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return worldToScreenMatrix().MultiplyPoint(world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Affine inv;
    // The map has no inverse when k is 0, as with a screen height of 0; the camera's own position
    // is the fallback.
    if (!worldToScreenMatrix().Inverse(inv)) return gameObject()->transform().position();
    return inv.MultiplyPoint(screen);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const float w = float(Screen::width()), h = float(Screen::height());
    return {w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * float(Screen::width()), v.y * float(Screen::height()), v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

}  // namespace engine
