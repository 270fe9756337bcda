#pragma once
// The account requests a host bridge carries, as the account interface (WeChatContral) asks for them. Each
// answer comes back to the account receiver (WeChat_AndroidHelps) and runs the request's own callbacks, which
// take the answer's text.
#include <functional>
#include <string>

class IWeChat {
  public:
    using Callback = std::function<void(const std::string& text)>;

    virtual ~IWeChat() = default;

    virtual void Login(Callback complete, Callback fail) = 0;
    virtual void IsLogin(Callback complete, Callback fail) = 0;
    virtual void PushCoins(int coin, int maxLv, Callback complete, Callback fail) = 0;
    virtual void Withdraw(const std::string& coin, Callback complete, Callback fail) = 0;
    virtual void WithdrawHistory(Callback complete, Callback fail) = 0;
    virtual void GetUserData(Callback complete, Callback fail) = 0;
    virtual void CleanServerCoinData(Callback complete, Callback fail) = 0;
    virtual void Share(Callback complete, Callback fail) = 0;
};
