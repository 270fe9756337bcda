/*
 * Builds and sorts the task page. Init copies the task list once, spawns a row per task under its
 * tab's container and sizes both containers. ChangeOrder moves rows by their current state and
 * sets the tabs' red dots; it runs at the end of Init and at every TaskUpdateEvent, which Show
 * also broadcasts so that a kept page catches up with changes made meanwhile.
 */
#include "xiake/features/UITaskPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/features/TaskData.h"
#include "xiake/features/TaskItem.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/screens/MyMainPage.h"

namespace {
constexpr float kRowHeight = 182;
constexpr engine::Vector2 kDailySize{582, 1287};
constexpr float kDailyY = -308.5f;
// Height of the achievement container's top edge; Show derives the container's centre from it.
constexpr float kWinTop = 335;

void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
// A tab button carries two looks as children, "none" and "select", and exactly one is made active.
// A child that is not found is skipped.
void SetTab(const engine::Handle<engine::Button>& b, bool selected) {
    engine::GameObject* go = b ? b->gameObject() : nullptr;
    if (!go) return;
    if (engine::GameObject* none = go->FindChild("none")) none->SetActive(!selected);
    if (engine::GameObject* select = go->FindChild("select")) select->SetActive(selected);
}
}  // namespace

// Looks at the stored state in the play data and needs no rows, so it can be asked before the page
// was ever shown.
bool UITaskPanel::GetRed() {
    for (const TaskItemData& d : PlayUtil::Instance().play.taskItemDatas)
        if (d.state == TaskItemData::TaskState::Get) return true;
    return false;
}

void UITaskPanel::Awake() {
    engine::Handle<UITaskPanel> self(this);
    if (engine::Button* b = closeBtn.Get())
        b->onClick.AddListener(this, [self] {
            if (UITaskPanel* p = self.Get()) p->Hide();
        });
    if (engine::Button* b = dailyBtn.Get()) {
        b->onClick.AddListener(this, [self] {
            if (UITaskPanel* p = self.Get()) p->ShowDailyOrWin(true);
        });
        // Stays empty when the button is not set; SetActive then skips the dot.
        dRed = b->gameObject()->FindChild("red");
    }
    if (engine::Button* b = winBtn.Get()) {
        b->onClick.AddListener(this, [self] {
            if (UITaskPanel* p = self.Get()) p->ShowDailyOrWin(false);
        });
        wRed = b->gameObject()->FindChild("red");
    }
    EventSystem::Register(Const::TaskUpdateEvent, EventHandler(this, &UITaskPanel::ChangeOrder));
}

void UITaskPanel::ShowDailyOrWin(bool daily) {
    AudioManager::Instance().Play(Const::Sound_click);
    SetTab(dailyBtn, daily);
    SetTab(winBtn, !daily);
    SetActive(dailyPage, daily);
    SetActive(winPage, !daily);
}

void UITaskPanel::Init() {
    if (isInit) return;
    isInit = true;
    taskDatas = TaskData::GetItemDataList();
    ObjectPool* pool = ObjectPool::Instance();
    for (const TaskItemData& d : taskDatas) {
        // The task's kind picks the tab, and the row stays under that container from then on.
        engine::RectTransform* holder = d.IsDaily() ? dailyLayout.Get() : winLayout.Get();
        engine::GameObject* go =
            pool ? pool->Spawn("TaskItem", "ui/", holder ? holder->gameObject() : nullptr) : nullptr;
        TaskItem* row = go ? go->GetComponent<TaskItem>() : nullptr;
        if (!row) continue;
        go->SetName("TaskItem" + std::to_string(d.taskID));  // rows are kept: a name of their own each
        go->transform().SetLocalScale({1, 1, 1});
        row->Init(d.taskID);
        allItems.emplace_back(row);
    }
    if (engine::RectTransform* rt = dailyLayout.Get()) rt->sizeDelta = kDailySize;
    // 182 per achievement row, plus 13 when there are seven daily tasks.
    if (engine::RectTransform* rt = winLayout.Get())
        rt->sizeDelta = {kDailySize.x, kRowHeight * float(taskDatas.size()) - 1274 + 13};
    ChangeOrder();
}

void UITaskPanel::Show() {
    UIBase::Show();
    // Must precede the placing below, which reads the achievement container's height set by Init.
    Init();
    if (MyMainPage* main = GameManager::Instance().mainPage.Get()) main->ShowEffect();
    AdControl::Instance().UMStatistics("task_icon", "");
    if (engine::RectTransform* rt = dailyLayout.Get()) rt->anchoredPosition = {0, kDailyY};
    if (engine::RectTransform* rt = winLayout.Get())
        rt->anchoredPosition = {0, kWinTop - rt->sizeDelta.y / 2};
    EventSystem::Broadcast(Const::TaskUpdateEvent);
    if (engine::Button* b = closeBtn.Get()) {
        b->gameObject()->SetActive(false);
        // The timer can fire after the page is gone, so it holds a handle to the button and checks
        // it.
        engine::Handle<engine::Button> close(b);
        TimerSystem::Instance()->AddTimeTask(
            [close] {
                if (engine::Button* c = close.Get()) c->gameObject()->SetActive(true);
            },
            kCloseDelay, 1, false, PETimeUnit::Second);
    }
    AdControl::Instance().HideBanner();
    AdControl::Instance().ShowBanner();
}

void UITaskPanel::ChangeOrder(const std::any&) {
    // Both dots go off first and the loop lights them again, so a dot goes out once its last
    // claimable row has been claimed.
    SetActive(dRed, false);
    SetActive(wRed, false);
    for (const auto& h : allItems) {
        TaskItem* row = h.Get();
        if (!row) continue;
        TaskItemData* live = TaskItemData::ReFlashData(row->data);
        // Prefers the live record; the row's own copy decides only when no record is found.
        const TaskItemData::TaskState s = live ? live->GetState() : row->data.state;
        if (s == TaskItemData::TaskState::Get) {
            // Each claimable row is put above those moved earlier, so in one tab they end in
            // reverse task order: if the second and fifth are claimable, the fifth is on top.
            // Claimed rows are appended instead and keep task order. Rows in other states stay
            // between the two groups.
            row->gameObject()->SetAsFirstSibling();
            SetActive(row->data.IsDaily() ? dRed : wRed, true);
        } else if (s == TaskItemData::TaskState::AlreadyGet) {
            row->gameObject()->SetAsLastSibling();
        }
    }
}

void UITaskPanel::Hide() {
    if (MyMainPage* main = GameManager::Instance().mainPage.Get()) main->HideEffect();
    AudioManager::Instance().Play(Const::Sound_click);
    const GameManager& gm = GameManager::Instance();
    if (AndroidHelper::IsDue(gm.renStart, gm.renLi, PlayUtil::Instance().play.FightLevel))
        AdControl::Instance().ShowIntAd(
            "rw_int", [] {}, [] {});
    UIBase::Hide();
    // Ends the banner that Show put up.
    AdControl::Instance().HideBanner();
}
