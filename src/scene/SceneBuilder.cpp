/*
 * Creates the start-up objects one by one, then the battle and UI parts, and afterwards runs the
 * hooks of services that have no object here. The caller builds first, runs the hooks once
 * everything is awake, and can ask for the start-up error.
 */
#include "scene/SceneBuilder.h"

#include "engine/GameObject.h"
#include "scene/BattleScene.h"
#include "scene/UiScene.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/bridge/WeChat_AndroidHelps.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/ListenGameRunState.h"
#include "xiake/framework/core/StringExtension.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/startup/GameCtrl.h"
#include "xiake/framework/startup/MainGame.h"

namespace scene {

void BuildScene() {
    using engine::GameObject;
    // The error is kept statically, so one left from an earlier build would otherwise be reported
    // for this one.
    MainGame::ClearFatalError();
    // MainGame wakes first: nothing may touch the configuration or the records before it has loaded them.
    GameObject::Create("MainGame")->AddComponent<MainGame>();
    auto* ctrl = GameObject::Create("GameCtrl")->AddComponent<GameCtrl>();
    ctrl->audioSource_BGM = ctrl->gameObject()->AddComponent<engine::AudioSource>();
    ctrl->audioSource_BGM->music = true;
    GameObject::Create("AndroidHelper")->AddComponent<AndroidHelper>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject::Create("TimerSystem")->AddComponent<TimerSystem>();
    // Before the UI, so that the battle camera is fitted when the main screen's fitting components
    // wake.
    BuildBattleScene();
    BuildUiScene();
}

void RunLoadHooks() {
    GameClock::Init();
    WeChat_AndroidHelps::AutoInit();
    ListenGameRunState::AutoInit();
    StringExtension::Init();
}

std::string StartupError() {
    return MainGame::FatalError();
}

}  // namespace scene
