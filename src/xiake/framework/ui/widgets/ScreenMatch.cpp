/*
 * Awake stores the screen size and main camera, then Fit reads the element's anchored position and
 * picks a move by game type and element type. Plain moves, camera shifts and stretches all end in
 * MoveTo, which writes the position. Fit works from the element's current position, so calling it
 * again on a tall screen shifts or stretches the element further.
 */
#include "xiake/framework/ui/widgets/ScreenMatch.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

void ScreenMatch::Awake() {
    width = float(engine::Screen::width());
    height = float(engine::Screen::height());
    mainCamera = engine::Camera::main();
    Fit();
}

void ScreenMatch::Fit() {
    engine::RectTransform* rt = gameObject()->transform().rectTransform();
    if (!rt || width <= 0) return;
    const float ratio = height / width;
    // The limit itself is fitted: 1080 x 2160 gives exactly 2 and goes on, 1080 x 1920 gives 1.78
    // and returns.
    if (ratio < 2) return;
    tempx = rt->anchoredPosition.x;
    tempy = rt->anchoredPosition.y;
    const float x = tempx, y = tempy, d = maxMoveDistance;
    if (gameType == GameType::Vertical) {
        switch (uitype) {
            case UIType::DownMove:
                MoveTo({x, y - d});
                break;
            case UIType::UpMove:
                MoveTo({x, y + d});
                break;
            case UIType::LeftMove:
                MoveTo({x - d, y});
                break;
            case UIType::RightMove:
                MoveTo({x + d, y});
                break;
            case UIType::Stretch:
                // The absolute difference means a design ratio above the screen's stretches the
                // element as well.
                tempz = std::fabs(ratio - originalZ);
                DoStretch(true);
                break;
            case UIType::CenterMove:
                cameraOffset = CameraOffset();
                // A bottom element goes up by the camera offset and a top one down, but moveOffset
                // is added with the same sign to both.
                MoveTo(location == Location::bottom ? engine::Vector2{x, y + cameraOffset + moveOffset}
                                                    : engine::Vector2{x, y - cameraOffset + moveOffset});
                break;
        }
    } else if (gameType == GameType::Horizontal) {
        switch (uitype) {
            case UIType::LeftMove:
                MoveTo({x - d, y});
                break;
            case UIType::RightMove:
                MoveTo({x + d, y});
                break;
            case UIType::Stretch:
                tempz = std::fabs(ratio - originalZ);
                DoStretch(false);
                break;
            case UIType::CenterMove:
                cameraOffset = CameraOffset();
                MoveTo(location == Location::bottom ? engine::Vector2{x + cameraOffset, y}
                                                    : engine::Vector2{x - cameraOffset, y});
                break;
            // Vertical moves leave the element in place in a horizontal game.
            case UIType::DownMove:
            case UIType::UpMove:
                break;
        }
    }
}

void ScreenMatch::MoveTo(engine::Vector2 position) {
    tempv = position;
    // The rectangle is used unchecked here and in DoStretch because Fit returns early without one.
    gameObject()->transform().rectTransform()->anchoredPosition = position;
}

float ScreenMatch::CameraOffset() {
    const engine::Camera* cam = mainCamera.Get();
    if (!cam) {
        engine::Log::Warning("ScreenMatch " + name() +
                             ": no main camera, the centre move keeps the design size");
        // With 0, a centre move in a vertical game still applies moveOffset.
        return 0;
    }
    // An orthographic size of 7.4 against a design size of 6.4 gives about 100.
    return (cam->orthographicSize - originalCameraSize) * 100;
}

// The element grows along the game's long axis by the ratio's excess over the design ratio.
void ScreenMatch::DoStretch(bool vertical) {
    engine::RectTransform* rt = gameObject()->transform().rectTransform();
    const engine::Rect r = rt->rect();
    originalx = tempx;
    originaly = tempy;
    originalWidth = r.width;
    originalHeight = r.height;
    const float e = tempz;
    const float d = maxMoveDistance;
    if (vertical) {
        newWidth = r.width;
        // On 1080 x 2340 the ratio is 2.167 and the excess over 16/9 is 0.389, a growth of
        // 21.875%: a height of 1000 becomes 1218.75, and y scales by the same factor.
        newHeight = r.height + e * r.height / originalZ;
        newy = tempy + e * tempy / originalZ;
        // The distance comes off only when it is smaller than the element. With the default 90,
        // 1218.75 becomes 1128.75 and y drops by 45; for a centred pivot that lowers the top edge
        // by 90 and keeps the bottom edge.
        if (d < r.height) {
            newHeight -= d;
            newy -= d * 0.5f;
        }
        newx = tempx;
        newHeight += stretchOffset;
        // Half the extra size goes into the position, so with a centred pivot the bottom edge
        // stays and the top edge rises.
        newy += stretchOffset * 0.5f;
    } else {
        // The same steps along x; height and y keep their values.
        newHeight = r.height;
        newWidth = r.width + e * r.width / originalZ;
        newx = tempx + e * tempx / originalZ;
        if (d < r.width) {
            newWidth -= d;
            newx -= d * 0.5f;
        }
        newy = tempy;
        newWidth += stretchOffset;
        newx += stretchOffset * 0.5f;
    }
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, newWidth);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, newHeight);
    MoveTo({newx, newy});
}
