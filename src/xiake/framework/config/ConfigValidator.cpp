/*
 * Checks the loaded sheets and the preset-level asset against what the game rules need, and throws
 * a ConfigError at the first value that breaks one. Validate runs the checks in turn over a
 * read-only StaticData, so nothing is repaired and later problems show up once the earlier one is
 * gone. The checks prove that rows, keys and list lengths exist before they or later checks index
 * them; CheckArms relies on CheckGlobals and CheckRed in this way. CheckColumn applies number
 * ranges, while FormationColumns replays the battle layout to see whether squads and enemies fit.
 * Gaps at the start of a tier's fill steps are only logged as warnings.
 */
#include "xiake/framework/config/ConfigValidator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "xiake/framework/config/ConfigError.h"
#include "xiake/framework/config/LevelData.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/NumberText.h"

namespace {

// Row supplies nothing but the SheetName to blame, so Asset can take the place of a sheet type.
// Because Fail never returns, callers may dereference or index right after a failed test without
// an else branch.
template <class Row>
[[noreturn]] void Fail(const std::string& problem) {
    throw ConfigError(std::string(Row::SheetName), problem);
}

// Bounds of sheet numbers that the rules convert to whole numbers.
constexpr float kMaxUpLevel = 100;        // levels a recruit may be raised by
// Also caps RestoreTime, UpSpeedTime and the OnLineConfig durations: 24 x 3600 seconds, one day.
constexpr float kMaxAutoSeconds = 86400;  // auto-merge time bought at once
// Also the upper end of kShare and kCount, so percent rewards, factors and targets are held to it
// as well.
constexpr float kMaxCount = 1000000;      // stock counts and draw ranges
// Bounds of other sheet numbers: amounts, factors and stats beyond these mean nothing to the rules, and a
// larger one would overflow what they are turned into.
constexpr double kMaxYuan = 100000;  // a withdrawal amount; its coins (x 10000) stay within 32 bits
// Also caps maxExp in PlayerLevelsConfig.
constexpr double kMaxStat = 1e9;     // a unit's health or damage

// The battle grid in a battle: 11 columns; enemies stand in columns 8 to 10, fighters in 4 down to 0; a
// column holds 8 units.
constexpr int kEnemyColumns = 3;
// MaxSquad derives the largest squad from this, so it must match the columns 4 to 0 that fighters
// can use.
constexpr int kFighterColumns = 5;
// Three enemy columns give 24 places, but all of them are filled only when no group change leaves
// a column partly empty.
constexpr int kColumnUnits = 8;

std::string Str(int v) {
    return std::to_string(v);
}
std::string Pair(int a, int b) {
    return "(" + Str(a) + ", " + Str(b) + ")";
}

// Where a cell lies, for messages: "第 3 行 (ID 1003), 列 Bloom" (rows counted from 1 below the header).
std::string Cell(std::size_t index, const std::string& key, std::string_view column) {
    // index is the position in the row list, from 0, so index 2 prints as 第 3 行.
    return "第 " + std::to_string(index + 1) + " 行 (" + key + "), 列 " + std::string(column);
}

// The numbers a rule can use: from `lo` (above it when `above`) up to `hi`.
struct Range {
    // Both ends belong to the range unless above is set, which shuts out lo alone: {0, 100000,
    // true} refuses 0 and takes 100000.
    double lo, hi;
    bool above = false;

    // A NaN fails either comparison, so no range holds it.
    bool Holds(double v) const { return (above ? v > lo : v >= lo) && v <= hi; }
    std::string Text() const {
        return above ? "须大于 " + NumberText::General(lo) + " 且不超过 " + NumberText::General(hi)
                     : "须在 " + NumberText::General(lo) + " 到 " + NumberText::General(hi) + " 之间";
    }
};
// At the upper end 100000 yuan make 100000 x 10000 = 1000000000 coins, below the signed 32-bit
// limit of 2147483647.
constexpr Range kAmount{0, kMaxYuan, true};  // a withdrawal amount in yuan
constexpr Range kShare{0, kMaxCount};        // a percent reward, coefficient or factor
constexpr Range kCount{0, kMaxCount};        // a count or a target

template <class T>
std::vector<double> Numbers(const T& v) {
    // A single number becomes a list of one, so CheckColumn has one loop for both shapes. Widening
    // int and float to double is exact and cannot move a value across a bound.
    if constexpr (std::is_arithmetic_v<T>)
        return {double(v)};
    else
        return std::vector<double>(v.begin(), v.end());
}

// Every number of a column (a number or a list of them) in every row of the sheet must lie in `range`.
template <class Row, class Key, class Get>
void CheckColumn(const StaticData& d, Key key, std::string_view column, Get get, Range range) {
    // An empty list has no numbers and passes, so a getter can leave a row out by returning one.
    // Required lengths therefore need a test of their own.
    const auto& rows = d.GetInfoList<Row>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (double v : Numbers(get(rows[i]))) {
            if (!range.Holds(v))
                Fail<Row>(Cell(i, key(rows[i]), column) + ": " + NumberText::General(v) + " " + range.Text());
        }
    }
}

