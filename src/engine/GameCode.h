#pragma once
// Every place the engine calls game code (component callbacks, named calls and host messages, posted work,
// routines, systems, tween and UI callbacks, HTTP callbacks) goes through Guard: an exception that escapes
// the call is logged as an error naming the phase, the component's class and its object's path, and the
// engine goes on with the next call. One faulty handler never ends the game.
#include <functional>
#include <string_view>
#include <utility>

namespace engine {

class Component;
class Object;

// The object as a component, or null (listener owners may be either).
const Component* AsComponent(const Object* owner);

// Logs the exception being handled (call only inside a catch block):
//   "<phase>[ <detail>] of <Class> on <object path> threw: <what>"   with a component
//   "<phase>[ <detail>] threw: <what>"                               without one
void ReportException(std::string_view phase, const Component* component,
                     std::string_view detail = {}) noexcept;

// Runs fn; false when it threw (the exception is logged and swallowed).
template <class F>
bool Guard(std::string_view phase, const Component* component, F&& fn,
           std::string_view detail = {}) noexcept {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (...) {
        ReportException(phase, component, detail);
        return false;
    }
}

// A callback that runs `fn` under Guard (for callbacks kept and run later: tweens, listeners). An empty fn
// stays empty.
template <class... Args>
std::function<void(Args...)> Guarded(std::string_view phase, std::function<void(Args...)> fn) {
    if (!fn) return fn;
    return [phase, fn = std::move(fn)](Args... args) { Guard(phase, nullptr, [&] { fn(args...); }); };
}

}  // namespace engine
