#include "xiake/framework/data/TypeRoles.h"

#include <algorithm>

#include "engine/Log.h"
#include "xiake/board/OneRole.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/RecordJson.h"

namespace {
constexpr auto kFields = [](auto& r, auto&& f) {
    f("isLock", r.isLock);
    f("maxLevel", r.maxLevel, RecordJson::kLevel);
    f("curHas", r.curHas, RecordJson::Between(-1, RecordJson::kMaxCount));
    f("type", r.type, RecordJson::Between(1, 3));
    f("rangeInd", r.rangeInd, RecordJson::Between(-1, RecordJson::kMaxCount));
    f("curArm", r.curArm);
    f("rewardArms", r.rewardArms);
    f("boxItem", r.boxItem);
    f("kjSolNum", r.kjSolNum, RecordJson::kCount);
};
}  // namespace

TypeRoles::TypeRoles() {
    for (int i = 1; i <= kCells; ++i) boxItem[BoxKey(i)] = OneRoleData();
}

TypeRoles::TypeRoles(bool l, RoleType r) : TypeRoles() {
    isLock = l;
    type = r;
    if (r != RoleType::Car) return;
    if (const ArmsConfig* first = StaticData::Instance().FindArms(int(RoleType::Car), 1)) {
        boxItem[BoxKey(1)] = OneRoleData(BoxState::SOLDIER, *first);
        boxItem[BoxKey(2)] = OneRoleData(BoxState::SOLDIER, *first);
    } else {
        // Only when the configuration was not loaded first; the board then starts empty.
        engine::Log::Error("新棋盘缺少 1 级车的配置 (ArmsConfig Type 1 Level 1)");
    }
}

int TypeRoles::GetMaxLevel() const {
    // The views show the board of the kind on screen, which is the kind of the only active recruit bar (the
    // caller), so a view's level is that of this board's record under the view's key.
    int best = 1;
    const auto& views = GameManager::Instance().allBoxes;
    for (int i = 1; i <= int(boxItem.size()); ++i) {
        const std::string key = BoxKey(i);
        auto view = views.find(key);
        auto cell = boxItem.find(key);
        if (view == views.end() || cell == boxItem.end()) continue;
        const OneRole* shown = view->second.Get();
        if (shown && shown->state == BoxState::SOLDIER) best = std::max(best, cell->second.arnm.Level());
    }
    return best;
}

void to_json(engine::Json& j, const TypeRoles& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const TypeRoles& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, TypeRoles& r) {
    RecordJson::Read(j, r, kFields, "TypeRoles");
}
