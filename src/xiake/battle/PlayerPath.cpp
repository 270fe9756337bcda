// Fighter movement on the grid: idle wandering, the march to the post, the path search and head points.
#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "xiake/battle/BattleUtil.h"
#include "xiake/battle/FightCameraManager.h"
#include "xiake/battle/Player.h"

namespace {
// The grid is indexed [x][y]. The signs are tested first, since a negative number cast to size_t
// would become huge, and x before y, since g[x] must exist to ask for its length.
bool Inside(const MapPos::Grid& g, int x, int y) {
    return x >= 0 && y >= 0 && size_t(x) < g.size() && size_t(y) < g[size_t(x)].size();
}
// A cell outside the grid counts as closed, so callers may pass neighbours beyond the edge.
bool Open(const MapPos::Grid& g, int x, int y) {
    return Inside(g, x, y) && g[size_t(x)][size_t(y)].isCanGet;
}
}  // namespace

engine::Vector3 Player::GetPosVector(float x, float y) const {
    return FightManager::Instance()->GetPosVector(x, y);
}

// Makes a single random draw. The cell is written to out even when it is closed and the result is
// false, so callers must test the result and draw again.
bool Player::GetPos(engine::Vector2& out, const MapPos::Grid* grid) const {
    const MapPos::Grid* g = grid ? grid : map.get();
    if (!g || g->empty() || (*g)[0].empty()) {
        out = {0, 0};
        return false;
    }
    const int x = engine::Random::Range(0, int(g->size()));
    const int y = engine::Random::Range(0, int((*g)[0].size()));
    out = {float(x), float(y)};
    return Open(*g, x, y);
}

// Tries up to 101 draws and then settles for cell (0, 0). isGetNext is set in either case, so
// Update doesn't repeat the draws every frame.
void Player::GetNextPos() {
    FightManager* m = FightManager::Instance();
    if (!map && m->mapArray) map = MapPos::Copy(*m->mapArray);
    bool found = false;
    for (int i = 0; i < 101 && !found; ++i) found = GetPos(nextPos, map.get());
    if (!found) nextPos = {0, 0};
    isGetNext = true;
}

// Draws from a separate copy of the grid, leaving the fighter's own map alone. After 101 misses
// the last cell drawn is returned.
engine::Vector2 Player::GetInitPos() {
    FightManager* m = FightManager::Instance();
    if (!m->mapArray) return {0, 0};
    auto region = MapPos::Copy(*m->mapArray, true);
    engine::Vector2 cell{};
    for (int i = 0; i < 101; ++i)
        if (GetPos(cell, region.get())) return cell;
    nextPos = {0, 0};
    return cell;
}

// An idle fighter flips a coin each frame, so its pauses vary in length. isCanNext stays false
// until PathCompleted, which keeps a second walk from starting over the first; clearing isGetNext
// lets Update draw the cell for the walk after this one.
void Player::UpdatePos() {
    if (state != PlayerState::Idle) return;
    if (engine::Random::Range(0, 2) == 0) {
        ChangeState(PlayerState::Idle);
    } else if (!FightManager::Instance()->isFighting && isCanNext) {
        isCanNext = false;
        isGetNext = false;
        ChangeState(PlayerState::Walk);
    }
}

void Player::MoveToPos(engine::Vector2 nowPos, engine::Vector2 aimPos) {
    paths.clear();
    pathsPos.clear();
    pathIndex = 0;
    std::vector<engine::Vector3> points;
    FindWay(nowPos, aimPos, points, nullptr);
    // Comes before the straight-line fallback, so a path that wasn't found gets no head points.
    // The battle march and the object's first walk go without them too.
    if (state != PlayerState::Start && !isFirstAdd) AddHeadVector();
    // No way found, or already at the goal: two points are given anyway, so the tween has a line
    // to follow and its completion still moves the state on.
    if (paths.size() < 2) paths = {GetPosVector(nowPos.x, nowPos.y), GetPosVector(aimPos.x, aimPos.y)};
    // One second per waypoint: six points take 6 s, or 3 s in NewIdle. The battle march takes the
    // camera's time instead, so all fighters arrive together however long their paths are.
    float duration = float(paths.size());
    engine::GameObject* go = gameObject();
    if (state == PlayerState::Start) {
        const FightCameraManager* cam = FightCameraManager::Instance();
        duration = cam ? cam->time : 2.5f;
        engine::UITweens::DOScale(go, engine::Vector3{0.6f, 0.6f, 0.6f}, duration);
    } else if (state == PlayerState::NewIdle) {
        duration *= 0.5f;
    }
    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.resolution = 10;
    options.lockZ = true;
    engine::Handle<Player> self(this);
    const int life = serial;
    pathMoveLog = engine::UITweens::DOPath(go, paths, duration, options)
                      .SetEase(engine::Ease::Linear)
                      .OnWaypointChange([self, life](int) {
                          Player* p = battle::LiveUnit(self, life);
                          if (!p || p->pathsPos.empty() || p->pathIndex >= int(p->pathsPos.size())) return;
                          // pos follows the walk cell by cell, so a battle that starts halfway
                          // plans its march from about where the fighter is and not from where it
                          // set out.
                          p->pos = p->pathsPos[size_t(p->pathIndex)];
                          const engine::Vector3 cell = p->GetPosVector(p->pos.x, p->pos.y);
                          if (MyFace* face = p->PlayItem.Get())
                              face->ChangeLook(p->gameObject()->transform().localPosition().x < cell.x);
                          p->pathIndex += 1;
                      })
                      .OnComplete([self, life, aimPos] {
                          if (Player* p = battle::LiveUnit(self, life)) p->PathCompleted(aimPos);
                      })
                      .OnKill([self] {
                          if (Player* p = self.Get()) {
                              p->pathIndex = 0;
                              p->pathMoveLog = {};
                          }
                      });
    isFirstAdd = false;
}

