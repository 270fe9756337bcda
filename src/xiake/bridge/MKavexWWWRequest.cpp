#include "xiake/bridge/MKavexWWWRequest.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace {
struct Reply {
    bool done = false;
    bool ok = false;
    std::string text;
};
}  // namespace

MKavexWWWRequest* MKavexWWWRequest::AutoInit() {
    engine::GameObject* go = engine::GameObject::Create("KavixWWW");
    go->SetPersistent(true);
    MKavexWWWRequest* req = go->AddComponent<MKavexWWWRequest>();
    Instance = req;  // Awake may be held back while the scene loads
    return req;
}

void MKavexWWWRequest::Awake() {
    Instance = this;
}

void MKavexWWWRequest::GetWWW(const std::string& url, Callback callback) {
    StartCoroutine(IE_GetWWW(url, std::move(callback)));
}

engine::Routine MKavexWWWRequest::IE_GetWWW(std::string url, Callback callback) {
    auto reply = std::make_shared<Reply>();
    engine::Http::Get(url, engine::Settings::Number("http.timeoutSeconds", 30),
                      [reply](const std::string& text, bool success, int) {
                          reply->done = true;
                          reply->ok = success;
                          reply->text = text;
                      });
    // Named, not a temporary in the co_await: GCC 12 destroys such a temporary's captures twice.
    engine::WaitUntil finished{[reply] { return reply->done; }};
    co_await finished;
    // Outside text: only a bounded prefix goes to the log.
    if (!reply->ok) {
        engine::Log::Error(engine::Log::Clip(reply->text));
    } else {
        engine::Log::Info(engine::Log::Clip(reply->text));
    }
    // The object goes once its request is answered: a retry every second must not leave one behind each time.
    engine::Destroy(gameObject());
    if (callback) callback(reply->text, reply->ok);
}
