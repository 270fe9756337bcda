/*
 * Keeps the event's icon in step with the event record through two broadcasts. LimitPage sends
 * MainEvent after a sign-up and after a collection, which redraws the dot at once.
 */
#include "xiake/features/LimitIcon.h"

#include "engine/GameObject.h"
#include "xiake/features/LimitCtro.h"
#include "xiake/features/LimitPage.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/ui/UIManager.h"

void LimitIcon::Start() {
    if (engine::Button* b = iconBt.Get()) b->onClick.AddListener(this, [] { UIManager::Show<LimitPage>(); });
    EventSystem::Register(Const::IconChange, EventHandler(this, &LimitIcon::OnDayCheck));
    EventSystem::Register(Const::MainEvent, EventHandler(this, &LimitIcon::InitRed));
    InitRed();
}

void LimitIcon::OnDayCheck(const std::any&) {
    gameObject()->SetActive(!LimitCtro::Instance().limitPage.isOver);
}

void LimitIcon::InitRed(const std::any&) {
    // The dot is looked up by child name at each call, and a holder without a "red" child is left
    // as it is.
    if (engine::GameObject* red = gameObject()->FindChild("red")) red->SetActive(LimitPage::GetRed());
}
