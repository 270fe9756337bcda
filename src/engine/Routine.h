#pragma once
// Resumable routines as C++20 coroutines owned by a component:
//
//   engine::Routine Blink(...) {
//       co_await engine::WaitForSeconds{0.5f};   // scaled game time
//       co_await engine::NextFrame{};
//       co_await engine::WaitUntil{[&] { return ready; }};
//       co_await OtherRoutine();                 // runs the inner routine to its end first
//   }
//   component->StartCoroutine(Blink(...));
//
// A routine never resumes in the frame in which it started waiting, except EndOfFrame, which resumes after
// LateUpdate of the same frame. An exception that escapes a routine ends it and is logged with the routine's
// owner (component class and object path).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

class Routine {
  public:
    enum class WaitKind { None, Scaled, Realtime, NextFrame, EndOfFrame, Until, While, Child };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double until = 0;
        int64_t sinceFrame = 0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type>
            pendingChild;  // set by co_await Routine, started by the scheduler
        uint64_t childId = 0;
        std::exception_ptr error;  // what ended the routine, reported by the scheduler

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(h_, {}); }

  private:
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

}  // namespace engine
