/*
 * Runs an enemy as a state machine fed by Update: it picks a fighter, WalkForward turns the enemy,
 * OnTurned moves it into range, and Attack starts the shooting routine. Hurm only queues damage;
 * LateUpdate subtracts it and decides on death. Timers, tween callbacks and routines carry a
 * handle and the serial they started with, and do nothing once OnUnspawn has moved serial on. Both
 * forms of Init call OnUnspawn before they set up the next life, so callbacks of the previous one
 * cannot touch it.
 */
#include "xiake/battle/Enemy.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UITweens.h"
#include "xiake/battle/BattleUtil.h"
#include "xiake/battle/Bullet.h"
#include "xiake/battle/Player.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/ui/AtlasManager.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/rewards/RedItemData.h"
#include "xiake/screens/MyMainPage.h"

namespace {
constexpr int kKillCoins = 3;  // coins of a kill's fly-in

FightManager* Manager() {
    return FightManager::Instance();
}
}  // namespace

void Enemy::Awake() {
    if (!Manager()->isFighting) ChangeState(EnemyState::Idle);
    EventSystem::Register(Const::FightEvent, EventHandler(this, &Enemy::StartFight));
    data = EnemyData{};
    health = data.maxHealth;
    if (engine::GameObject* s = slider.Get()) {
        // The bar's full scale is taken here because ControlSlider later overwrites the scale;
        // read afterwards, it could be that of a shrunken bar.
        const engine::Vector3 sc = s->transform().localScale();
        sliderSize = {sc.x, sc.y};
    }
}

void Enemy::StopRoutines() {
    StopCoroutine(arrackLog);
    StopCoroutine(runLog);
    StopCoroutine(chackLog);
    // Emptied as well as stopped, because Update starts ChackEnemy only while chackLog is empty.
    arrackLog = runLog = chackLog = {};
}

void Enemy::OnUnspawn() {
    battle::CancelTimer(deathTask_);
    moveLog.Kill();
    StopRoutines();
    // Voids callbacks that are not cancelled here: one started at serial 4 now finds 5, and
    // LiveUnit gives it null.
    ++serial;
}

// The row is looked up before anything is changed, so a failed lookup leaves the unit as it was.
// The object must be active in the hierarchy: ChangeState returns early on an inactive one, and a
// reused unit would keep the state of its last life.
bool Enemy::Init(FightManager::ArmyType armType, float attackDebuff, float healthDebuff, int lv) {
    EnemyData record;
    if (!FightManager::GetDataWithLevel(armType, FightManager::EnemyType::Enemy, record, lv)) return false;
    gameObject()->transform().SetLocalScale({-0.6f, 0.6f, 0});
    lastPlayerLog = nullptr;
    nowPlayer = nullptr;
    OnUnspawn();
    damageQueue.clear();
    data = record;
    data.damage *= attackDebuff;
    // The factor must be applied before health is filled: a row of 200 with a factor of 0.8 gives
    // a maximum and a starting health of 160.
    data.maxHealth *= healthDebuff;
    health = data.maxHealth;
    const char* arm = battle::ArmName(int(data.type));
    if (MyFace* face = PlayItem.Get()) {
        face->ChangeSkin(data.tarvoAsset, arm);
        if (engine::Renderer* r = face->myRender.Get()) r->sortingLayerName = arm;
    }
    if (engine::GameObject* t = targetAnim.Get()) t->SetActive(false);
    PlayTheAni(MyFace::PlayerActType::Run);
    ChangeState(EnemyState::Idle);
    level = lv;
    type = data.type;
    attack = data.damage;
    attackSpeed = data.attackSpeed;
    return true;
}

void Enemy::Init(bool /*isTarget*/) {
    OnUnspawn();
    // Needs an active object too, or the unit does not become a dummy. In state Target, Update
    // picks no fighter and Hurm queues no damage.
    ChangeState(EnemyState::Target);
    engine::Transform& t = gameObject()->transform();
    t.SetLocalScale({0.8f, 0.8f, 0});
    t.SetEulerAngles({0, 0, 0});
    if (auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>()) {
        sr->SetEnabled(true);
        sr->sprite = AtlasManager::Instance().GetSprite(AtlasType::NeedLoad, "afbb_fcgl_09").value_or("");
    }
    if (engine::GameObject* a = targetAnim.Get()) a->SetActive(true);
}

