#pragma once
// Fits one UI element to a tall screen, once, when its object wakes: on a screen at least twice as tall as
// wide it moves the element by maxMoveDistance, stretches it by the ratio's excess over the design ratio, or
// moves it by the main camera's extra orthographic size; on other screens it leaves it alone. Later screen
// size changes are not followed.
//   gameType            Vertical (default) or Horizontal game
//   uitype              DownMove, UpMove, Stretch, LeftMove, RightMove, CenterMove (default DownMove)
//   location            top / bottom: CenterMove's direction (default top)
//   originalCameraSize  the main camera's orthographic size in the design layout (default 6.4)
//   maxMoveDistance     the move distance in canvas units, also taken off a stretched element (default 90)
//   originalZ           the design ratio, height over width (default 16/9)
//   stretchOffset       extra size of a stretched element (default 0)
//   moveOffset          extra vertical move of CenterMove in vertical games (default 0)
// The remaining fields are the working values of the fit, kept for inspection.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

class ScreenMatch : public engine::Component {
  public:
    enum class GameType { Vertical = 0, Horizontal = 1 };
    enum class UIType { DownMove = 0, UpMove = 1, Stretch = 2, LeftMove = 3, RightMove = 4, CenterMove = 5 };
    enum class Location { top = 0, bottom = 1 };

    GameType gameType = GameType::Vertical;
    UIType uitype = UIType::DownMove;
    Location location = Location::top;
    float originalCameraSize = 6.4f;
    float maxMoveDistance = 90;
    float originalZ = 16.f / 9.f;
    float stretchOffset = 0;
    float moveOffset = 0;

    engine::Handle<engine::Camera> mainCamera;
    float width = 0, height = 0;  // the screen in pixels, taken when it wakes

    float tempx = 0, tempy = 0;
    engine::Vector2 tempv{};
    float originalx = 0, originaly = 0, originalWidth = 0, originalHeight = 0;
    float tempz = 0;
    float newWidth = 0, newHeight = 0, newx = 0, newy = 0;
    float cameraOffset = 0;

    void Awake() override;
    // Fits the element to the stored screen size (Awake does this once).
    void Fit();

  private:
    void MoveTo(engine::Vector2 position);
    void DoStretch(bool vertical);
    float CameraOffset();
};
