#pragma once
// Paging for the horizontal scroll view on the same object: while no drag is going on the view eases toward
// targetHorizontalPosition (lerp by frame time x smoothing, scaled time); a drag that ends snaps the target
// to the nearest page (a tie goes to the lower page) and opens it, through its toggle when toggleArray has
// entries, else with MoveToPage.
//   pageArray    normalized horizontal position of each page (default {0, 1})
//   toggleArray  engine toggles, one per page (may be empty); their listeners are expected to MoveToPage
//   smoothing    default 4
// An empty page list leaves the target alone; page indexes outside the list are clamped.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
class Toggle;
}  // namespace engine

class UIScrollRect : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler {
  public:
    engine::Handle<engine::ScrollRect> scrollRect;
    float smoothing = 4;
    std::vector<float> pageArray{0, 1};
    std::vector<engine::Handle<engine::Toggle>> toggleArray;
    float targetHorizontalPosition = 0;
    bool isDraging = false;
    std::function<void()> changeAction;
    std::function<void(int)> changeActionIndex;

    bool IsMaxLeft() const { return targetHorizontalPosition == 0; }
    bool IsMaxRight() const { return targetHorizontalPosition == 1; }

    void AddAction(std::function<void()> action) { changeAction = std::move(action); }
    void AddActionIndex(std::function<void(int)> action) { changeActionIndex = std::move(action); }
    // Target = the page's position, then changeAction.
    void MoveToPage(int index);
    // The page nearest to a normalized position (ties: the lower index); -1 without pages.
    static int NearestPage(const std::vector<float>& pages, float position);

    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
