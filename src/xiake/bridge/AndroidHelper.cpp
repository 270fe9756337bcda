/*
 * Receives the host's messages by method name and passes them on: ad replies to the slots in
 * AndroidControl, toast text to the main page, pacing pairs to fields of GameManager. The
 * constructor registers the handlers, and SetPacing parses what the pacing ones receive. IsDue
 * works out from such a pair and a level whether an interstitial is due. CompleteCallbackForAdd
 * surrounds the pending complete callback with the booking of a watched video, in an order that
 * the callback and the saves depend on.
 */
#include "xiake/bridge/AndroidHelper.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Random.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidControl.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/screens/MyMainPage.h"

namespace {
constexpr int kMoneyGodLimit = 5;  // videos per money-god draw
// What the toast box shows of a host's text: two lines of wide characters, the last ending in "…" when cut.
constexpr size_t kToastChars = 35;

// Counts characters, not bytes: UTF-8 continuation bytes look like 10xxxxxx and are skipped. The
// cut falls on the lead byte of character 36, so no character is split, and a text of exactly 35
// comes back whole.
std::string ToastText(const std::string& text) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == kToastChars)
            return text.substr(0, i) + "…";
    return text;
}

// Checks every character before strtoll, which by itself would skip leading blanks and read "12x"
// as 12. `out` is written on success alone.
bool ParseWhole(const std::string& s, int& out) {
    if (s.empty()) return false;
    size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    // strtoll reports overflow through errno and does not clear it on success, so an old ERANGE
    // would refuse a good number. The range test then narrows to int: 2147483648 is refused.
    errno = 0;
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = int(v);
    return true;
}
}  // namespace

AndroidHelper::AndroidHelper() {
    auto& gm = GameManager::Instance();
    RegisterMethod("AdCompleteCallback", [] { AndroidControl::Instance().CompleteCallback(); });
    // Both complete replies draw on the same slot: AdCompleteCallback just runs it, this one adds
    // the booking. Whichever comes first empties it for the other.
    RegisterMethod("AdCompleteCallbackAdd", [] { CompleteCallbackForAdd(); });
    RegisterMethod("AdCloseCallback", [] { AndroidControl::Instance().CloseCallback(); });
    RegisterMethod("AdErrorCallback", [] { AndroidControl::Instance().ErrorCallback(); });
    RegisterMethod("AdSkipCallback", [] { AndroidControl::Instance().SkipCallback(); });
    RegisterMethod("AdReadyCallback", [] { AndroidControl::Instance().ReadyCallback(); });
    RegisterMethod("ShowTipForAD", [](const std::string& text) {
        engine::Log::Info("失败调用提示成功");
        const std::string shown = ToastText(text);
        if (shown.size() < text.size())
            engine::Log::Warning("提示过长, 只显示开头: " + engine::Log::Clip(text));
        if (MyMainPage* page = GameManager::Instance().mainPage.Get())
            page->ShowTip(shown);
        else
            engine::Log::Warning("没有主界面显示提示: " + engine::Log::Clip(text));
    });
    struct Pair {
        const char* method;
        int* start;
        int* interval;
    } pairs[] = {
        {"CallBackWinMessage", &gm.winStart, &gm.winLi},
        {"CallBackFailMessage", &gm.failStart, &gm.failLi},
        {"CallBackLockMessage", &gm.lockStart, &gm.lockLi},
        {"CallBackSetMessage", &gm.setStart, &gm.setLi},
        {"CallBackGetHbMessage", &gm.getHbStart, &gm.getHbLi},
        {"CallBackTurnMessage", &gm.turnStart, &gm.turnLi},
        {"CallBackSignMessage", &gm.signStart, &gm.signLi},
        {"CallBackRenMessage", &gm.renStart, &gm.renLi},
        {"CallBackYinMessage", &gm.yinStart, &gm.yinLi},
        {"CallBackFHMessage", &gm.fhStart, &gm.fhLi},
    };
    // The handlers copy the two pointers because `pairs` is gone once the constructor returns;
    // capturing `p` by reference would dangle. The pointers lead into the GameManager instance,
    // which must outlive the handlers.
    for (const Pair& p : pairs)
        RegisterMethod(p.method, [start = p.start, interval = p.interval](const std::string& text) {
            SetPacing(text, *start, *interval);
        });
    RegisterMethod("CallBackRestartMessage", [](const std::string& text) {
        int s = 0, i = 0;
        SetPacing(text, s, i);  // read and kept nowhere
    });
    RegisterMethod("CompleteCallbackWxMes", [](const std::string&) {});
}

void AndroidHelper::Awake() {
    gameObject()->SetPersistent(true);
}

