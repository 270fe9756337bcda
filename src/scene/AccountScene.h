#pragma once
// The pages of fighter offers, tasks and the withdraw page, with their pooled rows, for the 720 x 1280
// reference canvas, and the start page's WeChat login button. Each builder makes the page's object (named as
// the game knows it: "GetPeoPage", "UpPage", "UITaskPanel", "UIRedPanel") under `parent` and wires its
// fields; the row builders register the templates "Prefabs/ui/TaskItem" and "Prefabs/ui/RedItem".
#include "engine/GameObject.h"

class GetPeoPage;
class StartPage;
class UIGuidePanel;
class UIRedPanel;
class UITaskPanel;
class UpPage;

namespace scene {

GetPeoPage* BuildGetPeoPage(engine::GameObject* parent);
UpPage* BuildUpPage(engine::GameObject* parent);
UITaskPanel* BuildTaskPanel(engine::GameObject* parent);
UIRedPanel* BuildRedPanel(engine::GameObject* parent);
// The login button "wxBt" on the start page's object.
void AddLoginButton(StartPage* page);
// The withdraw page's two steps of the tutorial after the guide's own (step 2 is the button that opens the
// page): step 3 the tier list with the finger on the first tier's withdraw button, step 4 the page's close
// button.
void LinkWithdrawGuide(UIGuidePanel* guide, UIRedPanel* page);

}  // namespace scene
