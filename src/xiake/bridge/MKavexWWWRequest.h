#pragma once
// The game's plain HTTP GET: the body (or the error text) goes back to the caller with a success flag, once
// per request, on the main thread. Every request runs on a fresh object "KavixWWW" of its own (AutoInit, then
// GetWWW on Instance); the object is destroyed (at the end of that frame) once its callback has run.
//
// A network error and an HTTP error status (400 and above) are failures; an empty body is a success. The
// error text is logged as an error, the body as information, each cut to a bounded prefix. The setting
// "http.timeoutSeconds" (30 s when absent) is the deadline of the whole request; a body larger than
// "http.maxBodyBytes" fails (engine/Http.h).
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class MKavexWWWRequest : public engine::Component {
  public:
    using Callback = std::function<void(const std::string& text, bool success)>;

    // The component that woke last.
    static inline engine::Handle<MKavexWWWRequest> Instance;

    // A new persistent object "KavixWWW" with a fresh component (also Instance while the scene is loading).
    static MKavexWWWRequest* AutoInit();
    // Starts the request and returns at once.
    void GetWWW(const std::string& url, Callback callback);

    void Awake() override;

  private:
    engine::Routine IE_GetWWW(std::string url, Callback callback);
};
