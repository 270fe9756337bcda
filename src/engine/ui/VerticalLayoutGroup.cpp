/*
 * Rebuild walks the children once with a running y offset; inactive children and those without a
 * RectTransform take no space.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Rebuild() {
    GameObject* go = gameObject();
    float y = -paddingTop;
    for (size_t i = 0; i < go->childCount(); ++i) {
        GameObject* c = go->child(i);
        if (!c->activeSelf()) continue;
        auto* rt = c->GetComponent<RectTransform>();
        if (!rt) continue;
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1};
        rt->anchoredPosition = {0, y};
        // With paddingTop 10, spacing 5 and heights 40 and 30, the children land at y -10 and -55.
        y -= rt->sizeDelta.y + spacing;
    }
}

}  // namespace engine
