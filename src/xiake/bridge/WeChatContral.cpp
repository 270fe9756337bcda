#include "xiake/bridge/WeChatContral.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "host/Host.h"
#include "xiake/bridge/WeChat_AndroidHelps.h"

void WeChatContral::CallHost(const std::string& method) {
    engine::Log::Warning("提交申请");
    WeChat_AndroidHelps::AutoInit();
    const auto p = engine::Application::platform();
    if (p == engine::RuntimePlatform::WindowsEditor || p == engine::RuntimePlatform::OSXEditor) return;
    if (host::Host* h = host::Host::Current()) h->Call(method);
}

void WeChatContral::NiMing(Callback onCom) {
    WeChat_AndroidHelps::CompleteCallback = std::move(onCom);
    CallHost("ToNiMingDeng");
}

void WeChatContral::InitFuWuData() {
    // The history answer is not read yet; it must not run the anonymous entry's callback again.
    WeChat_AndroidHelps::CompleteCallback = {};
    WeChat_AndroidHelps::FaildCallback = {};
    CallHost("wxTixianHistory");
}

void WeChatContral::Init() {
    mIsInit = true;
    engine::Log::Info("WeChatContral初始化");
}
