#pragma once
// One row of the task page (pooled template "Prefabs/ui/TaskItem"): the aim text, the count against the aim
// with its bar, and exactly one of the buttons unFinish, goTo, get or the mark alreadyGet for the task's
// state. It refreshes on Const::TaskUpdateEvent for as long as it exists.
#include <any>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/features/TaskItemData.h"

class TaskItem : public engine::Component {
  public:
    engine::Handle<engine::Text> aimText, progressText, winText;
    engine::Handle<engine::Image> progress;  // fill: shown count / aim
    engine::Handle<engine::Button> unFinish, goTo, get;
    engine::Handle<engine::Image> alreadyGet;

    TaskItemData data;  // the record shown (refreshed from the live one)

    // Binds the buttons and registers the refresh on Const::TaskUpdateEvent.
    void Awake() override;
    // Shows task `id` (position id - 1).
    void Init(int id);
    void UpdateUI(const std::any& ignored = {});
    // The go-to: closes the task page, then opens the withdraw page or the turntable for their tasks.
    void GoTo();
};
