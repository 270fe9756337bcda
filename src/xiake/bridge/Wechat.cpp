/*
 * Turns account requests into host calls that differ in three things: the method name, the pair
 * that answers and whether the request must wait alone. Request gives them to the receiver's queue
 * when a host can answer, and otherwise to CallAndroidFunc, which then refuses. The counting calls
 * skip the queue, since an entry the host never answers would take the answer of a later request.
 */
#include "xiake/bridge/Wechat.h"

#include "engine/Application.h"
#include "engine/Log.h"

using Pair = WeChat_AndroidHelps::Pair;

// The warning comes before the platform test, so a press in the editor leaves a trace too. The
// editor refuses quietly, a missing host also logs an error with the method name.
bool Wechat::CallAndroidFunc(const std::string& func, const host::Args& args) {
    engine::Log::Warning("提交申请");
    const auto p = engine::Application::platform();
    if (p == engine::RuntimePlatform::WindowsEditor || p == engine::RuntimePlatform::OSXEditor) return false;
    host::Host* h = host::Host::Current();
    if (!h) {
        engine::Log::Error("没有宿主, 账号请求未发出: " + func);
        return false;
    }
    h->Call(func, args);
    return true;
}

// Tests the same conditions as CallAndroidFunc, without a log, so that Request can choose its path
// before anything is queued. The two must agree: the direct path counts on CallAndroidFunc to
// refuse.
bool Wechat::Calls() {
    const auto p = engine::Application::platform();
    return p != engine::RuntimePlatform::WindowsEditor && p != engine::RuntimePlatform::OSXEditor &&
           host::Host::Current();
}

// On the direct path both callbacks are dropped and neither runs, so a caller must not rely on one
// of them coming.
void Wechat::Request(Pair pair, const std::string& func, const host::Args& args, Callback complete,
                     Callback fail, bool exclusive) {
    // The host addresses its answers to the receiver object, so it has to exist before a request
    // leaves.
    WeChat_AndroidHelps::AutoInit();
    if (Calls())
        WeChat_AndroidHelps::Send(pair, func, args, std::move(complete), std::move(fail), exclusive);
    else
        CallAndroidFunc(func, args);
}

void Wechat::Login(Callback complete, Callback fail) {
    Request(Pair::Login, "wxLogin", {}, std::move(complete), std::move(fail));
}
void Wechat::IsLogin(Callback complete, Callback fail) {
    Request(Pair::Shared, "IsWXLogin", {}, std::move(complete), std::move(fail));
}
void Wechat::PushCoins(int coin, int maxLv, Callback complete, Callback fail) {
    Request(Pair::Shared, "hbCoin", {int32_t(coin), int32_t(maxLv)}, std::move(complete), std::move(fail));
}
// Being exclusive, a withdrawal holds back a later PushLevel or Share, so their answers cannot
// pass for the payment's.
void Wechat::Withdraw(const std::string& coin, Callback complete, Callback fail) {
    Request(Pair::Shared, "wxTixian", {coin}, std::move(complete), std::move(fail), true);
}
void Wechat::WithdrawHistory(Callback complete, Callback fail) {
    Request(Pair::Shared, "wxTixianHistory", {}, std::move(complete), std::move(fail), true);
}
// Booked even with empty callbacks: an unbooked answer would settle whichever shared request is
// waiting next.
void Wechat::WithdrawHistory() {
    Request(Pair::Shared, "wxTixianHistory", {}, {}, {}, true);
}
void Wechat::GetUserData(Callback complete, Callback fail) {
    Request(Pair::Shared, "GetWexinName_Url", {}, std::move(complete), std::move(fail));
}
void Wechat::CleanServerCoinData(Callback complete, Callback fail) {
    Request(Pair::Shared, "CleanHbCoin", {}, std::move(complete), std::move(fail));
}
void Wechat::Share(Callback complete, Callback fail) {
    Request(Pair::Shared, "weixinShare1", {}, std::move(complete), std::move(fail));
}
void Wechat::PushHbSpeed(const std::string& hbSpeed, const std::string& gameData, Callback complete,
                         Callback fail) {
    host::Args args{hbSpeed};
    // An empty text is left out, not sent as an empty argument, so the host then gets one
    // argument.
    if (!gameData.empty()) args.emplace_back(gameData);
    Request(Pair::Shared, "hbCoin", args, std::move(complete), std::move(fail));
}
void Wechat::PushLevel(int level, Callback complete, Callback fail) {
    Request(Pair::Shared, "hbCoin", {int32_t(level)}, std::move(complete), std::move(fail));
}
// A failure or a timeout ends this request without telling the caller.
void Wechat::NiMing(Callback complete) {
    Request(Pair::Shared, "ToNiMingDeng", {}, std::move(complete), {});
}
void Wechat::GetMessAge(Callback complete, Callback fail) {
    Request(Pair::PlayInfo, "GetMessAge", {}, std::move(complete), std::move(fail));
}
void Wechat::CountLogic() {
    CallAndroidFunc("TiXian_Login");
}
void Wechat::CountEvent(const std::string& eventID, const std::string& key, const std::string& value) {
    CallAndroidFunc("TiXian_CountEvent", {eventID, key, value});
}
void Wechat::CountLevel(const std::string& levelID, int type, int completeTime) {
    CallAndroidFunc("TiXian_LevelInfo", {levelID, int32_t(type), int32_t(completeTime)});
}
