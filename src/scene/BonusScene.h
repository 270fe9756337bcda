#pragma once
// The reward feature pages around the dividends, for the 720 x 1280 reference canvas, and their main-screen
// icons. Each page builder makes the page's object (named as the game knows it) under `parent` and wires its
// fields; the caller adds it to UIRoot's page list.
//   "fhPage"            the dividend figures, the durian progress and its help buttons
//   "dayFHPage"         the five daily dividend tasks
//   "UIBonusPanel"      the share-out bonus rows (template "Prefabs/ui/BonusItem"), the watch button, rules
//   "UIMoneyGodPanel"   the money god with four digit windows (reel template "Prefabs/ui/NumberAnimation")
//   "PigMoneyPopup"     the piggy bank
//   "LimitPage"         the limited-time event
//   "newPeoPage"        the newcomer page: six day tabs over four task rows
#include "engine/GameObject.h"

class DayFHPage;
class FHPage;
class LimitPage;
class NewPeoPage;
class PigMoneyUI;
class UIBonusPanel;
class UIMoneyGodPanel;

namespace scene {

FHPage* BuildFHPage(engine::GameObject* parent);
DayFHPage* BuildDayFHPage(engine::GameObject* parent);
UIBonusPanel* BuildBonusPanel(engine::GameObject* parent);
UIMoneyGodPanel* BuildMoneyGodPanel(engine::GameObject* parent);
PigMoneyUI* BuildPigMoneyPage(engine::GameObject* parent);
LimitPage* BuildLimitPage(engine::GameObject* parent);
NewPeoPage* BuildNewPeoPage(engine::GameObject* parent);
// On the main screen's `mainGame`: the share-out bonus button "bonusBt", the limited event's icon "limitBox"
// (button "limitBt" and its dot) and the countdown red-envelope icon "limitGet".
void BuildBonusIcons(engine::GameObject* mainGame);

}  // namespace scene