// Columns that the formation of one side takes for its three arm groups (the formation's own walk: a group
// fills columns of 8, its strongest carried on with the next group).
int FormationColumns(int car, int tank, int plane) {
    // Example with 10 cars and 3 tanks: the first column starts with 10 and carries 2 on, the
    // second takes 2 + 3 = 5 and carries none, so the result is 2 columns.
    int groups[3] = {car, tank, plane};
    int carried = 0, columns = 0;
    for (;;) {
        int* group = nullptr;
        // Picks the first unused group in the order car, tank, plane. A group of 0 is passed over
        // and costs no column.
        for (int& g : groups)
            if (g > 0) {
                group = &g;
                break;
            }
        int n = carried;
        if (group) {
            n += *group;
            *group = 0;
        } else if (carried == 0) {
            // Reached once no group is left and nothing is carried; with three counts of 0 that is
            // at once, with 0 columns.
            return columns;
        }
        // At most 8 units leave per column. 20 cars alone carry 12, then 4, then 0, which makes
        // three columns.
        carried = std::max(0, n - kColumnUnits);
        ++columns;
    }
}

// The largest squad whose formation fits the fighters' columns however its arms are mixed.
int MaxSquad() {
    // Grows the size one by one until some mix no longer fits. The costliest mix is 1 car, 1 tank
    // and planes for the rest: 26 units take 1 + 1 + 3 = 5 columns, while 27 leave 25 planes,
    // which need four columns of their own. With the present constants the result is 26.
    int n = 0;
    for (;;) {
        const int next = n + 1;
        // Planes take what cars and tanks leave over, so each split adds up to next, including
        // those with an absent kind.
        for (int car = 0; car <= next; ++car)
            for (int tank = 0; car + tank <= next; ++tank)
                if (FormationColumns(car, tank, next - car - tank) > kFighterColumns) return n;
        n = next;
    }
}

// Every key from 1 to `count` must be present.
template <class Row>
void RequireKeys(const std::set<int>& keys, int count, const std::string& keyName) {
    // Keys outside 1 to count are not refused here. A caller that passes the number of rows still
    // gets exactly 1 to count, because any stray or repeated key leaves a gap: rows 1, 2, 2 give
    // the set {1, 2} and key 3 is reported.
    for (int k = 1; k <= count; ++k) {
        if (!keys.count(k)) Fail<Row>("缺少 " + keyName + " = " + Str(k) + " 的行");
    }
}

// Repeated keys collapse in the set, which is how RequireKeys comes to see them as gaps.
template <class Row, class KeyOf>
std::set<int> KeySet(const std::vector<Row>& rows, KeyOf key) {
    std::set<int> keys;
    for (const auto& r : rows) keys.insert(key(r));
    return keys;
}

// Number of levels indexed for a kind, 0 when the kind has no entry. Once CheckArms has shown that
// the levels run from 1 without gaps, it is also the highest level of the kind.
int LevelCount(const StaticData& d, int kind) {
    auto it = d.armsDic.find(kind);
    return it == d.armsDic.end() ? 0 : static_cast<int>(it->second.size());
}

