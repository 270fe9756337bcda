#pragma once
// The account receiver: the persistent object "WeChat_AndroidHelps" to which the host sends the answers of
// account requests, one text each. Every answer logs "安卓回调:" (or "微信安卓回调:" for the stored progress)
// and the text, then runs the callback of the request it answers.
//
// Requests wait in three queues, one per pair of answer messages: login (OnLoginCompleteCallback /
// OnLoginFaildCallback), the stored progress (OnCompleteCallPlayInfo / OnFaildCallPlayInfo) and the shared
// pair (OnCompleteCallback / OnFaildCallback) of every other request. Answers carry no request id, so an
// answer belongs to the oldest request still waiting in its queue: it is taken off the queue and runs that
// request's complete or failure callback (either may be empty: a request without callbacks still takes its
// answer). An answer with no request waiting only logs.
//
// Two rules keep one lost answer from settling the wrong request:
// - Every request waits at most the setting "account.answerSeconds" (kAnswerSeconds by default) of unscaled
//   game time after it was sent; then it fails (its failure callback runs with an empty text) and takes no
//   answer any more.
// - An exclusive request (a withdrawal, the withdrawal history) is sent only while no other request of its
//   pair waits, and while it waits the later requests of its pair are held back and sent, in order, once it
//   is settled. So the first answer of its pair after it was sent is its own.
//
// A callback runs after its request has left the queue, so it may make new requests of its own.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "host/Host.h"

class WeChat_AndroidHelps : public engine::Component {
  public:
    using Callback = std::function<void(const std::string& text)>;

    static constexpr double kAnswerSeconds = 30;

    enum class Pair { Login, PlayInfo, Shared };
    struct Waiting {
        std::string method;  // the host method asked
        host::Args args;
        Callback complete, fail;
        bool exclusive = false;
        double deadline = 0;  // unscaled time after which the request has failed (set when it is sent)
    };

    WeChat_AndroidHelps();

    // Makes the persistent receiver object unless one exists.
    static void AutoInit();
    static WeChat_AndroidHelps* Instance() { return instance_.Get(); }

    // Calls the host's `method` now, or later when its pair is busy (see the rules above); `pair` answers it
    // once.
    static void Send(Pair pair, std::string method, host::Args args, Callback complete, Callback fail,
                     bool exclusive = false);
    // Requests sent and still waiting for their answer, oldest first.
    static const std::deque<Waiting>& Queue(Pair pair);
    // Requests held back until their pair is free, in the order they were made.
    static const std::deque<Waiting>& Held(Pair pair);
    // Forgets every waiting and held request (a new run).
    static void Clear();

    void Awake() override;
    // Fails the requests whose time is up.
    void Update() override;

  private:
    static void Answer(const char* logTag, Pair pair, bool complete, const std::string& text);
    // Takes the requests whose time is up off the queue.
    static std::vector<Waiting> TakeExpired(Pair pair);
    // Runs their failures.
    static void Fail(const std::vector<Waiting>& late);
    static void Expire(Pair pair);
    // Sends the held requests that may go now (none while an answer is being handed out).
    static void Pump(Pair pair);
    static std::deque<Waiting>& Q(Pair pair);
    static std::deque<Waiting>& H(Pair pair);
    static inline engine::Handle<WeChat_AndroidHelps> instance_;
    static inline int holding_ = 0;
};
