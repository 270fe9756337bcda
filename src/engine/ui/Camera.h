#pragma once
// An orthographic camera looking along +z from its object's world position (its rotation is ignored).
// orthographicSize is half the view's height in world units (default 5); the view fills the screen
// (engine::Screen), so its width is the height times the screen's aspect. Screen points are pixels with the
// origin at the bottom left; a screen point's z is the distance in front of the camera.
// Cameras draw in order of depth (lower first).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Affine.h"

namespace engine {

class Camera : public Component {
  public:
    ~Camera() override;

    float orthographicSize = 5;
    float depth = 0;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    bool isMainCamera = false;  // the camera that main() returns

    // The first enabled camera marked isMainCamera in the current engine, or null.
    static Camera* main();
    // Enabled cameras of the current engine, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // World -> screen as one map (pixels per world unit: screen height / (2 * orthographicSize)).
    Affine worldToScreenMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
