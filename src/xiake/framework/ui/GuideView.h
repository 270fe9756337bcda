#pragma once
// The tutorial overlay's mask: a dark full-screen layer with a rectangular hole (the spotlight) over the
// current target and a blinking frame around it. Touches inside the target's rectangle pass to what lies
// below; every other touch on the mask, and every touch while there is no target, is swallowed.
//
// The hole is given by the mask material's vectors "_Center" (centre, canvas units from the canvas centre)
// and "_RectangleSize" (half width and half height); the four `shades` darken everything outside it and are
// laid out from those two vectors after every frame, so the hole follows their tweens.
#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class GuideView : public engine::Component, public engine::ITouchFilter {
  public:
    static constexpr const char* kCenter = "_Center";
    static constexpr const char* kRectangleSize = "_RectangleSize";
    static constexpr float kCloseIn = 0.5f;    // s (unscaled) for the hole to close in on the target
    static constexpr float kFrameMargin = 34;  // canvas units the frame is larger than the target
    static constexpr float kBlink = 0.5f;      // s per half blink of the frame

    // --- set by the scene ---
    engine::Handle<engine::Image> im;                             // the mask; its material carries the hole
    engine::Handle<engine::RectTransform> rect;                   // the current target, or none
    engine::Handle<engine::Image> flash;                          // the blinking frame
    std::array<engine::Handle<engine::RectTransform>, 4> shades;  // top, bottom, left, right of the hole

    // Starts the frame's blink.
    void Awake() override;
    // Lays the shades out around the hole.
    void LateUpdate() override;

    // Aims the hole at a UI target: its world position on the top canvas.
    void SetTargetRect(engine::RectTransform* target);
    // Aims the hole at a world target on the board: its local position plus the UI root's offset.
    void SetTargetRectWorld(engine::RectTransform* target);
    // As SetTargetRect, the centre moved down by half the target's height.
    void SetTargetRectLeftUp(engine::RectTransform* target);
    // "_Center" and the frame's local position.
    void SetPos(engine::Vector2 center);
    // "_RectangleSize" opens on the whole screen, then closes in on size / 2; the frame is size + 34.
    void SetSize(engine::Vector2 size);

    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* eventCamera) const override;

  private:
    engine::Material* Material();
};
