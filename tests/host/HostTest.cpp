/*
 * Queues messages from a scripted host to named game objects, steps the engine and checks which
 * components received them and when. Answer queues a message, and the next Step delivers it, so
 * assertions about delivery come after a Step. Calls in the other direction, from game to host,
 * are recorded at once. Both directions end up in the host's trace, whose order, entry limit and
 * byte limit are tested too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "host/Host.h"
#include "host/ScriptedHost.h"

namespace host {
namespace {

// Records the named methods it was told to listen to, with the frame of each call and whether this frame's
// Update had run by then.
class Receiver : public engine::Component {
  public:
    // One delivered message. afterUpdate is true if this component's Update had already run in the
    // frame of delivery.
    struct Got {
        std::string method, text;
        int64_t frame;
        bool afterUpdate;
    };
    std::vector<Got> got;
    // Starts at 0, before the first frame: the first Step is frame 1, so a message in that frame
    // is not mistaken for one after Update.
    int64_t lastUpdateFrame = 0;

    void Listen(const std::string& method) {
        // The name is captured by value because the handler runs in a later frame, when the
        // parameter no longer exists.
        RegisterMethod(method, [this, method](const std::string& text) {
            const int64_t f = engine::Time::frameCount();
            got.push_back({method, text, f, lastUpdateFrame == f});
        });
    }
    void Update() override { lastUpdateFrame = engine::Time::frameCount(); }
};

class HostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::Clear();
        host_ = std::make_unique<ScriptedHost>();
        // SetCurrent gets a plain pointer and the fixture keeps ownership. Destroying the host
        // also makes Host::Current() null, as the last test checks.
        Host::SetCurrent(host_.get());
    }
    void TearDown() override {
        // The host goes before the engine, the reverse of the order in which they were made.
        host_.reset();
        engine_.reset();
    }
    // The returned pointer is borrowed; the component belongs to its game object and tests must
    // not delete it.
    Receiver* MakeReceiver(const std::string& name, std::initializer_list<const char*> methods) {
        auto* r = engine::GameObject::Create(name)->AddComponent<Receiver>();
        for (const char* m : methods) r->Listen(m);
        return r;
    }

    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    std::unique_ptr<ScriptedHost> host_;
};

TEST_F(HostTest, MessageArrivesAtStartOfNextFrameBeforeUpdate) {
    Receiver* r = MakeReceiver("AndroidHelper", {"AdCompleteCallback"});
    engine_->Step(1.0 / 60.0);
    host_->Answer("AndroidHelper", "AdCompleteCallback", "t");
    EXPECT_TRUE(r->got.empty());
    engine_->Step(1.0 / 60.0);
    ASSERT_EQ(r->got.size(), 1u);
    EXPECT_EQ(r->got[0].text, "t");
    EXPECT_EQ(r->got[0].frame, 2);
    // At delivery in frame 2 the last Update was still that of frame 1, so the two frame numbers
    // differ.
    EXPECT_FALSE(r->got[0].afterUpdate);
}

TEST_F(HostTest, AMessageWhoseReceiverThrowsIsLoggedAndTheNextMessagesArrive) {
    Receiver* r = MakeReceiver("AndroidHelper", {"AdCompleteCallback"});
    // Registered directly rather than through Listen, so this message leaves no entry in `got`.
    r->RegisterMethod("CallBackWinMessage",
                      [](const std::string&) { throw std::runtime_error("bad pacing"); });
    host_->Answer("AndroidHelper", "CallBackWinMessage", "x");
    host_->Answer("AndroidHelper", "AdCompleteCallback", "after");
    engine_->Step(1.0 / 60.0);
    ASSERT_EQ(r->got.size(), 1u);
    EXPECT_EQ(r->got[0].text, "after");
    // The expected text holds the receiver's full type name, so renaming Receiver or moving it to
    // another namespace changes it.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "method CallBackWinMessage of host::(anonymous namespace)::Receiver on "
                                      "AndroidHelper threw: bad pacing"));
}

TEST_F(HostTest, EveryComponentWithTheMethodReceivesAndHiddenObjectsCount) {
    Receiver* a = MakeReceiver("WeChat_AndroidHelps", {"OnCompleteCallback"});
    auto* b = a->gameObject()->AddComponent<Receiver>();
    b->Listen("OnCompleteCallback");
    auto* other = a->gameObject()->AddComponent<Receiver>();  // has no such method: skipped silently
    a->gameObject()->SetHidden(true);
    host_->Answer("WeChat_AndroidHelps", "OnCompleteCallback", "1");
    engine_->Step(1.0 / 60.0);
    EXPECT_EQ(a->got.size(), 1u);
    EXPECT_EQ(b->got.size(), 1u);
    EXPECT_TRUE(other->got.empty());
    // One component with the method is enough: the one without it causes no error. An error comes
    // when no component on the object has it, as the next test shows.
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "SendMessage"));
}

TEST_F(HostTest, UnknownOrInactiveObjectAndUnknownMethodAreLoggedAndIgnored) {
    Receiver* r = MakeReceiver("AndroidHelper", {"AdCompleteCallback"});
    Receiver* off = MakeReceiver("Sleeper", {"AdCompleteCallback"});
    // An inactive object is not found at all and gives the same error as a name nobody has, unlike
    // the hidden one above.
    off->gameObject()->SetActive(false);
    host_->Answer("Nobody", "AdCompleteCallback");
    host_->Answer("Sleeper", "AdCompleteCallback");
    host_->Answer("AndroidHelper", "NoSuchMethod", "x");
    host_->Answer("AndroidHelper", "AdCompleteCallback");
    engine_->Step(1.0 / 60.0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no active object named Nobody"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no active object named Sleeper"));
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error, "NoSuchMethod has no receiver on AndroidHelper"));
    EXPECT_TRUE(off->got.empty());
    ASSERT_EQ(r->got.size(), 1u);  // the later message still arrives
    // All four messages are in the trace, including the three that reached no receiver.
    EXPECT_EQ(host_->Trace().size(), 4u);
}

TEST_F(HostTest, TraceHoldsCallsAndDeliveredAnswersInOrder) {
    MakeReceiver("AndroidHelper", {"CallBackWinMessage"});
    host_->Call("GetExtraParams", {std::string("level_up")});
    host_->Answer("AndroidHelper", "CallBackWinMessage", "3#2");
    host_->Call("meCountLevel", {std::string("7"), int32_t(3), int32_t(-12)});
    engine_->Step(1.0 / 60.0);
    // The message stands last although it was queued between the two calls, because it is traced
    // on delivery in Step. Argument types are kept: "7" stays a string while 3 and -12 are
    // numbers.
    const engine::Json expected = engine::Json::parse(R"([
        {"call": "GetExtraParams", "args": ["level_up"]},
        {"call": "meCountLevel", "args": ["7", 3, -12]},
        {"message": "CallBackWinMessage", "object": "AndroidHelper", "text": "3#2"}])");
    EXPECT_EQ(host_->Trace(), expected);
    host_->ClearTrace();
    EXPECT_TRUE(host_->Trace().empty());
}

// A long session calls the host without end: the trace keeps the newest calls and counts the rest.
TEST_F(HostTest, TheTraceIsBoundedAndCountsWhatItDropped) {
    const size_t calls = host::Host::kTraceCapacity + 10;
    for (size_t i = 0; i < calls; ++i) host_->Call("umengOnEvent", {std::to_string(i)});
    // The test leaves open how many old entries are dropped at a time: it asks for at most the
    // capacity, with kept and dropped adding up to all calls.
    EXPECT_LE(host_->Trace().size(), host::Host::kTraceCapacity);
    EXPECT_EQ(host_->Trace().size() + host_->TraceDropped(), calls);
    EXPECT_EQ(host_->Trace().back()["args"][0], std::to_string(calls - 1));
    host_->ClearTrace();
    EXPECT_EQ(host_->TraceDropped(), 0u);
}

// A host that sends huge texts: 600 messages of a megabyte each keep the trace, and so the dump, within its
// size, each text cut to its first bytes and its length.
TEST_F(HostTest, TheTraceIsBoundedInSizeAndKeepsEachTextCut) {
    const std::string huge(size_t(1) << 20, 'x');
    for (int i = 0; i < 600; ++i) {
        host_->Answer("Nobody", "ShowTipForAD", std::to_string(i) + huge);
        // Stepping in each round delivers and traces one message before the next is queued.
        engine_->Step(1.0 / 60.0);
    }
    host_->Call("showLogToUmeng", {std::string("Vanta: key"), huge, true, std::vector<int64_t>{0, 7}});
    const engine::Json& trace = host_->Trace();
    EXPECT_LE(host_->TraceBytes(), host::Host::kTraceBytes);
    // The dump may exceed the byte limit by up to 100 bytes for each entry kept.
    EXPECT_LE(trace.dump().size(), host::Host::kTraceBytes + trace.size() * 100);
    EXPECT_EQ(trace.size() + host_->TraceDropped(), 601u);
    EXPECT_GT(host_->TraceDropped(), 0u);
    // The last entry is the call above, so the one before it is the message of round 599.
    const engine::Json& message = trace[trace.size() - 2];
    EXPECT_EQ(message["text"], engine::Log::Clip("599" + huge, host::Host::kTraceTextBytes));
    // Each string argument is cut on its own; the short string, the bool and the integer list come
    // through unchanged.
    EXPECT_EQ(trace.back(), engine::Json::parse(R"({"call": "showLogToUmeng", "args": ["Vanta: key", ")" +
                                                engine::Log::Clip(huge, host::Host::kTraceTextBytes) +
                                                R"(", true, [0, 7]]})"));
    EXPECT_EQ(host_->calls().back().args.at(1), host::Arg(huge)) << "the host itself gets the call whole";
}

TEST_F(HostTest, ScriptedHostRecordsCallsAndAnswersOnlyWhatItIsTold) {
    Receiver* r = MakeReceiver("AndroidHelper", {"AdCompleteCallbackAdd"});
    host_->Call("showRwAd", {std::string("level_up_video")});
    engine_->RunFrames(3);
    EXPECT_TRUE(r->got.empty());
    // Applies to calls made from now on. The first showRwAd stays unanswered, so the receiver ends
    // with one message for two calls.
    host_->AnswerEvery("showRwAd", "AndroidHelper", "AdCompleteCallbackAdd");
    host_->Call("showRwAd", {std::string("zp_video")});
    host_->Call("vibrate");
    engine_->Step(1.0 / 60.0);
    EXPECT_EQ(r->got.size(), 1u);
    ASSERT_EQ(host_->CountCalls("showRwAd"), 2u);
    EXPECT_EQ(std::get<std::string>(host_->CallsOf("showRwAd")[1].args.at(0)), "zp_video");
    EXPECT_TRUE(host_->CallsOf("vibrate")[0].args.empty());
    EXPECT_EQ(host_->calls().size(), 3u);
}

TEST_F(HostTest, AnswerQueuedForAHostThatIsGoneIsDropped) {
    Receiver* r = MakeReceiver("AndroidHelper", {"AdCompleteCallback"});
    host_->Answer("AndroidHelper", "AdCompleteCallback");
    // The message is still queued when its host is destroyed, and the next Step must drop it even
    // though the receiver is alive and active.
    host_.reset();
    EXPECT_EQ(Host::Current(), nullptr);
    engine_->Step(1.0 / 60.0);
    EXPECT_TRUE(r->got.empty());
}

}  // namespace
}  // namespace host
