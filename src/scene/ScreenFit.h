#pragma once
// The screen-fitting components of the scene: what moves on a tall screen (height at least twice the
// width). The canvas follows the screen's width, so a taller screen adds room above and below the layout's
// centre; the main camera (fitted by CameraAuto on the battle camera, which wakes first) shows the same
// world around the centre, larger by the extra height. So:
//   - the main screen's bottom bar (the recruit bars and the auto-merge button) keeps to the bottom of the
//     screen: it moves down by the camera's extra height (ScreenMatch CenterMove from the top);
//   - the battle's top bar with the give-up button stays right below the top bar, which the main screen
//     moves down by 100 on such a screen (FixSceneScript).
// The rest stays centred: the board and the battle field around the world's centre, the popups' panels
// and the full-screen pages (whose headers follow rules of their own).
#include "xiake/screens/MyMainPage.h"

namespace scene {

// The camera's orthographic size in the design layout: the battle camera's before it is fitted.
inline constexpr float kDesignCameraSize = 5;

// Puts the components on the main screen's objects; `mainPage` is the page's object.
void FitMainPageToTallScreens(engine::GameObject* mainPage, MyMainPage* page);

}  // namespace scene
