// Paths: waypoint callbacks, end points, constant speed along a Catmull-Rom curve, z locked.
#include <cmath>

#include "TweenFixture.h"
#include "engine/Time.h"
#include "engine/tween/PathTween.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

class PathTest : public TweenTest {
  protected:
    // Builds a linear-eased path over pos and records each reported waypoint with the position and
    // frame at that moment. Index 0 is the start position, so index i stands for points[i - 1].
    // The lambdas hold this, so the fixture must outlive the tween.
    Tween PathOf(std::vector<Vector3> points, float seconds, PathOptions options = {}) {
        return Tweens::Path([this] { return pos; }, [this](Vector3 p) { pos = p; }, std::move(points),
                            seconds, options)
            .SetEase(Ease::Linear)
            .OnWaypointChange([this](int i) {
                reached.push_back(i);
                reachedAt.push_back(pos);
                reachedFrame.push_back(int(Time::frameCount()));
            });
    }
    Vector3 pos{};
    std::vector<int> reached;
    std::vector<Vector3> reachedAt;
    std::vector<int> reachedFrame;
};

float Near(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b);
}

}  // namespace

TEST_F(PathTest, ALinearPathMovesAtOneSpeedAndReportsEachWaypoint) {
    PathOptions linear;
    linear.type = PathType::Linear;
    PathOf({{1, 0, 0}, {1, 2, 0}}, 3, linear);  // lengths 1 and 2: the corner comes after 1 s
    Frame(60);
    EXPECT_LT(Near(pos, {1, 0, 0}), 1e-3);
    Frame(121);
    EXPECT_EQ(pos, (Vector3{1, 2, 0}));
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    // Three units in 3 s is one unit per second: the corner after 1 unit falls on frame 60 and the
    // end on frame 180. The start is reported by the first pass, hence frame 1.
    EXPECT_EQ(reachedFrame, (std::vector<int>{1, 60, 180}));
}

TEST_F(PathTest, ACatmullRomPathPassesItsWaypointsAtOneSpeedAndEndsOnTheLast) {
    pos = {0, 0, 0};
    bool done = false;
    PathOf({{2, 1, 0}, {4, 0, 0}, {6, 2, 0}}, 2).OnComplete([&] { done = true; });
    std::vector<float> steps;
    Vector3 last = pos;
    while (!done) {
        Frame();
        steps.push_back(Vector3::Distance(last, pos));
        last = pos;
    }
    EXPECT_EQ(pos, (Vector3{6, 2, 0}));
    ASSERT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_LT(Near(reachedAt[1], {2, 1, 0}), 0.15f);  // within one frame's step of the waypoint
    EXPECT_LT(Near(reachedAt[2], {4, 0, 0}), 0.15f);
    const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
    // Stepping the curve by its raw parameter would lengthen some frames and shorten others. The
    // ratio of the longest to the shortest step exposes that, whatever the total length is.
    EXPECT_LT(*hi / *lo, 1.05f) << "speed varies along the arc";
}

TEST_F(PathTest, LockedZKeepsTheStartDepth) {
    pos = {0, 0, 5};
    PathOptions locked;
    locked.lockZ = true;
    float lowest = 5, highest = 5;
    Tween t = Tweens::Path([&] { return pos; },
                           [&](Vector3 p) {
                               pos = p;
                               // The extremes are taken in the setter because the final position
                               // alone would not show a drift in z along the way.
                               lowest = std::min(lowest, p.z);
                               highest = std::max(highest, p.z);
                           },
                           {{1, 1, 0}, {2, 0, -3}}, 1, locked);
    Frame(61);
    EXPECT_EQ(lowest, 5.f);
    EXPECT_EQ(highest, 5.f);
    EXPECT_EQ(pos, (Vector3{2, 0, 5}));
}

TEST_F(PathTest, OneLongFrameReportsEveryWaypointItPassesInOrder) {
    PathOf({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 4);
    Frame();
    engine_.Step(2.5);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    // The first frame played 1/60 s, so the long step ends at about 2.517 s. At one unit per
    // second that is past waypoints 1 and 2 but short of 3.
    EXPECT_NEAR(pos.x, 2.5f + 1 / 60.f, 1e-3);
}

TEST_F(PathTest, AZeroLengthFirstSegmentReportsTwoWaypointsAtTheStart) {
    // The fighter's walk begins with its own cell, where it already stands.
    pos = {1, 1, 0};
    PathOf({{1, 1, 0}, {2, 1, 0}}, 1);
    Frame();
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
}

TEST_F(PathTest, RestartLoopsReportTheWaypointsAgainAndYoyoReturnsSilently) {
    PathOf({{1, 0, 0}}, 0.5f).SetLoops(2);
    Frame(60);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 0, 1}));
    Tweens::KillAll();
    reached.clear();
    // The path reads its start through the getter. Left at {1, 0, 0}, the second path would have
    // no length and its return would prove nothing.
    pos = {};
    PathOf({{1, 0, 0}}, 0.5f).SetLoops(2, LoopType::Yoyo);
    Frame(60);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_EQ(pos, (Vector3{0, 0, 0}));
}

TEST_F(PathTest, KillingAPathMidwayRunsOnKillAndStopsIt) {
    int kills = 0;
    Tween t = PathOf({{4, 0, 0}}, 1).OnKill([&] { ++kills; });
    Frame(30);
    t.Kill();
    const Vector3 at = pos;
    // The remaining half second needs only 30 frames, so a path that still ran would have reached
    // its end and reported waypoint 1.
    Frame(40);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(pos, at);
    EXPECT_EQ(reached, (std::vector<int>{0}));
}
