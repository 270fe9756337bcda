/*
 * Runs the squad on the idle grid and carries a battle from formation to prize. While idle,
 * WaitAttack lets fighters shoot at dummies; StartFight stops it and, after a delay, swaps the
 * dummies for the level's enemies and gives both sides their cells. CountPlayer opens the
 * fighting, and GameOver or ForLostDeal settles it through EndFight, ShowPrize and CleanUp, while
 * FinishView waits for the prize popup's callback. The grid geometry (mapX, mapCellOffset) is
 * shared and differs between idle and battle, so it must be switched before cells are turned into
 * positions.
 */
#include "xiake/battle/FightManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/ui/SpriteRenderer.h"
#include "xiake/battle/Enemy.h"
#include "xiake/battle/FightCameraManager.h"
#include "xiake/battle/Player.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/LevelData.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/DialogPage.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/rewards/RedItemData.h"
#include "xiake/screens/MyMainPage.h"

namespace {
constexpr const char* kWarmEffects[] = {"effect_qiche3", "effect_qiche4", "effect_shouji", "effect_shouji1"};

// Takes a snapshot of the objects that still exist, so the caller can change the handle list while
// it walks the result. The raw pointers hold for the current step only; code that waits must go
// back to handles.
template <class T>
std::vector<T*> Live(const std::vector<engine::Handle<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& h : list)
        if (T* t = h.Get()) out.push_back(t);
    return out;
}

// An entry matches only while its object is alive, so a stale handle with the same raw address is
// passed over. The order of the remaining entries is kept.
template <class T>
bool RemoveFirst(std::vector<engine::Handle<T>>& list, const T* target) {
    if (!target) return false;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->Raw() == target && it->Get()) {
            list.erase(it);
            return true;
        }
    return false;
}

// Level -1 stands for the current battle level. Sheet rows number the arms from 1 and ArmyType
// from 0, so type 1 reads arm 2. The record is reset only once a row is found: a failed call
// leaves it untouched, and a successful one also resets its type, which the caller must set
// afterwards.
template <class Record>
bool FillStats(FightManager::ArmyType type, Record& record, int level) {
    if (level == -1) level = PlayUtil::Instance().play.FightLevel;
    const ArmsConfig* row = StaticData::Instance().FindArms(int(type) + 1, level);
    if (!row) {
        engine::Log::Error("数据没找到");
        return false;
    }
    record = Record{};
    record.moveSpeed = row->Move();
    record.damage = row->Attack();
    record.attackArea = row->Distance();
    record.maxHealth = row->Bloom();
    record.iconName = row->IconName();
    record.tarvoAsset = row->XSIconAsset();
    record.attackEffectName = row->AttackEffectName();
    record.hurmEffectName = row->HurmEffectName();
    record.bulletEffectName = row->BulletEffectName();
    record.attackSpeed = 1 * row->Speed();
    // The sheet holds a factor on the base speed of 5: a value of 1.2 gives 6.
    record.bulletSpeed = 5 * row->BulletMoveSpeed();
    return true;
}

// Pairs nums[i] with levels[i] and adds one record per unit: nums {2, 1} with levels {3, 5} give
// levels 3, 3, 5. A level without a count adds nothing, and counts beyond the last level are
// ignored.
void AddGroup(std::vector<ArmyData>& group, int type, const std::vector<int>& nums,
              const std::vector<int>& levels, float attack, float health) {
    for (size_t i = 0; i < levels.size(); ++i) {
        const int n = i < nums.size() ? nums[i] : 0;
        for (int k = 0; k < n; ++k) {
            ArmyData d;
            d.type = type;
            d.level = levels[i];
            d.attackDebuff = attack;
            d.healthDebuff = health;
            group.push_back(d);
        }
    }
}

// " (8,15) (8,13) ..." of the placed records.
std::string Posts(const std::vector<ArmyData>& list) {
    std::string out;
    for (const ArmyData& d : list)
        out += " (" + std::to_string(int(d.pos.x)) + "," + std::to_string(int(d.pos.y)) + ")";
    return out;
}

