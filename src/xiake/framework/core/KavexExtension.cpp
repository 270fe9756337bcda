/*
 * Schedules the callback as a TimerSystem task measured in seconds, handing over the owner that
 * the task depends on.
 */
#include "xiake/framework/core/KavexExtension.h"

#include "xiake/framework/core/TimerSystem.h"

int KavexExtension::DelayTime(float seconds, std::function<void()> callback,
                              engine::Handle<engine::Object> owner) {
    return TimerSystem::Instance()->AddTimeTask(std::move(callback), seconds, 1, false, PETimeUnit::Second,
                                                std::move(owner));
}
