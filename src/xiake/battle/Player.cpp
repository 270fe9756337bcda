/*
 * Drives one squad member from its set-up to its death. Update is the frame loop: it picks a cell
 * to stroll to, keeps a target, starts walks, applies damage, copies the live stats into the
 * shared record and draws the health bar. ChangeState starts the work of the state it enters, and
 * tween callbacks and routines call it again when they finish, so a fight runs from TargetUpkeep
 * through turning, approaching and shooting, then back to the next target. Work that waits keeps a
 * handle and the serial of its life and asks battle::LiveUnit before it touches the fighter again.
 */
#include "xiake/battle/Player.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UITweens.h"
#include "xiake/battle/BattleUtil.h"
#include "xiake/battle/Bullet.h"
#include "xiake/battle/Enemy.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/ObjectPool.h"

namespace {
FightManager* Manager() {
    return FightManager::Instance();
}
bool Fighting() {
    return Manager()->isFighting;
}
constexpr const char* kWarmEffects[] = {"effect_qiche3", "effect_qiche4", "effect_shouji", "effect_shouji1"};
}  // namespace

void Player::Awake() {
    // Registered once per object and not once per Init, which is why StartFight has to ask whether
    // the object is active.
    EventSystem::Register(Const::FightEvent, EventHandler(this, &Player::StartFight));
    pathMoveLog = {};
    if (engine::GameObject* s = slider.Get()) {
        const engine::Vector3 sc = s->transform().localScale();
        sliderSize = {sc.x, sc.y};
    }
}

// The handles are emptied as well as stopped, because Update starts a new ChackEnemy only while
// chackLog tests false.
void Player::StopRoutines() {
    StopCoroutine(arrackLog);
    StopCoroutine(runLog);
    StopCoroutine(chackLog);
    arrackLog = runLog = chackLog = {};
}

// The turn tweens and the ScheduleRun timer are kept in no field, so they can't be cancelled here.
// Raising serial is what turns their callbacks away.
void Player::OnUnspawn() {
    battle::CancelTimer(deathTask_);
    moveLog.Kill();
    pathMoveLog.Kill();
    StopRoutines();
    ++serial;
}

// The record is looked up before anything is changed, so a failed call leaves the object as it
// was. isInit chooses between a random start cell and the manager's bornPos.
bool Player::Init(FightManager::ArmyType armType, int lv, bool isInit) {
    PlayerData record;
    if (!FightManager::GetDataWithLevel(armType, FightManager::EnemyType::Player, record, lv)) return false;
    engine::Transform& t = gameObject()->transform();
    t.SetLocalScale({0.5f, 0.5f, 0});
    lastEnemyLog = nullptr;
    nowEnemy = nullptr;
    OnUnspawn();  // a timer or routine of the last life must not reach this one
    isLockHealth = false;
    damageQueue.clear();
    isCanNext = true;
    isGetNext = false;
    FightManager* m = Manager();
    if (isInit) {
        pos = GetInitPos();
        t.SetPosition(m->GetPosVector(pos.x, pos.y));
    } else {
        // This sets the cell and not the transform; NewIdle is what moves the object to bornPos.
        pos = m->bornPos;
        // Each effect is spawned and handed straight back to the pool, without being placed or
        // shown from here; one that can't be spawned is skipped.
        for (const char* name : kWarmEffects)
            if (engine::GameObject* fx = ObjectPool::Instance()->Spawn(name, Const::Path_EffectPrefabs))
                ObjectPool::Instance()->Unspawn(fx);
    }
    // A fresh copy for each life: whoever still holds the record of the last life keeps the old
    // values.
    data = std::make_shared<PlayerData>(record);
    health = data->maxHealth;
    t.SetEulerAngles({0, 0, 0});
    // Must come before ChangeState below, which ignores an inactive object. A fighter that died
    // would otherwise keep the state Dead, and Update would neither target nor move it.
    gameObject()->SetActive(true);
    if (engine::GameObject* s = mySprite.Get()) s->SetActive(true);
    const char* arm = battle::ArmName(int(data->type));
    if (MyFace* face = PlayItem.Get()) {
        face->ChangeSkin(data->tarvoAsset, arm);
        face->ChangeLook(true);
        if (engine::Renderer* r = face->myRender.Get()) r->sortingLayerName = arm;
    }
    // From here on these fields are the live stats. Update writes four of them back into data
    // every frame, so a change made to those directly in data is lost, and they must be loaded
    // before the Update call below.
    level = lv;
    type = data->type;
    attackArea = data->attackArea;
    moveSpeed = data->moveSpeed;
    attackSpeed = data->attackSpeed;
    turnSpeed = data->turnSpeed;
    ChangeState(PlayerState::Idle);
    PlayTheAni(MyFace::PlayerActType::Run);
    Update();
    return true;
}