// The lists hold one factor per arm (0 car, 1 tank, 2 plane); an arm missing from a short list
// gets 1.
float At(const std::vector<float>& v, size_t i) {
    return i < v.size() ? v[i] : 1.f;
}
}  // namespace

FightManager::FightManager() {
    mapArray = MapPos::Make(15, mapY);
}

void FightManager::Start() {
    // This registration is made once, whereas the handlers for the end of a battle and for health
    // changes are registered by StartFight for each battle.
    EventSystem::Register(Const::PlayerCountEvent, EventHandler(this, &FightManager::CountPlayer));
    mapX = 15;
    mapCellOffset = NormalCell;
}

// ------------------------------------------------------------------------------------------ idle grid

void FightManager::InitMap() {
    engine::Log::Info("FightManager::InitMap");
    mapX = 15;
    mapCellOffset = NormalCell;
    mapArray = MapPos::Make(mapX, mapY);
    // Must follow the two assignments above, because GetPosVector reads them; with the battle
    // geometry still set the birth place would be off.
    bornV = GetPosVector(bornPos.x, bornPos.y);
}

// Column mapX / 2 (integer division) lies at x = 0 and row 1 at y = 0. On the 15 wide grid column
// 8, row 3 gives (c, 2c), since the middle is column 7; on the 11 wide battle grid the middle is
// column 5. The same cell therefore has different positions in the two modes.
engine::Vector3 FightManager::GetPosVector(float x, float y) const {
    const float c = mapCellOffset;
    return {c * x - c * float(mapX / 2), c * y - c, 0};
}

void FightManager::ReturnPlayers() {
    ObjectPool* pool = ObjectPool::Instance();
    for (Player* p : Live(players)) {
        // Fighters that were initialised get OnUnspawn before they go back to the pool; those
        // whose Init failed are handed back directly.
        p->OnUnspawn();
        pool->Unspawn(p->gameObject());
    }
    players.clear();
}

void FightManager::InitWithData() {
    // A second showing of the main screen would otherwise double the squad on the grid.
    ReturnPlayers();
    auto& squad = PlayUtil::Instance().play.nowPlaters;
    for (std::size_t i = 0; i < squad.size(); ++i) {
        engine::GameObject* go = ObjectPool::Instance()->Spawn("Player", Const::Path_Fight);
        Player* p = go ? go->GetComponent<Player>() : nullptr;
        if (!p) continue;
        // A member that cannot be set up keeps its entry in nowPlaters but gets no fighter, so
        // from there on an index into players need not match one into the squad.
        if (!p->Init(ArmyType(int(squad[i].type)), squad[i].level, true)) {
            ObjectPool::Instance()->Unspawn(go);
            continue;
        }
        // The member's entry becomes the fighter's record, as for a member that a merge adds.
        squad.Share(i, p->data);
        players.emplace_back(p);
    }
    if (!logAttack) logAttack = StartCoroutine(WaitAttack());
}

void FightManager::AddNewPlayer(ArmyType type, int level) {
    // The column is chosen from the squad as it is before the newcomer joins it.
    SetNowIdleX();
    engine::GameObject* go = ObjectPool::Instance()->Spawn("Player", Const::Path_Fight);
    Player* p = go ? go->GetComponent<Player>() : nullptr;
    if (p) {
        go->transform().SetPosition(bornV);
        if (p->Init(type, level, false)) {
            players.emplace_back(p);
            // The squad entry is the fighter's own data, added and saved only after Init
            // succeeded, so a failed fighter leaves no trace in the saved squad.
            PlayUtil::Instance().play.nowPlaters.push_back(p->data);
            PlayUtil::SavePlayData();
        } else {
            ObjectPool::Instance()->Unspawn(go);
        }
    }
    if (!logAttack) logAttack = StartCoroutine(WaitAttack());
}

// Starts from column 10 each time and moves two columns left whenever the columns from there to
// the edge hold three fighters each. With w = 15 up to 14 fighters give 10, 15 to 20 give 8, 21 to
// 26 give 6, and so on down to 2.
void FightManager::SetNowIdleX() {
    const int w = mapArray ? int(mapArray->size()) : 15;
    const int n = int(players.size());
    nowIdleX = 10;
    while (n >= 3 * (w - nowIdleX) && nowIdleX > 2) nowIdleX -= 2;
}