void Enemy::Update() {
    if (state != EnemyState::Dead && Manager()->isFighting && state != EnemyState::Target) {
        if (!nowPlayer.Get()) {
            FightManager* m = Manager();
            Player* found = nullptr;
            // A fighter within attackArea is preferred; FindTarget is the fallback when there is
            // none.
            if (!m->GetNowEnemy(gameObject(), FightManager::EnemyType::Player, data.attackArea, found))
                m->FindTarget(FightManager::EnemyType::Player, found);
            if (!found) {
                // Win is not final: nowPlayer stays empty, so the search is repeated on the next
                // frame while the battle runs.
                ChangeState(EnemyState::Win);
            } else if (battle::Alive(engine::Handle<Player>(found))) {
                nowPlayer = found;
                ChangeState(EnemyState::WalkForward);
            } else {
                // The fighter found is dead or inactive, so it is taken out of the manager's
                // targets, or the next search could return it again.
                found->DeadEvent();
                m->RemoveTarget(FightManager::EnemyType::Player, found);
            }
        } else if (!battle::Alive(nowPlayer)) {
            // The dropped fighter is remembered for TurnToAim, which refuses to turn to it again.
            // The new search starts on the next frame.
            lastPlayerLog = nowPlayer;
            nowPlayer = nullptr;
        }
    }
    if (!chackLog) chackLog = StartCoroutine(ChackEnemy(this, serial));
    // The member attackSpeed is the one to change: the copy in data, which AttackLoop reads, is
    // overwritten here every frame.
    data.attackSpeed = attackSpeed;
    ControlSlider();
}

void Enemy::LateUpdate() {
    ApplyDamage();
}

void Enemy::ApplyDamage() {
    if (state == EnemyState::Target) return;
    while (!damageQueue.empty()) {
        health -= damageQueue.front();
        damageQueue.pop_front();
        // The state test lets a unit die once however many hits are queued: with health 5 and two
        // hits of 10, the first leaves -5 and kills, the second only lowers health to -15.
        if (health <= 0 && state != EnemyState::Dead) {
            // Comes before the change to Dead, whose broadcast should find this enemy already
            // removed.
            Manager()->RemoveTarget(FightManager::EnemyType::Enemy, this);
            ChangeState(EnemyState::Dead);
        }
    }
}

void Enemy::ChangeState(EnemyState s) {
    if (!gameObject()->activeInHierarchy()) return;
    // No walk outlasts its state: every change, even to the same state, ends the move under way.
    moveLog.Kill();
    state = s;
    switch (s) {
        case EnemyState::Attack:
            StopCoroutine(runLog);
            runLog = StartCoroutine(RunAway(this, serial));
            // Attack can be entered again for a new target; without this stop two loops would
            // shoot side by side.
            StopCoroutine(arrackLog);
            arrackLog = StartCoroutine(AttackLoop(this, serial));
            PlayTheAni(MyFace::PlayerActType::Attack);
            ScheduleRun();
            break;
        case EnemyState::Dead: {
            const HbFillConfig row = RedItemData::GetNowProgressInfo();
            const float ran = engine::Random::Range(row.min_b(), row.max_b());
            engine::Vector2 start{};
            if (const engine::Camera* cam = engine::Camera::main()) {
                const engine::Vector3 p = cam->WorldToScreenPoint(gameObject()->transform().position());
                // Moves the origin from the screen's corner to its centre: on a 720x1280 screen
                // the point (500, 900) becomes (140, 260). Without a main camera the coins start
                // at the centre, (0, 0).
                start = {p.x - float(engine::Screen::width() / 2), p.y - float(engine::Screen::height() / 2)};
            }
            MyMainPage* page = GameManager::Instance().mainPage.Get();
            if (GoldAnim* layer = page ? page->top.Get() : nullptr) layer->DoAnimPos(kKillCoins, start, ran);
            if (!pendingDestroy()) {
                PlayTheAni(MyFace::PlayerActType::Die);
                battle::CancelTimer(deathTask_);
                engine::Handle<Enemy> self(this);
                const int life = serial;
                deathTask_ = battle::After(this, 1.0f, [self, life] {
                    if (Enemy* e = battle::LiveUnit(self, life)) {
                        // The task has run, so its id is forgotten before the object goes back,
                        // and no later CancelTimer is given a spent id.
                        e->deathTask_ = 0;
                        ObjectPool::Instance()->Unspawn(e->gameObject());
                    }
                });
            }
            StopCoroutine(arrackLog);
            arrackLog = {};
            lastPlayerLog = nullptr;
            nowPlayer = nullptr;
            // Sent last, when dead() is already true and the target handles are empty, so
            // listeners see the finished state.
            EventSystem::Broadcast(Const::GameOverEvent);
            break;
        }
        case EnemyState::Start:
            if (MyFace* face = PlayItem.Get())
                if (engine::GameObject* g = face->gameObject())
                    g->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
            PlayTheAni(MyFace::PlayerActType::Run);
            break;
        case EnemyState::WalkForward:
            TurnToAim();
            break;
        default:
            break;
    }
}

