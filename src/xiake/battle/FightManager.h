#pragma once
// The battle manager (scene singleton): the cell grid on which fighters and enemies stand, the live fighters
// (players) and enemies, the squad's idle display behind the board, the battle start, the squad-health lock,
// the queries with which units find their targets, and the idle attack scheduling.
//
// Two modes on one grid: idle (mapX 15, cell NormalCell; squad members wander in the idle region) and battle
// (mapX 11, cell FightCell; enemies from column 8 up, fighters from column 4 down). Cell (x, y) lies at world
// (c*x - c*(mapX/2), c*y - c, 0), c = mapCellOffset, integer halving; half cells map the same way.
//
// A battle: StartFight stops the idle scheduling and starts the camera; 1 s later the formations are laid
// out, event 404 sends everyone to their posts; each fighter at its post sends 405, and when all have, the
// battle runs (isFighting). Every death sends 406; the first one that leaves a side empty ends the battle
// (a loss when the fighters' side is the empty one, also when both are), and so does the give-up button:
// the end's analytics, Play.FightLevel + 1 on a win, the prize (the current tier's fill row times the
// RedConfig coefficient of type 3 won / 4 lost) in the red-envelope popup ("win" / "lose"), the task counts,
// then at once the clean-up (units back to the pool, the squad spent, the idle grid, saved). Closing the
// popup ends the battle view (isFighting and GameManager::isFight false, the camera back, merging allowed).
// The squad's damage (408) is summed, and below the level's share event 407 locks the squad.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "xiake/battle/ArmyData.h"
#include "xiake/battle/EnemyData.h"
#include "xiake/battle/MapPos.h"
#include "xiake/framework/core/MonoSingleton.h"
#include "xiake/framework/data/PlayerData.h"

class Enemy;
class Player;

class FightManager : public MonoSingleton<FightManager> {
  public:
    // The arm of a unit: the board's RoleType minus 1, and ArmsConfig.Type minus 1.
    enum class ArmyType { Car = 0, Tank = 1, Plane = 2 };
    // Which side a query looks at.
    enum class EnemyType { Enemy = 0, Player = 1 };

    static constexpr float kFightCell = 0.5827506f;
    static constexpr float kNormalCell = 0.5827506f;
    static constexpr float kPassWait = 3.0f;  // idle scheduling: seconds between passes
    static constexpr float kUnitWait = 0.2f;  // idle scheduling: seconds between two shooters of a pass
    static constexpr float kStartDelay = 1.0f;
    static constexpr int kWonRed = 3;   // RedConfig type of a won battle's prize
    static constexpr int kLostRed = 4;  // of a lost or given-up one

    bool isFighting = false;  // set when every fighter stands at its post; cleared when the battle view ends
    std::vector<engine::Handle<Enemy>> enemies;
    std::vector<engine::Handle<Player>> players;
    int mapY = 30;
    int mapX = 15;                           // columns of the world mapping: 15 idle, 11 in a battle
    std::shared_ptr<MapPos::Grid> mapArray;  // [15][30], built by InitMap
    float chackTime = 0.2f;                  // seconds between two re-target checks of a unit
    float mapCellOffset = 0.5f;              // cell size in world units of the current mode
    float FightCell = kFightCell;
    float NormalCell = kNormalCell;
    int nowIdleX = 0;
    engine::Vector2 bornPos{9, 0};  // the spawn cell
    engine::Vector3 bornV{};        // its world position, set by InitMap
    int playerCount = 0;            // fighters at their post in this battle
    std::vector<ArmyData> nowLevelEnemies, nowLevelPlayers;
    float playersHealth = 0;     // the squad's total maximum health at battle start
    float nowPlayersHealth = 0;  // what is left of it
    engine::RoutineHandle logAttack;
    int enemyBeginLine = 8;
    int playerBeginLine = 4;
    std::vector<int> ouList{15, 13, 17, 11, 17, 9, 19, 7, 21};
    std::vector<int> jiList{14, 16, 12, 18, 10, 9, 20, 8, 22};
    bool isOu = false;

