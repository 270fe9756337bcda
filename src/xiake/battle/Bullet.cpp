/*
 * Carries a pooled effect object from a shooter to its target in short tweened legs and applies
 * the damage at the end. Spawn prepares the object, BulletFollow notes the target's serial, and
 * Fly keeps replacing the leg under way with a newly aimed one until the bullet is within
 * kHitRange. The leg's completion callback makes the hit. Both a hit and a battle start end in
 * Finish, whose temp flag tells the remaining callbacks to do nothing.
 */
#include "xiake/battle/Bullet.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UITweens.h"
#include "xiake/battle/BattleUtil.h"
#include "xiake/battle/Enemy.h"
#include "xiake/battle/FightManager.h"
#include "xiake/battle/Player.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/ObjectPool.h"

namespace {
engine::Vector3 AimPoint(const engine::Component* unit, const engine::Handle<engine::GameObject>& root) {
    const engine::GameObject* at = root.Get() ? root.Get() : unit->gameObject();
    return at->transform().position();
}

void ShowParts(engine::GameObject* go, bool show) {
    std::vector<engine::SpriteRenderer*> sprites;
    go->GetComponentsInChildren(sprites, true);
    for (auto* s : sprites) s->SetEnabled(show);
    std::vector<engine::ParticleSystem*> particles;
    go->GetComponentsInChildren(particles, true);
    // The bullet's own object is left active, since switching it off would switch off the whole
    // bullet.
    for (auto* p : particles)
        if (p->gameObject() != go) p->gameObject()->SetActive(show);
}

void Hit(Enemy* target, float damage, int type) {
    target->Hurm(damage, type);
}
void Hit(Player* target, float damage, int type) {
    target->Hurm(damage, type);
}
}  // namespace

void Bullet::Start() {
    EventSystem::Register(Const::FightEvent, EventHandler(this, &Bullet::EndBullet));
}

void Bullet::EndBullet(const std::any&) {
    if (pendingDestroy() || temp) return;
    Finish();
}

void Bullet::Finish() {
    // Set first, so that EndBullet, Fly and the hit callback see a finished flight while the
    // component still awaits destruction.
    temp = true;
    engine::GameObject* go = gameObject();
    // A leg left running would go on moving the object after the pool has handed it out again.
    engine::Tweens::Kill(go);
    engine::Destroy(this);
    if (go->activeSelf()) ObjectPool::Instance()->Unspawn(go);
}

Bullet* Bullet::Spawn(const std::string& effect, engine::GameObject* shooter, engine::GameObject* from,
                      engine::GameObject* aimAt, float turn) {
    engine::GameObject* b = ObjectPool::Instance()->Spawn(effect, Const::Path_EffectPrefabs);
    if (!b) return nullptr;
    engine::Tweens::Kill(b);
    b->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    b->transform().SetPosition((from ? from : shooter)->transform().position());
    const engine::Vector3 to = aimAt->transform().position() - shooter->transform().position();
    // The angle loses its sign, so `turn` alone decides the direction: a target 90 degrees to
    // either side gives 90 with turn 1 and -90 with turn -1.
    const float angle = std::abs(battle::SignedAngle(battle::Up(shooter), {to.x, to.y}));
    b->transform().SetEulerAngles({0, 0, turn * angle});
    return b->AddComponent<Bullet>();
}

engine::Routine Bullet::BulletFollow(engine::Handle<Bullet> self, engine::Handle<Enemy> target, float damage,
                                     float bulletSpeed, int type) {
    // Read here, at the call, so that `life` names the target aimed at even if the routine first
    // runs later.
    const int life = target ? target->serial : 0;
    return Fly<Enemy>(self, target, life, damage, bulletSpeed, type);
}

engine::Routine Bullet::BulletFollow(engine::Handle<Bullet> self, engine::Handle<Player> target, float damage,
                                     float bulletSpeed, int type) {
    const int life = target ? target->serial : 0;
    return Fly<Player>(self, target, life, damage, bulletSpeed, type);
}

template <class T>
engine::Routine Bullet::Fly(engine::Handle<Bullet> self, engine::Handle<T> target, int life, float damage,
                            float bulletSpeed, int type) {
    if (Bullet* b = self.Get()) b->temp = false;
    for (;;) {
        Bullet* b = self.Get();
        // A target returned to the pool, or set up for another life, is not the one aimed at: the bullet
        // stays where it is until the next battle start clears it.
        T* t = target.Get();
        if (!b || b->temp || b->pendingDestroy() || !t || t->serial != life ||
            !t->gameObject()->activeInHierarchy())
            co_return;
        engine::GameObject* go = b->gameObject();
        const engine::Vector3 aim = AimPoint(t, t->getRoot);
        const float d = engine::Vector3::Distance(go->transform().position(), aim);
        // The leg under way is not killed here, so its completion can still make the hit.
        if (d <= kHitRange) co_return;
        if constexpr (std::is_same_v<T, Player>) {
            // For a fighter whose aim point is exactly bornV the bullet flies hidden; special_
            // makes the hit show its parts again before the object returns to the pool.
            if (aim == FightManager::Instance()->bornV && !b->special_) {
                b->special_ = true;
                ShowParts(go, false);
            }
        }
        engine::Tweens::Kill(go);
        auto hit = [self, target, life, damage, type] {
            Bullet* bullet = self.Get();
            if (!bullet || bullet->temp || bullet->pendingDestroy()) return;
            if (bullet->special_) ShowParts(bullet->gameObject(), true);
            T* victim = target.Get();
            // The target may have gone during the leg; the bullet is then finished all the same,
            // without damage.
            if (victim && victim->serial == life && victim->gameObject()->activeInHierarchy())
                Hit(victim, damage, type);
            bullet->Finish();
        };
        if (bulletSpeed <= 0) co_return;  // no speed: the bullet stays where it is
        // With bulletSpeed 5 and 2 units to go the leg takes 0.4 s; after 0.1 s the loop kills it
        // and aims a new one.
        engine::UITweens::DOMove(go, aim, d / bulletSpeed).OnComplete(hit);
        co_await engine::WaitForSeconds{kReaim};
    }
}
