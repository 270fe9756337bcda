/*
 * Helpers without state of their own: a date key and a timed button hide on the game clock, and a
 * random prize from the current progress row.
 */
#include "xiake/features/FeatureUtil.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/rewards/RedProgress.h"

std::string FeatureUtil::Today() {
    return std::to_string(GameClock::month) + "_" + std::to_string(GameClock::day);
}

float FeatureUtil::DrawPrize() {
    const HbFillConfig row = RedProgress::GetNowProgressInfo();
    return engine::Random::Range(row.min_a(), row.max_a());
}

void FeatureUtil::HideFor(const engine::Handle<engine::Button>& button, float seconds,
                          engine::Object* owner) {
    engine::Button* b = button.Get();
    if (!b) return;
    b->gameObject()->SetActive(false);
    // The timer keeps the handle and looks the button up again when it fires, so a button
    // destroyed during the wait is skipped instead of being reached through a stale pointer.
    TimerSystem::Instance()->AddTimeTask(
        [button] {
            if (engine::Button* again = button.Get()) again->gameObject()->SetActive(true);
        },
        seconds, 1, false, PETimeUnit::Second, engine::Handle<engine::Object>(owner));
}