// pos is set to the goal itself, whatever cell the last waypoint callback left in it. A march or a
// NewIdle walk goes on to TurnToAim; a stroll returns to Idle, where UpdatePos may start the next
// one.
void Player::PathCompleted(engine::Vector2 aimPos) {
    gameObject()->transform().SetEulerAngles({0, 0, 0});
    if (engine::GameObject* s = mySprite.Get()) s->transform().SetEulerAngles({0, 0, 0});
    pos = aimPos;
    isCanNext = true;
    if (state == PlayerState::Start || state == PlayerState::NewIdle) {
        if (MyFace* face = PlayItem.Get()) face->ChangeLook(true);
        TurnToAim();
    } else {
        ChangeState(PlayerState::Idle);
        pathMoveLog = {};
    }
}

// Depth-first search over the eight neighbours that tries the one nearest the goal first; it finds
// a way, not always the shortest. From (2, 2) to (5, 2) it goes to (3, 2), 2 away, before (3, 1)
// or (3, 3), about 2.24 away. points is the trail of the current attempt and is copied to paths at
// the goal. The goal must be open unless it is the start.
bool Player::FindWay(engine::Vector2 now, engine::Vector2 aim, std::vector<engine::Vector3>& points,
                     std::vector<std::vector<bool>>* marks) {
    // Without a map no neighbour lies inside the grid, so the search succeeds only when start and
    // goal are the same.
    static const MapPos::Grid kEmpty;
    const MapPos::Grid& g = map ? *map : kEmpty;
    std::vector<std::vector<bool>> own;
    // The outermost call owns the marks and the deeper calls share them by pointer; without them
    // the search could walk in circles forever.
    if (!marks) {
        own.assign(g.size(), std::vector<bool>(g.empty() ? 0 : g[0].size(), false));
        marks = &own;
    }
    points.push_back(GetPosVector(now.x, now.y));
    pathsPos.push_back(now);
    if (now.x == aim.x && now.y == aim.y) {
        paths = points;
        return true;
    }
    const int nx = int(now.x), ny = int(now.y);
    auto mark = [&](int x, int y, bool v) {
        if (Inside(g, x, y)) (*marks)[size_t(x)][size_t(y)] = v;
    };
    mark(nx, ny, true);
    int bestX = 0, bestY = 0;
    bool hasBest = false;
    float bestDistance = 10000;
    std::vector<engine::Vector2> candidates;
    for (int x = nx - 1; x <= nx + 1; ++x)
        for (int y = ny - 1; y <= ny + 1; ++y) {
            if (!Inside(g, x, y)) continue;
            if (!Open(g, x, y) || (*marks)[size_t(x)][size_t(y)]) continue;
            const float d = std::hypot(float(x) - aim.x, float(y) - aim.y);
            if (d < bestDistance) {
                bestDistance = d;
                bestX = x;
                bestY = y;
                hasBest = true;
            }
            candidates.push_back({float(x), float(y)});
        }
    if (hasBest) {
        if (FindWay({float(bestX), float(bestY)}, aim, points, marks)) return true;
        std::erase_if(candidates, [&](engine::Vector2 c) { return int(c.x) == bestX && int(c.y) == bestY; });
        mark(nx, ny, true);
        for (engine::Vector2 c : candidates) {
            if (FindWay(c, aim, points, marks)) return true;
            // The failed call cleared its own mark on the way out; setting it again keeps the
            // remaining candidates from going through that cell.
            mark(int(c.x), int(c.y), true);
        }
    }
    mark(nx, ny, false);
    // Takes this cell off the trail again, so the caller can try its next candidate from its own
    // position.
    points.pop_back();
    return false;
}

