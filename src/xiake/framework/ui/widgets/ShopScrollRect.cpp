/*
 * Update eases the view toward targetHorizontalPosition, while a finished drag or an arrow press
 * only picks the page and sets that target. Both then switch the page's toggle and broadcast the
 * hint, but only a drag calls changeAction. currPage has to be set before SendHint, because
 * PageHint reads it.
 */
#include "xiake/framework/ui/widgets/ShopScrollRect.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/ui/widgets/UIScrollRect.h"

void ShopScrollRect::Update() {
    engine::ScrollRect* view = scrollRect.Get();
    // During a drag the easing pauses, or it would pull against the finger.
    if (isDraging || !view) return;
    const float current = view->horizontalNormalizedPosition();
    // Each frame covers a share of the remaining distance: with smoothing 5 and a 0.02 s frame
    // that is a tenth, so 0 toward 1 goes to 0.1, then 0.19.
    view->SetHorizontalNormalizedPosition(
        engine::Mathf::Lerp(current, targetHorizontalPosition, engine::Time::deltaTime() * smoothing));
}

void ShopScrollRect::OnBeginDrag(engine::PointerEventData&) {
    isDraging = true;
}

void ShopScrollRect::OnEndDrag(engine::PointerEventData&) {
    isDraging = false;
    engine::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    const int index = UIScrollRect::NearestPage(pageArray, view->horizontalNormalizedPosition());
    // The old target stays, so the view eases back toward it.
    if (index < 0) {
        engine::Log::Warning("ShopScrollRect " + name() + ": no pages to snap to");
        return;
    }
    targetHorizontalPosition = pageArray[size_t(index)];
    if (changeAction) changeAction(index);
    ToggleOn(index);
    currPage = index;
    SendHint();
}

void ShopScrollRect::ShowLR(bool isRight) {
    // An empty list must leave here: the clamp below would get an upper bound of -1, under its
    // lower bound 0.
    if (pageArray.empty()) {
        engine::Log::Warning("ShopScrollRect " + name() + ": no pages to move to");
        return;
    }
    // The arrows are expected to stop at the ends; a press past one stays on the end page.
    currPage = std::clamp(currPage + (isRight ? 1 : -1), 0, int(pageArray.size()) - 1);
    targetHorizontalPosition = pageArray[size_t(currPage)];
    ToggleOn(currPage);
    SendHint();
}

std::string ShopScrollRect::PageHint() const {
    // The last page is tested first, so a single page reports "right"; three pages report "left",
    // "all" and "right".
    if (currPage == int(pageArray.size()) - 1) return "right";
    if (currPage == 0) return "left";
    return "all";
}

void ShopScrollRect::ToggleOn(int index) {
    // There may be fewer toggles than pages; a page without one is skipped.
    if (index >= 0 && size_t(index) < toggleArray.size())
        if (engine::Toggle* t = toggleArray[size_t(index)].Get()) t->SetIsOn(true);
}

void ShopScrollRect::SendHint() {
    EventSystem::Broadcast(Const::LR_Change_Event, std::any(PageHint()));
}