void Player::Update() {
    FightManager* m = Manager();
    // isGetNext stays true until a walk starts, so one cell is drawn per walk. UpdatePos runs
    // later in the same frame and thus finds nextPos filled.
    if (!m->isFighting && !isGetNext) GetNextPos();
    if (state != PlayerState::Dead) {
        TargetUpkeep();
        UpdatePos();
    }
    if (!chackLog && m->isFighting) chackLog = StartCoroutine(ChackEnemy(this, serial));
    // Runs before ControlSlider, so the bar shows the health left after this frame's hits.
    Damage();
    data->attackArea = attackArea;
    data->moveSpeed = moveSpeed;
    data->attackSpeed = attackSpeed;
    data->turnSpeed = turnSpeed;
    ControlSlider();
}

// An enemy within attackArea is preferred, and FindTarget is asked when there is none. One step is
// done per frame: a dead target is dropped now and replaced on the next call, and a found enemy
// that isn't alive is taken off the manager's list so that the next search can get past it.
void Player::TargetUpkeep() {
    if (!Fighting()) return;
    if (!nowEnemy.Get()) {
        FightManager* m = Manager();
        Enemy* found = nullptr;
        if (!m->GetNowEnemy(gameObject(), FightManager::EnemyType::Enemy, data->attackArea, found))
            m->FindTarget(FightManager::EnemyType::Enemy, found);
        if (!found) {
            ChangeState(PlayerState::Win);
            return;
        }
        nowEnemy = found;
        if (battle::Alive(nowEnemy)) {
            ChangeState(PlayerState::WalkForward);
        } else {
            m->RemoveTarget(FightManager::EnemyType::Enemy, found);
            nowEnemy = nullptr;
        }
    } else if (!battle::Alive(nowEnemy)) {
        nowEnemy = nullptr;
    }
}

// The state is stored before the switch, because MoveToPos, TurnToAim and NewIdle's walk read it
// to choose their behaviour. States without a case of their own are merely recorded.
void Player::ChangeState(PlayerState s) {
    if (!gameObject()->activeInHierarchy()) return;
    state = s;
    switch (s) {
        case PlayerState::Walk:
            MoveToPos(pos, nextPos);
            break;
        case PlayerState::Attack:
            // The old routines are stopped before new ones start; two attack loops side by side
            // would double the rate of fire. Killing moveLog makes the fighter stand while it
            // shoots.
            StopCoroutine(runLog);
            runLog = StartCoroutine(RunAway(this, serial));
            moveLog.Kill();
            StopCoroutine(arrackLog);
            PlayTheAni(MyFace::PlayerActType::Attack);
            arrackLog = StartCoroutine(AttackLoop(this, serial));
            ScheduleRun();
            break;
        case PlayerState::Dead:
            // The fighter's targets and routines are cleared before the game-over listeners are
            // called.
            DeadEvent();
            GameManager::Instance().vibrateShort();
            EventSystem::Broadcast(Const::GameOverEvent);
            break;
        case PlayerState::Start:
            PlayTheAni(MyFace::PlayerActType::Stand);
            break;
        case PlayerState::WalkForward:
            TurnToAim();
            break;
        case PlayerState::NewIdle:
            NewIdle();
            break;
        default:
            break;
    }
}

// The attack animation gets 0.5 s before Run takes over, the same time AttackLoop waits before it
// fires.
void Player::ScheduleRun() {
    engine::Handle<Player> self(this);
    const int life = serial;
    battle::After(this, 0.5f, [self, life] {
        if (Player* p = battle::LiveUnit(self, life)) p->PlayTheAni(MyFace::PlayerActType::Run);
    });
}