void Enemy::ScheduleRun() {
    engine::Handle<Enemy> self(this);
    const int life = serial;
    battle::After(this, 0.5f, [self, life] {
        if (Enemy* e = battle::LiveUnit(self, life)) e->PlayTheAni(MyFace::PlayerActType::Run);
    });
}

void Enemy::StartFight(const std::any&) {
    ChangeState(EnemyState::Start);
}

void Enemy::TurnToAim() {
    Player* target = nowPlayer.Get();
    // Update, AttackLoop and ChackEnemy can all change nowPlayer, so it is read afresh here; a
    // fighter just given up as lastPlayerLog is not turned to.
    if (!target || nowPlayer == lastPlayerLog) return;
    engine::GameObject* go = gameObject();
    const engine::Vector3 d = target->gameObject()->transform().position() - go->transform().position();
    const float a = battle::SignedAngle(battle::Up(go), {d.x, d.y});
    engine::Handle<Enemy> self(this);
    const int life = serial;
    // The turn ends at zero rotation wherever the fighter stands; the angle to it only sets the
    // duration. At 90 degrees and a turnSpeed of 180 that is 0.5 s. The lower bound keeps a
    // turnSpeed of 0 from dividing by zero.
    engine::UITweens::DORotate(go, {0, 0, 0}, std::abs(a) / std::max(1e-3f, data.turnSpeed))
        .OnComplete([self, life] {
            if (Enemy* e = battle::LiveUnit(self, life)) e->OnTurned();
        });
}

void Enemy::OnTurned() {
    Player* target = nowPlayer.Get();
    // The fighter may have been dropped during the turn; Update then picks another and starts a
    // new turn.
    if (!target) return;
    engine::GameObject* go = gameObject();
    const engine::Vector3 me = go->transform().position();
    const engine::Vector3 d = target->gameObject()->transform().position() - me;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    if (dist <= data.attackArea) {
        ChangeState(EnemyState::Attack);
        return;
    }
    // The share of the way to cover so that the enemy stops at the edge of its range: with dist 10
    // and attackArea 4, k is 0.6 and the walk is 6 units, which takes 3 s at moveSpeed 2.
    const float k = (dist - data.attackArea) / dist;
    const engine::Vector3 goal{me.x + k * d.x, me.y + k * d.y, me.z};
    engine::Handle<Enemy> self(this);
    const int life = serial;
    auto arrived = [self, life] {
        if (Enemy* e = battle::LiveUnit(self, life)) e->ChangeState(EnemyState::Attack);
    };
    // Without speed the duration below would divide by zero, so the enemy attacks from where it
    // stands.
    if (data.moveSpeed <= 0) {
        arrived();
        return;
    }
    moveLog =
        engine::UITweens::DOMove(go, goal, k * dist / data.moveSpeed)
            .SetEase(engine::Ease::Linear)
            .OnUpdate([self, life] {
                Enemy* e = battle::LiveUnit(self, life);
                if (!e) return;
                Player* t = e->nowPlayer.Get();
                if (!t) return;
                const engine::Vector3 dd =
                    t->gameObject()->transform().position() - e->gameObject()->transform().position();
                // A fighter that comes into range early is dropped without being noted in
                // lastPlayerLog. A later Update can therefore pick the same one again, and the
                // change to WalkForward ends this walk, turns the enemy and leads to Attack.
                if (!battle::Alive(e->nowPlayer) || std::sqrt(dd.x * dd.x + dd.y * dd.y) < e->data.attackArea)
                    e->nowPlayer = nullptr;
            })
            .OnComplete(arrived);
}

