/*
 * Matches each host answer to its request by order alone, since the answer handlers receive only a
 * text. Send puts a request at the end of its pair's held queue; Pump moves it to the waiting
 * queue, starts its deadline and calls the host. An answer, or a deadline noticed in Update, takes
 * the entry out and runs its callback, after which Pump sends what was held back. While holding_
 * is above 0, Pump sends nothing.
 */
#include "xiake/bridge/WeChat_AndroidHelps.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "xiake/bridge/Wechat.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/SingletonRegistry.h"

namespace {

struct PairQueues {
    std::deque<WeChat_AndroidHelps::Waiting> waiting, held;
};
PairQueues g_login, g_playInfo, g_shared;

PairQueues& Of(WeChat_AndroidHelps::Pair pair) {
    switch (pair) {
        case WeChat_AndroidHelps::Pair::Login:
            return g_login;
        case WeChat_AndroidHelps::Pair::PlayInfo:
            return g_playInfo;
        case WeChat_AndroidHelps::Pair::Shared:
            break;
    }
    return g_shared;
}

double AnswerSeconds() {
    const double s = engine::Settings::Number("account.answerSeconds", WeChat_AndroidHelps::kAnswerSeconds);
    // Zero, negative, NaN and infinite settings fall back to the default: with 0 a request would
    // be late at once, with infinity it would never be.
    return std::isfinite(s) && s > 0 ? s : WeChat_AndroidHelps::kAnswerSeconds;
}

// Whether a request must stay held while `waiting` are out.
bool Busy(const std::deque<WeChat_AndroidHelps::Waiting>& waiting, bool exclusive) {
    // An exclusive request needs an empty waiting queue; a plain one is stopped only by an
    // exclusive one, so several plain requests can be out together.
    if (waiting.empty()) return false;
    if (exclusive) return true;
    for (const auto& w : waiting)
        if (w.exclusive) return true;
    return false;
}

}  // namespace

WeChat_AndroidHelps::WeChat_AndroidHelps() {
    RegisterMethod("OnLoginCompleteCallback",
                   [](const std::string& t) { Answer("安卓回调:", Pair::Login, true, t); });
    RegisterMethod("OnLoginFaildCallback",
                   [](const std::string& t) { Answer("安卓回调:", Pair::Login, false, t); });
    RegisterMethod("OnCompleteCallPlayInfo",
                   [](const std::string& t) { Answer("微信安卓回调:", Pair::PlayInfo, true, t); });
    RegisterMethod("OnFaildCallPlayInfo",
                   [](const std::string& t) { Answer("微信安卓回调:", Pair::PlayInfo, false, t); });
    RegisterMethod("OnCompleteCallback",
                   [](const std::string& t) { Answer("安卓回调:", Pair::Shared, true, t); });
    RegisterMethod("OnFaildCallback",
                   [](const std::string& t) { Answer("安卓回调:", Pair::Shared, false, t); });
}

void WeChat_AndroidHelps::AutoInit() {
    if (instance_) return;
    engine::GameObject* go = engine::GameObject::Create(host::Host::kAccountReceiver);
    go->SetPersistent(true);
    instance_ = go->AddComponent<WeChat_AndroidHelps>();
    static bool registered = false;
    if (!registered) {
        // The queues are run-wide: a test (or a second game in one process) starts with empty ones.
        registered = true;
        SingletonRegistry::Add([] {
            Clear();
            instance_.Reset();
            // Lets the next AutoInit add this cleanup again.
            registered = false;
        });
    }
}

void WeChat_AndroidHelps::Awake() {
    instance_ = this;
}

void WeChat_AndroidHelps::Update() {
    for (Pair p : {Pair::Login, Pair::PlayInfo, Pair::Shared}) {
        Expire(p);
        Pump(p);  // also what a throwing callback left held
    }
}

std::deque<WeChat_AndroidHelps::Waiting>& WeChat_AndroidHelps::Q(Pair pair) {
    return Of(pair).waiting;
}
std::deque<WeChat_AndroidHelps::Waiting>& WeChat_AndroidHelps::H(Pair pair) {
    return Of(pair).held;
}

void WeChat_AndroidHelps::Send(Pair pair, std::string method, host::Args args, Callback complete,
                               Callback fail, bool exclusive) {
    Waiting w;
    w.method = std::move(method);
    w.args = std::move(args);
    w.complete = std::move(complete);
    w.fail = std::move(fail);
    w.exclusive = exclusive;
    H(pair).push_back(std::move(w));
    Pump(pair);
}

