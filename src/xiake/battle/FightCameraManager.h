#pragma once
// The camera that shows the board and the battle (scene singleton, on the camera's object). A battle start
// moves it from the board view (pos, orthographic size `size`) to the battle view (fightPos, fightSize) in
// `time` seconds and zooms out; the battle's end moves and zooms it back. Both sizes are multiplied by the
// screen factor CameraAuto::temp when the camera starts.
//
// The zoom is one routine (zoomLog) that steps the size once per frame, at the end of the frame, by
// (target - start) / (time / 0.02): 125 frames for 2.5 s, whatever the frame rate; the battle bars show at
// the end of the zoom to the battle view. Starting a zoom stops the one running, so an early end of a battle
// never leaves the battle bars over the board.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Camera.h"
#include "xiake/framework/core/MonoSingleton.h"

class BgMoveForCamera;

class FightCameraManager : public MonoSingleton<FightCameraManager> {
  public:
    engine::Vector3 pos{0, 0, -10};           // board view
    engine::Vector3 fightPos{0, 7.12f, -10};  // battle view
    float size = 5;                           // board view orthographic size
    float fightSize = 6;                      // battle view orthographic size
    float time = 2.5f;                        // transition seconds
    engine::Handle<engine::Camera> nowCamera;
    engine::Handle<BgMoveForCamera> bg;
    engine::RoutineHandle zoomLog;

    void Awake() override;
    void Start() override;
    void StartFight();
    void EndFight();
    engine::Routine nowCameraSizeSet(bool isReturn);

    // Frames the zoom takes: time / 0.02 (0 when time is 0).
    float Steps() const { return time / 0.02f; }

  private:
    void StartZoom(bool isReturn);
};

// The battle background: its first shift in a run puts its top edge 1 unit above `tar` in 2 s.
class BgMoveForCamera : public engine::Component {
  public:
    float h = 25.6f;  // height in world units
    bool isChange = false;

    void ChangeMove(float tar);
};

// The fight button's emblem: shadows and backgrounds spin endlessly, the emblem breathes.
class StartFightAnimation : public engine::Component {
  public:
    engine::Handle<engine::GameObject> fly;
    std::vector<engine::Handle<engine::GameObject>> shadows, bgs;

    void Start() override;
};
