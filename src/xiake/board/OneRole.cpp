/*
 * Shows one board cell and carries out what happens to it: binding, boxes being claimed, merging
 * and emptying. The saved record leads and the view follows: a change is written to the record,
 * the view's state copy is refreshed from it, and ControlTheShow redraws from both. Claims run
 * later, from callbacks of the box scripts or the offer page, so they look their cell or board up
 * again. A merge also drives the kind's maximum, the Tank unlock, the recruit offer, the running
 * fight and the main page.
 */
#include "xiake/board/OneRole.h"

#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "xiake/battle/FightManager.h"
#include "xiake/battle/FightScript.h"
#include "xiake/board/BotanyBase.h"
#include "xiake/board/BuySoldierScript.h"
#include "xiake/board/DragContral.h"
#include "xiake/board/GetPeoPage.h"
#include "xiake/board/KjSolScript.h"
#include "xiake/board/KtItemScript.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/screens/MyMainPage.h"

namespace {
MyMainPage* Page() {
    return GameManager::Instance().mainPage.Get();
}

// Uses find instead of operator[], so asking for a kind without a board does not add an empty one
// to the play record.
TypeRoles* Board(RoleType r) {
    auto& dic = PlayUtil::Instance().play.solDic;
    auto it = dic.find(r);
    return it == dic.end() ? nullptr : &it->second;
}

std::string Label(RoleType r) {
    return GameManager::GetTypeName(r, 0, true);
}

// Analytics parameter of the gift box: battle level + "_" + kind label of the row + "_" + its level.
// The unlock offer's claim: `unlock` more recruits of the kind, their figures fly to the first bar, and as
// many fighters of the offered row are queued at the kind's bar; saved.
void ClaimUnlock(RoleType r, const ArmsConfig& offered, int unlock) {
    // The board is looked up afresh because this runs when the offer is claimed, some time after
    // the merge. Without a board or the main page nothing is granted.
    TypeRoles* roles = Board(r);
    MyMainPage* page = Page();
    if (!roles || !page) return;
    roles->curHas += unlock;
    if (GoldAnim* layer = page->top.Get()) {
        GetPeoPage* offer = UIManager::GetBase<GetPeoPage>();
        engine::Handle<UiXianPlayer> face;
        engine::Vector2 start{};
        if (offer && offer->curItem) {
            const engine::Vector3 p = offer->curItem->gameObject()->transform().position();
            // Half the screen size is taken off, so zero means the screen centre: on a 1080 wide
            // screen x = 800 becomes 260.
            start = {p.x - float(engine::Screen::width() / 2), p.y - float(engine::Screen::height() / 2)};
            face = offer->curItem->uiPlayerItem;
        }
        engine::Vector3 end{};
        if (!page->buys.empty())
            if (BuySoldierScript* first = page->buys.front().Get())
                if (engine::Image* iconImg = first->soldierIcon.Get())
                    end = iconImg->gameObject()->transform().position();
        layer->DoAnimPos(unlock, start, {end.x, end.y}, face);
    }
    // The rows are queued before ToRangeLevel and the broadcast, so the bar and the listeners run
    // with the new stock in place.
    for (int i = 0; i < unlock; ++i) roles->rewardArms.push_back(offered);
    if (BuySoldierScript* bar = page->GetBuyItem(r)) bar->ToRangeLevel();
    EventSystem::Broadcast(Const::BuyItemChange, r);
    // The granted stock and queued fighters must survive the game being killed before the next save.
    PlayUtil::SavePlayData();
}
}  // namespace

// The pointer leads into the board's own map, so writing through it changes the record that gets
// saved. It follows type and boxKey; fetch it again after changing either.
OneRoleData* OneRole::myData() const {
    TypeRoles* roles = Board(type);
    if (!roles) return nullptr;
    auto it = roles->boxItem.find(boxKey);
    return it == roles->boxItem.end() ? nullptr : &it->second;
}

// type and boxKey are set first because myData looks the record up by them. A missing record gives
// an empty cell.
void OneRole::InitRole(const std::string& key, RoleType r) {
    type = r;
    boxKey = key;
    const OneRoleData* d = myData();
    state = d ? d->state : BoxState::NULL_;
    ControlTheShow();
    if (d && d->state == BoxState::SOLDIER)
        GameData::Instance().SaveOneMai("armoured_level", Label(r) + std::to_string(d->arnm.Level()));
}

