#include "xiake/bridge/WeChat_AndroidHelps.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "host/Host.h"
#include "xiake/framework/core/SingletonRegistry.h"

WeChat_AndroidHelps::WeChat_AndroidHelps() {
    RegisterMethod("OnLoginCompleteCallback",
                   [](const std::string& t) { Answer("安卓回调:", LoginCompleteCallback, t); });
    RegisterMethod("OnLoginFaildCallback",
                   [](const std::string& t) { Answer("安卓回调:", LoginFaildCallback, t); });
    RegisterMethod("OnCompleteCallPlayInfo",
                   [](const std::string& t) { Answer("微信安卓回调:", CompleteCallPlayInfo, t); });
    RegisterMethod("OnFaildCallPlayInfo",
                   [](const std::string& t) { Answer("微信安卓回调:", FaildCallPlayInfo, t); });
    RegisterMethod("OnCompleteCallback",
                   [](const std::string& t) { Answer("安卓回调:", CompleteCallback, t); });
    RegisterMethod("OnFaildCallback", [](const std::string& t) { Answer("安卓回调:", FaildCallback, t); });
}

void WeChat_AndroidHelps::AutoInit() {
    if (instance_) return;
    engine::GameObject* go = engine::GameObject::Create(host::Host::kAccountReceiver);
    go->SetPersistent(true);
    instance_ = go->AddComponent<WeChat_AndroidHelps>();
    static bool registered = false;
    if (!registered) {
        // The slots are run-wide: a test (or a second game in one process) starts with empty ones.
        registered = true;
        SingletonRegistry::Add([] {
            LoginCompleteCallback = LoginFaildCallback = CompleteCallPlayInfo = FaildCallPlayInfo = {};
            CompleteCallback = FaildCallback = {};
            instance_.Reset();
            registered = false;
        });
    }
}

void WeChat_AndroidHelps::Awake() {
    instance_ = this;
}

void WeChat_AndroidHelps::Answer(const char* logTag, const Callback& slot, const std::string& text) {
    engine::Log::Info(std::string(logTag) + engine::Log::Clip(text));
    if (slot) {
        const Callback run = slot;  // the callback may store a new one into this slot
        run(text);
    }
}
