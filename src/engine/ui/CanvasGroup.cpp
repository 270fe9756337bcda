/*
 * Combines group settings in two directions: Apply takes one step down from a parent's result,
 * while Effective climbs from an object to the root.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/Transform.h"

namespace engine {

// Does not test whether this group is enabled, as Effective does; that is left to the caller.
CanvasGroup::State CanvasGroup::Apply(const State& inherited) const {
    if (ignoreParentGroups) return {alpha, interactable, blocksRaycasts};
    return {inherited.alpha * alpha, inherited.interactable && interactable,
            inherited.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::State CanvasGroup::Effective(const GameObject* object) {
    State s;
    for (const GameObject* g = object; g; g = g->parent()) {
        const CanvasGroup* cg = g->transform().canvasGroup();
        if (!cg || !cg->isActiveAndEnabled()) continue;
        s.alpha *= cg->alpha;
        s.interactable = s.interactable && cg->interactable;
        s.blocksRaycasts = s.blocksRaycasts && cg->blocksRaycasts;
        // Stops only after this group's own settings are counted.
        if (cg->ignoreParentGroups) break;
    }
    return s;
}

}  // namespace engine
