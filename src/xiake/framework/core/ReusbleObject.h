#pragma once
// A component that answers the pool's messages "OnSpawn" and "OnUnspawn" with its own two operations.
// Nothing in the game derives from it; pooled objects register the two method names themselves.
#include "engine/Component.h"
#include "xiake/framework/core/IReusable.h"

class ReusbleObject : public engine::Component, public IReusable {
  public:
    ReusbleObject();
};
