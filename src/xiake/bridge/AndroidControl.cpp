/*
 * Turns the game's requests into calls of named host methods and keeps the callbacks until a reply
 * runs them. An ad request fills its slots first and then either calls the host, waits, or
 * completes on the spot, depending on the platform. Replies come back through the callback methods
 * further down, which the ad receiver calls. Plain notices carry no callback and are dropped off
 * Android, with PlayShock as the exception.
 */
#include "xiake/bridge/AndroidControl.h"

#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/data/GameData.h"

namespace {
// Runs a slot without emptying it, so a second reply of the same kind runs the callback again.
// Without the copy, a callback that sends a new request would destroy the function object it is
// still running in.
void RunSlot(const AndroidControl::Callback& slot) {
    if (!slot) return;
    AndroidControl::Callback copy = slot;  // the callback may replace its own slot
    copy();
}

host::Args IdArgs(const std::string& para) {
    if (para.empty()) return {};
    return {para};
}
}  // namespace

bool AndroidControl::OnAndroid() {
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}

bool AndroidControl::OnHostPlatform() {
    const auto p = engine::Application::platform();
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

void AndroidControl::CallHost(const std::string& funcName, const host::Args& args) {
    // With no host the call is logged and dropped: no fail callback runs, and the slots filled by
    // the request stay filled.
    host::Host* h = host::Host::Current();
    if (!h) {
        engine::Log::Error("no host app to call " + funcName);
        return;
    }
    h->Call(funcName, args);
}

void AndroidControl::CallAndroidRwFunc(const std::string& funcName, const std::string& para,
                                       Callback complete, Callback close, Callback error) {
    // The slots must be filled before the platform check, because CompleteCallback may run inside
    // this very function and has to find the new callback, not that of an earlier request.
    AdCompleteCallback = std::move(complete);
    AdCloseCallback = std::move(close);
    AdErrorCallback = std::move(error);
    // Where the request completes at once, just the complete callback runs; close and error stay
    // stored and unrun.
    if (OnAndroid())
        CallHost(funcName, IdArgs(para));
    else if (!OnHostPlatform())
        CompleteCallback();
}

void AndroidControl::CallAndroidIntFunc(const std::string& funcName, const std::string& para, Callback succ,
                                        Callback fail) {
    AdErrorCallback = std::move(fail);
    AdCompleteCallback = std::move(succ);
    if (OnAndroid())
        CallHost(funcName, IdArgs(para));
    else if (!OnHostPlatform())
        CompleteCallback();
}

void AndroidControl::CallAndroidFunc(const std::string& funcName, const std::string& para) {
    if (OnAndroid()) CallHost(funcName, IdArgs(para));
}

void AndroidControl::CallAndroidFunc(const std::string& funcName) {
    if (OnAndroid()) CallHost(funcName, {});
}

void AndroidControl::CallAndroidArgs(const std::string& funcName, const host::Args& args) {
    if (OnAndroid()) CallHost(funcName, args);
}

void AndroidControl::CallAndroidAddFunc(const std::string& funcName, const std::string& para,
                                        Callback complete, Callback close, Callback error) {
    AdCompleteCallbackForAdd = std::move(complete);
    AdCloseCallback = std::move(close);
    AdErrorCallback = std::move(error);
    if (OnAndroid())
        CallHost(funcName, IdArgs(para));
    else if (!OnHostPlatform())
        CompleteAddCallback();
}

void AndroidControl::CallAndroidFunc(const std::string& funcName, const std::string& para, Callback ready) {
    // Emptied so that a fail reply after this request cannot run the callback of an earlier ad.
    // Off Android nothing stands in for the reply, and `ready` waits in its slot.
    AdErrorCallback = nullptr;
    AdReadyCallback = std::move(ready);
    if (OnAndroid()) CallHost(funcName, IdArgs(para));
}

void AndroidControl::CallAndroidStartMissionFunc(const std::string& funcName, const std::string& para) {
    if (OnAndroid()) CallHost(funcName, {para});
}

void AndroidControl::CallAndroidUseToolsFunc(const std::string& funcName, const std::string& para) {
    if (OnAndroid()) CallHost(funcName, {para});
}

void AndroidControl::CallAndroidEndMissionFunc(const std::string& funcName, const std::string& para,
                                               bool isWin, const std::string& failPara) {
    if (OnAndroid()) CallHost(funcName, {para, isWin, failPara});
}

void AndroidControl::PlayShock(int64_t val) {
    // There is no platform check here, so without a host this logs an error. The explicit types
    // fix the argument widths: 64 bits in the list, 32 bits for the -1.
    CallHost("StartShock", {std::vector<int64_t>{0, val}, int32_t(-1)});
}

void AndroidControl::CompleteCallback() {
    engine::Log::Info("AndroidControl call succ");
    // Two complete replies to one request run the callback once: the second finds an empty slot
    // and just logs.
    Callback cb = std::exchange(AdCompleteCallback, nullptr);
    if (cb) cb();
}

void AndroidControl::CloseCallback() {
    RunSlot(AdCloseCallback);
}

void AndroidControl::ErrorCallback() {
    engine::Log::Info("AndroidControl call Fail");
    RunSlot(AdErrorCallback);
}

void AndroidControl::SkipCallback() {
    engine::Log::Info("AndroidControl call Fail");
    RunSlot(AdSkipCallback);
}

void AndroidControl::ReadyCallback() {
    RunSlot(AdReadyCallback);
}

void AndroidControl::CompleteAddCallback() {
    engine::Log::Info("AndroidControl call succ");
    Callback cb = std::exchange(AdCompleteCallback, nullptr);
    if (!cb) return;
    // The callback runs before the count goes up: if dayAdNum is 4, the callback still reads 4,
    // and 5 is stored afterwards.
    cb();
    GameData& data = GameData::Instance();
    data.playerInfo.dayAdNum += 1;
    // AddFhPre saves nothing once the dividend progress is past its cap: the count is saved on its own.
    data.Save();
    data.AddFhPre(StaticData::Instance().outBonus.video());
}