void CheckArms(const StaticData& d) {
    // Kinds are tested before the loop below, which visits 1 to 3 only and would not notice a row
    // of kind 4.
    for (const auto& r : d.GetInfoList<ArmsConfig>()) {
        if (r.Type() < 1 || r.Type() > 3) Fail<ArmsConfig>("ID " + Str(r.ID()) + " 的 Type 须为 1、2 或 3");
    }
    for (int kind = 1; kind <= 3; ++kind) {
        const int n = LevelCount(d, kind);
        if (n == 0) Fail<ArmsConfig>("兵种 Type " + Str(kind) + " 没有任何行");
        // The count serves as the expected highest level. Levels 1, 2 and 4 count as 3, so the
        // search stops at the absent level 3.
        for (int level = 1; level <= n; ++level) {
            if (!d.FindArms(kind, level)) {
                Fail<ArmsConfig>("(Type, Level) = " + Pair(kind, level) + " 缺失: 每个兵种的等级须从 1 连续");
            }
        }
    }

    // A unit's stats: health to lose, damage that does not heal, an attack cycle and a bullet that move on.
    const auto id = [](const ArmsConfig& r) { return "ID " + Str(r.ID()); };
    CheckColumn<ArmsConfig>(
        d, id, "MaxNum", [](const auto& r) { return r.MaxNum(); }, kCount);
    CheckColumn<ArmsConfig>(d, id, "RestoreTime", [](const auto& r) { return r.RestoreTime(); },
                            {0, kMaxAutoSeconds, true});
    // Negative values pass for Unlock and KjNum, because the rules further down look at them only
    // when they are above 0.
    CheckColumn<ArmsConfig>(d, id, "Unlock", [](const auto& r) { return r.Unlock(); },
                            {-kMaxCount, kMaxCount});
    CheckColumn<ArmsConfig>(d, id, "KjNum", [](const auto& r) { return r.KjNum(); }, {-kMaxCount, kMaxCount});
    // Health must be above 0, while the damage tested next may be 0.
    CheckColumn<ArmsConfig>(d, id, "Bloom", [](const auto& r) { return r.Bloom(); }, {0, kMaxStat, true});
    CheckColumn<ArmsConfig>(d, id, "Attack", [](const auto& r) { return r.Attack(); }, {0, kMaxStat});
    CheckColumn<ArmsConfig>(d, id, "Speed", [](const auto& r) { return r.Speed(); }, {0, kMaxCount, true});
    CheckColumn<ArmsConfig>(d, id, "BulletMoveSpeed", [](const auto& r) { return r.BulletMoveSpeed(); },
                            {0, kMaxCount, true});
    // Move and Distance may be 0, unlike Speed and BulletMoveSpeed above.
    CheckColumn<ArmsConfig>(
        d, id, "Move", [](const auto& r) { return r.Move(); }, kShare);
    CheckColumn<ArmsConfig>(
        d, id, "Distance", [](const auto& r) { return r.Distance(); }, kShare);

    // The fraction is cut off, so 2.7 counts as 2. CheckGlobals has already held this value
    // between 0 and 100, which keeps the sums below small, and CheckRed has proved the Type 5 row
    // and its two LevelDif values that are read next without a test.
    const int upMax = engine::Mathf::TruncToInt(d.GlobalValue(Const::Global_UpLevel, 1));
    const float beginLevel = d.GlobalValue(Const::Global_BeginLevel, 0);
    const RedConfig* gift = d.GetInfo<RedConfig>(5);
    const int dropMin = gift->LevelDif()[0];
    const int dropMax = gift->LevelDif()[1];

    for (const auto& r : d.GetInfoList<ArmsConfig>()) {
        const int kind = r.Type();
        const int n = LevelCount(d, kind);
        const std::string where = "(Type, Level) = " + Pair(kind, r.Level());
        // The loop below would accept an empty list silently, so it is refused here.
        if (r.SummonLevel().empty()) Fail<ArmsConfig>(where + ": SummonLevel 为空");
        // The bar keeps offering this row's cycle until its next recruit, also after a merge has raised the
        // maximum one level past it: a cycle one level below the first upgrading maximum may be upgraded too.
        const bool canUpgrade = beginLevel < static_cast<float>(r.Level() + 1);
        for (int s : r.SummonLevel()) {
            if (s < 1 || s > n) Fail<ArmsConfig>(where + ": SummonLevel 的等级 " + Str(s) + " 不存在");
            // With BeginLevel 5 the row of level 4 gives 5 < 5 and is exempt, while rows from
            // level 5 on are tested. If such a kind has 30 levels and upMax is 2, summon level 28
            // passes and 29 fails, since 29 + 2 = 31.
            if (canUpgrade && s + upMax > n) {
                Fail<ArmsConfig>(where + ": 招募等级 " + Str(s) + " 加 UpLevel 上限 " + Str(upMax) +
                                 " 超出最高等级 " + Str(n));
            }
        }
        // GetNum matters only when there is an offer, so a row with Unlock 0 may hold any GetNum.
        if (r.Unlock() > 0) {
            if (r.GetNum() < 1 || r.GetNum() > n) {
                Fail<ArmsConfig>(where + ": GetNum 的等级 " + Str(r.GetNum()) + " 不存在");
            }
            // canUpgrade plays no part here: the offered level needs room for the full raise
            // whatever the level of the row.
            if (r.GetNum() + upMax > n) {
                Fail<ArmsConfig>(where + ": GetNum " + Str(r.GetNum()) + " 加 UpLevel 上限 " + Str(upMax) +
                                 " 超出最高等级 " + Str(n));
            }
        }
        // Level 1 is exempt, as a merge produces level 2 at the lowest.
        if (r.KjNum() > 0 && r.Level() >= 2) {
            // Box levels run from Level - dropMax to Level - dropMin. With LevelDif 1 and 3, the
            // row of level 4 gives 1 to 3 and passes, while the row of level 3 gives 0 to 2 and
            // fails.
            if (r.Level() - dropMax < 1 || r.Level() - dropMin > n) {
                Fail<ArmsConfig>(where + ": 礼盒等级 " + Str(r.Level() - dropMax) + " 到 " +
                                 Str(r.Level() - dropMin) + " 超出该兵种的等级");
            }
        }
    }
}

void CheckGlobals(const StaticData& d) {
    // A global and the least number of values it must hold; extra values are accepted.
    struct Need {
        const char* name;
        std::size_t count;
    };
    static const Need needs[] = {{Const::Global_UnLockLevel, 1}, {Const::Global_ArmsUpPro, 2},
                                 {Const::Global_AddArms, 1},     {Const::Global_BeginLevel, 1},
                                 {Const::Global_UpLevel, 2},     {Const::Global_InitialQuantity, 3},
                                 {Const::Global_UpSpeedTime, 2}, {Const::Global_AutoTime, 1}};
    // Has to run before the reads by index further down, here and in CheckArms, since those do not
    // test the length again.
    for (const auto& need : needs) {
        const GlobalConfig* g = d.FindGlobal(need.name);
        if (!g) Fail<GlobalConfig>(std::string("缺少全局值 ") + need.name);
        if (g->FloatVal().size() < need.count) {
            Fail<GlobalConfig>(std::string(need.name) + " 需要至少 " + std::to_string(need.count) +
                               " 个数值");
        }
    }
    // Values the rules turn into whole numbers must fit what those numbers count.
    const float lo = d.GlobalValue(Const::Global_UpLevel, 0), hi = d.GlobalValue(Const::Global_UpLevel, 1);
    // Equal values are allowed and mean a fixed raise. The second one is the worst case that
    // CheckArms adds to recruit levels.
    if (lo < 0 || lo > hi || hi > kMaxUpLevel)
        Fail<GlobalConfig>("UpLevel 须满足 0 <= 第一个值 <= 第二个值 <= " + Str(int(kMaxUpLevel)));
    const float autoTime = d.GlobalValue(Const::Global_AutoTime, 0);
    // The lower end is 1 rather than 0, as a fraction such as 0.5 would become 0 when cut to a
    // whole number.
    if (autoTime < 1 || autoTime > kMaxAutoSeconds)
        Fail<GlobalConfig>("AutoTime 须在 1 到 " + Str(int(kMaxAutoSeconds)) + " 秒之间");
    // The speed-up lasts these seconds, counted down on screen.
    CheckColumn<GlobalConfig>(
        d, [](const GlobalConfig& r) { return "ID " + r.ID(); }, "FloatVal",
        [](const GlobalConfig& r) {
            // The other globals yield an empty list, which CheckColumn lets pass, so the range
            // applies to this one row and a failure still names its cell.
            return r.ID() == Const::Global_UpSpeedTime ? r.FloatVal() : std::vector<float>{};
        },
        {0, kMaxAutoSeconds});
    for (std::size_t kind = 0; kind < 3; ++kind) {
        // The table above guarantees the three values read here. A stock of 0 is valid.
        const float stock = d.GlobalValue(Const::Global_InitialQuantity, kind);
        if (stock < 0 || stock > kMaxCount)
            Fail<GlobalConfig>("InitialQuantity 的数值须在 0 到 " + Str(int(kMaxCount)) + " 之间");
    }
}

