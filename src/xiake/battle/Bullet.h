#pragma once
// One shot's flight: a Bullet component is added to a pooled effect object for every shot, and the flight
// runs as a routine of the shooter, so it stops with the shooter (its death returns it to the pool). The
// bullet flies in straight legs at bulletSpeed world units per second towards the target's getRoot,
// re-aimed every 0.1 s, and the end of a leg within 0.02 units is the hit; a leg already under way still
// ends and hits after its shooter has gone. At the hit the component goes and the object returns to the
// pool. A battle start (404) clears bullets still in the air.
//
// The routine acts on objects it does not own: it holds handles to its bullet and its target, checks them at
// every step, and takes a target that was returned to the pool (or set up again for another life) as gone:
// the bullet then stops where it is and waits for the next battle start.
#include <any>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class Enemy;
class Player;

class Bullet : public engine::Component {
  public:
    static constexpr float kReaim = 0.1f;      // seconds between re-aims
    static constexpr float kHitRange = 0.02f;  // world units

    bool temp = false;  // the flight is over

    void Start() override;
    void EndBullet(const std::any& msg = {});

    // A shot's bullet: the pooled effect `effect` at half size, at `from` (the shooter's attack root, else
    // the shooter), turned about z by `turn` times the angle from the shooter's up to `aimAt` (fighters turn
    // it the other way); null when the pool has no such effect.
    static Bullet* Spawn(const std::string& effect, engine::GameObject* shooter, engine::GameObject* from,
                         engine::GameObject* aimAt, float turn);
    // A fighter's bullet at an enemy; start it on the shooter: shooter->StartCoroutine(...).
    static engine::Routine BulletFollow(engine::Handle<Bullet> self, engine::Handle<Enemy> target,
                                        float damage, float bulletSpeed, int type);
    // An enemy's bullet at a fighter.
    static engine::Routine BulletFollow(engine::Handle<Bullet> self, engine::Handle<Player> target,
                                        float damage, float bulletSpeed, int type);

  private:
    void Finish();
    bool special_ = false;
    template <class T>
    static engine::Routine Fly(engine::Handle<Bullet> self, engine::Handle<T> target, int serial,
                               float damage, float bulletSpeed, int type);
};
