#pragma once
// The account and reward-server interface of the game. For now only what start-up and the main screen need:
// the anonymous entry ("ToNiMingDeng"), the first-showing restore's first request ("wxTixianHistory") and
// Init. The host's answers go to the account receiver "WeChat_AndroidHelps", which comes with the account
// bridge; for now it holds only the anonymous entry's callback, and the restore stops after its first
// request. Every platform but the desktop editor calls the host.
#include <functional>
#include <string>

#include "xiake/framework/core/CSingleton.h"

class WeChatContral : public CSingleton<WeChatContral> {
  public:
    using Callback = std::function<void(const std::string& answer)>;

    bool mIsInit = false;

    // The anonymous entry: "ToNiMingDeng" (); the answer goes to onCom.
    void NiMing(Callback onCom);
    // The withdrawal history, then the stored progress: "wxTixianHistory" ().
    void InitFuWuData();
    // Sets mIsInit and logs "WeChatContral初始化".
    void Init();

  private:
    static void CallHost(const std::string& method);
};
