#pragma once
// Turns each account request into a named call on the host (Wechat::CallAndroidFunc) and books the request
// with the account receiver, whose pair of answer messages will answer it once. Every call logs the warning
// "提交申请"; in the desktop editor no host call is made and nothing is booked (no answer comes), as also
// when no host is attached. The withdrawal and the withdrawal history are exclusive in their pair (their
// answers decide what counts as paid; see WeChat_AndroidHelps).
#include <string>

#include "host/Host.h"
#include "xiake/bridge/IWeChat.h"
#include "xiake/bridge/WeChat_AndroidHelps.h"
#include "xiake/framework/core/CSingleton.h"

class Wechat : public IWeChat, public CSingleton<Wechat> {
  public:
    // Texts that nothing reads.
    static constexpr const char* playerLv = "expand1";
    static constexpr const char* CreatCoins = "expand2";
    static constexpr const char* CarMaxLv = "expand3";
    static constexpr const char* Expand4 = "expand4";
    static constexpr const char* Expand5 = "expand5";
    static constexpr const char* TaskID = "expand6";
    static constexpr const char* Expand7 = "expand7";
    static constexpr const char* Expand8 = "expand8";

    void Login(Callback complete, Callback fail) override;                           // "wxLogin", login pair
    void IsLogin(Callback complete, Callback fail) override;                         // "IsWXLogin"
    void PushCoins(int coin, int maxLv, Callback complete, Callback fail) override;  // "hbCoin" (int, int)
    void Withdraw(const std::string& coin, Callback complete, Callback fail) override;  // "wxTixian" (text)
    void WithdrawHistory(Callback complete, Callback fail) override;                    // "wxTixianHistory"
    void GetUserData(Callback complete, Callback fail) override;                        // "GetWexinName_Url"
    void CleanServerCoinData(Callback complete, Callback fail) override;                // "CleanHbCoin"
    void Share(Callback complete, Callback fail) override;                              // "weixinShare1"

    // "hbCoin" (hbSpeed) or, with a gameData text, "hbCoin" (hbSpeed, gameData).
    void PushHbSpeed(const std::string& hbSpeed, const std::string& gameData, Callback complete,
                     Callback fail);
    // "hbCoin" (level).
    void PushLevel(int level, Callback complete, Callback fail);
    // "ToNiMingDeng": the anonymous entry (a complete callback only).
    void NiMing(Callback complete);
    // "GetMessAge": the stored progress, answered by the progress pair.
    void GetMessAge(Callback complete, Callback fail);
    // "wxTixianHistory" without callbacks (its answer is still taken).
    void WithdrawHistory();
    // Counting calls that the host does not answer.
    void CountLogic();  // "TiXian_Login"
    void CountEvent(const std::string& eventID, const std::string& key, const std::string& value);
    void CountLevel(const std::string& levelID, int type, int completeTime);  // "TiXian_LevelInfo"

    // Logs "提交申请" and calls the host (none in the desktop editor); true when the call was made.
    static bool CallAndroidFunc(const std::string& func, const host::Args& args = {});
    // Whether requests reach a host that answers them (not in the desktop editor, nor without a host).
    static bool Calls();

  private:
    void Request(WeChat_AndroidHelps::Pair pair, const std::string& func, const host::Args& args,
                 Callback complete, Callback fail, bool exclusive = false);
};
