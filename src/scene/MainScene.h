#pragma once
// The main screen "mainPage" for the 720 x 1280 reference canvas: the top bar, the feature buttons in two
// side panels (each with its red dot "red"), the fight button over the battle view, the three kind tabs, the
// board of twelve cells "box1".."box12" under "BoxsSetting" (4 x 3), the three recruit bars (one shown at a
// time), auto-merge and the drag ghost. The toast box "tiBox" sits on the page canvas beside the pages with a
// canvas of its own above every page, so the toast shows over whatever page is open (the start page
// included).
//
// BuildMainPage also builds the pages that the main screen opens or asks and that have no page of their own
// in the scene yet (the feature pages, the offers, the red-envelope popup and the guide overlay), under the
// same parent, and adds them to the parent's UIRoot page list; it then wires the recruit bars' links.
#include <string>

#include "engine/GameObject.h"
#include "xiake/screens/MyMainPage.h"

class BotanyBase;

namespace scene {

// Makes "mainPage" (and the pages above) under `parent`, the page canvas holding UIRoot.
MyMainPage* BuildMainPage(engine::GameObject* parent);
// The recruit bars' calls into the main screen and the offer pages (BuySoldierScript::links()).
void LinkRecruitBars();
// A fighter card (figure, its copy, level text, merge particles) filling `parent`.
BotanyBase* BuildCard(const std::string& name, engine::GameObject* parent);

}  // namespace scene
