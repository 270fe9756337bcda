#include "xiake/bridge/WeChat_AndroidHelps.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "host/Host.h"
#include "xiake/framework/core/SingletonRegistry.h"

namespace {
std::deque<WeChat_AndroidHelps::Waiting> g_login, g_playInfo, g_shared;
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
            registered = false;
        });
    }
}

void WeChat_AndroidHelps::Awake() {
    instance_ = this;
}

std::deque<WeChat_AndroidHelps::Waiting>& WeChat_AndroidHelps::Q(Pair pair) {
    switch (pair) {
        case Pair::Login:
            return g_login;
        case Pair::PlayInfo:
            return g_playInfo;
        case Pair::Shared:
            break;
    }
    return g_shared;
}

void WeChat_AndroidHelps::Expect(Pair pair, std::string method, Callback complete, Callback fail) {
    Q(pair).push_back({std::move(method), std::move(complete), std::move(fail)});
}

const std::deque<WeChat_AndroidHelps::Waiting>& WeChat_AndroidHelps::Queue(Pair pair) {
    return Q(pair);
}

void WeChat_AndroidHelps::Clear() {
    g_login.clear();
    g_playInfo.clear();
    g_shared.clear();
}

void WeChat_AndroidHelps::Answer(const char* logTag, Pair pair, bool complete, const std::string& text) {
    engine::Log::Info(std::string(logTag) + engine::Log::Clip(text));
    std::deque<Waiting>& q = Q(pair);
    if (q.empty()) {
        engine::Log::Warning("账号回调没有等待中的请求");
        return;
    }
    Waiting w = std::move(q.front());
    q.pop_front();
    const Callback& run = complete ? w.complete : w.fail;
    if (run) run(text);
}
