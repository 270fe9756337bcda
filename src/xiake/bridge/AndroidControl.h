#pragma once
// Calls named methods of the host app (host::Host::Current()) and keeps the callbacks that wait for its
// answer: one pending callback per reply kind. A request replaces the slots it uses (an absent callback
// included); only the complete slot is emptied when its reply runs it. Main thread only, so the slots need no
// lock.
//
// Platforms: the host is called on Android only. Off Android and off iPhone an ad request completes inside
// the call; on iPhone its callbacks wait in their slots until a later request replaces them.
#include <cstdint>
#include <functional>
#include <string>

#include "host/Host.h"
#include "xiake/framework/core/Singleton.h"

class AndroidControl : public Util::Singleton<AndroidControl> {
  public:
    using Callback = std::function<void()>;

    // The slots. The ad receiver reads them directly for the watched-video booking.
    Callback AdCompleteCallback;        // rewarded and interstitial requests
    Callback AdCloseCallback;           // rewarded requests
    Callback AdErrorCallback;           // rewarded and interstitial requests
    Callback AdSkipCallback;            // nothing fills it
    Callback AdReadyCallback;           // CallAndroidFunc(funcName, para, ready)
    Callback AdCompleteCallbackForAdd;  // CallAndroidAddFunc; nothing runs it
    bool m_IsInit = false;

    // The piggy bank's side of the watched-video booking (AndroidHelper::CompleteCallbackForAdd): adds
    // `yuan`, drawn in HongBaoConfig row 1's zhuRow, to today's pot, which the piggy bank caps. Set by the
    // piggy bank; while unset the drawn amount is dropped (logged).
    std::function<void(float yuan)> pigMoneyDeposit;

    void Init() override { m_IsInit = true; }

    static bool OnAndroid();
    // Android or iPhone: the platforms where an ad waits for the host's answer.
    static bool OnHostPlatform();

    // --- requests of the game's ad interface ---
    // Stores complete, close and error, then shows the rewarded video.
    void CallAndroidRwFunc(const std::string& funcName, const std::string& para, Callback complete,
                           Callback close, Callback error);
    // Stores succ in the complete slot and fail in the error slot (the close slot keeps what it held).
    void CallAndroidIntFunc(const std::string& funcName, const std::string& para, Callback succ,
                            Callback fail);
    // An id argument: an empty id calls the method with no argument. Android only.
    void CallAndroidFunc(const std::string& funcName, const std::string& para);
    void CallAndroidFunc(const std::string& funcName);
    // Any arguments. Android only.
    void CallAndroidArgs(const std::string& funcName, const host::Args& args);

    // --- senders that the game does not use ---
    void CallAndroidAddFunc(const std::string& funcName, const std::string& para, Callback complete,
                            Callback close, Callback error);
    void CallAndroidFunc(const std::string& funcName, const std::string& para, Callback ready);
    // Always one text argument, also when it is empty.
    void CallAndroidStartMissionFunc(const std::string& funcName, const std::string& para);
    void CallAndroidUseToolsFunc(const std::string& funcName, const std::string& para);
    // text, boolean, text.
    void CallAndroidEndMissionFunc(const std::string& funcName, const std::string& para, bool isWin,
                                   const std::string& failPara);
    // "StartShock" with the list of 64-bit integers [0, val] and the 32-bit integer -1, on every platform.
    void PlayShock(int64_t val);

    // --- replies ---
    // Logs "AndroidControl call succ"; empties the complete slot, then runs what it held (so a callback that
    // asks for the next ad keeps its own new callback).
    void CompleteCallback();
    // Runs the close / error / skip / ready slot; the slot keeps its callback.
    void CloseCallback();
    void ErrorCallback();  // logs "AndroidControl call Fail"
    void SkipCallback();   // logs "AndroidControl call Fail"
    void ReadyCallback();
    // Off the host, CallAndroidAddFunc ends here: like CompleteCallback; when the complete slot held a
    // callback, after running it, one more video today (PlayerInfo::dayAdNum) and the video share of the
    // dividend progress (GameData::AddFhPre), and the player record is saved.
    void CompleteAddCallback();

  private:
    static void CallHost(const std::string& funcName, const host::Args& args);
};