void CheckRed(const StaticData& d) {
    // All four rows must be present before any is dereferenced, both below and in CheckArms, which
    // reads Type 5.
    for (int type = 2; type <= 5; ++type) {
        if (!d.GetInfo<RedConfig>(type)) Fail<RedConfig>("缺少 Type = " + Str(type) + " 的行");
    }
    const RedConfig& box = *d.GetInfo<RedConfig>(2);
    // These are minimum lengths, and boxOnly depends on RedAd having its second value for the draw
    // range to be tested at all.
    if (box.Coefficient().empty() || box.RedUp().size() < 2 || box.RedAd().size() < 2) {
        Fail<RedConfig>("Type 2 需要 Coefficient、RedUp 和 RedAd (各两个数值)");
    }
    for (int type : {3, 4}) {
        if (d.GetInfo<RedConfig>(type)->Coefficient().empty())
            Fail<RedConfig>("Type " + Str(type) + " 缺少 Coefficient");
    }
    const auto type = [](const RedConfig& r) { return "Type " + Str(r.Type()); };
    CheckColumn<RedConfig>(
        d, type, "Coefficient", [](const auto& r) { return r.Coefficient(); }, kShare);
    CheckColumn<RedConfig>(
        d, type, "RedUp", [](const auto& r) { return r.RedUp(); }, kShare);
    // The video roll compares whole parts: a negative threshold (-1|0) turns ad boxes off, so only the size
    // of the numbers and a draw range of at least 0 are needed.
    const auto boxOnly = [](const RedConfig& r, std::size_t from) {
        // Rows of other types give an empty list and so pass whatever their RedAd holds. from is
        // the number of leading values to skip.
        if (r.Type() != 2 || r.RedAd().size() < from) return std::vector<float>{};
        return std::vector<float>(r.RedAd().begin() + long(from), r.RedAd().end());
    };
    // RedAd is tested twice. For -1|0 this call takes both numbers, as -1 is within the wide
    // range, and the next call skips the -1 and tests only the 0 against kCount.
    CheckColumn<RedConfig>(d, type, "RedAd", [&](const auto& r) { return boxOnly(r, 0); },
                           {-kMaxCount, kMaxCount});
    CheckColumn<RedConfig>(
        d, type, "RedAd 的抽取范围 (第二个值)", [&](const auto& r) { return boxOnly(r, 1); }, kCount);
    const auto& dif = d.GetInfo<RedConfig>(5)->LevelDif();
    // The length is tested first so that the two reads are valid. CheckArms uses the pair as
    // smallest and largest drop and needs this order.
    if (dif.size() < 2 || dif[0] < 0 || dif[0] > dif[1]) {
        Fail<RedConfig>("Type 5 的 LevelDif 须为两个数值且 0 <= 第一个 <= 第二个");
    }
}

void CheckHongBao(const StaticData& d) {
    // The row must exist and its two lists must have two values each; the column ranges below
    // cover the other rows too, but not their lengths.
    const HongBaoConfig* hb = d.GetInfo<HongBaoConfig>(1);
    if (!hb) Fail<HongBaoConfig>("缺少 id = 1 的行");
    if (hb->hurdleRow().size() < 2 || hb->zhuRow().size() < 2)
        Fail<HongBaoConfig>("hurdleRow 和 zhuRow 各需两个数值");
    const auto id = [](const HongBaoConfig& r) { return "id " + Str(r.id()); };
    CheckColumn<HongBaoConfig>(
        d, id, "passHb", [](const auto& r) { return r.passHb(); }, kShare);
    CheckColumn<HongBaoConfig>(
        d, id, "passAdHb", [](const auto& r) { return r.passAdHb(); }, kShare);
    CheckColumn<HongBaoConfig>(
        d, id, "onLine", [](const auto& r) { return r.onLine(); }, kShare);
    CheckColumn<HongBaoConfig>(
        d, id, "onLineAd", [](const auto& r) { return r.onLineAd(); }, kShare);
    CheckColumn<HongBaoConfig>(
        d, id, "firstXi", [](const auto& r) { return r.firstXi(); }, kShare);
    CheckColumn<HongBaoConfig>(
        d, id, "hurdleRow", [](const auto& r) { return r.hurdleRow(); }, kShare);
    // zhuRow and zhuMax end at 100000, a tenth of the limit on the columns above.
    CheckColumn<HongBaoConfig>(d, id, "zhuRow", [](const auto& r) { return r.zhuRow(); }, {0, kMaxYuan});
    CheckColumn<HongBaoConfig>(d, id, "zhuMax", [](const auto& r) { return r.zhuMax(); }, {0, kMaxYuan});
}