void Player::StartFight(const std::any&) {
    // Pooled fighters stay registered; one resting in the pool must not march and report ready.
    if (!gameObject()->activeInHierarchy()) return;
    // Start has to be set before MoveToPos: it selects the march duration, leaves out the head
    // points and makes PathCompleted go on to TurnToAim, which reports the fighter ready.
    ChangeState(PlayerState::Start);
    pathMoveLog.Kill();
    StopCoroutine(arrackLog);
    arrackLog = {};
    // FindWay enters open cells only, so every cell is opened first; a closed one could cut the
    // fighter off from its post.
    if (state == PlayerState::Start && map)
        for (auto& column : *map)
            for (MapPos& cell : column) {
                cell.isCanGet = true;
                cell.index = 0;
            }
    MoveToPos(pos, fightPos);
    // Done after MoveToPos, which has finished its path search on the opened grid by the time it
    // returns.
    if (Manager()->mapArray) map = MapPos::Copy(*Manager()->mapArray);
}

// The lock lasts until Init or DeadEvent clears it.
void Player::LockHealth(const std::any&) {
    isLockHealth = true;
}

// The effect and the sound come with every hit. While health is locked the damage isn't queued, so
// it won't be applied later either.
void Player::Hurm(float damage, int enemyType) {
    const engine::Transform& t = gameObject()->transform();
    battle::ShowEffect(data->hurmEffectName, t.position(), t.eulerAngles().z, 1.0f);
    AudioManager::Instance().Play(enemyType != 0 ? Const::Sound_lei_shouji : Const::Sound_jian_shouji);
    if (!isLockHealth) {
        damageQueue.push_back(damage);
        Damage();
    }
}

// A hit is cut to the health that is left, so listeners hear of health really lost. With health 30
// and hits of 20 and 25, the events carry 20 and 10 and health ends at 0. The lock is tested
// before each hit: if a listener sets it, the rest of the queue waits for a later call.
void Player::Damage() {
    while (!damageQueue.empty() && !isLockHealth) {
        const float d = std::min(damageQueue.front(), std::max(0.f, health));
        // Taken off the queue before the broadcast, so a listener that leads back into Damage
        // can't apply the same hit twice.
        damageQueue.pop_front();
        health -= d;
        EventSystem::Broadcast(Const::ChangeHealthEvent, d);
        if (health <= 0 && state != PlayerState::Dead) {
            // Taken off the target list first, so nobody picks it while the death events run.
            Manager()->RemoveTarget(FightManager::EnemyType::Player, this);
            ChangeState(PlayerState::Dead);
        }
    }
}

// May run more than once in a life, since OnTurned and Approach also call it when they find the
// fighter dead. Each call replaces the pending timer, so the object is returned to the pool once,
// 1 s after the last call.
void Player::DeadEvent() {
    state = PlayerState::Dead;
    if (!pendingDestroy()) {
        PlayTheAni(MyFace::PlayerActType::Die);
        battle::CancelTimer(deathTask_);
        engine::Handle<Player> self(this);
        const int life = serial;
        deathTask_ = battle::After(this, 1.0f, [self, life] {
            // A fighter already returned (the battle's end) or set up again is not this life any more.
            if (Player* p = battle::LiveUnit(self, life)) {
                // Cleared before Unspawn, so that OnUnspawn doesn't try to cancel the timer that
                // is running right now.
                p->deathTask_ = 0;
                ObjectPool::Instance()->Unspawn(p->gameObject());
            }
        });
    }
    moveLog.Kill();
    StopCoroutine(arrackLog);
    arrackLog = {};
    lastEnemyLog = nullptr;
    nowEnemy = nullptr;
    isLockHealth = false;
    if (engine::GameObject* s = mySprite.Get()) s->SetActive(false);
}

