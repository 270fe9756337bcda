/*
 * Draws one task row and turns its button clicks into a claim or a jump to another page. Init
 * picks the record and UpdateUI redraws from it; the row holds its own copy in data, and UpdateUI
 * replaces that copy with the live record whenever the taskID is still found. A claim goes to the
 * live record, and the row follows when the update event comes back.
 */
#include "xiake/features/TaskItem.h"

#include "engine/GameObject.h"
#include "xiake/features/TurntablePanel.h"
#include "xiake/features/UITaskPanel.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/UIRedPanel.h"

namespace {
void PlayClick() {
    AudioManager::Instance().Play(Const::Sound_click);
}
void ShowOnly(const TaskItem& row, TaskItemData::TaskState s) {
    using S = TaskItemData::TaskState;
    // Generic because the handles hold different component types; an unset handle is skipped.
    auto set = [](auto& h, bool on) {
        if (auto* c = h.Get()) c->gameObject()->SetActive(on);
    };
    set(row.unFinish, s == S::Unfinish);
    set(row.goTo, s == S::GoTo);
    set(row.get, s == S::Get);
    set(row.alreadyGet, s == S::AlreadyGet);
}
}  // namespace

void TaskItem::Awake() {
    engine::Handle<TaskItem> self(this);
    if (engine::Button* b = unFinish.Get()) b->onClick.AddListener(this, [] { PlayClick(); });
    if (engine::Button* b = goTo.Get())
        b->onClick.AddListener(this, [self] {
            if (TaskItem* row = self.Get()) row->GoTo();
        });
    if (engine::Button* b = get.Get())
        b->onClick.AddListener(this, [self] {
            // The task is read from the row at click time, so a row given another task by Init
            // claims the new one.
            TaskItem* row = self.Get();
            if (!row) return;
            if (TaskItemData* live = TaskItemData::ReFlashData(row->data)) live->GetWins();
        });
    EventSystem::Register(Const::TaskUpdateEvent, EventHandler(this, &TaskItem::UpdateUI));
}

void TaskItem::Init(int id) {
    // An id without a record leaves data untouched, and UpdateUI then redraws what the row held.
    TaskItemData::GetData(id, data);
    UpdateUI();
}

void TaskItem::UpdateUI(const std::any&) {
    if (TaskItemData* live = TaskItemData::ReFlashData(data)) {
        // GetState stores its result in the live record, so it has to run before the copy is
        // taken.
        live->GetState();
        data = *live;
    }
    const int aim = data.GetAimNum();
    const int shown = data.GetNowNum();
    if (engine::Text* t = aimText.Get()) t->text = data.GetAimText();
    if (engine::Text* t = progressText.Get()) t->text = std::to_string(shown) + "/" + std::to_string(aim);
    // A count of 3 with aim 5 fills 0.6; an aim of 0 gives a full bar instead of dividing by zero.
    if (engine::Image* img = progress.Get()) img->SetFillAmount(aim > 0 ? float(shown) / float(aim) : 1.f);
    ShowOnly(*this, data.state);
}

void TaskItem::GoTo() {
    PlayClick();
    if (UITaskPanel* panel = UIManager::GetBase<UITaskPanel>()) panel->Hide();
    switch (data.taskType) {
        case TaskItemData::TaskType::AchievementGetMoney:
            if (UIRedPanel* page = UIManager::GetBase<UIRedPanel>()) page->Show();
            break;
        case TaskItemData::TaskType::Turn:
            if (TurntablePanel* page = UIManager::GetBase<TurntablePanel>()) page->Show();
            break;
        // NormalSoldier also gets the GoTo state, but for it closing the task page is the whole
        // effect.
        default:
            break;
    }
}
