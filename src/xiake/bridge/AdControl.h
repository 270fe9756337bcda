#pragma once
// The game's one interface for ads, analytics, vibration and the host notices. Every call goes through
// AndroidControl while isShowAd is set (always, in this game); were it cleared, rewarded and interstitial
// requests would succeed at once and every other call would do nothing.
//
// Placement ids: an empty id calls the host method without an argument.
#include <cstdint>
#include <string>

#include "xiake/bridge/AdModel.h"
#include "xiake/bridge/AndroidControl.h"
#include "xiake/framework/core/Singleton.h"

class AdControl : public Util::Singleton<AdControl> {
  public:
    using Callback = AndroidControl::Callback;

    // The pacing keys asked for at start, in the order of their replies.
    static constexpr const char* kPacingKeys[] = {"level_up", "level_up_half", "new_role_half", "sz_int",
                                                  "kw_int",   "zp_int",        "qd_int",        "rw_int",
                                                  "ycs_int",  "mrjl_int"};

    bool isShowAd = true;
    AdModel m_AdInfo;

    void Init() override { m_AdInfo = AdModel(); }

    // "showRwAd": stores all three callbacks, then asks the host.
    void ShowRwAd(const std::string& id, Callback complete = {}, Callback close = {}, Callback fail = {});
    // "showIntAd", only with a reachable network; without one `succ` runs at once and no slot changes.
    void ShowIntAd(const std::string& id, Callback succ = {}, Callback fail = {});
    void ShowSplash();                            // "showSplashAd"
    void ShowBanner();                            // "showBanner"
    void HideBanner();                            // "hideBanner"
    void showMessageAdWithDP();                   // "showMessageAdWithDP" ("msg")
    void hideMessageAd();                         // "hideMessageAd"
    void vibrate();                               // "vibrate"
    void GetExtraParams(const std::string& key);  // "GetExtraParams" (key)
    // The ten pacing requests, then MeLogin.
    void GetAdInfo();
    void MeLogin();         // "meCountLogin"
    void isFir();           // "changeState"
    void ToAndroidAwake();  // "startAwake"
    void ToYin();           // "ShowYin"
    void ToUser();          // "ShowUser"
    // "umengOnEvent" then "meCountEvent", each (id) or (id, num) (Android only), then the local tally (every
    // platform). An empty num counts as no parameter.
    void UMStatistics(const std::string& id, const std::string& num = {});
    // "meCountLevel" (levelId, type, completeTime).
    void MePassLog(const std::string& levelId, int32_t type, int32_t completeTime);
};
