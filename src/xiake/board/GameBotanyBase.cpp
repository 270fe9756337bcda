/*
 * Turns pointer events on board cells into drags. Pointer down picks the fighter and shows the
 * ghost, dragging moves it and the highlight, and pointer up decides the outcome from what lies
 * under the pointer. The dragged cell lives in the shared DragContral::curRole, and without it the
 * later two handlers do nothing. The drop cases are tested in a fixed order, each relying on the
 * earlier ones having returned.
 */
#include "xiake/board/GameBotanyBase.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/PointerEventData.h"
#include "xiake/board/BuySoldierScript.h"
#include "xiake/board/DragContral.h"
#include "xiake/board/OneRole.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/DialogPage.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/rewards/RedProgress.h"
#include "xiake/screens/MyMainPage.h"

namespace {
constexpr float kFirstEnvelopeDelay = 0.5f;

MyMainPage* Page() {
    return GameManager::Instance().mainPage.Get();
}

OneRole* CellUnder(const engine::PointerEventData& e) {
    engine::GameObject* hit = e.pointerCurrentRaycast.gameObject.Get();
    return hit ? hit->GetComponent<OneRole>() : nullptr;
}

// An index past the end counts as not set, so an empty list means that no guide step is done.
bool GuideFlag(size_t i) {
    const auto& flags = GameData::Instance().playerInfo.guiBList;
    return i < flags.size() && flags[i];
}
}  // namespace

bool GameBotanyBase::FirstMergeDone() {
    return GuideFlag(0);
}

void GameBotanyBase::OnPointerDown(engine::PointerEventData& eventData) {
    DragContral& dc = DragContral::Instance();
    // Cleared before the checks, so a press that picks nothing up cannot carry on with a cell from
    // an earlier drag.
    dc.curRole.Reset();
    if (!dc.CanDrag) return;
    OneRole* cell = CellUnder(eventData);
    if (!cell || cell->state != BoxState::SOLDIER) return;
    if (!FirstMergeDone() && cell->boxKey != "box1") return;
    MyMainPage* page = Page();
    const OneRoleData* data = cell->myData();
    // Page and record are both checked before curRole is set, so a drag never starts without its
    // ghost.
    if (!page || !data) return;
    dc.curRole = cell;
    page->ChangeItemBase(data->arnm);
    page->ChangeBuyState(false);
    page->ShowDiPart(cell);
}

void GameBotanyBase::OnDrag(engine::PointerEventData& eventData) {
    DragContral& dc = DragContral::Instance();
    if (!dc.CanDrag || !dc.curRole) return;
    if (MyMainPage* page = Page()) page->MoveItemBase(eventData.position);
    OneRole* over = CellUnder(eventData);
    if (over) {
        OneRole* lit = chooseRole.Get();
        // While the pointer stays within one cell the highlight is left alone, instead of being
        // hidden and shown on each move.
        if (lit && lit->boxKey == over->boxKey) return;
        if (lit) lit->HideChoosePart();
        over->ShowChoosePart();
        chooseRole = over;
    } else {
        ClearChoose();
    }
}

// The handle is emptied even if the cell it named no longer exists.
void GameBotanyBase::ClearChoose() {
    if (OneRole* lit = chooseRole.Get()) lit->HideChoosePart();
    chooseRole.Reset();
}

void GameBotanyBase::OnPointerUp(engine::PointerEventData& eventData) {
    DragContral& dc = DragContral::Instance();
    OneRole* dragged = dc.curRole.Get();
    if (!dc.CanDrag || !dragged) return;
    MyMainPage* page = Page();
    if (!page) return;
    // The visuals are reset before the outcome is known, because the paths below leave at many
    // points and each needs this done.
    page->UpItemBase();
    page->ChangeBuyState(true);
    page->HideDiPart();
    ClearChoose();

    engine::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    if (!hit) {
        dc.curRole.Reset();
        return;
    }
    if (hit->GetComponent<BuySoldierScript>()) {
        DialogPage* dialog = UIManager::GetBase<DialogPage>();
        if (!dialog) {
            dc.curRole.Reset();
            return;
        }
        // A cancelled dialog leaves the board as it was.
        engine::Handle<OneRole> cell(dragged);
        // The dialog answers later, so the callback holds a handle: if the cell is gone by then
        // its reset is skipped, yet curRole is still cleared and the play data saved. Until that
        // answer curRole stays set.
        dialog->ShowDialog(DialogType::Reset, [cell] {
            if (OneRole* c = cell.Get()) c->ResetItem();
            DragContral::Instance().curRole.Reset();
            PlayUtil::SavePlayData();
        });
        return;
    }
    OneRole* target = hit->GetComponent<OneRole>();
    if (!target) return;
    // Must come before the level test: a fighter dropped on its own cell equals itself in level
    // and would otherwise be merged with itself.
    if (target == dragged || target->state == BoxState::RED || target->state == BoxState::PEO) {
        page->UpItemBase();
        dc.curRole.Reset();
        return;
    }
    // Level 3 dropped on level 3 merges here; level 3 dropped on level 5 falls through to the swap
    // at the end.
    if (target->state == BoxState::SOLDIER && target->GetMyLevel() == dragged->GetMyLevel()) {
        if (!FirstMergeDone()) {
            if (target->boxKey != "box2") {
                dc.curRole.Reset();
                return;
            }
            GuidedFirstMerge();
        }
        target->HeChengItem(dragged);
        dc.curRole.Reset();
        return;
    }
    // Until the first merge is done, a fighter cannot be moved onto a cell that holds no fighter.
    if (target->state != BoxState::SOLDIER && !FirstMergeDone()) {
        dc.curRole.Reset();
        return;
    }
    // SwapItem clears curRole itself, so this path needs no reset of its own.
    dc.SwapItem(dragged, target);
    page->AfterBoardAction();
}

// OnPointerUp calls this before HeChengItem, so FirstMergeDone is already true while the merge
// runs.
void GameBotanyBase::GuidedFirstMerge() {
    GameData& gd = GameData::Instance();
    // Only an empty list is resized; three entries cover flags 0 and 2, the ones used here.
    if (gd.playerInfo.guiBList.empty()) gd.playerInfo.guiBList.resize(3, false);
    gd.playerInfo.guiBList[0] = true;
    gd.Save();
    UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>();
    // With flag 2 unset the guide moves on to its next step with the hand, and no envelope is
    // scheduled.
    if (!GuideFlag(2)) {
        if (guide) {
            guide->ToNextGuide();
            guide->ShowWithHand(true);
        }
        return;
    }
    if (guide) {
        guide->guiIndex = 100;
        guide->ToNextGuide();
    }
    // The conditions are tested when the timer fires, half a second later, so progress made in
    // between still counts. The task captures nothing and looks up its data afresh.
    TimerSystem::Instance()->AddTimeTask(
        [] {
            GameData& data = GameData::Instance();
            if (RedProgress::GetProgressWithID(1) >= 1 || data.playerInfo.isGiveNew) return;
            // Set and saved before the popup opens, so another run of this task stops at the check
            // above.
            data.playerInfo.isGiveNew = true;
            data.Save();
            NewHBPage* popup = UIManager::GetBase<NewHBPage>();
            if (!popup) return;
            const HbFillConfig row = RedProgress::GetNowProgressInfo();
            popup->InitPage(engine::Random::Range(row.min_a(), row.max_a()), 0, "new", true, false, {},
                            [] {});
        },
        kFirstEnvelopeDelay, 1, false, PETimeUnit::Second);
}