// ------------------------------------------------------------------------------------------ idle attacks

engine::Routine FightManager::WaitAttack() {
    engine::Handle<FightManager> self(this);
    while (self && !self->isFighting) {
        std::vector<std::vector<Player*>> groups;
        std::vector<int> columns;
        for (Player* p : Live(self->players)) {
            if (p->state == Player::PlayerState::Attack && !p->nowEnemy) {
                std::vector<Enemy*> dummies;
                for (Enemy* e : Live(self->enemies))
                    if (e->state == Enemy::EnemyState::Target) dummies.push_back(e);
                Enemy* found = nullptr;
                FindNearestObject(dummies, p->gameObject(), p->attackArea, found);
                // Stays null when no dummy is within attackArea; the next pass then tries again.
                p->nowEnemy = found;
            }
            const int column = int(p->pos.x);
            auto it = std::find(columns.begin(), columns.end(), column);
            if (it == columns.end()) {
                columns.push_back(column);
                groups.emplace_back();
                groups.back().push_back(p);
            } else {
                groups[size_t(it - columns.begin())].push_back(p);
            }
        }
        // Handles, because the waits below give other code time to remove a fighter. The raw
        // pointers in groups must not be used after the first wait.
        std::vector<engine::Handle<Player>> shooters;
        for (auto& group : groups) {
            // Draws at random instead of listing the ready fighters; the limit ends the search in
            // a column where none is ready. A ready one can be missed by chance, but with one
            // ready out of three that happens less than twice in a billion passes.
            for (int k = 0; k < 50; ++k) {
                Player* pick = group[size_t(engine::Random::Range(0, int(group.size())))];
                if (pick->nextPos.x == pick->pos.x && pick->nextPos.y == pick->pos.y &&
                    pick->state == Player::PlayerState::StopShoot) {
                    shooters.emplace_back(pick);
                    break;
                }
            }
        }
        RandomWash(shooters);
        for (auto& s : shooters) {
            co_await engine::WaitForSeconds{kUnitWait};
            if (Player* p = s.Get()) p->ChangeState(Player::PlayerState::Attack);
        }
        co_await engine::WaitForSeconds{kPassWait};
    }
}

// Warms the pool before the shooting: one hidden effect per squad member, spread over time to
// avoid a burst of spawns. Six fighters give kinds 0, 1, 2, 3, 0, 1. The manager is read only
// before the first wait, so the routine does not depend on it later.
engine::Routine FightManager::AddEffect() {
    engine::Handle<FightManager> self(this);
    std::vector<engine::Handle<engine::GameObject>> kept;
    const size_t n = self->players.size();
    for (size_t i = 0; i < n; ++i) {
        if (engine::GameObject* go =
                ObjectPool::Instance()->Spawn(kWarmEffects[i % 4], Const::Path_EffectPrefabs)) {
            go->SetActive(false);
            kept.emplace_back(go);
        }
        co_await engine::WaitForSeconds{0.02f};
    }
    // Returned together at the end: an effect handed back at once could be given out again by the
    // next Spawn, and the pool would not grow.
    for (auto& h : kept)
        if (engine::GameObject* go = h.Get()) ObjectPool::Instance()->Unspawn(go);
}

// ------------------------------------------------------------------------------------------ battle

