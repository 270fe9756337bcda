/*
 * Passes ad, analytics and page requests on to the Android side, with isShowAd as the common
 * switch. When it is off, ad requests that carry callbacks count as successful at once, and the
 * other calls do nothing. Results come back through the callbacks, which are handed over to the
 * bridge together with the placement id.
 */
#include "xiake/bridge/AdControl.h"

#include "engine/Application.h"
#include "xiake/bridge/UmengUtill.h"

namespace {
AndroidControl& Android() {
    return AndroidControl::Instance();
}
}  // namespace

void AdControl::ShowRwAd(const std::string& id, Callback complete, Callback close, Callback fail) {
    // The reward callback then runs before this function returns, so callers must have their state
    // ready first; close and fail are dropped.
    if (!isShowAd) {
        if (complete) complete();
        return;
    }
    Android().CallAndroidRwFunc("showRwAd", id, std::move(complete), std::move(close), std::move(fail));
}

void AdControl::ShowIntAd(const std::string& id, Callback succ, Callback fail) {
    // Being offline also counts as success here, so succ means the game may go on, not that an ad
    // was seen. ShowRwAd has no such test and leaves an offline request to the Android side.
    if (!isShowAd ||
        engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        if (succ) succ();
        return;
    }
    Android().CallAndroidIntFunc("showIntAd", id, std::move(succ), std::move(fail));
}

void AdControl::ShowSplash() {
    if (isShowAd) Android().CallAndroidFunc("showSplashAd");
}
void AdControl::ShowBanner() {
    if (isShowAd) Android().CallAndroidFunc("showBanner");
}
void AdControl::HideBanner() {
    if (isShowAd) Android().CallAndroidFunc("hideBanner");
}
void AdControl::showMessageAdWithDP() {
    if (isShowAd) Android().CallAndroidFunc("showMessageAdWithDP", "msg");
}
void AdControl::hideMessageAd() {
    if (isShowAd) Android().CallAndroidFunc("hideMessageAd");
}
void AdControl::vibrate() {
    if (isShowAd) Android().CallAndroidFunc("vibrate");
}
// Returns nothing: this merely sends the request for the key.
void AdControl::GetExtraParams(const std::string& key) {
    if (isShowAd) Android().CallAndroidFunc("GetExtraParams", key);
}

void AdControl::GetAdInfo() {
    for (const char* key : kPacingKeys) GetExtraParams(key);
    MeLogin();
}

void AdControl::MeLogin() {
    if (isShowAd) Android().CallAndroidFunc("meCountLogin");
}
void AdControl::isFir() {
    if (isShowAd) Android().CallAndroidFunc("changeState");
}
void AdControl::ToAndroidAwake() {
    if (isShowAd) Android().CallAndroidFunc("startAwake");
}
void AdControl::ToYin() {
    if (isShowAd) Android().CallAndroidFunc("ShowYin");
}
void AdControl::ToUser() {
    if (isShowAd) Android().CallAndroidFunc("ShowUser");
}

void AdControl::UMStatistics(const std::string& id, const std::string& num) {
    if (!isShowAd) return;
    // An empty num is left out instead of being sent as a blank second argument: ("hcw_video_get",
    // "3_12") gives two arguments, an id alone gives one. Both Android counters get the same list.
    const host::Args args = num.empty() ? host::Args{id} : host::Args{id, num};
    Android().CallAndroidArgs("umengOnEvent", args);
    Android().CallAndroidArgs("meCountEvent", args);
    if (num.empty())
        UmengUtill::Instance().SaveUmeng(id);
    else
        UmengUtill::Instance().SaveUmeng(id, num);
}

void AdControl::MePassLog(const std::string& levelId, int32_t type, int32_t completeTime) {
    // The order of the list is the contract with the Android method: level id, type, completion
    // time.
    if (isShowAd) Android().CallAndroidArgs("meCountLevel", {levelId, type, completeTime});
}