void AndroidHelper::SetPacing(const std::string& text, int& start, int& interval) {
    if (text.empty()) {
        start = 1;
        interval = 1;
        engine::Log::Info("FitALLFake1=========1");
        return;
    }
    const size_t hash = text.find('#');
    if (hash == std::string::npos) {
        engine::Log::Error("pacing text without '#': " + engine::Log::Clip(text));
        return;
    }
    // A second '#' ends the interval and the rest is ignored: "3#2#9" gives 3 and 2.
    const size_t next = text.find('#', hash + 1);
    int s = 0, i = 0;
    // Both halves go into locals first, so an unreadable interval cannot leave a new start beside
    // the old interval.
    if (!ParseWhole(text.substr(0, hash), s) ||
        !ParseWhole(text.substr(hash + 1, next == std::string::npos ? std::string::npos : next - hash - 1),
                    i)) {
        engine::Log::Error("pacing text unreadable: " + engine::Log::Clip(text));
        return;
    }
    start = s;
    interval = i;
    engine::Log::Info("FitALL" + std::to_string(s) + "=========" + std::to_string(i));
}

// With the pair (3, 2), level 3 is too early (2 < 3), level 4 is due (3 - 4 + 1 = 0), level 5 is
// not (-1) and level 6 is (-2). The pair (1, 1) from an empty text is due at every level from 2
// on.
bool AndroidHelper::IsDue(int start, int interval, int level) {
    // 64 bits: pairs such as -2147483648#-1 from the host must not overflow.
    const int64_t s = start, l = level, i = interval;
    if (l - 1 < s) return false;
    // An interval of 0 has no multiples but 0 itself: due once, at the level right after the start.
    if (i == 0) return l - 1 == s;
    return (s - l + 1) % i == 0;
}

void AndroidHelper::CompleteCallbackForAdd() {
    engine::Log::Info("AndroidControl call succ");
    auto& control = AndroidControl::Instance();
    // Tested before any booking, so a repeated reply, or one with no request pending, counts
    // nothing.
    if (!control.AdCompleteCallback) return;
    auto& gm = GameManager::Instance();
    gm.isSeeAd = true;
    DepositPigMoney();
    gm.isAd = true;
    GameData::Instance().AddFhPre(StaticData::Instance().outBonus.video());
    // Emptied before the run, so a callback that asks for the next ad keeps the one it has just
    // stored.
    auto callback = std::exchange(control.AdCompleteCallback, nullptr);
    callback();
    Play& play = PlayUtil::Instance().play;
    ++play.xiAdTime;
    // The count stops at the limit: the step from 4 to 5 sends achieve_godhb, and a further video
    // at 5 neither reports nor broadcasts. The record is saved before the broadcast, so listeners
    // act on a stored count.
    if (play.moneyGodAdTimes < kMoneyGodLimit) {
        ++play.moneyGodAdTimes;
        PlayUtil::SavePlayData();
        if (play.moneyGodAdTimes >= kMoneyGodLimit)
            AdControl::Instance().UMStatistics("achieve_godhb", std::to_string(play.moneyGodBtnClickTimes));
        EventSystem::Broadcast(Const::MainEvent);
    } else {
        // xiAdTime has still gone up, so the record needs saving here too.
        PlayUtil::SavePlayData();
    }
    TaskItemData::AddNowNum(TaskItemData::TaskType::Watch, 1);
    TaskItemData::AddNowNum(TaskItemData::TaskType::AchievementWatch, 1);
    // The daily dividend task and the newcomer page count videos; nothing else raises these two.
    GameData& gd = GameData::Instance();
    gd.playerInfo.dayAdNum += 1;
    gd.playerInfo.leiAd += 1;
    // Stores the two counts just raised; AddFhPre ran before them and cannot have covered them.
    gd.Save();
}

void AndroidHelper::DepositPigMoney() {
    const HongBaoConfig* row = StaticData::Instance().GetInfo<HongBaoConfig>(1);
    if (!row || row->zhuRow().size() < 2) {
        engine::Log::Warning("存钱罐: 红包表第1行没有 zhuRow");
        return;
    }
    // zhuRow holds the two bounds of the draw, hence the size check above. Drawing before looking
    // for the deposit function lets the log name the amount that was dropped.
    const float yuan = engine::Random::Range(row->zhuRow()[0], row->zhuRow()[1]);
    if (auto& deposit = AndroidControl::Instance().pigMoneyDeposit)
        deposit(yuan);
    else
        engine::Log::Info("存钱罐尚未接入, 本次 " + std::to_string(yuan) + " 元未存入");
}
