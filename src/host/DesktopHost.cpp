/*
 * Plays the host side of the game on a desktop: OnCall takes a method name with arguments and
 * replies by messages to game objects. Ad calls go through AnswerAd and Later, which posts a
 * TimedAnswer to the engine so that the reply comes after adSeconds_; the other replies skip that
 * delay. The constructor and Set choose the outcomes, and network_ overrides them for ads, login,
 * sharing and the reward calls. Coins, progress and withdrawals are kept by server_.
 */
#include "host/DesktopHost.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <utility>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "host/GameServer.h"

namespace host {
namespace {

// Calls a real host takes without answering.
const std::set<std::string>& QuietCalls() {
    static const std::set<std::string> calls = {
        "showSplashAd",   "umengOnEvent", "meCountEvent",      "meCountLogin",    "changeState",
        "showLogToUmeng", "meCountLevel", "startAwake",        "ShowYin",         "ShowUser",
        "StartShock",     "TiXian_Login", "TiXian_CountEvent", "TiXian_LevelInfo"};
    return calls;
}

// Null both when the argument is missing and when it holds another type, so callers can tell
// overloads apart with one test. Nothing is converted.
const std::string* StringAt(const Args& args, size_t i) {
    return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}
const int32_t* IntAt(const Args& args, size_t i) {
    return i < args.size() ? std::get_if<int32_t>(&args[i]) : nullptr;
}

// Leaves `out` untouched on an unknown word, so a rejected setting keeps its former value.
bool ParseOutcome(const std::string& v, DesktopHost::AdOutcome& out) {
    using O = DesktopHost::AdOutcome;
    if (v == "complete")
        out = O::Complete;
    else if (v == "skip")
        out = O::Skip;
    else if (v == "close")
        out = O::Close;
    else if (v == "fail")
        out = O::Fail;
    else if (v == "never")
        out = O::Never;
    else
        return false;
    return true;
}

// Takes the setting's own pair of words or the common on/true and off/false; for "withdraw",
// "succeed", "on" and "true" all mean yes. Like ParseOutcome, it leaves `out` alone on failure.
bool ParseSwitch(const std::string& v, const char* yes, const char* no, bool& out) {
    if (v == yes || v == "on" || v == "true")
        out = true;
    else if (v == no || v == "off" || v == "false")
        out = false;
    else
        return false;
    return true;
}

// Answers one timed message at the start of the first frame at or after `due` (unscaled seconds).
struct TimedAnswer {
    std::weak_ptr<Host*> token;
    engine::Engine* engine;
    double due;
    std::string objectName, methodName;
    std::function<void(Host&, const std::string&, const std::string&)> deliver;

