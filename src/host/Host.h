#pragma once
// The Android host app as the game reaches it. The game calls named void methods with texts, 32-bit
// integers, booleans and lists of 64-bit integers (Call) and reads no result; the host answers later with
// one-text messages to a game object by name (SendMessage), delivered at the start of a frame, to every
// component of that object that registered the method (engine::Component::RegisterMethod). An unknown object
// or method is logged and ignored.
//
// Every call and every delivered answer is appended, in order, to the trace that the runner dumps:
//   {"call": METHOD, "args": [...]}   and   {"message": METHOD, "object": NAME, "text": TEXT}
// with each argument as its JSON kind ("text", 3, true, [0, 40]).
//
// Main thread only. The game's bridge reaches the host through Current(), which the runner or a test sets.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Application.h"
#include "engine/Json.h"

namespace engine {
class GameObject;
}

namespace host {

using Arg = std::variant<std::string, int32_t, bool, std::vector<int64_t>>;
using Args = std::vector<Arg>;

class Host {
  public:
    // The two receivers of the game's scene.
    static constexpr const char* kAdReceiver = "AndroidHelper";
    static constexpr const char* kAccountReceiver = "WeChat_AndroidHelps";

    Host();
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The host the game talks to; null when none is attached. A host clears it when destroyed.
    static Host* Current();
    static void SetCurrent(Host* host);

    // A call from the game: traced, then handled by the implementation.
    void Call(const std::string& method, const Args& args = {});
    // An answer for the start of the next frame of the current engine. Dropped if this host is gone by then.
    void SendMessage(const std::string& objectName, const std::string& methodName,
                     const std::string& text = {});

    // The object a message to `objectName` would reach now: the first active one of that name (hidden,
    // persistent objects count); null when there is none.
    static engine::GameObject* FindReceiverObject(const std::string& objectName);

    // Behaviour switches (the runner's "host SETTING VALUE"); false, with an error line, when not understood.
    virtual bool Set(const std::string& setting, const std::string& value);

    // Bounded in count and in size, so neither a long session nor a host that sends huge texts grows it
    // without end: each text in it (method, object, argument, message text) is kept as at most
    // kTraceTextBytes (engine::Log::Clip: the first bytes and the length), and past kTraceCapacity entries or
    // kTraceBytes of their texts the oldest go, an eighth at least, counted in TraceDropped.
    const engine::Json& Trace() const { return trace_; }
    size_t TraceDropped() const { return traceDropped_; }
    // The texts of the kept entries, in bytes.
    size_t TraceBytes() const { return traceBytes_; }
    void ClearTrace() {
        trace_ = engine::Json::array();
        traceDropped_ = 0;
        traceBytes_ = 0;
    }
    static constexpr size_t kTraceCapacity = 20000;
    static constexpr size_t kTraceBytes = size_t(8) << 20;
    static constexpr size_t kTraceTextBytes = size_t(16) << 10;

    static engine::Json ArgsToJson(const Args& args);

    // The platform the game should see: the setting "host.platform" ("android", "iphone", "editor", "other");
    // Android when absent or not understood (logged). The runner applies it (or --platform) after making the
    // engine, which resets the application state.
    static engine::RuntimePlatform PlatformFromSettings();

  protected:
    virtual void OnCall(const std::string& method, const Args& args) = 0;
    // Traces and delivers an answer now (implementations that time their answers call it from the frame
    // start).
    void Deliver(const std::string& objectName, const std::string& methodName, const std::string& text);
    // Expires with this host; queued work holds a weak reference to it.
    std::weak_ptr<Host*> Token() const { return self_; }

  private:
    void AddTrace(engine::Json entry);

    engine::Json trace_ = engine::Json::array();
    size_t traceDropped_ = 0;
    size_t traceBytes_ = 0;
    std::shared_ptr<Host*> self_;
};

}  // namespace host
