#pragma once
// One enemy on the battle grid (template "Enemy" of the pool folder "Fight/"). Placed at the 1 s mark of a
// battle start, it waits in its start pose while the fighters march; once the battle runs it picks a
// fighter, turns, walks into range and shoots homing bullets, like a fighter but mirrored to face left and
// without the health lock. Hits are queued and applied after every frame (LateUpdate), after every unit's
// per-frame logic and every bullet that landed in the frame. Its death sends 406 and pays a little cash-out
// progress; it goes back to the pool 1 s later. As a dummy (state Target) it takes hits without damage.
//
// `serial` changes with every Init, as for Player.
#include <any>
#include <deque>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "xiake/battle/EnemyData.h"
#include "xiake/battle/FightManager.h"
#include "xiake/battle/MyFace.h"

class Player;

class Enemy : public engine::Component {
  public:
    enum class EnemyState {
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
        Target = 10
    };

    engine::Handle<engine::GameObject> attackRoot, getRoot;
    engine::Handle<MyFace> PlayItem;
    engine::Handle<engine::GameObject> targetAnim;
    engine::Handle<engine::GameObject> sliderBG, slider;

    EnemyData data;
    float health = 0;
    EnemyState state = EnemyState::Idle;
    engine::Handle<Player> nowPlayer, lastPlayerLog;
    engine::Vector2 sliderSize{};
    engine::Tween moveLog;
    engine::RoutineHandle arrackLog, runLog, chackLog;
    std::deque<float> damageQueue;
    int level = 1;
    EnemyData::EnemyType type = EnemyData::EnemyType::Tank;
    float attack = 0;
    float attackSpeed = 1;

    int serial = 0;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // Set-up for a battle; false (logged, nothing set up) when the arm and level have no row.
    bool Init(FightManager::ArmyType type, float attackDebuff, float healthDebuff, int level);
    // Set-up as a dummy.
    void Init(bool isTarget);
    void ChangeState(EnemyState s);
    void StartFight(const std::any& msg = {});
    void TurnToAim();
    void Hurm(float damage, int playerType);
    void PlayTheAni(MyFace::PlayerActType p);
    void HIdeTargetAnim(float time);
    void ShowTargetAnim() {}
    void ControlSlider();
    bool dead() const { return state == EnemyState::Dead; }
    void OnUnspawn();

    static engine::Routine AttackLoop(engine::Handle<Enemy> self, int serial);
    static engine::Routine ChackEnemy(engine::Handle<Enemy> self, int serial);
    static engine::Routine RunAway(engine::Handle<Enemy> self, int serial);

  private:
    void OnTurned();
    void StopRoutines();
    void ScheduleRun();
    void ApplyDamage();
    int deathTask_ = 0;
};