void FightManager::StartFight() {
    playerCount = 0;
    if (logAttack) {
        StopCoroutine(logAttack);
        // An empty handle is what lets the later "if (!logAttack)" checks start the routine again.
        logAttack = {};
    }
    engine::Handle<FightManager> self(this);
    TimerSystem::Instance()->AddTimeTask(
        [self] {
            FightManager* m = self.Get();
            if (!m) return;
            // The battle geometry goes in first, since the enemies below are positioned through
            // GetPosVector.
            m->mapX = 11;
            m->mapCellOffset = m->FightCell;
            EventSystem::Register(Const::GameOverEvent, EventHandler(m, &FightManager::GameOver));
            EventSystem::Register(Const::ChangeHealthEvent,
                                  EventHandler(m, &FightManager::ChangeTotalHealth));
            m->InitEnemyPos(m->enemyBeginLine);
            m->StartCoroutine(m->AddEffect());
            ObjectPool* pool = ObjectPool::Instance();
            for (Enemy* e : Live(m->enemies)) {
                // Dummies and battle enemies come from the same "Enemy" pool, so the dummy's look
                // is undone before the object goes back; otherwise a battle enemy could appear
                // with a hidden sprite or a target animation.
                if (e->state == Enemy::EnemyState::Target) {
                    if (engine::GameObject* t = e->targetAnim.Get()) t->SetActive(false);
                    if (auto* sr = e->gameObject()->GetComponent<engine::SpriteRenderer>())
                        sr->SetEnabled(true);
                }
                e->OnUnspawn();
                pool->Unspawn(e->gameObject());
            }
            m->enemies.clear();
            for (const ArmyData& record : m->nowLevelEnemies) {
                engine::GameObject* go = pool->Spawn("Enemy", Const::Path_Fight);
                Enemy* e = go ? go->GetComponent<Enemy>() : nullptr;
                if (!e) continue;
                go->transform().SetPosition(m->GetPosVector(record.pos.x, record.pos.y));
                if (!e->Init(ArmyType(record.type), record.attackDebuff, record.healthDebuff, record.level)) {
                    pool->Unspawn(go);
                    continue;
                }
                m->enemies.emplace_back(e);
            }
            m->InitPlayerPos(m->playerBeginLine);
            m->playersHealth = 0;
            for (Player* p : Live(m->players)) {
                // The old target was a dummy that has just gone back to the pool and may already
                // serve as a battle enemy.
                p->nowEnemy = nullptr;
                // Cancelling first keeps a fighter that is still registered from being called
                // twice per broadcast.
                EventSystem::Cancel(Const::LockHealthEvent, EventHandler(p, &Player::LockHealth));
                EventSystem::Register(Const::LockHealthEvent, EventHandler(p, &Player::LockHealth));
                m->playersHealth += p->data->maxHealth;
            }
            m->nowPlayersHealth = m->playersHealth;
            engine::Log::Info("战斗开始: 敌方布阵" + Posts(m->nowLevelEnemies) + ", 我方布阵" +
                              Posts(m->nowLevelPlayers));
            // Sent last, when enemies, cells and health totals are in place for the listeners.
            EventSystem::Broadcast(Const::FightEvent);
        },
        kStartDelay, 1, false, PETimeUnit::Second, engine::Handle<engine::Object>(this));
    if (FightCameraManager* cam = FightCameraManager::Instance()) cam->StartFight();
}

// Counts reports until the whole squad has answered: with three fighters the third event shows the
// enemies and starts the fighting. StartFight and CleanUp set the count back to 0.
void FightManager::CountPlayer(const std::any&) {
    playerCount += 1;
    if (playerCount >= int(players.size())) {
        for (Enemy* e : Live(enemies)) e->gameObject()->SetActive(true);
        isFighting = true;
    }
}

// With 50 rows level 50 stays 50, 51 gives 1, 100 gives 50 and 120 gives 20. An empty sheet
// returns the level as it is, and the row lookup then has to cope with a miss.
int FightManager::LevelRowId(int level) {
    const int rows = int(StaticData::Instance().GetInfoList<LevelConfig>().size());
    // Beyond the sheet the levels wrap; a multiple of the row count names the last row, not row 0.
    if (rows > 0 && rows < level) return (level - 1) % rows + 1;
    return level;
}

