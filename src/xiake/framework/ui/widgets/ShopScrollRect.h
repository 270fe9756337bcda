#pragma once
// The paged horizontal scroll view of the shop, with page hints: like UIScrollRect (ease toward the target
// every frame unless dragging, snap to the nearest page when a drag ends), and it keeps the current page
// `currPage`, moves by one page with ShowLR (the scene's arrow buttons) and broadcasts the hint event
// Const::LR_Change_Event with the text "right" on the last page, "left" on page 0 (and not the last), "all"
// in between. Moving past either end stays on the end page; without pages nothing moves.
//   scrollRect  the scroll view (set by the scene); this component sits on its object to get its drags
//   smoothing   default 4
//   pageArray   normalized horizontal position of each page (default {0, 1})
//   toggleArray engine toggles for the pages; a page without one is just not marked
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
class Toggle;
}  // namespace engine

class ShopScrollRect : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IEndDragHandler {
  public:
    engine::Handle<engine::ScrollRect> scrollRect;
    int currPage = 0;
    float smoothing = 4;
    std::vector<float> pageArray{0, 1};
    std::vector<engine::Handle<engine::Toggle>> toggleArray;
    float targetHorizontalPosition = 0;
    bool isDraging = false;
    std::function<void(int)> changeAction;

    // One page right (true) or left (false), then the hint.
    void ShowLR(bool isRight);
    // The hint text for the current page.
    std::string PageHint() const;

    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  private:
    void ToggleOn(int index);
    void SendHint();
};