// Replaces the first point of the path by one ahead of the fighter's present facing, so it sets
// off forwards before it bends towards the goal. At cell (4, 4), angle 0 gives the head point (4,
// 4.5) and angle -90 gives (3, 4).
void Player::AddHeadVector() {
    if (paths.size() < 2) return;
    const float a = battle::SignedAngle(battle::Up(gameObject()), {0, 1});
    const float x = pos.x, y = pos.y;
    engine::Vector2 head, headCell, behind;
    if (a > -45 && a <= 0) {
        head = {x, y + 0.5f}, headCell = {x, y}, behind = {x, y - 1};
    } else if (a > -90 && a <= -45) {
        head = {x - 1, y + 1}, headCell = head, behind = {x + 1, y - 1};
    } else if (a > -135 && a <= -90) {
        head = {x - 1, y}, headCell = head, behind = {x + 1, y};
    } else if (a >= -170 && a <= -135) {
        head = {x - 1, y - 1}, headCell = head, behind = {x + 1, y + 1};
    } else if (a < -170 || a > 170) {
        head = {x, y - 1}, headCell = head, behind = {x, y + 1};
    } else if (a > 0 && a < 45) {
        head = {x, y + 1}, headCell = head, behind = {x, y - 1};
    } else if (a >= 45 && a < 90) {
        head = {x + 1, y + 1}, headCell = head, behind = {x - 1, y - 1};
    } else if (a >= 90 && a < 135) {
        head = {x + 1, y}, headCell = head, behind = {x - 1, y};
    } else {
        head = {x + 1, y - 1}, headCell = head, behind = {x - 1, y + 1};
    }
    auto length = [](engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); };
    const float m0 = length(paths[0]);
    const float mb = length(GetPosVector(behind.x, behind.y));
    const bool straightUp = a > -45 && a <= 0;
    const bool second = straightUp ? std::abs(m0 - mb) < 0.2f : m0 - mb < 0.2f;
    std::vector<engine::Vector3> newPaths{GetPosVector(head.x, head.y)};
    std::vector<engine::Vector2> newCells{headCell};
    // A second point to the side widens the bend: at cell (4, 4) with angle 0 it is (5, 4.5),
    // counted as cell (5, 4).
    if (second) {
        engine::Vector2 p2, c2;
        if (a < -170 || a > 170) {
            p2 = {x - 1, y - 0.5f}, c2 = {x - 1, y};
        } else if (a > -100 && a < -80) {
            p2 = {x - 0.5f, y + 1}, c2 = {x, y + 1};
        } else if (a > 80 && a < 100) {
            p2 = {x + 0.5f, y - 1}, c2 = {x, y - 1};
        } else {
            p2 = {x + 1, y + 0.5f}, c2 = {x + 1, y};
        }
        newPaths.push_back(GetPosVector(p2.x, p2.y));
        newCells.push_back(c2);
    }
    // The old first entry is dropped from both lists, and each has received the same number of new
    // ones in front, because the waypoint callback steps through pathsPos with its own counter.
    newPaths.insert(newPaths.end(), paths.begin() + 1, paths.end());
    if (pathsPos.size() > 1) newCells.insert(newCells.end(), pathsPos.begin() + 1, pathsPos.end());
    paths = std::move(newPaths);
    pathsPos = std::move(newCells);
}

// Searches row by row from y = 3 for an open cell, starting at the middle column and spreading to
// both sides. With mapX 7 the middle is 3 and x runs 3, 2, 4, 1, 5. Rows from 6 on are tried only
// while nowIdleX is at most 2.
void Player::NewIdle() {
    FightManager* m = FightManager::Instance();
    if (!m->mapArray) return;
    map = MapPos::Copy(*m->mapArray);
    const int c = m->mapX / 2;
    bool found = false;
    const int rows = map->empty() ? 0 : int((*map)[0].size());
    for (int y = 3; y < rows && !found; ++y) {
        if (y >= 6 && m->nowIdleX > 2) break;
        for (int b = 1; b - 1 < 15 - m->nowIdleX && !found; ++b) {
            const int x = b % 2 == 1 ? c + b / 2 : c - (b + 1) / 2;
            if (Open(*map, x, y)) {
                nextPos = {float(x), float(y)};
                found = true;
            }
        }
    }
    pos = m->bornPos;
    // From here map is the manager's own grid and no longer a copy, so the cell claimed below is
    // also closed for the next fighter that searches.
    map = m->mapArray;
    gameObject()->transform().SetPosition(GetPosVector(pos.x, pos.y));
    MoveToPos(pos, nextPos);
    // Claimed after MoveToPos, because FindWay can't enter a closed cell and would find no way to
    // the goal.
    if (found) {
        (*map)[size_t(nextPos.x)][size_t(nextPos.y)].isCanGet = false;
    }
}
