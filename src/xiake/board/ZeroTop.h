#pragma once
// One fighter-kind tab of the board, on the same object as a ToggleExp and the tab's image. A locked kind
// refuses the selection and shows the toast "剑修达到" + UnLockLevel + "级后解锁"; selecting a kind makes it
// the main screen's curType and broadcasts Const::ChangeTypeEvent. The selected tab hides its own image and
// shows its marker (the child "hig"), which bobs up and down.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/tween/Sequence.h"
#include "xiake/framework/data/RoleType.h"

class ToggleExp;

class ZeroTop : public engine::Component {
  public:
    RoleType type = RoleType::Car;
    engine::Handle<ToggleExp> toggle;
    engine::Handle<engine::GameObject> choose;  // the marker "hig"
    int count = 0;
    engine::Sequence s;  // the marker's bobbing

    // Finds the toggle and the marker and listens to the toggle. Done when the tab wakes rather than when it
    // starts, because the main screen sets its tabs up before the tabs' first frame.
    void Awake() override;

    // The kind is unlocked.
    bool CanSelect() const;
    // Before a change: the toggle may change only for an unlocked kind; a locked one shows the toast.
    void CheckSelect();
    void Select(bool select, bool selectable);
    // The selected look (b) or the normal look, after refreshing the sprite.
    void UpdateMyItem(bool b);
    // The tab's sprite from the NeedLoad atlas: unlocked or locked look of its kind.
    void ChangeState();
    void PlaySound();

    static const char* SpriteName(RoleType type, bool locked);
};