// Takes the damage off the squad's total and compares it with a share of the starting total: with
// 1000 health and a threshold of 0.3 the lock is sent once less than 300 is left. A message that
// is not a float is ignored.
void FightManager::ChangeTotalHealth(const std::any& msg) {
    const float* damage = std::any_cast<float>(&msg);
    if (!damage) return;
    nowPlayersHealth -= *damage;
    const int id = LevelRowId(PlayUtil::Instance().play.FightLevel);
    // Remains 0 if neither a preset nor a row is found; the lock then needs a total below zero.
    float threshold = 0;
    InsideData preset;
    if (LevelData::FindData(id, preset)) {
        threshold = preset.lockBlood;
    } else if (const LevelConfig* row = StaticData::Instance().GetInfo<LevelConfig>(id)) {
        threshold = row->PercentageBloodBolume();
    }
    if (nowPlayersHealth < playersHealth * threshold) {
        engine::Log::Info("血量锁定: " + std::to_string(nowPlayersHealth) + " / " +
                          std::to_string(playersHealth));
        EventSystem::Broadcast(Const::LockHealthEvent);
        // Dropping its own registration keeps further damage from sending the lock again;
        // StartFight registers the handler anew.
        EventSystem::Cancel(Const::ChangeHealthEvent, EventHandler(this, &FightManager::ChangeTotalHealth));
    }
}

// ------------------------------------------------------------------------------------------ queries

bool FightManager::GetNowEnemy(const engine::GameObject* me, EnemyType type, float attackArea,
                               Enemy*& out) const {
    // Cleared first, so a side that does not fit this overload yields false and null instead of a
    // stale pointer.
    out = nullptr;
    if (type != EnemyType::Enemy) return false;
    return FindNearestObject(enemies, me, attackArea, out);
}

bool FightManager::GetNowEnemy(const engine::GameObject* me, EnemyType type, float attackArea,
                               Player*& out) const {
    out = nullptr;
    if (type != EnemyType::Player) return false;
    return FindNearestObject(players, me, attackArea, out);
}

// Unlike GetNowEnemy this takes no position or range.
bool FightManager::FindTarget(EnemyType type, Enemy*& out) const {
    out = type == EnemyType::Enemy ? FindObject(enemies) : nullptr;
    return out != nullptr;
}

bool FightManager::FindTarget(EnemyType type, Player*& out) const {
    out = type == EnemyType::Player ? FindObject(players) : nullptr;
    return out != nullptr;
}

// Takes the target off the list without returning it to the pool. GameOver judges the battle by
// whether these lists are empty, so the dead must be removed before GameOverEvent is sent.
bool FightManager::RemoveTarget(EnemyType type, const Enemy* target) {
    return type == EnemyType::Enemy && RemoveFirst(enemies, target);
}

bool FightManager::RemoveTarget(EnemyType type, const Player* target) {
    return type == EnemyType::Player && RemoveFirst(players, target);
}

// ------------------------------------------------------------------------------------------ dummies

void FightManager::InitTarget() {
    ObjectPool* pool = ObjectPool::Instance();
    for (Enemy* e : Live(enemies)) {
        e->OnUnspawn();
        pool->Unspawn(e->gameObject());
    }
    enemies.clear();
    // Every second column of row 7: on the 15 wide grid columns 1 to 13, seven dummies. The idle
    // geometry must be set at this point.
    for (int x = 1; x < mapX; x += 2) {
        engine::GameObject* go = pool->Spawn("Enemy", Const::Path_Fight);
        Enemy* e = go ? go->GetComponent<Enemy>() : nullptr;
        if (!e) continue;
        go->transform().SetPosition(GetPosVector(float(x), 7));
        e->Init(true);
        enemies.emplace_back(e);
    }
}

// Staggers the dummies by 0.1 s: the first gets its effect at 0.1 s and passes 0.4 to
// HIdeTargetAnim, the second 0.2 and 0.5. Enemies in another state do not take up a slot.
void FightManager::HideTargetAnim() {
    float delay = 0;
    for (Enemy* e : Live(enemies)) {
        if (e->state != Enemy::EnemyState::Target) continue;
        delay += 0.1f;
        e->HIdeTargetAnim(delay + 0.3f);
        engine::Handle<Enemy> h(e);
        TimerSystem::Instance()->AddTimeTask(
            [h] {
                Enemy* dummy = h.Get();
                if (!dummy) return;
                if (engine::GameObject* fx = ObjectPool::Instance()->Spawn(
                        "effect_xiayan01", Const::Path_EffectPrefabs, dummy->gameObject())) {
                    fx->transform().SetLocalScale({1, 1, 1});
                    fx->transform().SetLocalPosition({0, 0, 0});
                }
            },
            delay, 1, false, PETimeUnit::Second, engine::Handle<engine::Object>(e));
    }
}