// One enemy group list of a level or preset: equal lengths, at least zero of each, levels that exist.
template <class Row>
int CheckEnemies(const StaticData& d, const std::string& where, int kind, const std::vector<int>& nums,
                 const std::vector<int>& levels) {
    // nums[i] units stand at levels[i], so equal lengths keep one index valid for both lists. Two
    // empty lists pass and count as 0 enemies.
    if (nums.size() != levels.size()) Fail<Row>(where + ": 兵种 " + Str(kind) + " 的数量与等级个数不同");
    int total = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (nums[i] < 0) Fail<Row>(where + ": 敌人数量不能为负");
        // Limits one entry to 3 x 8 = 24, so absurd counts are stopped before they are added up.
        // Several entries may still exceed 24 together, which CheckFormation finds.
        if (nums[i] > kEnemyColumns * kColumnUnits)
            Fail<Row>(where + ": 兵种 " + Str(kind) + " 的敌人数量 " + Str(nums[i]) +
                      " 超出战场能排下的个数");
        // An entry with a count of 0 places nobody, so its level need not exist.
        if (nums[i] > 0 && !d.FindArms(kind, levels[i])) {
            Fail<Row>(where + ": 敌人 (Type, Level) = " + Pair(kind, levels[i]) + " 在 ArmsConfig 中不存在");
        }
        total += nums[i];
    }
    return total;
}

// The enemies of a level or preset must exist and fit the enemies' columns of the battle grid.
template <class Row>
void CheckFormation(const std::string& where, int car, int tank, int air) {
    // CheckEnemies has refused negative counts, so a sum below 1 means that all three kinds are
    // empty.
    if (car + tank + air < 1) Fail<Row>(where + ": 没有敌人, 战斗无法结束");
    // The mix matters, not just the sum: 1+1+8 takes three columns and passes, while 1+1+9 needs a
    // fourth although 11 units are well under 24.
    const int columns = FormationColumns(car, tank, air);
    if (columns > kEnemyColumns) {
        Fail<Row>(where + ": 敌人 " + Str(car) + "+" + Str(tank) + "+" + Str(air) + " 个须排 " +
                  Str(columns) + " 列, 战场只有 " + Str(kEnemyColumns) + " 列 (每列 " + Str(kColumnUnits) +
                  " 个)");
    }
}

void CheckLevels(const StaticData& d) {
    const auto& rows = d.GetInfoList<LevelConfig>();
    if (rows.empty()) Fail<LevelConfig>("至少需要一行");
    // With the row count as the limit, levels must be exactly 1 to N without repeats. The rows may
    // stand in any order.
    RequireKeys<LevelConfig>(KeySet(rows, [](const auto& r) { return r.Level(); }),
                             static_cast<int>(rows.size()), "Level");
    // Depends on constants only, so it is worked out once rather than for each row.
    const int maxSquad = MaxSquad();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LevelConfig& r = rows[i];
        const std::string where = "Level " + Str(r.Level());
        if (r.EnemyNum() < 1) Fail<LevelConfig>(where + ": EnemyNum 须至少为 1");
        // Despite its name, EnemyNum is held against the fighters' side: five columns and the
        // limit from MaxSquad, not the three enemy columns.
        if (r.EnemyNum() > maxSquad) {
            Fail<LevelConfig>(Cell(i, where, "EnemyNum") + ": " + Str(r.EnemyNum()) + " 个侠客排不进战场的 " +
                              Str(kFighterColumns) + " 列, 最多 " + Str(maxSquad) + " 个");
        }
        if (r.Attack().size() < 3 || r.Blood().size() < 3)
            Fail<LevelConfig>(where + ": Attack 和 Blood 各需 3 个数值");
        const auto& g = r.GradeRange();
        // An empty list is accepted, as are two equal values. Any other length fails before g[0]
        // and g[1] are read.
        if (!g.empty() && (g.size() != 2 || g[0] > g[1]))
            Fail<LevelConfig>(Cell(i, where, "GradeRange") + ": 须为两个数值且第一个不大于第二个");
        // The three CheckEnemies calls finish before the formation is tested, but C++ leaves their
        // order open. If several kinds are bad, which one is reported is not fixed.
        CheckFormation<LevelConfig>(where, CheckEnemies<LevelConfig>(d, where, 1, r.CarNum(), r.CarLevel()),
                                    CheckEnemies<LevelConfig>(d, where, 2, r.TankNum(), r.TankLevel()),
                                    CheckEnemies<LevelConfig>(d, where, 3, r.AirNum(), r.AirLevel()));
    }
    const auto level = [](const LevelConfig& r) { return "Level " + Str(r.Level()); };
    CheckColumn<LevelConfig>(
        d, level, "Attack", [](const auto& r) { return r.Attack(); }, kShare);
    CheckColumn<LevelConfig>(
        d, level, "Blood", [](const auto& r) { return r.Blood(); }, kShare);
}

// Names the preset-level asset in messages.
struct Asset {
    static constexpr std::string_view SheetName = LevelData::AssetPath;
};