// The turn takes angle / turnSpeed seconds: 90 degrees at 550 is about 0.16 s. The floor of 1e-3
// keeps a turnSpeed of 0 from dividing by zero. Both tweens end at zero rotation; in the second
// one the angle to the enemy decides how long it takes until OnTurned.
void Player::TurnToAim() {
    engine::GameObject* go = gameObject();
    engine::Handle<Player> self(this);
    const int life = serial;
    if (state == PlayerState::NewIdle || state == PlayerState::Start) {
        const float a = battle::SignedAngle(battle::Up(go), {0, 1});
        // Remembered because the state may have changed by the time the turn ends, and the
        // callback must act for the state that began it.
        const PlayerState entered = state;
        engine::UITweens::DORotate(go, {0, 0, 0}, std::abs(a) / std::max(1e-3f, data->turnSpeed))
            .OnComplete([self, life, entered] {
                Player* p = battle::LiveUnit(self, life);
                if (!p) return;
                if (entered == PlayerState::Start) {
                    EventSystem::Broadcast(Const::PlayerCountEvent);
                } else {
                    // After NewIdle the first listed enemy less than 0.8 away in x becomes the
                    // target, whatever its distance in y.
                    p->nowEnemy = nullptr;
                    const float x = p->gameObject()->transform().position().x;
                    for (const auto& h : FightManager::Instance()->enemies)
                        if (Enemy* e = h.Get();
                            e && std::abs(e->gameObject()->transform().position().x - x) < 0.8f) {
                            p->nowEnemy = e;
                            break;
                        }
                    p->ChangeState(PlayerState::StopShoot);
                }
            });
    }
    Enemy* target = nowEnemy.Get();
    // lastEnemyLog is the enemy AttackLoop has just finished off; there is no point in turning to
    // it again.
    if (!target || nowEnemy == lastEnemyLog) return;
    const engine::Vector3 d = target->gameObject()->transform().position() - go->transform().position();
    const float a = battle::SignedAngle(battle::Up(go), {d.x, d.y});
    engine::UITweens::DORotate(go, {0, 0, 0}, std::abs(a) / std::max(1e-3f, data->turnSpeed))
        .OnComplete([self, life] {
            if (Player* p = battle::LiveUnit(self, life)) p->OnTurned();
        });
}

// The fighter may have died or lost its target during the turn. With no target it simply returns,
// and TargetUpkeep looks for the next one.
void Player::OnTurned() {
    if (dead()) {
        DeadEvent();
        return;
    }
    Enemy* target = nowEnemy.Get();
    if (!target) return;
    const engine::Vector3 d =
        target->gameObject()->transform().position() - gameObject()->transform().position();
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    if (dist <= data->attackArea) {
        ChangeState(PlayerState::Attack);
        return;
    }
    Approach();
}

// Needs a live target handle farther away than attackArea, which OnTurned has checked. The goal
// lies on the line to the enemy, just at firing range: from (0, 0) to an enemy at (0, 5) with
// attackArea 3, k is 0.4, the goal (0, 2) and the length 2, which takes about 6.7 s at moveSpeed
// 0.3.
void Player::Approach() {
    engine::GameObject* go = gameObject();
    Enemy* target = nowEnemy.Get();
    const engine::Vector3 me = go->transform().position();
    const engine::Vector3 there = target->gameObject()->transform().position();
    const engine::Vector3 d = there - me;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    const float k = (dist - data->attackArea) / dist;  // dist > attackArea >= 0 here
    const engine::Vector3 goal{me.x + k * d.x, me.y + k * d.y, me.z};
    engine::Handle<Player> self(this);
    const int life = serial;
    auto arrived = [self, life] {
        Player* p = battle::LiveUnit(self, life);
        if (!p) return;
        if (p->dead()) {
            p->DeadEvent();
        } else {
            p->ChangeState(PlayerState::Attack);
        }
    };
    const float length = k * dist;
    if (data->moveSpeed <= 0) {
        // No speed: the fighter stays where it is.
        arrived();
        return;
    }
    moveLog =
        engine::UITweens::DOMove(go, goal, length / data->moveSpeed)
            .SetEase(engine::Ease::Linear)
            .OnUpdate([self, life] {
                Player* p = battle::LiveUnit(self, life);
                if (!p) return;
                Enemy* t = p->nowEnemy.Get();
                if (!t) return;
                const engine::Vector3 dd =
                    t->gameObject()->transform().position() - p->gameObject()->transform().position();
                // An enemy that died or came closer than attackArea is let go before the goal is
                // reached. TargetUpkeep then picks again, and OnTurned can begin the attack from
                // the present spot.
                if (!battle::Alive(p->nowEnemy) || std::sqrt(dd.x * dd.x + dd.y * dd.y) < p->data->attackArea)
                    p->nowEnemy = nullptr;
            })
            .OnComplete(arrived);
}

