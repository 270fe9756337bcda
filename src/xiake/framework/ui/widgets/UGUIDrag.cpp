/*
 * Moves the element by keeping the offset between its position and the grip point. OnBeginDrag
 * records the offset, and each later drag event, the end included, goes through Follow, which adds
 * it to the pointer's new world point.
 */
#include "xiake/framework/ui/widgets/UGUIDrag.h"

#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

bool UGUIDrag::PointerWorld(const engine::PointerEventData& eventData, engine::Vector3& world) const {
    const engine::RectTransform* rt = gameObject()->transform().rectTransform();
    return rt && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                     *rt, eventData.position, eventData.pressEventCamera(), world);
}

void UGUIDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::Vector3 point;
    if (!PointerWorld(eventData, point)) return;
    isDrag = false;
    // Element at (5, 3) gripped at (4, 1) gives (1, 2); a pointer at (6, 1) then puts it at (7,
    // 3).
    offset = gameObject()->transform().position() - point;
}

void UGUIDrag::Follow(const engine::PointerEventData& eventData) {
    engine::Vector3 point;
    if (!PointerWorld(eventData, point)) return;
    isDrag = true;
    gameObject()->transform().SetPosition(point + offset);
}

void UGUIDrag::OnDrag(engine::PointerEventData& eventData) {
    Follow(eventData);
}

void UGUIDrag::OnEndDrag(engine::PointerEventData& eventData) {
    Follow(eventData);
}
