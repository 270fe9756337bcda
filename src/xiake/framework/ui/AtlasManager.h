#pragma once
// The sprite-atlas cache. Start-up needs Init only; sprite look-ups come with the UI layer.
#include "xiake/framework/core/CSingleton.h"

enum class AtlasType { red = 0, Players = 1, NeedLoad = 2, turn = 3 };

class AtlasManager : public CSingleton<AtlasManager> {
  public:
    // Loads the four atlases, each under "Atlas/" + the name of its AtlasType.
    void Init();
    bool initialised() const { return initialised_; }

  private:
    bool initialised_ = false;
};
