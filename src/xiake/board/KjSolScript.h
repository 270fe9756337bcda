#pragma once
// The gift box of a board cell: it holds a fighter a little below the kind's best. Every binding sends
// "gift_appearp" (once a day) and "gift_appearu"; a tap sends "gift_show" and opens the fighter offer in its
// gift mode, whose video runs the click analytics and then the grant (the cell turns into the fighter).
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "xiake/framework/data/OneRoleData.h"

class KjSolScript : public engine::Component {
  public:
    // Set by the scene.
    engine::Handle<engine::Button> kjBt;
    engine::Handle<engine::Image> kj;
    engine::Handle<engine::Animator> anim;

    OneRoleData data;              // a copy of the bound record
    std::function<void()> call;    // the grant
    std::function<void()> ziDing;  // the click analytics, run before the grant
    engine::RoutineHandle logShake;

    void Awake() override;
    void InitData(const OneRoleData& d, std::function<void()> c, std::function<void()> e);
    void KjBtOnClick();

    // Battle level + "_" + the gift row's kind label + "_" + its level.
    static std::string Param(const ArmsConfig& row);
};
