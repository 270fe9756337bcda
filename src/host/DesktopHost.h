#pragma once
// The desktop host: a simulated Android app with a simulated reward server, answering every call the game
// makes the way a real one would.
//
// Ads: "showRwAd" and "showIntAd" answer after adSeconds (default 1) of unscaled game time, counted by the
// frame loop (an ad does not speed up with the game, nor stop at time scale 0), with
//   complete: AdCompleteCallbackAdd (rewarded) or AdCompleteCallback (interstitial)
//   skip: AdSkipCallback   close: AdCloseCallback   fail: AdErrorCallback   never: no answer
// Without a network every ad fails. Pacing: "GetExtraParams" KEY answers at once with the reply message that
// belongs to KEY and the text of the setting "host.pacing.KEY" (empty when absent). Account: "wxLogin",
// "ToNiMingDeng", "hbCoin", "wxTixian", "wxTixianHistory", "GetMessAge" and the other account calls answer
// the account receiver at once, from the RewardServer; without a network they answer with their failure
// message. "wxTixian" answers success only once the server has stored the paid key ("500" when it cannot).
// Every other known call is only traced; an unknown one is logged as an error, as the device would.
//
// Behaviour (Set, or the settings "host.ads", "host.withdraw", "host.login", "host.adSeconds",
// "host.user.*"):
//   ads|rwAds|intAds complete|skip|close|fail|never    withdraw succeed|fail    login succeed|fail
//   network reachable|unreachable (also on|off; sets the device's reachability and engine::Http offline)
//   adSeconds SECONDS
#include <string>

#include "host/Host.h"
#include "host/RewardServer.h"

namespace host {

class DesktopHost : public Host {
  public:
    enum class AdOutcome { Complete, Skip, Close, Fail, Never };

    DesktopHost();
    ~DesktopHost() override;  // switches engine::Http back on if it switched it off

    bool Set(const std::string& setting, const std::string& value) override;

    AdOutcome rewardedOutcome() const { return rewarded_; }
    AdOutcome interstitialOutcome() const { return interstitial_; }
    bool withdrawalsSucceed() const { return withdrawOk_; }
    bool loginSucceeds() const { return loginOk_; }
    bool networkReachable() const { return network_; }
    double adSeconds() const { return adSeconds_; }

    int vibrations() const { return vibrations_; }
    bool bannerShown() const { return banner_; }
    bool feedAdShown() const { return feedAd_; }
    RewardServer& rewardServer() { return server_; }

    // "name#avatarUrl#id" as the login answer carries it.
    std::string LoginText() const;
    // The reply message that answers the pacing key, empty for an unknown key.
    static std::string PacingReply(const std::string& key);

  protected:
    void OnCall(const std::string& method, const Args& args) override;

  private:
    void Later(double seconds, const std::string& objectName, const std::string& methodName);
    void AnswerAd(AdOutcome outcome, bool rewarded);
    void Account(const std::string& methodName, const std::string& text) {
        SendMessage(kAccountReceiver, methodName, text);
    }

    AdOutcome rewarded_ = AdOutcome::Complete;
    AdOutcome interstitial_ = AdOutcome::Complete;
    bool withdrawOk_ = true;
    bool loginOk_ = true;
    bool network_ = true;
    bool switchedHttpOff_ = false;
    bool loggedIn_ = false;
    double adSeconds_ = 1.0;
    int vibrations_ = 0;
    bool banner_ = false;
    bool feedAd_ = false;
    std::string userName_, userAvatar_, userId_;
    RewardServer server_;
};

}  // namespace host
