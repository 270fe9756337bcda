#pragma once
// Settings for a UI subtree: alpha multiplies the drawn alpha of every graphic below; interactable false
// makes every Selectable below non-interactable; blocksRaycasts false lets touches pass through every graphic
// below (they are never hit). Groups combine down the tree (alphas multiply, flags and), unless a group sets
// ignoreParentGroups. A disabled group has no effect.
#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined settings of the groups on `object` and above it.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Effective(const GameObject* object);
    // `inherited` combined with this group's settings.
    State Apply(const State& inherited) const;
};

}  // namespace engine
