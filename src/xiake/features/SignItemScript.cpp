/*
 * Draws one sign-in day and manages the pooled effect that marks today's slot. SignPanel calls
 * firstInit at each showing; the two events later correct the tick or take the effect away. The
 * handle effect tells whether the slot holds a pooled object, and ReturnEffect is the one way back
 * to the pool.
 */
#include "xiake/features/SignItemScript.h"

#include <algorithm>

#include "xiake/features/FeatureUtil.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/data/GameData.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void SignItemScript::Awake() {
    EventSystem::Register(Const::SignItemEvent, EventHandler(this, &SignItemScript::UpdateSign));
    EventSystem::Register(Const::SignEvent, EventHandler(this, &SignItemScript::HideEffect));
}

bool SignItemScript::Signed() const {
    const auto& list = GameData::Instance().playerInfo.signList;
    return std::find(list.begin(), list.end(), config.Id()) != list.end();
}

void SignItemScript::ReturnEffect() {
    if (engine::GameObject* fx = effect.Get()) ObjectPool::Instance()->Unspawn(fx);
    // Clearing the handle makes a second call harmless; otherwise the same object could be given
    // back twice, after another slot had taken it.
    effect.Reset();
}

void SignItemScript::firstInit(const SignInConfig& row) {
    config = row;
    SetActive(bg2, false);
    SetActive(selImg, false);
    const PlayerInfo& info = GameData::Instance().playerInfo;
    // Signing moves signDay on at once. After day 2 is signed signDay is 3, and 3 - 1 keeps the
    // highlight on slot 2 for the rest of the day.
    const int today = info.signTime == FeatureUtil::Today() ? info.signDay - 1 : info.signDay;
    if (config.Id() == today) {
        SetActive(bg2, true);
        // A slot that still carries its effect from an earlier showing keeps it instead of taking
        // a second one from the pool.
        if (!effect) {
            if (engine::GameObject* fx =
                    ObjectPool::Instance()->Spawn(kEffectName, kEffectFolder, gameObject())) {
                // A reused effect keeps the parent it had: it moves here.
                fx->transform().SetParent(gameObject(), false);
                fx->transform().SetLocalPosition({0, 0, 0});
                fx->transform().SetLocalScale({1, 1, 1});
                effect = fx;
            }
        }
    }
    // This comes after the spawn, so today's slot gives its effect straight back if the day is
    // already signed.
    if (Signed()) {
        SetActive(selImg, true);
        ReturnEffect();
    }
}

void SignItemScript::UpdateSign(const std::any&) {
    SetActive(selImg, false);
    // An unsigned slot loses its effect here as well; firstInit spawns it again at the next
    // showing.
    ReturnEffect();
    if (Signed()) SetActive(selImg, true);
}

void SignItemScript::HideEffect(const std::any&) {
    ReturnEffect();
}
