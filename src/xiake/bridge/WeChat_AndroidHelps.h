#pragma once
// The account receiver: the persistent object "WeChat_AndroidHelps" to which the host sends the answers of
// account requests, one text each; every answer logs "安卓回调:" (or "微信安卓回调:" for the stored progress)
// and the text, then runs the callback stored in its slot (a slot keeps its callback until a request replaces
// it). For now only what the start page needs: the slots are filled by the anonymous entry alone.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class WeChat_AndroidHelps : public engine::Component {
  public:
    using Callback = std::function<void(const std::string& text)>;

    static inline Callback LoginCompleteCallback, LoginFaildCallback;
    static inline Callback CompleteCallPlayInfo, FaildCallPlayInfo;
    static inline Callback CompleteCallback, FaildCallback;

    WeChat_AndroidHelps();

    // Makes the persistent receiver object unless one exists.
    static void AutoInit();
    static WeChat_AndroidHelps* Instance() { return instance_.Get(); }

    void Awake() override;

  private:
    static void Answer(const char* logTag, const Callback& slot, const std::string& text);
    static inline engine::Handle<WeChat_AndroidHelps> instance_;
};