void CheckPresets(const StaticData& d) {
    // The asset is read and parsed here and is not taken from d, which serves only to look up
    // fighters.
    const auto text = engine::Assets::ReadResource(std::string(LevelData::FileName));
    if (!text) return;  // no presets: every level uses its LevelConfig row
    const LevelData asset = LevelData::Parse(*text);
    for (std::size_t i = 0; i < asset.preinstallLevels.size(); ++i) {
        const InsideData& p = asset.preinstallLevels[i];
        // This index counts from 0 like the array, unlike the row numbers from Cell, which start
        // at 1.
        const std::string where =
            "preinstallLevels[" + std::to_string(i) + "] (levelID " + Str(p.levelID) + ")";
        if (p.levelID < 1) Fail<Asset>(where + ": levelID 须至少为 1");
        if (p.attackOffset.size() < 3 || p.bloodOffset.size() < 3) {
            Fail<Asset>(where + ": attackOffset 和 bloodOffset 各需 3 个数值");
        }
        // The range is applied by hand because CheckColumn takes its rows from StaticData, where
        // these presets are not looked up.
        for (const auto* offsets : {&p.attackOffset, &p.bloodOffset})
            for (float v : *offsets)
                if (!kShare.Holds(v))
                    Fail<Asset>(where + ": attackOffset 和 bloodOffset 的数值 " + NumberText::General(v) +
                                " " + kShare.Text());
        // Presets obey the same enemy rules as LevelConfig rows, with Asset naming the source in
        // the message.
        CheckFormation<Asset>(where, CheckEnemies<Asset>(d, where, 1, p.carNum, p.carLevel),
                              CheckEnemies<Asset>(d, where, 2, p.tankNum, p.tankLevel),
                              CheckEnemies<Asset>(d, where, 3, p.airNum, p.airLevel));
    }
}

// Accepts digits with an optional leading minus. An empty text, a lone minus, a plus sign, spaces
// and "12.5" are refused.
bool IsWholeNumber(const std::string& s) {
    if (s.empty()) return false;
    std::size_t i = (s[0] == '-') ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
    }
    // At most nine characters, sign included, so the largest value is 999999999 and fits a 32-bit
    // int.
    return s.size() < 10;
}

void CheckTiers(const StaticData& d) {
    const auto& tiers = d.GetInfoList<CashTypeConfig>();
    if (tiers.empty()) Fail<CashTypeConfig>("至少需要一行");
    const int n = static_cast<int>(tiers.size());
    // Forces the ids to be exactly 1 to n, which the loop over tiers at the end of this check
    // counts through.
    RequireKeys<CashTypeConfig>(KeySet(tiers, [](const auto& r) { return r.linesId(); }), n, "linesId");
    CheckColumn<CashTypeConfig>(
        d, [](const auto& r) { return "linesId " + Str(r.linesId()); }, "lines",
        [](const auto& r) { return r.lines(); }, kAmount);
    const auto fillId = [](const HbFillConfig& r) { return "id " + Str(r.id()); };
    CheckColumn<HbFillConfig>(d, fillId, "progressAlue", [](const auto& r) { return r.progressAlue(); },
                              {0, 100});
    CheckColumn<HbFillConfig>(
        d, fillId, "min_a, max_a, min_b, max_b, min_c, max_c",
        [](const auto& r) {
            // The six bounds share one call, so a failure names all six columns together with the
            // offending number.
            return std::vector<float>{r.min_a(), r.max_a(), r.min_b(), r.max_b(), r.min_c(), r.max_c()};
        },
        kShare);
    for (const auto& t : tiers) {
        if (!IsWholeNumber(t.conditions())) {
            Fail<CashTypeConfig>("linesId " + Str(t.linesId()) + ": conditions \"" + t.conditions() +
                                 "\" 不是整数");
        }
    }
    // The current tier's step is searched from its last step down to 1, so the steps must be 1..L.
    for (const auto& [tier, steps] : d.HbDic) {
        // The number of steps is the expected last step. Steps 1 and 3 count as 2, so step 2 is
        // reported as absent.
        for (int s = 1; s <= static_cast<int>(steps.size()); ++s) {
            if (!steps.count(s)) {
                Fail<HbFillConfig>("(linesId, levels) = " + Pair(tier, s) + " 缺失: 每档的步骤须从 1 连续");
            }
        }
    }
    for (int tier = 1; tier <= n; ++tier) {
        const HbFillConfig* first = d.FindFill(tier, 1);
        // Only a warning: the tier stays usable and its reward is 0.
        if (!first) {
            engine::Log::Warning(std::string(HbFillConfig::SheetName) + ": 档位 " + Str(tier) +
                                 " 没有填充行, 奖励为 0");
        } else if (first->progressAlue() > 0) {
            // A first step at 10, for example, leaves progress below 10 without a step, which
            // gives no reward there but does not stop the game.
            engine::Log::Warning(std::string(HbFillConfig::SheetName) + ": 档位 " + Str(tier) +
                                 " 的第 1 步 progressAlue 大于 0, 进度较低时奖励为 0");
        }
    }
}

void CheckTasks(const StaticData& d) {
    const auto& tasks = d.GetInfoList<TaskConfig>();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const TaskConfig& t = tasks[i];
        // Position and id must agree, so row i holds task i + 1. This is stricter than
        // RequireKeys, which ignores the order of rows.
        if (t.TaskID() != static_cast<int>(i + 1)) {
            Fail<TaskConfig>("第 " + std::to_string(i + 1) + " 行的 TaskID 是 " + Str(t.TaskID()) +
                             ", 须按表中顺序为 1, 2, 3 ...");
        }
        // Ids 1 to 7 are daily tasks and need Var1; ids from 8 on are achievements and are judged
        // by AchieveNum instead.
        if (t.TaskID() < 8 && t.Var1() < 1)
            Fail<TaskConfig>("TaskID " + Str(t.TaskID()) + ": 每日任务的 Var1 须至少为 1");
        if (t.TaskID() >= 8) {
            if (t.AchieveNum().empty())
                Fail<TaskConfig>("TaskID " + Str(t.TaskID()) + ": 成就的 AchieveNum 为空");
            for (int aim : t.AchieveNum()) {
                if (aim < 1) Fail<TaskConfig>("TaskID " + Str(t.TaskID()) + ": AchieveNum 的目标须至少为 1");
            }
        }
    }
}

