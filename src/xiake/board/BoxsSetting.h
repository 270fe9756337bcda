#pragma once
// The container of the board's twelve cell views. When it wakes it names its children "box1", "box2", ... in
// child order and registers each child's OneRole in GameManager::allBoxes under that name.
#include "engine/Component.h"

class BoxsSetting : public engine::Component {
  public:
    void Awake() override;
};
