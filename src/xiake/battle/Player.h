#pragma once
// One squad member on the battle grid (template "Player" of the pool folder "Fight/"). Idle, it wanders the
// idle region behind the board; at a battle start (404) it marches to its post, turns upright and reports
// ready (405); once the battle runs it picks an enemy, turns, walks into range and shoots homing bullets in
// a cycle of attackSpeed seconds, and picks the next enemy when that one dies. Damage goes through a queue
// (applied at once unless the squad's health is locked by 407), every damage is reported (408), and at 0
// health it dies (406) and goes back to the pool 1 s later.
//
// A fighter object is reused by the pool: Init sets it up each time, and `serial` changes with every set-up,
// so a timer, bullet or routine aimed at an earlier life of the object can tell it is not meant any more.
#include <any>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "xiake/battle/FightManager.h"
#include "xiake/battle/MapPos.h"
#include "xiake/battle/MyFace.h"
#include "xiake/framework/data/PlayerData.h"

class Enemy;

class Player : public engine::Component {
  public:
    enum class PlayerState {
        Idle = 0,
        TurnAround = 1,
        Walk = 2,
        Run = 3,
        Attack = 4,
        Dead = 5,
        Start = 6,
        RunAway = 7,
        Win = 8,
        WalkForward = 9,
        NewIdle = 10,
        StopShoot = 11
    };

    // --- template parts ---
    engine::Handle<engine::GameObject> attackRoot;        // where bullets leave
    engine::Handle<engine::GameObject> getRoot;           // where enemy bullets aim
    engine::Handle<engine::GameObject> mySprite;          // shown while alive
    engine::Handle<MyFace> PlayItem;                      // the look
    engine::Handle<engine::GameObject> sliderBG, slider;  // health bar

    // The stats record of this life: the same object as this member's entry of the squad (Play.nowPlaters),
    // so the live values written into it every frame reach the saved squad. A new one at every Init.
    std::shared_ptr<PlayerData> data = std::make_shared<PlayerData>();
    float health = 0;
    PlayerState state = PlayerState::Idle;
    engine::Handle<Enemy> nowEnemy;
    engine::Handle<Enemy> lastEnemyLog;
    engine::Vector2 pos{}, nextPos{}, fightPos{};  // cells
    std::shared_ptr<MapPos::Grid> map;
    engine::Vector2 sliderSize{};  // the health bar's full scale, read when the object wakes

    engine::Tween moveLog, pathMoveLog;
    engine::RoutineHandle arrackLog, runLog, chackLog;

    std::vector<engine::Vector3> paths;
    std::vector<engine::Vector2> pathsPos;
    int pathIndex = 0;
    bool isCanNext = true;
    bool isGetNext = false;
    bool isFirstAdd = true;
    bool isLockHealth = false;
    std::deque<float> damageQueue;
    int level = 1;
    PlayerData::PlayerType type = PlayerData::PlayerType::Tank;
    float attackArea = 3, moveSpeed = 0.3f, attackSpeed = 1, turnSpeed = 550;

    int serial = 0;  // changes with every Init

    void Awake() override;
    void Update() override;

    // Set-up when taken from the pool; false (logged, nothing set up) when the arm and level have no row.
    bool Init(FightManager::ArmyType type, int level, bool isInit);
    void ChangeState(PlayerState s);
    void StartFight(const std::any& msg = {});
    void LockHealth(const std::any& msg = {});
    void Hurm(float damage, int enemyType);
    void Damage();
    void DeadEvent();
    void TurnToAim();
    void PlayTheAni(MyFace::PlayerActType p);
    void ControlSlider();
    bool dead() const { return state == PlayerState::Dead; }
    // Stops the timers, tweens and routines of this life (the pool's "OnUnspawn").
    void OnUnspawn();

    // --- movement ---
    bool GetPos(engine::Vector2& out, const MapPos::Grid* grid = nullptr) const;
    void GetNextPos();
    engine::Vector2 GetInitPos();
    void UpdatePos();
    void MoveToPos(engine::Vector2 nowPos, engine::Vector2 aimPos);
    bool FindWay(engine::Vector2 now, engine::Vector2 aim, std::vector<engine::Vector3>& points,
                 std::vector<std::vector<bool>>* marks);
    void AddHeadVector();
    void NewIdle();
    void InitFightPos(engine::Vector2 p) { fightPos = p; }
    engine::Vector3 GetPosVector(float x, float y) const;

    static engine::Routine AttackLoop(engine::Handle<Player> self, int serial);
    static engine::Routine ChackEnemy(engine::Handle<Player> self, int serial);
    static engine::Routine RunAway(engine::Handle<Player> self, int serial);

  private:
    void TargetUpkeep();
    void OnTurned();
    void Approach();
    void StopRoutines();
    void PathCompleted(engine::Vector2 aimPos);
    void ScheduleRun();
    int deathTask_ = 0;
};
