#pragma once
// The battle's scene objects and object templates.
//
// BuildBattleScene (between Engine::BeginLoading and FinishLoading, before the pages) makes the camera that
// shows the board and the battle ("FightCamera": the main camera, its screen fit and FightCameraManager),
// the battle background ("fightBg"), the battle manager ("FightManager"), and registers the templates of
// the pool: "Prefabs/Fight/Player", "Prefabs/Fight/Enemy", the hit and trail effects and the bullets under
// "Prefabs/Effect/Prefabs/".
//
// LinkBattleView (after the main screen is built) lets the world show through the main screen: the board
// part of the page (tabs, board, recruit bars, auto-merge, fight button) follows the camera's rise to the
// battle view, so it slides down out of sight while the camera moves up and comes back with it.
#include "engine/GameObject.h"

class MyMainPage;

namespace scene {

void BuildBattleScene();
void LinkBattleView(MyMainPage* page);

}  // namespace scene