void WeChat_AndroidHelps::Pump(Pair pair) {
    if (holding_ > 0) return;
    std::deque<Waiting>& held = H(pair);
    std::deque<Waiting>& q = Q(pair);
    // Strictly first in, first out: an exclusive request blocked at the front also holds back the
    // plain ones behind it, so later plain requests cannot keep overtaking it.
    while (!held.empty() && !Busy(q, held.front().exclusive)) {
        Waiting w = std::move(held.front());
        held.pop_front();
        // The time runs from the call to the host, not from Send, so a long hold does not use it
        // up.
        w.deadline = engine::Time::unscaledTime() + AnswerSeconds();
        // Copied because w is moved into the queue before the call.
        const std::string method = w.method;
        const host::Args args = w.args;
        // Booked before the call: an answer can never arrive ahead of its request.
        q.push_back(std::move(w));
        Wechat::CallAndroidFunc(method, args);
    }
}

const std::deque<WeChat_AndroidHelps::Waiting>& WeChat_AndroidHelps::Queue(Pair pair) {
    return Q(pair);
}

const std::deque<WeChat_AndroidHelps::Waiting>& WeChat_AndroidHelps::Held(Pair pair) {
    return H(pair);
}

// Drops the requests without running their callbacks.
void WeChat_AndroidHelps::Clear() {
    for (PairQueues* p : {&g_login, &g_playInfo, &g_shared}) {
        p->waiting.clear();
        p->held.clear();
    }
}

// Takes the late entries out before any callback runs, so a callback may send or clear requests
// without disturbing this loop. The remaining entries keep their order, which the matching of
// answers relies on.
std::vector<WeChat_AndroidHelps::Waiting> WeChat_AndroidHelps::TakeExpired(Pair pair) {
    std::deque<Waiting>& q = Q(pair);
    const double now = engine::Time::unscaledTime();
    std::vector<Waiting> late;
    for (auto it = q.begin(); it != q.end();) {
        if (now >= it->deadline) {
            late.push_back(std::move(*it));
            it = q.erase(it);
        } else {
            ++it;
        }
    }
    return late;
}

void WeChat_AndroidHelps::Fail(const std::vector<Waiting>& late) {
    for (const Waiting& w : late) {
        engine::Log::Warning("账号请求 " + w.method + " " + NumberText::General(float(AnswerSeconds())) +
                             "秒内没有回复, 按失败处理");
        if (w.fail) w.fail({});
    }
}

// Works without a Hold of its own, so a request made by a fail callback can go out while Fail is
// still running.
void WeChat_AndroidHelps::Expire(Pair pair) {
    const std::vector<Waiting> late = TakeExpired(pair);
    if (late.empty()) return;
    Fail(late);
    Pump(pair);
}

void WeChat_AndroidHelps::Answer(const char* logTag, Pair pair, bool complete, const std::string& text) {
    engine::Log::Info(std::string(logTag) + engine::Log::Clip(text));
    // A request whose time ran out before this frame takes no answer. Its failure, and whatever its callback
    // asks next, come after the answer is matched: a request sent now cannot have been answered yet.
    const std::vector<Waiting> late = TakeExpired(pair);
    std::deque<Waiting>& q = Q(pair);
    std::optional<Waiting> matched;
    if (q.empty()) {
        engine::Log::Warning("账号回调没有等待中的请求");
    } else {
        matched = std::move(q.front());
        q.pop_front();
    }
    {
        // Requests the callbacks make (in any pair) wait until the callbacks are done, even one that throws.
        struct Hold {
            // A counter, not a flag, so an answer handled inside another answer's callback does
            // not end the outer hold early.
            Hold() { ++holding_; }
            ~Hold() { --holding_; }
        } hold;
        Fail(late);
        if (matched) {
            const Callback& run = complete ? matched->complete : matched->fail;
            if (run) run(text);
        }
    }
    // Covers all three pairs, since a callback may have made requests in any of them. Within a
    // nested answer holding_ is still above 0, so these calls do nothing until the outer answer
    // gets here.
    for (Pair p : {Pair::Login, Pair::PlayInfo, Pair::Shared}) Pump(p);
}
