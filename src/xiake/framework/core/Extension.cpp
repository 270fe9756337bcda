/*
 * Picks the target angle of a wheel spin, starts the tween and returns the result at once, before
 * the wheel has stopped.
 */
#include "xiake/framework/core/Extension.h"

#include "engine/Random.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UITweens.h"

int Extension::StartTurn(engine::Transform* wheel, float, float time, bool isRange, int rangeNum,
                         std::function<void()> callback, const std::vector<std::string>&) {
    int angle = 0;
    int sector = rangeNum;
    if (isRange) {
        angle = rangeNum * 45;
    } else {
        angle = engine::Random::Range(0, 360);
        sector = angle / 60;
    }
    // Without a wheel the result is still drawn and returned, but callback never runs.
    if (wheel) {
        engine::UITweens::DOLocalRotate(wheel->gameObject(), {0, 0, float(angle + 1800)}, time,
                                        engine::RotateMode::FastBeyond360)
            .OnComplete([callback = std::move(callback)] {
                if (callback) callback();
            });
    }
    return sector;
}
