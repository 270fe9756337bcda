#include "xiake/framework/ui/GuideFingerHook.h"

void GuideFingerHook::HideCall() {
    // A copy: the call may install new hooks.
    if (auto fn = hideCall) fn();
}

void GuideFingerHook::ShowCall() {
    if (auto fn = showCall) fn();
}
