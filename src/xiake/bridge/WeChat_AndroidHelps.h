#pragma once
// The account receiver: the persistent object "WeChat_AndroidHelps" to which the host sends the answers of
// account requests, one text each. Every answer logs "安卓回调:" (or "微信安卓回调:" for the stored progress)
// and the text, then runs the callback of the request it answers.
//
// Requests wait in three queues, one per pair of answer messages: login (OnLoginCompleteCallback /
// OnLoginFaildCallback), the stored progress (OnCompleteCallPlayInfo / OnFaildCallPlayInfo) and the shared
// pair (OnCompleteCallback / OnFaildCallback) of every other request. The host answers each request once, in
// the order of the requests, so an answer belongs to the oldest request still waiting in its queue: it is
// taken off the queue and runs that request's complete or failure callback (either may be empty: a request
// without callbacks still takes its answer). An answer with no request waiting only logs.
//
// A callback runs after its request has left the queue, so it may make new requests of its own.
#include <deque>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class WeChat_AndroidHelps : public engine::Component {
  public:
    using Callback = std::function<void(const std::string& text)>;

    enum class Pair { Login, PlayInfo, Shared };
    struct Waiting {
        std::string method;  // the host method asked, for the log
        Callback complete, fail;
    };

    WeChat_AndroidHelps();

    // Makes the persistent receiver object unless one exists.
    static void AutoInit();
    static WeChat_AndroidHelps* Instance() { return instance_.Get(); }

    // A request was sent that `pair` will answer once.
    static void Expect(Pair pair, std::string method, Callback complete, Callback fail);
    // Requests still waiting for their answer, oldest first.
    static const std::deque<Waiting>& Queue(Pair pair);
    // Forgets every waiting request (a new run).
    static void Clear();

    void Awake() override;

  private:
    static void Answer(const char* logTag, Pair pair, bool complete, const std::string& text);
    static std::deque<Waiting>& Q(Pair pair);
    static inline engine::Handle<WeChat_AndroidHelps> instance_;
};
