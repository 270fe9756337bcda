#pragma once
// The task page ("UITaskPanel", a pop-in popup): the daily tasks and the achievements in two tabs, one row
// (TaskItem, pooled) per task, claimable rows on top and claimed ones at the bottom of their tab, with a red
// dot on a tab that has a claimable row. The rows are made at the first showing and kept.
#include <any>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/framework/ui/UIBase.h"

class TaskItem;

class UITaskPanel : public UIBase {
  public:
    static constexpr float kCloseDelay = 1.5f;  // seconds the close button stays hidden after a showing

    UITaskPanel() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> dailyBtn, winBtn, closeBtn;
    engine::Handle<engine::GameObject> dailyPage, winPage;
    engine::Handle<engine::RectTransform> dailyLayout, winLayout;

    engine::Handle<engine::GameObject> dRed, wRed;   // the tabs' red dots (their child "red")
    std::vector<TaskItemData> taskDatas;             // copies taken at the first showing
    std::vector<engine::Handle<TaskItem>> allItems;  // the rows, in task order
    bool isInit = false;

    // The task being claimed, read by the red-envelope popup.
    static inline int nowGetTaskID = 0;
    static inline TaskItemData nowGetTaskItem;

    // True when a task record holds the state Get.
    static bool GetRed();

    void Awake() override;
    void Show() override;
    void Hide() override;
    // Tab switch: the daily tab (true) or the achievements.
    void ShowDailyOrWin(bool daily);
    // Claimable rows to the top (red dot on their tab), claimed ones to the bottom.
    void ChangeOrder(const std::any& ignored = {});

  private:
    void Init();
};
