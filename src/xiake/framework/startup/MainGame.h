#pragma once
// Starts the game: when the scene wakes it loads the configuration, the saved records and the sprite atlases,
// in that fixed order (the default play record is built from the configuration); before the first frame it
// asks the host for the ad pacing and reports the login.
#include <string>

#include "engine/Component.h"

class MainGame : public engine::Component {
  public:
    void Awake() override;
    void Start() override;

    // Why start-up could not go on (a bad configuration sheet); empty when it went well.
    static const std::string& FatalError();
    static void ClearFatalError();

  private:
    bool ready_ = false;
};