engine::Routine Enemy::AttackLoop(engine::Handle<Enemy> self, int life) {
    co_await engine::WaitForSeconds{0.5f};
    for (;;) {
        // Looked up again after each wait, since the unit may have been returned to the pool or
        // begun another life meanwhile.
        Enemy* e = battle::LiveUnit(self, life);
        if (!e || !battle::Alive(e->nowPlayer)) co_return;
        Player* target = e->nowPlayer.Get();
        AudioManager::Instance().Play(e->data.type != EnemyData::EnemyType::Car ? Const::Sound_lei
                                                                                : Const::Sound_jian);
        engine::GameObject* aimAt = target->getRoot.Get() ? target->getRoot.Get() : target->gameObject();
        if (Bullet* bullet =
                Bullet::Spawn(e->data.bulletEffectName, e->gameObject(), e->attackRoot.Get(), aimAt, 1)) {
            e->StartCoroutine(Bullet::BulletFollow(bullet, e->nowPlayer, e->data.damage, e->data.bulletSpeed,
                                                   int(e->data.type)));
        }
        // Alive asks for dead(), not for health, so a fighter at zero health that is not yet
        // marked dead is caught here, after this shot has gone out. The loop must end itself, as
        // Idle does not stop it.
        if (target->health <= 0) {
            e->lastPlayerLog = e->nowPlayer;
            e->nowPlayer = nullptr;
            e->ChangeState(EnemyState::Idle);
            co_return;
        }
        // attackSpeed is the time in seconds from shot to shot, and the last 0.5 s belong to the
        // attack animation: a value of 2 waits 1.5 s here and 0.5 s below. At 0.5 or less only a
        // frame passes here.
        const float wait = e->data.attackSpeed - 0.5f;
        if (wait > 0) {
            co_await engine::WaitForSeconds{wait};
        } else {
            co_await engine::NextFrame{};
        }
        e = battle::LiveUnit(self, life);
        if (!e) co_return;
        e->PlayTheAni(MyFace::PlayerActType::Attack);
        e->ScheduleRun();
        co_await engine::WaitForSeconds{0.5f};
    }
}

engine::Routine Enemy::ChackEnemy(engine::Handle<Enemy> self, int life) {
    for (;;) {
        Enemy* e = battle::LiveUnit(self, life);
        if (!e || Manager()->players.empty() || !e->nowPlayer.Get()) co_return;
        Player* c = nullptr;
        Manager()->GetNowEnemy(e->gameObject(), FightManager::EnemyType::Player, e->data.attackArea, c);
        if (c && c != e->nowPlayer.Get()) {
            const engine::Vector3 me = e->gameObject()->transform().position();
            const float dc = engine::Vector3::Distance(c->gameObject()->transform().position(), me);
            const float dt =
                engine::Vector3::Distance(e->nowPlayer->gameObject()->transform().position(), me);
            // Only a strictly nearer fighter takes over: one at 2 units replaces a target at 3,
            // while equal distances keep the current target and avoid switching back and forth.
            if (dc < dt) {
                // This routine is about to end, so it empties its own handle and lets Update start
                // a new watch over the new target.
                e->chackLog = {};
                e->nowPlayer = c;
                e->ChangeState(EnemyState::WalkForward);
                co_return;
            }
        }
        co_await engine::WaitForSeconds{Manager()->chackTime};
    }
}

engine::Routine Enemy::RunAway(engine::Handle<Enemy> self, int life) {
    for (;;) {
        Enemy* e = battle::LiveUnit(self, life);
        if (!e) co_return;
        if (e->data.runAwayPercent > float(engine::Random::Range(0, 100))) co_return;
        co_await engine::WaitForSeconds{1.0f};
    }
}

void Enemy::Hurm(float damage, int playerType) {
    const engine::Transform& t = gameObject()->transform();
    const char* sound = playerType != 0 ? Const::Sound_lei_shouji : Const::Sound_jian_shouji;
    if (state == EnemyState::Target) {
        battle::ShowEffect("effect_shouji1", t.position(), t.eulerAngles().z, 1.0f);
        AudioManager::Instance().Play(sound);
        return;
    }
    battle::ShowEffect(data.hurmEffectName, t.position(), t.eulerAngles().z, 1.0f);
    AudioManager::Instance().Play(sound);
    // Only queued, so health and death change in LateUpdate and not in the middle of another
    // unit's step.
    damageQueue.push_back(damage);
}

void Enemy::PlayTheAni(MyFace::PlayerActType p) {
    MyFace* face = PlayItem.Get();
    if (!face) return;
    face->ChangeAction(int(data.type) != 0 ? face->women : face->man, p);
}

// Returns the whole enemy to the pool after `time` seconds, not just targetAnim. An Init in
// between changes serial and voids the call.
void Enemy::HIdeTargetAnim(float time) {
    engine::Handle<Enemy> self(this);
    const int life = serial;
    battle::After(this, time, [self, life] {
        if (Enemy* e = battle::LiveUnit(self, life)) ObjectPool::Instance()->Unspawn(e->gameObject());
    });
}

void Enemy::ControlSlider() {
    // The bar appears only in a running battle and after some damage. Health can fall below zero,
    // for instance -5 of 100, and ShowHealth then draws a width of 0; the lower bound on maxHealth
    // prevents a division by zero.
    battle::ShowHealth(sliderBG.Get(), slider.Get(), sliderSize,
                       Manager()->isFighting && health < data.maxHealth,
                       health / std::max(1e-6f, data.maxHealth), gameObject()->transform());
}
