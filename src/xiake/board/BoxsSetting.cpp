/*
 * Ties each cell view to its saved cell key: child 0 gets "box1" and boxIndex 0, while a child
 * without a OneRole is renamed too but gets no entry in allBoxes.
 */
#include "xiake/board/BoxsSetting.h"

#include <string>

#include "xiake/board/OneRole.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/TypeRoles.h"

void BoxsSetting::Awake() {
    auto& boxes = GameManager::Instance().allBoxes;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->child(i);
        const std::string key = TypeRoles::BoxKey(int(i) + 1);
        child->SetName(key);
        if (OneRole* cell = child->GetComponent<OneRole>()) {
            cell->boxKey = key;
            cell->boxIndex = int(i);
            boxes[key] = cell;
        }
    }
}