// ------------------------------------------------------------------------------------------ formations

void FightManager::InitEnemyPos(int line) {
    nowLevelEnemies.clear();
    std::vector<ArmyData> car, tank, plane;
    const int level = PlayUtil::Instance().play.FightLevel;
    InsideData preset;
    // A preset wins over the sheet row. With neither, the error is logged and nowLevelEnemies
    // stays empty.
    if (LevelData::FindData(level, preset)) {
        AddGroup(car, 0, preset.carNum, preset.carLevel, At(preset.attackOffset, 0),
                 At(preset.bloodOffset, 0));
        AddGroup(tank, 1, preset.tankNum, preset.tankLevel, At(preset.attackOffset, 1),
                 At(preset.bloodOffset, 1));
        AddGroup(plane, 2, preset.airNum, preset.airLevel, At(preset.attackOffset, 2),
                 At(preset.bloodOffset, 2));
    } else if (const LevelConfig* row = StaticData::Instance().GetInfo<LevelConfig>(LevelRowId(level))) {
        AddGroup(car, 0, row->CarNum(), row->CarLevel(), At(row->Attack(), 0), At(row->Blood(), 0));
        AddGroup(tank, 1, row->TankNum(), row->TankLevel(), At(row->Attack(), 1), At(row->Blood(), 1));
        AddGroup(plane, 2, row->AirNum(), row->AirLevel(), At(row->Attack(), 2), At(row->Blood(), 2));
    } else {
        engine::Log::Error("找不到关卡配置: " + std::to_string(level));
    }
    HeapSort(car, true);
    HeapSort(tank, true);
    HeapSort(plane, true);
    // GetPos flips the flag before it places a column, so the first column of either side uses
    // ouList.
    isOu = false;
    GetPos(car, tank, plane, line, EnemyType::Enemy, {});
}

void FightManager::InitPlayerPos(int line) {
    nowLevelPlayers.clear();
    std::vector<ArmyData> car, tank, plane;
    for (size_t i = 0; i < players.size(); ++i) {
        Player* p = players[i].Get();
        if (!p) continue;
        ArmyData d;
        d.type = 0;  // the group carries the arm, not the record
        d.level = p->level;
        // The index into players, counting slots whose fighter is gone. Sorting and splitting mix
        // the records, and this is the way back to the fighter, so players must not change before
        // the loop at the end.
        d.playerID = int(i);
        switch (p->data->type) {
            case PlayerData::PlayerType::Plane:
                plane.push_back(d);
                break;
            case PlayerData::PlayerType::Tank:
                tank.push_back(d);
                break;
            case PlayerData::PlayerType::Car:
                car.push_back(d);
                break;
        }
    }
    isOu = false;
    GetPos(car, tank, plane, line, EnemyType::Player, {});
    for (const ArmyData& d : nowLevelPlayers)
        if (d.playerID >= 0 && size_t(d.playerID) < players.size())
            if (Player* p = players[size_t(d.playerID)].Get())
                p->fightPos = {float(int(d.pos.x)), float(int(d.pos.y))};
}

// Fills columns of at most 8, cars first, then tanks, then planes; what does not fit joins the
// next arm. Ten cars and three tanks give a column of 8 cars, then one of 3 tanks and 2 cars;
// twenty cars alone give 8, 8 and 4. Enemy columns advance to higher lines, player columns to
// lower ones.
void FightManager::GetPos(std::vector<ArmyData>& car, std::vector<ArmyData>& tank,
                          std::vector<ArmyData>& plane, int line, EnemyType type,
                          std::vector<ArmyData> carried) {
    // One column per pass (a loop in place of the recursion: a large level would otherwise go deep).
    for (;;) {
        isOu = !isOu;
        std::vector<ArmyData>* group = nullptr;
        if (!car.empty()) {
            group = &car;
        } else if (!tank.empty()) {
            group = &tank;
        } else if (!plane.empty()) {
            group = &plane;
        } else if (!carried.empty()) {
            group = &carried;
        } else {
            return;
        }
        // Leftovers that form the group themselves must not be appended to their own list.
        if (!carried.empty() && group != &carried) {
            group->insert(group->end(), carried.begin(), carried.end());
            carried.clear();
        }
        HeapSort(*group, true);
        std::vector<ArmyData> next;
        if (group->size() > 8) {
            // The last 8 in sort order are placed now, the ones before them wait for the next
            // column.
            const auto cut = group->begin() + long(group->size() - 8);
            next.assign(group->begin(), cut);
            group->erase(group->begin(), cut);
        }
        PlaceColumn(*group, line, type);
        // Has to come before carried is assigned: group may point to carried, and clearing it
        // afterwards would lose the fighters still waiting.
        group->clear();
        carried = std::move(next);
        line += type == EnemyType::Enemy ? 1 : -1;
    }
}

