/*
 * Carries calls from the game to a host implementation and texts back to game objects, recording
 * both in a bounded trace. Call records a clipped copy and passes the full arguments to OnCall.
 * Answers go through SendMessage, which queues a delivery on the current engine, or directly
 * through Deliver, which looks up the object by name and calls the method on its components.
 * Queued work holds a weak token instead of the host, so a host may be destroyed while answers are
 * still waiting.
 */
#include "host/Host.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace host {
namespace {

// Not owned: whoever sets it keeps the host alive, and the host's destructor clears it.
Host* g_current = nullptr;

std::string Clipped(const std::string& text) {
    return engine::Log::Clip(text, Host::kTraceTextBytes);
}

// What an entry of the trace costs beyond its fixed part: the bytes of its texts.
size_t TextBytes(const engine::Json& j) {
    if (j.is_string()) return j.get_ref<const std::string&>().size();
    size_t n = 0;
    // Keys count as well as values, while numbers and booleans count nothing: {"call": "ab",
    // "args": ["c", 3]} costs 4 + 2 + 4 + 1 = 11.
    if (j.is_object())
        for (const auto& [key, value] : j.items()) n += key.size() + TextBytes(value);
    else if (j.is_array())
        for (const auto& v : j) n += TextBytes(v);
    return n;
}

// Receivers are often hidden, persistent objects, so hidden ones count; inactive ones do not.
engine::GameObject* FindReceiver(engine::GameObject* go, const std::string& name) {
    // An inactive object hides its whole subtree from the search. Otherwise an object is tested
    // before its children, so the outer one of two with the same name wins.
    if (!go->activeInHierarchy() || go->pendingDestroy()) return nullptr;
    if (go->name() == name) return go;
    for (size_t i = 0; i < go->childCount(); ++i)
        if (engine::GameObject* f = FindReceiver(go->child(i), name)) return f;
    return nullptr;
}

}  // namespace

// The host is the sole lasting owner of this pointer to itself, so weak references expire when the
// member is destroyed.
Host::Host() : self_(std::make_shared<Host*>(this)) {}

Host::~Host() {
    if (g_current == this) g_current = nullptr;
}

Host* Host::Current() {
    return g_current;
}
void Host::SetCurrent(Host* host) {
    g_current = host;
}

engine::Json Host::ArgsToJson(const Args& args) {
    engine::Json out = engine::Json::array();
    for (const Arg& a : args) std::visit([&out](const auto& v) { out.push_back(v); }, a);
    return out;
}

engine::RuntimePlatform Host::PlatformFromSettings() {
    engine::RuntimePlatform p = engine::RuntimePlatform::Android;
    const std::string text = engine::Settings::String("host.platform", "android");
    if (!engine::Application::ParsePlatform(text, p)) {
        engine::Log::Error("unknown platform in settings: " + engine::Log::Clip(text));
        return engine::RuntimePlatform::Android;
    }
    return p;
}

void Host::AddTrace(engine::Json entry) {
    // get_ref throws on another JSON kind, so trace_ must stay an array; ClearTrace therefore
    // assigns an empty array, not null.
    auto& list = trace_.get_ref<engine::Json::array_t&>();
    // Counted before the move, which leaves the entry without its texts.
    traceBytes_ += TextBytes(entry);
    list.push_back(std::move(entry));
    if (list.size() <= kTraceCapacity && traceBytes_ <= kTraceBytes) return;
    // Down to seven eighths of both bounds at once, so that a full trace drops in batches; the newest stays.
    size_t cut = 0;
    // When the count alone is exceeded, 20,001 entries drop to 20,000 - 2,500 = 17,500, so the
    // next 2,500 calls need no erase. The byte goal is 8,388,608 - 1,048,576 = 7,340,032.
    while (cut + 1 < list.size() && (list.size() - cut > kTraceCapacity - kTraceCapacity / 8 ||
                                     traceBytes_ > kTraceBytes - kTraceBytes / 8))
        traceBytes_ -= TextBytes(list[cut++]);
    list.erase(list.begin(), list.begin() + long(cut));
    traceDropped_ += cut;
}

void Host::Call(const std::string& method, const Args& args) {
    engine::Json traced = ArgsToJson(args);
    for (engine::Json& a : traced)
        if (a.is_string()) a = Clipped(a.get_ref<const std::string&>());
    // Recorded before it is handled, so an answer delivered from within OnCall follows its call in
    // the trace.
    AddTrace(engine::Json{{"call", Clipped(method)}, {"args", std::move(traced)}});
    OnCall(method, args);
}

void Host::SendMessage(const std::string& objectName, const std::string& methodName,
                       const std::string& text) {
    if (!engine::Engine::HasCurrent()) {
        engine::Log::Error("host message without an engine: " + engine::Log::Clip(objectName) + "." +
                           engine::Log::Clip(methodName));
        return;
    }
    // The texts are captured by value, because the caller's strings may be gone when the queued
    // work runs.
    engine::Engine::Current().Post([token = Token(), objectName, methodName, text] {
        if (auto self = token.lock()) (*self)->Deliver(objectName, methodName, text);
    });
}

bool Host::Set(const std::string& setting, const std::string& value) {
    engine::Log::Error("this host has no setting " + engine::Log::Clip(setting) + " (value " +
                       engine::Log::Clip(value) + ")");
    return false;
}

engine::GameObject* Host::FindReceiverObject(const std::string& objectName) {
    if (!engine::Engine::HasCurrent()) return nullptr;
    engine::Engine& eng = engine::Engine::Current();
    engine::GameObject* target = nullptr;
    // Stops at the first hit, so root order decides between equal names in different trees.
    for (size_t i = 0; i < eng.rootCount() && !target; ++i) target = FindReceiver(eng.root(i), objectName);
    return target;
}

void Host::Deliver(const std::string& objectName, const std::string& methodName, const std::string& text) {
    // Recorded before the lookup, so a message that finds no receiver still appears in the trace.
    AddTrace(engine::Json{
        {"message", Clipped(methodName)}, {"object", Clipped(objectName)}, {"text", Clipped(text)}});
    engine::GameObject* target = FindReceiverObject(objectName);
    if (!target) {
        engine::Log::Error("SendMessage: no active object named " + engine::Log::Clip(objectName) +
                           " to receive " + engine::Log::Clip(methodName));
        return;
    }
    // A method may add or destroy components; walk handles taken before the first call.
    std::vector<engine::Handle<engine::Component>> receivers;
    for (size_t i = 0; i < target->componentCount(); ++i)
        if (target->component(i)->HasMethod(methodName)) receivers.emplace_back(target->component(i));
    if (receivers.empty()) {
        engine::Log::Error("SendMessage " + engine::Log::Clip(methodName) + " has no receiver on " +
                           engine::Log::Clip(objectName));
        return;
    }
    // The list is fixed by now: a component that one of these calls adds does not get this
    // message, and one that has gone is passed over.
    for (auto& h : receivers)
        if (engine::Component* c = h.Get()) c->CallMethod(methodName, text);
}

}  // namespace host
