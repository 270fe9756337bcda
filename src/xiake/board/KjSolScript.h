#pragma once
// The gift box of a board cell. For now only what the board needs: the bound record, the grant and click
// callbacks, and a tap that opens the fighter offer in its gift mode (a video, then the grant). The box's
// analytics and idle motion come with the board pickups.
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "xiake/framework/data/OneRoleData.h"

class KjSolScript : public engine::Component {
  public:
    engine::Handle<engine::Button> kjBt;
    engine::Handle<engine::Image> kj;

    OneRoleData data;              // a copy of the bound record
    std::function<void()> call;    // the grant
    std::function<void()> ziDing;  // the click analytics, run before the grant

    void Awake() override;
    void InitData(const OneRoleData& d, std::function<void()> c, std::function<void()> e);
    void KjBtOnClick();
};