    FightManager();
    void Start() override;

    void InitMap();
    // A fighter for every member of the saved squad, on random idle cells (fighters already shown go back
    // to the pool first).
    void InitWithData();
    // One more squad member of this arm and level on the spawn cell; appended to the saved squad, saved.
    void AddNewPlayer(ArmyType type, int level);
    void SetNowIdleX();
    // The world position of a cell (or half cell) in the current mode.
    engine::Vector3 GetPosVector(float x, float y) const;
    void StartFight();
    void CountPlayer(const std::any& msg = {});
    void ChangeTotalHealth(const std::any& msg);
    // Event 406: when one side is empty, the battle ends (won when fighters are left) and its popup opens.
    void GameOver(const std::any& msg = {});
    // The give-up button: the battle ends as lost, whatever the units, and its popup opens.
    void ForLostDeal();

    // --- unit queries ---
    bool GetNowEnemy(const engine::GameObject* me, EnemyType type, float attackArea, Enemy*& out) const;
    bool GetNowEnemy(const engine::GameObject* me, EnemyType type, float attackArea, Player*& out) const;
    bool FindTarget(EnemyType type, Enemy*& out) const;
    bool FindTarget(EnemyType type, Player*& out) const;
    template <class T>
    static T* FindObject(const std::vector<engine::Handle<T>>& list);
    // The nearest unit within attackArea of `me`; of equally near ones the later one wins.
    template <class T>
    static bool FindNearestObject(const std::vector<T*>& list, const engine::GameObject* me, float attackArea,
                                  T*& out);
    // The same over handles (destroyed ones are passed over), without gathering the live ones first.
    template <class T>
    static bool FindNearestObject(const std::vector<engine::Handle<T>>& list, const engine::GameObject* me,
                                  float attackArea, T*& out);
    bool RemoveTarget(EnemyType type, const Enemy* target);
    bool RemoveTarget(EnemyType type, const Player* target);
    template <class T>
    static void RandomWash(std::vector<T>& list);

    // The idle attack scheduling (handle in logAttack).
    engine::Routine WaitAttack();
    engine::Routine AddEffect();
    // Target dummies for an idle shooting range (nothing in the game calls them).
    void InitTarget();
    void HideTargetAnim();
    void ShowTargetAnim() {}

    // --- formations and stats ---
    void InitEnemyPos(int line);
    void InitPlayerPos(int line);
    void GetPos(std::vector<ArmyData>& car, std::vector<ArmyData>& tank, std::vector<ArmyData>& plane,
                int line, EnemyType type, std::vector<ArmyData> carried);
    // Sorts in place (ascending in the element's CompareTo order with isMaxHeap) and returns the list.
    template <class T>
    static std::vector<T>& HeapSort(std::vector<T>& list, bool isMaxHeap);
    template <class T>
    static void BuildHeap(std::vector<T>& list, int i, int count, bool isMaxHeap);
    template <class T>
    static void Swap(std::vector<T>& list, int a, int b) {
        std::swap(list[size_t(a)], list[size_t(b)]);
    }
    // Reorders so that the first element takes the middle: a0 a2 a4 ... a5 a3 a1.
    template <class T>
    static std::vector<T>& GaussianDistribution(std::vector<T>& list);
    // The stats of an arm and level (-1: Play.FightLevel); logs "数据没找到" and returns false without a row.
    static bool GetDataWithLevel(ArmyType type, EnemyType findType, PlayerData& record, int level);
    static bool GetDataWithLevel(ArmyType type, EnemyType findType, EnemyData& record, int level);
    // A battle's prize in percent: a draw between min_a and max_a of the current tier's fill row, times the
    // first coefficient of the RedConfig row `redType` (kWonRed, kLostRed).
    static float LevelPrize(int redType);
    // The LevelConfig key of a battle level: the level, or ((level - 1) mod rows) + 1 beyond the sheet.
    static int LevelRowId(int level);