void CheckFeatures(const StaticData& d) {
    // Ids 1 to 8 must be there, and further rows are not refused.
    RequireKeys<TurnConfig>(KeySet(d.GetInfoList<TurnConfig>(), [](const auto& r) { return r.ID(); }), 8,
                            "ID");
    // A slot's fighters are added to a recruit stock, its multiplier to a percent reward.
    CheckColumn<TurnConfig>(
        d, [](const auto& r) { return "ID " + Str(r.ID()); }, "Num", [](const auto& r) { return r.Num(); },
        kCount);
    CheckColumn<SignInConfig>(
        d, [](const auto& r) { return "Id " + Str(r.Id()); }, "redXi",
        [](const auto& r) { return r.redXi(); }, kShare);
    const auto dayTask = [](const DayTaskConfig& r) { return "Id " + Str(r.Id()); };
    CheckColumn<DayTaskConfig>(
        d, dayTask, "reward", [](const auto& r) { return r.reward(); }, kShare);
    CheckColumn<DayTaskConfig>(
        d, dayTask, "videoReward", [](const auto& r) { return r.videoReward(); }, kShare);
    RequireKeys<SignInConfig>(KeySet(d.GetInfoList<SignInConfig>(), [](const auto& r) { return r.Id(); }), 7,
                              "Id");
    // The key here is type, not Id: types 1 to 5 each need a row, and several rows may share a
    // type.
    RequireKeys<DayTaskConfig>(KeySet(d.GetInfoList<DayTaskConfig>(), [](const auto& r) { return r.type(); }),
                               5, "type");

    const auto& welfare = d.GetInfoList<WelfareConfig>();
    RequireKeys<WelfareConfig>(KeySet(welfare, [](const auto& r) { return r.Id(); }), 6, "Id");
    for (const auto& [id, w] : d.welfareDic) {
        // Each list is a pair of target and progress, and both places must exist before they are
        // read.
        if (w.levelTask().size() < 2 || w.videoTask().size() < 2 || w.propTask().size() < 2 ||
            w.cashTask().size() < 2) {
            Fail<WelfareConfig>("Id " + Str(id) + ": 每项任务须为 [目标, 进度] 两个数值");
        }
    }
    CheckColumn<WelfareConfig>(
        d, [](const auto& r) { return "Id " + Str(r.Id()); }, "levelTask, videoTask, propTask, cashTask",
        [](const auto& r) {
            // Joins the four lists so that targets and progress values pass through one range
            // test; a failure names all four columns.
            std::vector<int> all;
            for (const auto* pair : {&r.levelTask(), &r.videoTask(), &r.propTask(), &r.cashTask()})
                all.insert(all.end(), pair->begin(), pair->end());
            return all;
        },
        kCount);

    const auto& online = d.GetInfoList<OnLineConfig>();
    const int count = static_cast<int>(online.size());
    // Five is the minimum; a longer sheet must continue the Ids without a gap.
    if (count < 5) Fail<OnLineConfig>("需要 Id 1 到 5 的五行");
    RequireKeys<OnLineConfig>(KeySet(online, [](const auto& r) { return r.Id(); }), count, "Id");
    for (int id = 2; id <= count; ++id) {
        // at() throws std::out_of_range for an absent Id, so RequireKeys has to come first. Equal
        // durations fail as well: 60, 120, 120 stops at Id 3.
        if (d.oLDic.at(id).duration() <= d.oLDic.at(id - 1).duration()) {
            Fail<OnLineConfig>("Id " + Str(id) + ": duration 须大于上一行");
        }
    }
    const auto onlineId = [](const OnLineConfig& r) { return "Id " + Str(r.Id()); };
    CheckColumn<OnLineConfig>(d, onlineId, "duration", [](const auto& r) { return r.duration(); },
                              {0, kMaxAutoSeconds});
    CheckColumn<OnLineConfig>(
        d, onlineId, "reward", [](const auto& r) { return r.reward(); }, kShare);
    CheckColumn<OnLineConfig>(
        d, onlineId, "videoReward", [](const auto& r) { return r.videoReward(); }, kShare);

    const auto& days = d.GetInfoList<LimitConfig>();
    if (days.empty()) Fail<LimitConfig>("至少需要一行");
    CheckColumn<LimitConfig>(
        d, [](const auto& r) { return "day " + Str(r.day()); }, "hbRew",
        [](const auto& r) { return r.hbRew(); }, {0, kMaxYuan});
    for (std::size_t i = 0; i < days.size(); ++i) {
        // Days must follow the row order, so that the row at position i is day i + 1.
        if (days[i].day() != static_cast<int>(i + 1)) {
            Fail<LimitConfig>("第 " + std::to_string(i + 1) + " 行的 day 是 " + Str(days[i].day()) +
                              ", 须按表中顺序为 1, 2, 3 ...");
        }
    }

    const auto& levels = d.GetInfoList<PlayerLevelsConfig>();
    if (levels.empty()) Fail<PlayerLevelsConfig>("至少需要一行");
    RequireKeys<PlayerLevelsConfig>(KeySet(levels, [](const auto& r) { return r.level(); }),
                                    static_cast<int>(levels.size()), "level");
    const auto levelKey = [](const PlayerLevelsConfig& r) { return "level " + Str(r.level()); };
    // maxExp must be above 0, whereas gainExp may be 0.
    CheckColumn<PlayerLevelsConfig>(d, levelKey, "maxExp", [](const auto& r) { return r.maxExp(); },
                                    {0, kMaxStat, true});
    CheckColumn<PlayerLevelsConfig>(
        d, levelKey, "gainExp", [](const auto& r) { return r.gainExp(); }, kCount);

    auto type1 = d.tixianDic.find(1);
    // The first half of the test guards the second, which would otherwise dereference the end
    // iterator.
    if (type1 == d.tixianDic.end() || type1->second.size() < 2) Fail<TixianConfig>("需要至少两行 type 1");
    for (const auto& t : d.GetInfoList<TixianConfig>()) {
        // renType and renNum are read as parallel lists, so unequal lengths would leave an entry
        // without its partner.
        if (t.renType().empty() || t.renType().size() != t.renNum().size()) {
            Fail<TixianConfig>("Id " + Str(t.Id()) + ": renType 与 renNum 须一样长且不为空");
        }
    }
    CheckColumn<TixianConfig>(
        d, [](const auto& r) { return "Id " + Str(r.Id()); }, "redNum",
        [](const auto& r) { return r.redNum(); }, kAmount);
    CheckColumn<TixianConfig>(
        d, [](const auto& r) { return "Id " + Str(r.Id()); }, "renNum",
        [](const auto& r) { return r.renNum(); }, kCount);
    CheckColumn<CashTaskConfig>(
        d, [](const auto& r) { return "Id " + Str(r.Id()); }, "reward",
        [](const auto& r) { return r.reward(); }, kAmount);
    const auto step = [](const DownConfig& r) { return "id " + Str(r.id()); };
    // The range starts at -1 here, not at 0 as in kCount.
    CheckColumn<DownConfig>(d, step, "maxAd", [](const auto& r) { return r.maxAd(); }, {-1, kMaxCount});
    CheckColumn<DownConfig>(
        d, step, "xishu", [](const auto& r) { return r.xishu(); }, kShare);
}

