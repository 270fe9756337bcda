#pragma once
// The reward pieces of the main screen's scene, for the 720 x 1280 reference canvas: the red-envelope popup
// "newHBPage", the reward fly-in layer "top" on the main screen with its coin and arrival-effect templates,
// and the tutorial overlay "UIGuidePanel" with its mask, finger and step lists.
//
// Popup: "newHBPage" (backdrop) holds the closed envelope "one" (art hongImg2 / typeImg / topImg, the close
// button closeBt, the plain group "nor" with kaiBt, the cash group "hb" with its backgrounds, voucher label
// hbTF, adHbBt and zhiHbBt), the opened envelope "two" (title openTypeImg, moveRoot sliding in with biNum,
// kuaTF and the cash box hbBox, the collect buttons zhiBt1, adBt and zhiBt, btn_Cancel) and the hidden
// views "po" and "hand". The collect buttons sit directly in the full-screen "two", so their anchored
// positions are the fly-in layer's.
//
// Guide: step 1 spotlights the first merge (a rectangle over box1 and box2, finger on box1), step 2 the
// withdraw button tiBt.
#include <array>

#include "engine/GameObject.h"

class GoldAnim;
class MyMainPage;
class NewHBPage;
class OneRole;
class UIGuidePanel;

namespace scene {

// The popup under `parent` (the page canvas).
NewHBPage* BuildNewHBPage(engine::GameObject* parent);
// The fly-in layer "top" under the main screen's `mainGame`, aimed at the top bar's cash-out progress (the
// top bar is built first); registers the coin "Prefabs/UI/hongbao" and the effect
// "Prefabs/Effect/Prefabs/uieffect_dianji".
GoldAnim* BuildRewardLayer(engine::GameObject* mainGame, MyMainPage* page);
// The overlay under `parent`, with the main screen's cells and hint targets (the board is built first).
UIGuidePanel* BuildGuidePanel(engine::GameObject* parent, MyMainPage* page,
                              const std::array<OneRole*, 12>& cells);

}  // namespace scene
