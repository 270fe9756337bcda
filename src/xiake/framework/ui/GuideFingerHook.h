#pragma once
// Where the page framework reaches the tutorial overlay's finger: HideCall when a counted page opens,
// ShowCall when the last counted page has closed. The overlay installs the two calls when it wakes (bound to
// itself through a handle); until then both do nothing.
#include <functional>

#include "xiake/framework/core/CSingleton.h"

class GuideFingerHook : public CSingleton<GuideFingerHook> {
  public:
    std::function<void()> hideCall;
    std::function<void()> showCall;

    void HideCall();
    void ShowCall();
};
