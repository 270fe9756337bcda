#pragma once
// The red-envelope box of a board cell. A tap opens the red-envelope popup with the sign "air": a box made
// with the ad flag and younger than 300 s of game-clock time (kAdAgeTicks; a negative age counts as young)
// pays min_a..max_a of the current fill row times RedConfig row 2's first coefficient and must be opened with
// the video; any other box pays min_c..max_c without it. Opening the envelope runs the claim (the cell
// empties); a popup closed unopened leaves the box.
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "xiake/framework/data/OneRoleData.h"
#include "xiake/framework/data/RoleType.h"

class KtItemScript : public engine::Component {
  public:
    static constexpr int64_t kAdAgeTicks = 3'000'000'000;  // 300 s in 100 ns ticks

    // Set by the scene.
    engine::Handle<engine::Button> ktBt;
    engine::Handle<engine::Image> hb;
    engine::Handle<engine::Animator> anim;

    OneRoleData data;            // a copy of the bound record
    std::function<void()> call;  // the claim
    RoleType type = RoleType::Car;
    engine::RoutineHandle logShake;

    void Awake() override;
    void InitData(const OneRoleData& d, std::function<void()> c, RoleType r);
    void KtBtOnClick();
};
