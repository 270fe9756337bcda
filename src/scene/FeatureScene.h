#pragma once
// The settings page "setPage" (profile, one withdraw row's place, the setting rows and the exit row), the
// exit page "outPage", the sign-in page "SignPanel" (seven day slots, five online rows with the bars between
// them) with the pooled sign-in effect template "Prefabs/Effect/ui/uieffect_qiandao", and the turntable page
// "TurntablePage" (the wheel of eight slots under a fixed pointer, the spin count, the five-spin display),
// for the 720 x 1280 reference canvas. Each builder makes the page under `parent` and returns it; the caller
// adds it to UIRoot's page list.
#include "engine/GameObject.h"

class SetPage;
class OutPage;
class SignPanel;
class TurntablePanel;

namespace scene {

SetPage* BuildSetPage(engine::GameObject* parent);
OutPage* BuildOutPage(engine::GameObject* parent);
SignPanel* BuildSignPanel(engine::GameObject* parent);
TurntablePanel* BuildTurntablePanel(engine::GameObject* parent);

}  // namespace scene
