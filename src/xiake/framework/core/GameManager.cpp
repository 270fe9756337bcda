/*
 * Draws red-envelope amounts by balance band and offers small helpers over shared state: kind
 * labels, the count of fighters on the board and the vibration request. GetRandomNum only works
 * out the balance, while DrawForBalance holds the band table and reads no instance state.
 */
#include "xiake/framework/core/GameManager.h"

#include <cmath>

#include "engine/Random.h"
#include "xiake/board/OneRole.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/features/LimitCtro.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"

namespace {
struct Band {
    float from, to;
};
}  // namespace

double GameManager::GetRandomNum() {
    const float x = PlayUtil::Instance().ShownHbCoin() - LimitCtro::Instance().GetNoGetNum();
    return DrawForBalance(x);
}

double GameManager::DrawForBalance(float x) {
    // Bands 2 to 5 compare the widened value with double bounds; the rest compare in single precision.
    const double xd = x;
    float a = 0, b = 0;
    if (x < -100.f || x >= 199.5f) return 0;
    // The tests run in rising order, so each band starts where the one before it ends: x = 90
    // fails this test, passes the next and draws between 0.45 and 0.75. Reordering them would
    // change the bands.
    if (xd < 86.66)
        a = 0.80f, b = 1.20f;
    else if (xd <= 92.66)
        a = 0.45f, b = 0.75f;
    else if (xd < 96.16)
        a = 0.12f, b = 0.23f;
    else if (xd < 98.66)
        a = 0.02f, b = 0.04f;
    else if (x < 100.f)
        a = 0.01f, b = 0.01f;
    else if (x < 110.5f)
        a = 0.63f, b = 0.84f;
    else if (x < 120.5f)
        a = 0.34f, b = 0.52f;
    else if (x < 129.5f)
        a = 0.14f, b = 0.25f;
    else if (x < 136.5f)
        a = 0.06f, b = 0.13f;
    else if (x < 142.5f)
        a = 0.04f, b = 0.09f;
    else if (x < 146.5f)
        a = 0.01f, b = 0.04f;
    else if (x < 150.f)
        a = 0.01f, b = 0.01f;
    else if (x < 160.5f)
        a = 0.84f, b = 0.63f;
    else if (x < 170.5f)
        a = 0.34f, b = 0.52f;
    else if (x < 179.5f)
        a = 0.14f, b = 0.25f;
    else if (x < 186.5f)
        a = 0.06f, b = 0.13f;
    else if (x < 192.5f)
        a = 0.04f, b = 0.09f;
    else if (x < 196.5f)
        a = 0.01f, b = 0.04f;
    else
        a = 0.01f, b = 0.01f;
    const double v = engine::Random::Range(a, b);
    // Rounds to whole hundredths: a draw of 0.537 becomes 53.7, then 54, then 0.54.
    return std::nearbyint(v * 100.0) / 100.0;  // default rounding mode: ties to even
}

std::string GameManager::GetTypeName(RoleType t, int indexType, bool isRole) {
    // Only one of the two inputs is read, chosen by isRole; a number outside 1 to 3 gives an empty
    // label.
    switch (isRole ? int(t) : indexType) {
        case 1:
            return "车";
        case 2:
            return "坦";
        case 3:
            return "飞";
        default:
            return "";
    }
}

int GameManager::GetSolNum() const {
    int n = 0;
    for (int i = 1; i <= 12; ++i) {
        auto it = allBoxes.find("box" + std::to_string(i));
        if (it == allBoxes.end()) continue;
        // A cell whose view is gone yields null and is not counted.
        if (OneRole* cell = it->second.Get(); cell && cell->state == BoxState::SOLDIER) ++n;
    }
    return n;
}

void GameManager::vibrateShort(std::function<void()>, std::function<void()>, std::function<void()>) {
    if (GameData::Instance().playerInfo.openVibrate) AdControl::Instance().vibrate();
}
