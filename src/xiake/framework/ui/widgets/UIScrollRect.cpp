/*
 * Splits paging into choosing and moving: the drag handlers and MoveToPage only set
 * targetHorizontalPosition, and Update carries the view there frame by frame. isDraging keeps
 * Update from pulling against the finger. Start must have found the scroll view, otherwise Update
 * and OnEndDrag return early.
 */
#include "xiake/framework/ui/widgets/UIScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

// With pages {0, 0.5, 1} and position 0.7 the distances are 0.7, 0.2 and 0.3, so the result is 1.
int UIScrollRect::NearestPage(const std::vector<float>& pages, float position) {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        const float d = std::fabs(pages[i] - position);
        if (best < 0 || d < bestDistance) {
            best = int(i);
            bestDistance = d;
        }
    }
    return best;
}

void UIScrollRect::Start() {
    scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
}

void UIScrollRect::Update() {
    engine::ScrollRect* view = scrollRect.Get();
    if (isDraging || !view) return;
    const float current = view->horizontalNormalizedPosition();
    // Each frame covers a share of what remains: smoothing 4 and a 0.02 s frame give 8 percent, so
    // the view slows as it nears the target.
    view->SetHorizontalNormalizedPosition(
        engine::Mathf::Lerp(current, targetHorizontalPosition, engine::Time::deltaTime() * smoothing));
}

void UIScrollRect::OnBeginDrag(engine::PointerEventData&) {
    isDraging = true;
}

void UIScrollRect::OnEndDrag(engine::PointerEventData&) {
    isDraging = false;
    engine::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    const int index = NearestPage(pageArray, view->horizontalNormalizedPosition());
    if (index < 0) {
        engine::Log::Warning("UIScrollRect " + name() + ": no pages to snap to");
        return;
    }
    targetHorizontalPosition = pageArray[size_t(index)];
    // Runs before the toggle or MoveToPage, so the index callback comes ahead of changeAction.
    if (changeActionIndex) changeActionIndex(index);
    // A toggle list shorter than the page list opens the extra pages directly.
    if (size_t(index) < toggleArray.size() && toggleArray[size_t(index)]) {
        toggleArray[size_t(index)]->SetIsOn(true);
    } else {
        MoveToPage(index);
    }
}

void UIScrollRect::MoveToPage(int index) {
    if (pageArray.empty()) {
        engine::Log::Warning("UIScrollRect " + name() + ": no pages to move to");
        return;
    }
    // The empty check above must stay first, because std::clamp is undefined when its upper bound
    // (-1 here) is below its lower one.
    index = std::clamp(index, 0, int(pageArray.size()) - 1);
    targetHorizontalPosition = pageArray[size_t(index)];
    if (changeAction) changeAction();
}
