#pragma once
// The red-envelope box of a board cell. For now only what the board needs: the bound record and the claim
// callback, and a tap that opens the red-envelope popup with the sign "air" whose opening runs the claim.
// The box's age rule, its ad amount, its analytics and its idle motion come with the board pickups.
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "xiake/framework/data/OneRoleData.h"
#include "xiake/framework/data/RoleType.h"

class KtItemScript : public engine::Component {
  public:
    engine::Handle<engine::Button> ktBt;
    engine::Handle<engine::Image> hb;

    OneRoleData data;            // a copy of the bound record
    std::function<void()> call;  // the claim
    RoleType type = RoleType::Car;

    void Awake() override;
    void InitData(const OneRoleData& d, std::function<void()> c, RoleType r);
    void KtBtOnClick();
};