// Unlike InitRole this writes the record, adding the entry if the key is new, and sends no
// "armoured_level" event. Nothing is saved here; that is left to the caller.
void OneRole::SwapInit(const OneRoleData& data) {
    TypeRoles* roles = Board(type);
    if (!roles) return;
    roles->boxItem[boxKey] = data;
    state = data.state;
    ControlTheShow();
}

// Everything is hidden first, so the switch has just one thing to turn on and nothing of the
// previous content stays visible. The choice follows the view's state, which must therefore match
// the record before this is called.
void OneRole::ControlTheShow() {
    BotanyBase* card = sol.Get();
    if (card) card->gameObject()->SetActive(false);
    SetActive(kt, false);
    SetActive(peo, false);
    HideDragPart();
    HideChoosePart();
    const OneRoleData* d = myData();
    if (!d) return;
    // The callbacks below are kept by the box scripts, so they hold a handle and give up if the
    // cell view is gone.
    engine::Handle<OneRole> self(this);
    switch (state) {
        case BoxState::NULL_:
            break;
        case BoxState::SOLDIER:
            if (card) {
                card->gameObject()->SetActive(true);
                card->UpdateItemUI(d->arnm, true);
            }
            break;
        case BoxState::RED:
            SetActive(kt, true);
            if (KtItemScript* box = ktItem.Get())
                box->InitData(
                    *d,
                    [self] {
                        OneRole* cell = self.Get();
                        if (!cell) return;
                        const RoleType kind = cell->type;
                        cell->ResetItem();
                        PlayUtil::SavePlayData();
                        AdControl::Instance().UMStatistics(
                            "empty_hb_get",
                            std::to_string(PlayUtil::Instance().play.FightLevel) + Label(kind));
                    },
                    type);
            break;
        case BoxState::PEO: {
            // Copied by value, so the click event reports the gift shown even if the record
            // changes afterwards.
            const ArmsConfig gift = d->peoArnm;
            if (KjSolScript* box = kjItem.Get())
                box->InitData(
                    *d,
                    [self] {
                        OneRole* cell = self.Get();
                        OneRoleData* rec = cell ? cell->myData() : nullptr;
                        if (!rec) return;
                        TaskItemData::AddNowNum(TaskItemData::TaskType::AirSoldier, 1);
                        // Worked out on a copy and stored in one go by SwapInit. The gift row
                        // peoArnm becomes the fighter row arnm, and the state turns the box into a
                        // fighter card.
                        OneRoleData granted = *rec;
                        granted.state = BoxState::SOLDIER;
                        granted.arnm = granted.peoArnm;
                        cell->SwapInit(granted);
                        // SwapInit has already drawn the fighter; this second binding adds the
                        // "armoured_level" event for its level.
                        cell->InitRole(cell->boxKey, cell->type);
                        PlayUtil::SavePlayData();
                        AdControl::Instance().UMStatistics("gift_get", KjSolScript::Param(granted.arnm));
                    },
                    [gift] {
                        AdControl::Instance().UMStatistics("gift_show_click", KjSolScript::Param(gift));
                    });
            SetActive(peo, true);
            break;
        }
    }
}