// One shot per pass. The fighter is fetched anew after each wait, as it may have gone back to the
// pool meanwhile. When the target is no longer alive the loop just ends, and the next target
// starts a new one through ChangeState.
engine::Routine Player::AttackLoop(engine::Handle<Player> self, int life) {
    co_await engine::WaitForSeconds{0.5f};
    for (;;) {
        Player* p = battle::LiveUnit(self, life);
        if (!p || !battle::Alive(p->nowEnemy)) co_return;
        Enemy* target = p->nowEnemy.Get();
        AudioManager::Instance().Play(p->data->type != PlayerData::PlayerType::Car ? Const::Sound_lei
                                                                                   : Const::Sound_jian);
        engine::GameObject* aimAt = target->getRoot.Get() ? target->getRoot.Get() : target->gameObject();
        if (Bullet* bullet =
                Bullet::Spawn(p->data->bulletEffectName, p->gameObject(), p->attackRoot.Get(), aimAt, -1)) {
            p->StartCoroutine(Bullet::BulletFollow(bullet, p->nowEnemy, p->data->damage, p->data->bulletSpeed,
                                                   int(p->data->type)));
        }
        if (target->health <= 0 && Fighting()) {
            // Remembered so that TurnToAim skips this enemy; with nowEnemy empty, TargetUpkeep
            // chooses another in the next frame.
            p->lastEnemyLog = p->nowEnemy;
            p->nowEnemy = nullptr;
            p->ChangeState(PlayerState::Idle);
            co_return;
        }
        // The 0.5 s wind-up below is part of the cycle: attackSpeed 1.2 waits 0.7 s and then 0.5
        // s. At 0.5 or less, one frame replaces the first wait.
        const float wait = p->data->attackSpeed - 0.5f;
        if (wait > 0) {
            co_await engine::WaitForSeconds{wait};
        } else {
            co_await engine::NextFrame{};
        }
        p = battle::LiveUnit(self, life);
        if (!p) co_return;
        p->PlayTheAni(MyFace::PlayerActType::Attack);
        p->ScheduleRun();
        co_await engine::WaitForSeconds{0.5f};
        p = battle::LiveUnit(self, life);
        if (!p) co_return;
        if (!Fighting()) {
            p->ChangeState(PlayerState::StopShoot);
            co_return;
        }
    }
}

// Looks every chackTime seconds for an enemy in range that is strictly nearer than the present
// one, so equal distances cause no switching. It ends after a switch, or when there is no target.
engine::Routine Player::ChackEnemy(engine::Handle<Player> self, int life) {
    for (;;) {
        Player* p = battle::LiveUnit(self, life);
        if (!p || Manager()->enemies.empty() || !p->nowEnemy.Get()) co_return;
        Enemy* c = nullptr;
        Manager()->GetNowEnemy(p->gameObject(), FightManager::EnemyType::Enemy, p->data->attackArea, c);
        if (c && c != p->nowEnemy.Get()) {
            const engine::Vector3 me = p->gameObject()->transform().position();
            const float dc = engine::Vector3::Distance(c->gameObject()->transform().position(), me);
            const float dt = engine::Vector3::Distance(p->nowEnemy->gameObject()->transform().position(), me);
            if (dc < dt) {
                // Emptied before the routine ends, so that Update can start the next search for
                // the new target.
                p->chackLog = {};
                p->nowEnemy = c;
                p->ChangeState(PlayerState::WalkForward);
                co_return;
            }
        }
        co_await engine::WaitForSeconds{Manager()->chackTime};
    }
}

engine::Routine Player::RunAway(engine::Handle<Player> self, int life) {
    while (!Fighting()) co_await engine::NextFrame{};
    for (;;) {
        Player* p = battle::LiveUnit(self, life);
        if (!p) co_return;
        if (p->data->runAwayPercent > float(engine::Random::Range(0, 100))) co_return;
        co_await engine::WaitForSeconds{1.0f};
    }
}

// The type chooses which body of the face is animated; a Plane has no animation here.
void Player::PlayTheAni(MyFace::PlayerActType p) {
    MyFace* face = PlayItem.Get();
    if (!face) return;
    switch (data->type) {
        case PlayerData::PlayerType::Car:
            face->ChangeAction(face->man, p);
            break;
        case PlayerData::PlayerType::Tank:
            face->ChangeAction(face->women, p);
            break;
        case PlayerData::PlayerType::Plane:
            break;
    }
}

// The bar appears during a battle once health is below the maximum. 75 of 100 passes a fill of
// 0.75, and the floor of 1e-6 avoids dividing by a maximum of 0.
void Player::ControlSlider() {
    battle::ShowHealth(sliderBG.Get(), slider.Get(), sliderSize, Fighting() && health < data->maxHealth,
                       health / std::max(1e-6f, data->maxHealth), gameObject()->transform());
}
