#pragma once
// Fits the camera on the same object to the screen ratio, once, when it wakes, and publishes the factors
// that pages read:
//   auto_size = camInitSize x (screne_width / screne_height) / (screen width / screen height) becomes the
//   camera's orthographic size; temp = auto_size / camInitSize (1 at the design ratio, 0 until a camera has
//   woken); desVec = (0, auto_size - camInitSize, 0) lowers the UIRoot object's world position;
//   isDown = screen height / width >= 2.
//   camInitSize                  the designed orthographic size (scene value; default 5)
//   screne_width, screne_height  the designed screen size (scene values; default 720 x 1280)
//   UIRoot                       the object shifted by the fit (optional)
// A zero size anywhere leaves the camera and the factors alone (with a warning).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class CameraAuto : public engine::Component {
  public:
    float camInitSize = 5;
    float screne_width = 720;
    float screne_height = 1280;
    engine::Handle<engine::GameObject> UIRoot;
    float auto_width = 0;
    float auto_height = 0;
    float auto_size = 0;

    static inline float temp = 0;
    static inline engine::Vector3 desVec{};
    static inline bool isDown = false;

    void Awake() override;
};