// This cell keeps the upgraded fighter and `kong` is emptied. The levels of the two are not
// compared here, so picking a pair is the caller's part. A missing record, board or source, or a
// cell merged with itself, changes nothing.
void OneRole::HeChengItem(OneRole* kong) {
    OneRoleData* mine = myData();
    TypeRoles* roles = Board(type);
    MyMainPage* page = Page();
    if (!mine || !roles || !kong || kong == this) return;
    isNewUp = false;
    mine->UpArms();
    // A copy taken after UpArms, so the steps below all work with the new level, whatever happens
    // to the record meanwhile.
    const ArmsConfig row = mine->arnm;

    DragContral& dc = DragContral::Instance();
    // A merge can also come from auto-merge while the player is dragging. A drag that involves
    // either cell is ended, since its fighter is about to change or vanish; a drag of another cell
    // goes on.
    if (OneRole* dragged = dc.curRole.Get(); dragged == this || dragged == kong) dc.ResetDrag();

    if (row.Level() > roles->maxLevel) {
        // Raised before UnlockType, which compares this very value. With a maximum of 6, a merge
        // to level 7 enters this block once; the next merge to 7 skips it.
        roles->maxLevel = row.Level();
        isNewUp = true;
        UnlockType();
        PlayUtil::Instance().ToLevel();
        if (row.Unlock() > 0) {
            // Start-up refuses a GetNum outside the kind's rows; without a row there is no offer.
            const ArmsConfig* offered = BuySoldierScript::RowAtLevel(int(type), row.GetNum());
            GetPeoPage* offer = UIManager::GetBase<GetPeoPage>();
            if (offered && offer) {
                const ArmsConfig shown = *offered;
                // Kind, row and count are captured by value because this view may be bound to
                // another board by the time the offer is claimed.
                const RoleType kind = type;
                const int unlock = row.Unlock();
                offer->ShowDialog(
                    shown, [kind, shown, unlock] { ClaimUnlock(kind, shown, unlock); }, GetPeoType::Up, 0, {},
                    unlock);
            }
        }
    }

    if (BotanyBase* card = sol.Get()) card->PlayHeCheng(row);

    FightScript* fight = page ? page->fightBt.Get() : nullptr;
    if (fight && fight->canAdd) {
        // Config types count from 1 and ArmyType from 0, so a row of type 1 joins as army value 0.
        FightManager::Instance()->AddNewPlayer(static_cast<FightManager::ArmyType>(row.Type() - 1),
                                               row.Level());
        fight->UpdataFight();
    }
    TaskItemData::AddNowNum(TaskItemData::TaskType::NormalSoldier, 1);
    // The source is emptied before the page's box calls below, so they find the cell already given
    // up. ResetItem may itself hand it to a deferred gift box.
    kong->ResetItem();
    if (page) {
        page->ForAddKt(type);
        if (isNewUp) page->ForAddKj(type);
        page->ForBuChongKj(type);
        page->UpdataLevel();
    }
    // Saved after both cells and the page's box calls are done, so the stored board holds the
    // whole merge; AfterBoardAction follows on the saved state.
    PlayUtil::SavePlayData();
    if (page) page->AfterBoardAction();
}

// Does nothing once Tank is open, so the toast is shown for the actual unlock and not again at
// later Car maximums.
void OneRole::UnlockType() {
    if (type != RoleType::Car) return;
    TypeRoles* car = Board(RoleType::Car);
    TypeRoles* tank = Board(RoleType::Tank);
    if (!car || !tank || !tank->isLock) return;
    // An exact equality: a merge that jumps past the value does not unlock.
    if (StaticData::Instance().GlobalValue(Const::Global_UnLockLevel) != float(car->maxLevel)) return;
    tank->isLock = false;
    MyMainPage* page = Page();
    if (page) page->ShowTip("雷修已解锁");
    PlayUtil::SavePlayData();
    if (page) page->UpdateUI();
}

void OneRole::ResetItem() {
    OneRoleData* d = myData();
    if (!d) return;
    d->isAd = false;
    d->state = BoxState::NULL_;
    d->arnm = {};
    d->peoArnm = {};
    // Rebinding to the same key copies the emptied state into the view and redraws it. This must
    // come before ForBuChongKj, which may fill the cell again, so the cell is not sure to be empty
    // on return.
    InitRole(boxKey, type);
    if (MyMainPage* page = Page()) page->ForBuChongKj(type);
}

void OneRole::SetBoxesTouchable(bool on) {
    if (KtItemScript* box = ktItem.Get())
        if (engine::Image* img = box->hb.Get()) img->raycastTarget = on;
    if (KjSolScript* box = kjItem.Get())
        if (engine::Image* img = box->kj.Get()) img->raycastTarget = on;
}

int OneRole::GetMyLevel() const {
    const OneRoleData* d = myData();
    return d && state == BoxState::SOLDIER ? d->arnm.Level() : 1;
}
