/*
 * Runs one kind tab: it checks whether the kind may be selected, passes the selection on to the
 * main page and shows the tab's look. The toggle first triggers CheckSelect, which sets its
 * selectable flag, and then reports the change to Select with that flag. Select announces the new
 * kind and has UpdateMyItem swap the image for the bobbing marker or back.
 */
#include "xiake/board/ZeroTop.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/AtlasManager.h"
#include "xiake/framework/ui/widgets/ToggleExp.h"
#include "xiake/screens/MyMainPage.h"

namespace {
constexpr float kBob = 10;
constexpr float kBobSeconds = 1.5f;
}  // namespace

void ZeroTop::Awake() {
    toggle = gameObject()->GetComponent<ToggleExp>();
    choose = gameObject()->FindChild("hig");
    ToggleExp* t = toggle.Get();
    if (!t) return;
    // The listeners reach the tab through a handle, so an event arriving after the tab is gone
    // does nothing.
    engine::Handle<ZeroTop> self(this);
    t->onCheckSelect.AddListener(this, [self] {
        if (ZeroTop* tab = self.Get()) tab->CheckSelect();
    });
    t->onValueChanged.AddListener(this, [self](bool isOn, bool selectable) {
        if (ZeroTop* tab = self.Get()) tab->Select(isOn, selectable);
    });
}

// A kind without a board in the play record counts as locked.
bool ZeroTop::CanSelect() const {
    const auto& dic = PlayUtil::Instance().play.solDic;
    auto it = dic.find(type);
    return it != dic.end() && !it->second.isLock;
}

void ZeroTop::CheckSelect() {
    const bool can = CanSelect();
    // Worked out anew at each check, so a kind unlocked during play can be selected without
    // setting the tab up again.
    if (ToggleExp* t = toggle.Get()) t->selectable = can;
    if (can || type == RoleType::Car) return;
    const float level = StaticData::Instance().GlobalValue(Const::Global_UnLockLevel);
    char num[32];
    // The format drops trailing zeros: 8.0 reads "8" and 7.5 reads "7.5".
    std::snprintf(num, sizeof num, "%.7g", double(level));
    if (MyMainPage* page = GameManager::Instance().mainPage.Get())
        page->ShowTip(std::string("剑修达到") + num + "级后解锁");
}

void ZeroTop::Select(bool select, bool selectable) {
    if (!selectable) return;
    if (select) {
        // curType is set before the broadcast, so listeners that read it already see the new kind.
        // Deselecting sends no event; the newly selected tab does that.
        if (MyMainPage* page = GameManager::Instance().mainPage.Get()) page->curType = type;
        EventSystem::Broadcast(Const::ChangeTypeEvent);
    }
    UpdateMyItem(select);
}

void ZeroTop::UpdateMyItem(bool b) {
    ChangeState();
    engine::Image* own = gameObject()->GetComponent<engine::Image>();
    // A bobbing that has been asked for but not started yet (the image is still on): nothing more.
    if (count != 0 && own && own->enabled()) return;
    // Above zero means the selected look has been asked for; the normal look sets it back to 0.
    count += 1;
    if (!b) {
        if (own) own->SetEnabled(true);
        s.Kill();
        s = {};
        count = 0;
        return;
    }
    s.Kill();
    engine::GameObject* marker = choose.Get();
    // A killed bobbing can leave the marker partway up, so it returns to the base before the next
    // one starts.
    if (marker) marker->transform().SetLocalPosition({0, 0, 0});
    engine::Handle<engine::Image> image(own);
    engine::Sequence seq = engine::Tweens::NewSequence();
    if (marker) {
        seq.Append(
            engine::UITweens::DOLocalMove(marker, {0, kBob, 0}, kBobSeconds).SetEase(engine::Ease::Linear));
        seq.Append(
            engine::UITweens::DOLocalMove(marker, {0, 0, 0}, kBobSeconds).SetEase(engine::Ease::Linear));
    } else {
        // One loop is 1.5 s up and 1.5 s down. Without a marker an equally long pause of 3 s takes
        // its place, so the sequence still starts and hides the image.
        seq.AppendInterval(2 * kBobSeconds);
    }
    // The loop is endless and stops by Kill. The image goes off when the sequence really starts,
    // which is why an image still on means a bobbing that is waiting.
    seq.SetLoops(-1).SetTarget(gameObject()).OnStart([image] {
        if (engine::Image* img = image.Get()) img->SetEnabled(false);
    });
    s = seq;
    PlaySound();
}

void ZeroTop::ChangeState() {
    engine::Image* own = gameObject()->GetComponent<engine::Image>();
    if (!own) return;
    // If the atlas has no such sprite, the tab keeps the one it shows.
    if (auto key = AtlasManager::Instance().GetSprite(AtlasType::NeedLoad, SpriteName(type, !CanSelect())))
        own->sprite = *key;
}

void ZeroTop::PlaySound() {
    AudioManager::Instance().Play(Const::Sound_changeType);
}

const char* ZeroTop::SpriteName(RoleType type, bool locked) {
    switch (type) {
        case RoleType::Car:
            return locked ? "fkdq_hchh_03" : "fkdq_hchh_01";
        case RoleType::Tank:
            return locked ? "fkdq_fjdq_03" : "fkdq_fjdq_01";
        case RoleType::Air:
            return locked ? "fkdq_nusm_03" : "fkdq_nusm_01";
    }
    return "";
}
