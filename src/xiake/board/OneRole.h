#pragma once
// One of the twelve board cell views ("box1".."box12"), showing the cell of the same key on the board of the
// kind on screen: a fighter card, a red-envelope box or a gift box. The cell's record is looked up in the
// play record on every use (myData), so the view always shows the very record of the saved board, also after
// the record was replaced.
#include <string>

#include "engine/Handle.h"
#include "xiake/board/GameBotanyBase.h"
#include "xiake/framework/data/BoxState.h"
#include "xiake/framework/data/OneRoleData.h"
#include "xiake/framework/data/RoleType.h"

class BotanyBase;
class KjSolScript;
class KtItemScript;

class OneRole : public GameBotanyBase {
  public:
    BoxState state = BoxState::NULL_;  // copy of the bound cell record's state

    // Set by the scene.
    engine::Handle<BotanyBase> sol;  // the fighter card
    engine::Handle<engine::GameObject> kt;
    engine::Handle<KtItemScript> ktItem;
    engine::Handle<engine::GameObject> peo;
    engine::Handle<KjSolScript> kjItem;
    engine::Handle<engine::GameObject> dragPart;    // this fighter can merge with the dragged one
    engine::Handle<engine::GameObject> choosePart;  // the pointer is over this cell

    std::string boxKey;  // "box" + N
    int boxIndex = 0;    // N - 1
    RoleType type = RoleType::Car;
    bool isNewUp = false;  // during a merge that raised the kind's maximum

    // The bound record: cell boxKey of the board of `type` in the play record; null when there is none.
    OneRoleData* myData() const;

    // Binds the view to cell `key` of board `r` and refreshes it ("armoured_level" once per kind and level).
    void InitRole(const std::string& key, RoleType r);
    // Stores `data` under this view's key in its kind's board and shows it.
    void SwapInit(const OneRoleData& data);
    void ControlTheShow();
    // Merges the source cell `kong` into this one (also auto-merge). Saves the play record.
    void HeChengItem(OneRole* kong);
    // After a new Car maximum: Tank unlocks when the maximum equals "UnLockLevel" exactly.
    void UnlockType();
    // Empties the cell and its record; a deferred gift box may take it.
    void ResetItem();
    // The fighter's level when the cell holds one, else 1.
    int GetMyLevel() const;

    // The red and gift boxes take touches except during a drag, when the drop must find the cell itself.
    void SetBoxesTouchable(bool on);

    void ShowDragPart() { SetActive(dragPart, true); }
    void HideDragPart() { SetActive(dragPart, false); }
    void ShowChoosePart() { SetActive(choosePart, true); }
    void HideChoosePart() { SetActive(choosePart, false); }

  private:
    static void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
        if (engine::GameObject* g = go.Get()) g->SetActive(on);
    }
};
