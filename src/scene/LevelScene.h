#pragma once
// The older cash-out and level pages, for the 720 x 1280 reference canvas: the level-up cash-out page
// "upTiPage" (four rows), the coin cash-out list "tixianPanel" with its row template "Prefabs/UI/tixianItem",
// the coin envelope "HBPanel" and the coin cash-out page "CashPage", the pause page "stopPage", the level
// result page "winPage" with its coin and sparkle templates ("Prefabs/gold", "Prefabs/Effect/
// effect_yaoshishan"), and the level view's tool bar and combo popup under the main screen's "inGame".
#include "engine/GameObject.h"

class CashPanel;
class HBPanel;
class MyMainPage;
class StopPage;
class TixianPanel;
class UpTiPage;
class WinPage;

namespace scene {

UpTiPage* BuildUpTiPage(engine::GameObject* parent);
TixianPanel* BuildTixianPanel(engine::GameObject* parent);
HBPanel* BuildHBPanel(engine::GameObject* parent);
CashPanel* BuildCashPanel(engine::GameObject* parent);
StopPage* BuildStopPage(engine::GameObject* parent);
WinPage* BuildWinPage(engine::GameObject* parent);
// The tool bar "toolBar" (hammer, bomb, reorder) and the combo popup "lianji" in the level view (the main
// screen's inGame, which nothing shows).
void BuildLevelTools(MyMainPage* page);

}  // namespace scene
