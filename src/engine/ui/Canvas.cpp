/*
 * Works out how large a canvas unit is on the screen and where the root canvas lies. scaleFactor
 * feeds size, which gives RootRect, and RootFrame joins that rectangle with a matrix for either
 * overlay or camera mode. Screen size and public settings are read afresh on each call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/ui/Camera.h"

namespace engine {

float Canvas::scaleFactor() const {
    const float sw = float(Screen::width()), sh = float(Screen::height());
    if (sw <= 0 || sh <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    ScaleMemo& k = scaleMemo_;
    // Comparing all inputs replaces any change notice, since the fields are public. The initial sw
    // of -1 never matches, because sizes of 0 or less have returned above.
    if (k.sw == sw && k.sh == sh && k.refX == referenceResolution.x && k.refY == referenceResolution.y &&
        k.match == matchWidthOrHeight)
        return k.scale;
    // For a 1440 x 1280 screen, a 720 x 1280 reference and a match of 0.5, the logs are 1 and 0,
    // the blend is 0.5 and the scale is about 1.41.
    const float logW = std::log2(sw / referenceResolution.x);
    const float logH = std::log2(sh / referenceResolution.y);
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    k = {sw,
         sh,
         referenceResolution.x,
         referenceResolution.y,
         matchWidthOrHeight,
         std::exp2(logW + (logH - logW) * m)};
    return k.scale;
}

Vector2 Canvas::size() const {
    const float s = scaleFactor();
    return {float(Screen::width()) / s, float(Screen::height()) / s};
}

Camera* Canvas::eventCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* top = const_cast<Canvas*>(this);
    // Goes on to the top of the tree, so the last canvas found wins, not the nearest.
    for (const GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (Canvas* c = g->transform().canvas()) top = c;
    return top;
}

Rect Canvas::RootRect() const {
    const Vector2 sz = size();
    return {-sz.x * 0.5f, -sz.y * 0.5f, sz.x, sz.y};
}

TransformFrame Canvas::RootFrame() const {
    const float s = scaleFactor();
    TransformFrame f;
    f.rect = RootRect();
    f.hasRect = true;
    f.rootCanvas = const_cast<Canvas*>(this);
    const float sw = float(Screen::width()), sh = float(Screen::height());
    if (const Camera* cam = eventCamera(); cam && sh > 0) {
        // A canvas unit covers s pixels, and a pixel covers 2 * size / height world units of the camera.
        const float k = s * 2.f * cam->orthographicSize / sh;
        // With s = 1, size 5 and height 1280, k is 10 / 1280 = 1/128, which undoes the camera's
        // 128 pixels per unit.
        const Vector3 cp = cam->gameObject()->transform().position();
        f.world = Affine::Translation({cp.x, cp.y, cp.z + planeDistance}) * Affine::Scale({k, k, k});
    } else {
        // The rectangle is centred on the origin, so half a screen of shift brings its lower left
        // corner to pixel (0, 0).
        f.world = Affine::Translation({sw * 0.5f, sh * 0.5f, 0}) * Affine::Scale({s, s, s});
    }
    return f;
}

}  // namespace engine
