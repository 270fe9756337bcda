/*
 * Attaches fitting components to finished main-screen objects; the moving itself is left to those
 * components. It must run after the page's fields are filled, since an unset widget is skipped
 * silently.
 */
#include "scene/ScreenFit.h"

#include "xiake/board/BuySoldierScript.h"
#include "xiake/framework/ui/widgets/FixSceneScript.h"
#include "xiake/framework/ui/widgets/ScreenMatch.h"

namespace scene {
namespace {
// Down by the camera's extra height on a tall screen.
void KeepToTheBottom(engine::GameObject* go) {
    if (!go) return;
    auto* fit = go->AddComponent<ScreenMatch>();
    fit->uitype = ScreenMatch::UIType::CenterMove;
    fit->location = ScreenMatch::Location::top;
    fit->originalCameraSize = kDesignCameraSize;
}
}  // namespace

void FitMainPageToTallScreens(engine::GameObject* mainPage, MyMainPage* page) {
    // Moves the first bar's parent, so whatever shares that parent moves with it. An empty list
    // leaves nothing to move.
    if (!page->buys.empty())
        if (BuySoldierScript* bar = page->buys.front().Get()) KeepToTheBottom(bar->gameObject()->parent());
    if (engine::Button* b = page->autoHeBt.Get()) KeepToTheBottom(b->gameObject());
    mainPage->AddComponent<FixSceneScript>()->fixObj.emplace_back(page->fTopBox);
}

}  // namespace scene