    void operator()() const {
        // The token expires with the host, so an answer still queued at that time is dropped
        // instead of reaching a dead object.
        auto self = token.lock();
        if (!self) return;
        // The small tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to
        // 0.9999999999999999, which would otherwise miss a due time of 1 by a whole frame.
        if (engine->time().unscaledTime + 1e-9 < due) {
            // Not due yet: a copy queues itself again, with the same due time.
            engine->Post(*this);
            return;
        }
        deliver(**self, objectName, methodName);
    }
};

}  // namespace

DesktopHost::DesktopHost() {
    userName_ = engine::Settings::String("host.user.name", "少侠");
    userAvatar_ = engine::Settings::String("host.user.avatar");
    userId_ = engine::Settings::String("host.user.id", "10001");
    // The order matters: "ads" sets both kinds of ad, then "rwAds" and "intAds" override their
    // own. With host.ads=fail and host.rwAds=complete, rewarded ads complete and interstitial ones
    // fail.
    for (const char* key : {"ads", "rwAds", "intAds", "withdraw", "login"})
        if (engine::Settings::Has(std::string("host.") + key))
            Set(key, engine::Settings::String(std::string("host.") + key));
    if (engine::Settings::Has("host.adSeconds"))
        adSeconds_ = std::max(0.0, engine::Settings::Number("host.adSeconds", adSeconds_));
}

DesktopHost::~DesktopHost() {
    // The offline switch is static and outlives this host, so it is released here, but only if
    // this host's last network change turned it on.
    if (switchedHttpOff_) engine::Http::SetOffline(false);
}

bool DesktopHost::Set(const std::string& setting, const std::string& value) {
    bool ok = false;
    if (setting == "ads") {
        // Parsed into a local first, so that a bad value changes neither kind of ad.
        AdOutcome o;
        ok = ParseOutcome(value, o);
        if (ok) rewarded_ = interstitial_ = o;
    } else if (setting == "rwAds") {
        ok = ParseOutcome(value, rewarded_);
    } else if (setting == "intAds") {
        ok = ParseOutcome(value, interstitial_);
    } else if (setting == "withdraw" || setting == "withdrawals") {
        ok = ParseSwitch(value, "succeed", "fail", withdrawOk_);
    } else if (setting == "login") {
        ok = ParseSwitch(value, "succeed", "fail", loginOk_);
    } else if (setting == "network") {
        ok = ParseSwitch(value, "reachable", "unreachable", network_);
        if (ok) {
            engine::Application::SetInternetReachability(
                network_ ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                         : engine::NetworkReachability::NotReachable);
            // The reachability the game sees and the HTTP layer change together; otherwise the
            // game could be told there is no network while its requests still went through.
            engine::Http::SetOffline(!network_);
            switchedHttpOff_ = !network_;
        }
    } else if (setting == "adSeconds") {
        char* end = nullptr;
        errno = 0;
        const double s = std::strtod(value.c_str(), &end);
        // The whole text must be a finite number of at least 0: "2.5" passes, while "2.5s" stops
        // before its end, "1e999" sets errno and "inf" is not finite.
        ok = !value.empty() && errno == 0 && *end == '\0' && std::isfinite(s) && s >= 0;
        if (ok) adSeconds_ = s;
    } else {
        engine::Log::Error("desktop host has no setting " + engine::Log::Clip(setting));
        return false;
    }
    if (!ok) engine::Log::Error("desktop host setting " + setting + " cannot be " + engine::Log::Clip(value));
    return ok;
}

// Name, avatar and id joined by '#', in that order. With no avatar setting and no embedded server
// the middle field is empty but both separators stay, so the id remains third.
std::string DesktopHost::LoginText() const {
    std::string avatar = userAvatar_;
    if (avatar.empty()) {
        const std::string server = GameServer::EmbeddedUrl();
        if (!server.empty()) avatar = server + GameServer::kAvatarPath;
    }
    return userName_ + "#" + avatar + "#" + userId_;
}

// Maps a pacing key to the method that receives its value; an empty result means the key is
// unknown.
std::string DesktopHost::PacingReply(const std::string& key) {
    static const std::pair<const char*, const char*> kReplies[] = {
        {"level_up", "CallBackWinMessage"},       {"level_up_half", "CallBackFailMessage"},
        {"new_role_half", "CallBackLockMessage"}, {"sz_int", "CallBackSetMessage"},
        {"kw_int", "CallBackGetHbMessage"},       {"zp_int", "CallBackTurnMessage"},
        {"qd_int", "CallBackSignMessage"},        {"rw_int", "CallBackRenMessage"},
        {"ycs_int", "CallBackYinMessage"},        {"mrjl_int", "CallBackFHMessage"}};
    for (const auto& [k, reply] : kReplies)
        if (key == k) return reply;
    return {};
}

// Fixes the due time now, in unscaled seconds, so pausing or slowing the game's time scale does
// not hold the answer back. Even with 0 seconds the answer goes through the engine's queue and not
// out of this call. Without a current engine it is logged and dropped.
void DesktopHost::Later(double seconds, const std::string& objectName, const std::string& methodName) {
    if (!engine::Engine::HasCurrent()) {
        engine::Log::Error("host answer without an engine: " + objectName + "." + methodName);
        return;
    }
    engine::Engine& eng = engine::Engine::Current();
    eng.Post(TimedAnswer{Token(), &eng, eng.time().unscaledTime + seconds, objectName, methodName,
                         [](Host& h, const std::string& o, const std::string& m) {
                             // The cast holds because the token posted with this function belongs
                             // to this DesktopHost.
                             static_cast<DesktopHost&>(h).Deliver(o, m, {});
                         }});
}

void DesktopHost::AnswerAd(AdOutcome outcome, bool rewarded) {
    // Comes before the switch, so without a network even Never turns into an error callback.
    if (!network_) outcome = AdOutcome::Fail;
    switch (outcome) {
        case AdOutcome::Complete:
            // Only completion tells rewarded and interstitial ads apart; skip, close and error
            // share their callbacks.
            Later(adSeconds_, kAdReceiver, rewarded ? "AdCompleteCallbackAdd" : "AdCompleteCallback");
            break;
        case AdOutcome::Skip:
            Later(adSeconds_, kAdReceiver, "AdSkipCallback");
            break;
        case AdOutcome::Close:
            Later(adSeconds_, kAdReceiver, "AdCloseCallback");
            break;
        case AdOutcome::Fail:
            Later(adSeconds_, kAdReceiver, "AdErrorCallback");
            break;
        // No answer is queued at all, which lets the game's handling of a silent ad be tried out.
        case AdOutcome::Never:
            break;
    }
}

// Tests run from top to bottom and return on the first match; a name that matches nothing is
// logged as an error. The network check further down covers only the reward calls, so the branches
// above it look at network_ themselves where it matters.
void DesktopHost::OnCall(const std::string& method, const Args& args) {
    if (method == "showRwAd") return AnswerAd(rewarded_, true);
    if (method == "showIntAd") return AnswerAd(interstitial_, false);
    if (method == "showBanner") return void(banner_ = true);
    if (method == "hideBanner") return void(banner_ = false);
    if (method == "showMessageAdWithDP") return void(feedAd_ = true);
    if (method == "hideMessageAd") return void(feedAd_ = false);
    if (method == "vibrate") return void(++vibrations_);
    if (method == "GetExtraParams") {
        const std::string* key = StringAt(args, 0);
        const std::string reply = key ? PacingReply(*key) : std::string();
        // A missing key also gives an empty reply, so past this check `key` is not null and can be
        // dereferenced.
        if (reply.empty()) {
            engine::Log::Error("desktop host: no pacing value for " + (key ? *key : std::string("(no key)")));
            return;
        }
        SendMessage(kAdReceiver, reply, engine::Settings::String("host.pacing." + *key));
        return;
    }
    if (QuietCalls().count(method)) return;

    if (method == "ToNiMingDeng") return Account("OnCompleteCallback", "1");
    if (method == "wxLogin") {
        // A success is remembered in loggedIn_, which IsWXLogin and GetWexinName_Url read later.
        // The failure code tells the causes apart: -1 without a network, -2 when the login setting
        // refuses.
        if (network_ && loginOk_) {
            loggedIn_ = true;
            return Account("OnLoginCompleteCallback", LoginText());
        }
        return Account("OnLoginFaildCallback", network_ ? "-2" : "-1");
    }
    if (method == "IsWXLogin") return Account("OnCompleteCallback", loggedIn_ ? "1" : "0");
    if (method == "GetWexinName_Url") {
        if (network_ && loggedIn_) return Account("OnCompleteCallback", LoginText());
        return Account("OnFaildCallback", "-1");
    }
    if (method == "weixinShare1") return Account(network_ ? "OnCompleteCallback" : "OnFaildCallback", "1");

    // The reward server's calls; none of them gets through without a network.
    const bool serverCall = method == "hbCoin" || method == "wxTixian" || method == "wxTixianHistory" ||
                            method == "GetMessAge" || method == "CleanHbCoin";
    if (!serverCall) {
        engine::Log::Error("desktop host has no method " + method);
        return;
    }
    // Answered before server_ is touched, so a call made offline changes no coins, progress or
    // payouts. GetMessAge has a failure callback of its own.
    if (!network_) return Account(method == "GetMessAge" ? "OnFaildCallPlayInfo" : "OnFaildCallback", "-1");

    // One name covers three requests, told apart by argument types: two integers push coins, a
    // single integer pushes a level, and one or two strings push progress. An integer followed by
    // a string fits none of them and gets 400.
    if (method == "hbCoin") {
        const int32_t* a = IntAt(args, 0);
        const int32_t* b = IntAt(args, 1);
        if (a && b) return Account("OnCompleteCallback", std::to_string(server_.PushCoins(*a, *b)));
        if (a && args.size() == 1) {
            server_.PushLevel(*a);
            return Account("OnCompleteCallback", "1");
        }
        const std::string* speed = StringAt(args, 0);
        const std::string* data = StringAt(args, 1);
        // A second argument that is not a string is refused here; it is not treated as absent, so
        // progress is not pushed with its data silently emptied.
        if (speed && args.size() <= 2 && (args.size() == 1 || data) &&
            server_.PushProgress(*speed, data ? *data : std::string()))
            return Account("OnCompleteCallback", "1");
        return Account("OnFaildCallback", "400");
    }
    if (method == "wxTixian") {
        const std::string* key = StringAt(args, 0);
        // With withdrawals set to fail, or without a key, the server is not asked, so the refusal
        // leaves no payout recorded and the same key can still be paid later.
        if (withdrawOk_ && key && !key->empty()) {
            switch (server_.Withdraw(*key)) {
                case RewardServer::Payout::Paid:
                    break;
                case RewardServer::Payout::PaidBefore:
                    // Success again without paying: the game may repeat a request whose answer it lost
                    // (killed in between).
                    engine::Log::Info("desktop host: " + engine::Log::Clip(*key) + " was paid before");
                    break;
                case RewardServer::Payout::NotStored:
                    // Not paid: a success the server cannot remember would be paid again later.
                    return Account("OnFaildCallback", "500");
            }
            return Account("OnCompleteCallback", "success");
        }
        return Account("OnFaildCallback", "401");
    }
    if (method == "wxTixianHistory") return Account("OnCompleteCallback", server_.HistoryJson());
    if (method == "GetMessAge") return Account("OnCompleteCallPlayInfo", server_.StoredProgressJson());
    // Reached by elimination: a name added to serverCall without a branch above would end up here
    // and clear the coins.
    server_.CleanCoins();  // CleanHbCoin
    Account("OnCompleteCallback", "1");
}

}  // namespace host
