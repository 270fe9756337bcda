#pragma once
// The idle motion that the board's red-envelope and gift boxes share: on every binding the running shake
// stops and the animator is reset ("Reset") and disabled; one frame later the picture drops in (from 100
// units above, fading in, to (0, -8) in 0.5 s with OutBack), and then the shake routine runs: the animator is
// enabled and its flag "Show" is set every 2 to 4 s for as long as the box is shown.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

class BoxMotion {
  public:
    static constexpr float kDrop = 100;     // canvas units above its place the picture starts
    static constexpr float kAppear = 0.5f;  // seconds

    // Stops the shake of `box` (handle `shake`), resets the animator and schedules the drop-in.
    static void Restart(engine::Component* box, engine::Handle<engine::Image> picture,
                        engine::Handle<engine::Animator> anim, engine::RoutineHandle& shake);
    static engine::Routine Shake(engine::Handle<engine::Animator> anim);
};
