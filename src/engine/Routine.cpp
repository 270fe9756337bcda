/*
 * Records in the coroutine's promise what it waits for. Each await_transform overload turns one
 * kind of co_await into a WaitKind plus its deadline, condition or child, notes the current frame
 * and suspends without exception, even if the wait is already over.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {
int64_t Frame() {
    // Without an engine the frame counts as 0, so waits that need no clock can still be recorded;
    // the two timed waits do need a current engine.
    return Engine::HasCurrent() ? Engine::Current().time().frameCount : 0;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Stored instead of thrown on, so the failure stays in the promise after the coroutine has
    // ended.
    error = std::current_exception();
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    kind = WaitKind::Scaled;
    // An absolute deadline fixed at the co_await: 2 seconds asked for at time 12.5 gives 14.5. The
    // realtime variant does the same on the other clock.
    until = Engine::Current().time().time + w.seconds;
    sinceFrame = Frame();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    kind = WaitKind::Realtime;
    until = Engine::Current().time().realtime + w.seconds;
    sinceFrame = Frame();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    kind = WaitKind::NextFrame;
    sinceFrame = Frame();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    kind = WaitKind::EndOfFrame;
    sinceFrame = Frame();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    kind = WaitKind::Until;
    // Only stored, not called here.
    condition = std::move(w.condition);
    sinceFrame = Frame();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    kind = WaitKind::While;
    condition = std::move(w.condition);
    sinceFrame = Frame();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Routine child) {
    kind = WaitKind::Child;
    // The by-value child is gone once the co_await is over at the latest, so what Release hands
    // out is kept in the promise.
    pendingChild = child.Release();
    sinceFrame = Frame();
    return {};
}

}  // namespace engine
