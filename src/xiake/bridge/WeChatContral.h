#pragma once
// The account and reward-server interface that the game's pages call: WeChat login and the anonymous entry,
// withdrawals, reports of coins, cash-out progress and the player level, and the one-time restore of
// withdrawals and progress from the reward server. Requests go through Wechat to the host; each answer runs
// the callbacks of its own request (WeChat_AndroidHelps).
//
// The logged-in user is kept in observable values (a subscriber gets the current value at once, then every
// change) and in the saved record "GAME_WEIXINDATA" (name, avatar picture, id; a record that loads means the
// player is logged in). Whenever the avatar address changes, the picture is downloaded (at most kMaxAvatar
// bytes, PNG or JPEG); a download that fails, is no picture or is too large leaves the old picture, and is
// logged.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/Json.h"
#include "engine/Picture.h"
#include "engine/Reactive.h"
#include "xiake/framework/core/CSingleton.h"

class WeChatContral : public CSingleton<WeChatContral> {
  public:
    using Callback = std::function<void(const std::string& answer)>;
    using Done = std::function<void()>;
    using Result = std::function<void(bool ok)>;

    static constexpr size_t kMaxAvatar = 2u << 20;  // bytes
    // The largest progress, in percent, that the reward server's lists can carry: more than any prize's
    // overflow brings; beyond it (or below 0, or no number) a value is left out with a warning.
    static constexpr double kMaxProgress = 10000;
    static constexpr const char* kUserRecord = "GAME_WEIXINDATA";

    // The saved user record.
    struct UserData {
        std::string name;
        std::optional<engine::Picture> UrlSprite;  // the avatar picture
        std::string useId;
        bool operator==(const UserData&) const = default;
    };

    engine::Reactive<std::string> UserName, UseId;
    engine::Reactive<std::string> UserUrl;                            // the avatar address
    engine::Reactive<std::optional<engine::Picture>> UserUrl_sprite;  // the downloaded avatar
    engine::Reactive<int> User_ConverCoin;                            // read by nothing
    engine::Reactive<bool> mWexinIsLogin;                             // the account counts as logged in

    static inline bool mIsInit = false;   // set by Init
    static inline bool mIsInit2 = false;  // set when the set-up has run

    // "wxLogin" (): the login answer "name#avatar address#id" fills the user values and saves the record.
    void Login(Result callback);
    // "ToNiMingDeng" (): the anonymous entry; its answer text goes to onCom.
    void NiMing(Callback onCom);
    // "hbCoin" (coin, maxLv): the answer is the server's coin figure (User_ConverCoin).
    void PushCoins(int coin, int maxLv, Result callback);
    // "hbCoin" (the progress texts of PlayUtil::GetValueAndKey; the second only when it has entries).
    void PushHbSpeed(Done callback = {}, Done failBack = {});
    // "hbCoin" (Play.Level).
    void PushLevel();
    // "wxTixian" (coin: a tier id, a bonus key or an amount, as text); logs in first when logged out. One
    // withdrawal per key at a time: while one waits for its answer (or its login, or its deadline, which
    // fails it) a second one of the same key is refused (false, logged, no callback).
    bool Withdraw(const std::string& coin, Result callback);
    // Whether a withdrawal of `key` waits for its answer.
    bool IsWithdrawing(const std::string& key) const;
    // Whether the withdrawal history names `key` as paid (GameManager::tiXianArr): a success answered for
    // such a key is no new payment.
    static bool PaidBefore(const std::string& key);
    // The first-showing restore: "wxTixianHistory", then "GetMessAge".
    void InitFuWuData();
    // Sets mIsInit and runs the set-up (avatar watcher, coin figure, the saved user record).
    void Init();

    // Requests that no page makes.
    void IsLogin();
    void GetUserData(Callback complete, Callback onfaild);
    void Share(Callback complete, Callback onfaild);
    void WithdrawHistory(Callback call, Callback fail);
    // Applies a built-in sample of the stored progress to the tiers and quotas and saves the play record.
    void TestData();

    // The steps of the restore, public for tests: the history answer's withdrawn keys go to
    // GameManager::tiXianArr; the stored progress goes into the tier and quota records (saved when anything
    // changed). Keys are texts: a key of digits that is a tier id names a tier (withdrawn when the history
    // names it), any other key a share-out quota; a quota moves past every key the history names.
    static void ReadHistory(const std::string& text);
    static void Restore(const std::string& text);

    // Drops a user picture fetched for an older address (the newest address wins).
    void OnAvatar(const std::string& url, const std::string& body, bool ok);

  private:
    void mInit();
    void LoginAnswer(const std::string& text);
    void SaveUser();
    void SendWithdraw(const std::string& coin, Result callback, bool afterLogin);
    static bool ApplyProgressList(const engine::Json& list);
    static bool ApplyGameData(const std::string& text);

    std::set<std::string> withdrawing_;  // keys whose withdrawal waits for its answer
};

void to_json(engine::Json& j, const WeChatContral::UserData& r);
void from_json(const engine::Json& j, WeChatContral::UserData& r);