  private:
    // What every end does first: the log line, the message dialog hidden, 406 cancelled, the home music.
    void EndFight();
    // The prize of the RedConfig row `redType` in the popup, shown closed with the sign and callbacks.
    void ShowPrize(int redType, const std::string& sign, std::function<void()> openCallBack);
    // After every end, while the popup is shown: units, squad, the main screen's battle parts, the grid.
    void CleanUp();
    // The popup's close callback (the same for a win, a loss and a give-up): the battle view ends.
    void FinishView();
    void ReturnPlayers();
    void PlaceColumn(std::vector<ArmyData>& group, int line, EnemyType type);
};

// ------------------------------------------------------------------------------------------ templates

template <class T>
T* FightManager::FindObject(const std::vector<engine::Handle<T>>& list) {
    if (list.empty()) return nullptr;
    return list[size_t(engine::Random::Range(0, int(list.size())))].Get();
}

namespace fight_detail {
template <class T>
T* Unit(T* p) {
    return p;
}
template <class T>
T* Unit(const engine::Handle<T>& h) {
    return h.Get();
}

template <class List, class T>
bool Nearest(const List& list, const engine::GameObject* me, float attackArea, T*& out) {
    out = nullptr;
    if (!me) return false;
    float best = -1;
    const engine::Vector3 from = me->transform().position();
    for (const auto& item : list) {
        T* unit = Unit(item);
        if (!unit) continue;
        const float d = engine::Vector3::Distance(unit->gameObject()->transform().position(), from);
        if (d > attackArea) continue;
        if (best == -1) best = d;
        if (best >= d) {
            best = d;
            out = unit;
        }
    }
    return out != nullptr;
}
}  // namespace fight_detail

template <class T>
bool FightManager::FindNearestObject(const std::vector<T*>& list, const engine::GameObject* me,
                                     float attackArea, T*& out) {
    return fight_detail::Nearest(list, me, attackArea, out);
}

template <class T>
bool FightManager::FindNearestObject(const std::vector<engine::Handle<T>>& list, const engine::GameObject* me,
                                     float attackArea, T*& out) {
    return fight_detail::Nearest(list, me, attackArea, out);
}

template <class T>
void FightManager::RandomWash(std::vector<T>& list) {
    const int n = int(list.size());
    for (int i = 0; i < n; ++i) std::swap(list[size_t(i)], list[size_t(engine::Random::Range(i, n))]);
}

template <class T>
std::vector<T>& FightManager::HeapSort(std::vector<T>& list, bool isMaxHeap) {
    const int n = int(list.size());
    for (int i = n / 2 - 1; i >= 0; --i) BuildHeap(list, i, n, isMaxHeap);
    for (int j = n - 1; j >= 1; --j) {
        Swap(list, 0, j);
        BuildHeap(list, 0, j, isMaxHeap);
    }
    return list;
}

template <class T>
void FightManager::BuildHeap(std::vector<T>& list, int i, int count, bool isMaxHeap) {
    // Compares with the element that was at i when the sift started, as it moves down with the swaps.
    const T a = list[size_t(i)];
    int b = 2 * i + 1;
    while (b < count) {
        if (isMaxHeap) {
            if (b + 1 < count && list[size_t(b)].CompareTo(list[size_t(b + 1)]) < 0) b = b + 1;
            if (list[size_t(b)].CompareTo(a) <= 0) break;
        } else {
            if (b + 1 < count && list[size_t(b)].CompareTo(list[size_t(b + 1)]) > 0) b = b + 1;
            if (list[size_t(b)].CompareTo(a) >= 0) break;
        }
        Swap(list, i, b);
        i = b;
        b = 2 * b + 1;
    }
}

template <class T>
std::vector<T>& FightManager::GaussianDistribution(std::vector<T>& list) {
    const size_t n = list.size();
    std::vector<T> out(n);
    for (size_t i = 0; i < n; ++i) out[i % 2 == 0 ? i / 2 : n - (i + 1) / 2] = list[i];
    list = std::move(out);
    return list;
}