// The i-th record after the rearrangement takes the i-th row of the list. Records beyond the
// list's end would not be stored, so both lists need 8 rows, the most GetPos passes on.
void FightManager::PlaceColumn(std::vector<ArmyData>& group, int line, EnemyType type) {
    GaussianDistribution(group);
    const std::vector<int>& rows = isOu ? ouList : jiList;
    for (size_t i = 0; i < group.size() && i < rows.size(); ++i) {
        group[i].pos = {float(line), float(rows[i])};
        (type == EnemyType::Enemy ? nowLevelEnemies : nowLevelPlayers).push_back(group[i]);
    }
}

bool FightManager::GetDataWithLevel(ArmyType type, EnemyType findType, PlayerData& record, int level) {
    if (findType != EnemyType::Player) return false;
    // Resolved here and not left to FillStats, because the record must keep the real level instead
    // of -1.
    if (level == -1) level = PlayUtil::Instance().play.FightLevel;
    if (!FillStats(type, record, level)) return false;
    record.type = PlayerData::PlayerType(int(type));
    record.level = level;
    return true;
}

bool FightManager::GetDataWithLevel(ArmyType type, EnemyType findType, EnemyData& record, int level) {
    if (findType != EnemyType::Enemy) return false;
    if (!FillStats(type, record, level)) return false;
    record.type = EnemyData::EnemyType(int(type));
    return true;
}

// ------------------------------------------------------------------------------------------ the end

void FightManager::GameOver(const std::any&) {
    engine::Log::Info("阵亡: 我方剩 " + std::to_string(players.size()) + " 敌方剩 " +
                      std::to_string(enemies.size()));
    // While both sides still have entries the battle goes on, and the handler stays registered for
    // the next event.
    if (!players.empty() && !enemies.empty()) return;
    EndFight();
    Play& play = PlayUtil::Instance().play;
    const std::string level = std::to_string(play.FightLevel);  // the level played
    GameData& data = GameData::Instance();
    // The fighters' side decides first: a volley that empties both sides is a loss.
    if (players.empty()) {
        engine::Log::Info("菜逼，三打一被反杀会不会玩");
        data.SaveMai("level_failp", level);
        AdControl::Instance().UMStatistics("level_failu", level);
        ShowPrize(kLostRed, "lose", {});
    } else {
        data.SaveMai("level_win", level);
        data.SaveMai("level_win_info", level + "_" + PlayUtil::Instance().GethighLevel());
        // Raised before CleanUp, which updates the main page's level and saves the play data with
        // the new value.
        play.FightLevel += 1;
        // The daily dividend task "今日累积通关15关" counts the levels cleared today.
        data.playerInfo.dayLevel += 1;
        data.Save();
        ShowPrize(kWonRed, "win", [] { TaskItemData::AddNowNum(TaskItemData::TaskType::PassLevelRed, 1); });
        TaskItemData::AddNowNum(TaskItemData::TaskType::Win, 1);
        TaskItemData::AddNowNum(TaskItemData::TaskType::AchievementWin, 1);
    }
    CleanUp();
}

