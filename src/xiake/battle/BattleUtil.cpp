/*
 * Stateless helpers for the battle units: angle arithmetic, a health bar, and pooled effects and
 * delayed calls that both rest on TimerSystem. ShowEffect takes an object from ObjectPool and uses
 * After to give it back, while CancelTimer works on an id that After returned. ShowHealth redraws
 * the bar purely from the values passed in, so it can be called every frame.
 */
#include "xiake/battle/BattleUtil.h"

#include <algorithm>
#include <cmath>

#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/core/TimerSystem.h"

namespace battle {

const char* ArmName(int arm) {
    switch (arm) {
        case 0:
            return "Car";
        case 1:
            return "Tank";
        default:
            return "Plane";
    }
}

// Positive is counterclockwise: from (0,1) to (-1,0) the cross product is 1 and the dot product 0,
// which gives 90. A zero vector makes both 0, and the answer is 0.
float SignedAngle(engine::Vector2 from, engine::Vector2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    if (cross == 0 && dot == 0) return 0;
    return std::atan2(cross, dot) * 180.f / 3.14159265f;
}

engine::Vector2 Up(const engine::GameObject* go) {
    const float rz = go->transform().eulerAngles().z * 3.14159265f / 180.f;
    return {-std::sin(rz), std::cos(rz)};
}

void ShowEffect(const std::string& name, engine::Vector3 at, float rotationZ, float seconds) {
    if (name.empty()) return;
    engine::GameObject* fx = ObjectPool::Instance()->Spawn(name, Const::Path_EffectPrefabs);
    if (!fx) return;
    fx->transform().SetPosition(at);
    fx->transform().SetLocalScale({1, 1, 1});
    fx->transform().SetEulerAngles({0, 0, rotationZ});
    engine::Handle<engine::GameObject> h(fx);
    After(fx, seconds, [h] {
        // Both checks are needed because the effect may be destroyed or already back in the pool
        // when the timer fires.
        if (engine::GameObject* g = h.Get(); g && g->activeSelf()) ObjectPool::Instance()->Unspawn(g);
    });
}

int After(engine::Object* owner, float seconds, std::function<void()> fn) {
    return TimerSystem::Instance()->AddTimeTask(std::move(fn), seconds, 1, false, PETimeUnit::Second,
                                                engine::Handle<engine::Object>(owner));
}

void CancelTimer(int& id) {
    // An id of 0 means no task, so a second call deletes nothing.
    if (id != 0 && TimerSystem::HasInstance()) TimerSystem::Instance()->DeleteTimeTask(id);
    id = 0;
}

void ShowHealth(engine::GameObject* bg, engine::GameObject* bar, engine::Vector2 full, bool show,
                float fraction, const engine::Transform& unit) {
    if (!bg || !bar) return;
    if (!show) {
        if (bg->activeSelf()) bg->SetActive(false);
        return;
    }
    if (!bg->activeSelf()) bg->SetActive(true);
    const float rotationZ = unit.eulerAngles().z;
    const float w = std::max(0.f, fraction) * full.x;
    bar->transform().SetLocalScale({w, full.y, 1});
    // The bar is centred: it shrinks towards its left end by half of what it lost.
    const float shift = std::abs(full.x - w) * 0.5f;
    // With full.x 1 and fraction 0.25, w is 0.25 and the shift 0.375; its sign follows the unit's
    // rotation.
    bar->transform().SetLocalPosition({rotationZ > 0 ? shift : -shift, 0, 0});
    bg->transform().SetLocalEulerAngles({0, 0, -rotationZ});
}

}  // namespace battle
