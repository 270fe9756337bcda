/*
 * Converts the stats of one squad member for the play record, through one field list that writing
 * and reading share.
 */
#include "xiake/framework/data/PlayerData.h"

#include "xiake/framework/data/RecordJson.h"

namespace {
// The strings are the keys in the saved data, odd spellings included; a changed key no longer
// matches records saved before.
constexpr auto kFields = [](auto& r, auto&& f) {
    // Covers PlayerType's numbers 0 to 2, which are one lower than RoleType's; a RoleType number
    // stored here would mean the wrong arm.
    f("type", r.type, RecordJson::Between(0, 2));
    f("level", r.level, RecordJson::kLevel);
    f("maxHealth", r.maxHealth);
    f("attackArea", r.attackArea);
    f("runAwayPercent", r.runAwayPercent);
    f("moveSpeed", r.moveSpeed);
    f("attackSpeed", r.attackSpeed);
    f("turnSpeed", r.turnSpeed);
    f("damage", r.damage);
    f("bulletSpeed", r.bulletSpeed);
    f("iconName", r.iconName);
    f("attackEffectName", r.attackEffectName);
    f("hurmEffectName", r.hurmEffectName);
    f("bulletEffectName", r.bulletEffectName);
    f("tarvoAsset", r.tarvoAsset);
};
}  // namespace

void to_json(engine::Json& j, const PlayerData& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const PlayerData& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, PlayerData& r) {
    RecordJson::Read(j, r, kFields, "PlayerData");
}