// Settles the battle as a loss whatever the lists hold. A surrender is reported under the give-up
// names and also as a failed level, so it counts in both. The remaining steps follow the order of
// a loss in GameOver.
void FightManager::ForLostDeal() {
    const std::string level = std::to_string(PlayUtil::Instance().play.FightLevel);
    static constexpr std::pair<const char*, const char*> kPairs[] = {
        {"giveup_iconp", "giveup_iconu"}, {"giveupp", "giveupu"}, {"level_failp", "level_failu"}};
    for (const auto& [daily, every] : kPairs) {
        GameData::Instance().SaveMai(daily, level);
        AdControl::Instance().UMStatistics(every, level);
    }
    EndFight();
    ShowPrize(kLostRed, "lose", {});
    CleanUp();
}

void FightManager::EndFight() {
    engine::Log::Info("打完咯");
    if (DialogPage* dialog = UIManager::GetBase<DialogPage>(); dialog && dialog->gameObject()->activeSelf())
        dialog->Hide();
    // Once cancelled, a late GameOverEvent cannot settle the same battle and pay a second prize.
    EventSystem::Cancel(Const::GameOverEvent, EventHandler(this, &FightManager::GameOver));
    AudioManager::Instance().PlayMusic(Const::Sound_homeBgm);
}

// A random amount from the current progress range times the first coefficient of the prize type: a
// range of 10 to 20 with 0.5 pays 5 to 10. A missing row or an empty coefficient list pays 0.
float FightManager::LevelPrize(int redType) {
    const HbFillConfig row = RedItemData::GetNowProgressInfo();
    const RedConfig* red = StaticData::Instance().GetInfo<RedConfig>(redType);
    const float coefficient = red && !red->Coefficient().empty() ? red->Coefficient()[0] : 0.f;
    return engine::Random::Range(row.min_a(), row.max_a()) * coefficient;
}

void FightManager::ShowPrize(int redType, const std::string& sign, std::function<void()> openCallBack) {
    const float prize = LevelPrize(redType);
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    if (!popup) {
        // Without the popup nothing would ever end the battle view.
        engine::Log::Error("战斗奖励无处发放: 没有红包弹窗");
        // On this path the view ends before the caller reaches CleanUp, and openCallBack is not
        // run.
        FinishView();
        return;
    }
    engine::Handle<FightManager> self(this);
    popup->InitPage(
        prize, 0, sign, true, false,
        [self] {
            if (FightManager* m = self.Get()) m->FinishView();
        },
        std::move(openCallBack), 0);
}

// Empties the field after a win as well as after a loss: the squad is used up either way, so
// nowPlaters is cleared too. The play data is saved at the end, so it holds the empty squad.
void FightManager::CleanUp() {
    if (UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>()) guide->DealHideCall();
    ObjectPool* pool = ObjectPool::Instance();
    for (Player* p : Live(players)) {
        p->DeadEvent();
        p->OnUnspawn();
        // bornV still holds the idle grid's birth place from the last InitMap, so it can be used
        // before the geometry is switched back.
        p->gameObject()->transform().SetPosition(bornV);
        pool->Unspawn(p->gameObject());
    }
    players.clear();
    for (Enemy* e : Live(enemies)) {
        e->OnUnspawn();
        pool->Unspawn(e->gameObject());
    }
    enemies.clear();
    playerCount = 0;
    PlayUtil::Instance().play.nowPlaters.clear();
    if (MyMainPage* page = GameManager::Instance().mainPage.Get()) {
        page->CancelJiaBack();
        page->UpdataLevelForFight();
        if (engine::GameObject* g = page->fDiBox.Get()) g->SetActive(false);
        if (engine::GameObject* g = page->fTopBox.Get()) g->SetActive(false);
    }
    mapX = 15;
    InitMap();
    // isFighting is still set after a fought battle: this routine ends at once, and its handle stays.
    if (!logAttack) logAttack = StartCoroutine(WaitAttack());
    PlayUtil::SavePlayData();
}

// Ends the battle state separately from CleanUp, since the prize popup's callback triggers it.
// Until then isFighting stays set and the camera remains on the battle view, although the field is
// already empty.
void FightManager::FinishView() {
    isFighting = false;
    if (FightCameraManager* cam = FightCameraManager::Instance()) cam->EndFight();
    if (MyMainPage* page = GameManager::Instance().mainPage.Get()) {
        page->canHe = true;
        page->isFirHe = true;
    }
    GameManager::Instance().isFight = false;
    PlayUtil::SavePlayData();
}