void CheckDividends(const StaticData& d) {
    const auto& quotas = d.GetInfoList<DividendQuota>();
    const auto& bands = d.GetInfoList<ShareOutDividends>();
    // One below the first allowed QuotaId, so highest - 600 gives the number of quota rows needed:
    // bands up to 605 ask for 5, and a sheet without bands asks for 0.
    int highest = 600;
    for (const auto& b : bands) {
        if (b.QuotaId() <= 600) Fail<ShareOutDividends>("id " + Str(b.id()) + ": QuotaId 须从 601 起");
        // Every band must point to an existing quota; the loop at the end tests the opposite
        // direction.
        if (!d.GetInfo<DividendQuota>(b.QuotaId())) {
            Fail<ShareOutDividends>("id " + Str(b.id()) + ": QuotaId " + Str(b.QuotaId()) +
                                    " 在 DividendQuota 中不存在");
        }
        highest = std::max(highest, b.QuotaId());
    }
    CheckColumn<DividendQuota>(
        d, [](const auto& r) { return "QuotaId " + Str(r.QuotaId()); }, "Value",
        [](const auto& r) { return r.Value(); }, kAmount);
    const auto bandId = [](const ShareOutDividends& r) { return "id " + Str(r.id()); };
    CheckColumn<ShareOutDividends>(d, bandId, "progressAlue", [](const auto& r) { return r.progressAlue(); },
                                   {0, 100});
    CheckColumn<ShareOutDividends>(
        d, bandId, "min_a, max_a",
        [](const auto& r) {
            return std::vector<float>{r.min_a(), r.max_a()};
        },
        kShare);
    CheckColumn<ShareOutBonus>(
        d, [](const auto& r) { return "Id " + Str(r.Id()); }, "logIn, levels, task, video, max",
        [](const auto& r) {
            return std::vector<float>{r.logIn(), r.levels(), r.task(), r.video(), r.max()};
        },
        kShare);
    const std::size_t rows = static_cast<std::size_t>(highest - 600);
    // Must come before the loop, which reads quotas by position.
    if (quotas.size() < rows) Fail<DividendQuota>("分红页需要至少 " + std::to_string(rows) + " 行");
    // Only the first rows in sheet order are tested. Quotas after them may lack a band or a
    // GetMoneyKey.
    for (std::size_t i = 0; i < rows; ++i) {
        const DividendQuota& q = quotas[i];
        const bool hasBand = std::any_of(bands.begin(), bands.end(), [&](const ShareOutDividends& b) {
            return b.QuotaId() == q.QuotaId();
        });
        if (!hasBand) Fail<ShareOutDividends>("QuotaId " + Str(q.QuotaId()) + " 没有进度段");
        if (q.GetMoneyKey().empty())
            Fail<DividendQuota>("QuotaId " + Str(q.QuotaId()) + ": GetMoneyKey 为空");
    }
}

}  // namespace

void ConfigValidator::Validate(const StaticData& d) {
    // Globals and reward sources first: the fighter checks read them.
    CheckGlobals(d);
    // Must stay ahead of CheckArms, which dereferences the Type 5 row and its LevelDif without
    // testing them.
    CheckRed(d);
    // Running before the level checks, it reports a gap in the fighter sheet as such, not as an
    // unknown enemy in some level.
    CheckArms(d);
    CheckHongBao(d);
    CheckLevels(d);
    CheckPresets(d);
    CheckTiers(d);
    CheckTasks(d);
    CheckFeatures(d);
    CheckDividends(d);
}
