#pragma once
// The game's "now": the game server's time, read once at start in the device's zone, then advanced by every
// fixed step at the pace of real time (20 ms of game time per step divided by the time scale). All state is
// class-wide; the component on the persistent object "GameClock" only drives the advance.
//
// The fields are 0 and both flags false until a reply arrives. ServerTimeSuccess and ServerTimeFaild are set
// once and never cleared: after a failure and a later success both are true.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "xiake/bridge/MKavexWWWRequest.h"
#include "xiake/framework/core/TimeExtension.h"

class GameClock : public engine::Component {
  public:
    static constexpr const char* kTimePath = "/api/apps/game/timestamp.action";

    // The game's date and time of day, local time.
    static inline int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    // The instant of the last reply as a local time (on a failure: the device's local now).
    static inline DateTime mServerTime{};
    static inline bool ServerTimeSuccess = false;
    static inline bool ServerTimeFaild = false;
    // When set, GetGameTime is the device's local time. Nothing in the game sets it.
    static inline bool IsUseLocalTime = false;

    // Load-time hook: the persistent clock object, then the first request.
    static void Init();
    // One more request for the server time.
    static void CheckServerTime();
    // GET of the time path on the game server (host::GameServer::GameBaseUrl()).
    static void GetServerTime(MKavexWWWRequest::Callback callback);
    // The one handler of every reply. A reply counts only when its body, quotes removed, is a positive whole
    // number of milliseconds; anything else is a failure.
    static void OnServerTimeBack(const std::string& text, bool success);

    // The seven fields as a DateTime; 1970-01-01 00:00 before the time has arrived.
    static DateTime GetGameTime();
    // "YYYY-MM-DD HH:MM:SS.mmm" of GetGameTime.
    static std::string ClockText();
    static void InitGameTime();
    // One fixed step at the given time scale: 20 ms divided by the whole-number scale (20 at 1, 10 at 2);
    // below scale 1, 20 ms divided by the scale itself; nothing at 0 or below.
    static void Advance(float timeScale);

    // Restarts the once-a-second routine that adds whole seconds (the fixed-step advance pauses while it
    // runs). Nothing in the game calls it.
    void StartRunGameClock();
    bool clockRoutineRunning() const { return routineRunning_; }

    void FixedUpdate() override;

    // Back to "no time" (tests; the game never does this).
    static void ResetState();

  private:
    engine::Routine RunGame();
    static void NextDay();
    static void Carry();

    engine::RoutineHandle mClockThread;
    bool routineRunning_ = false;
    static inline engine::Handle<GameClock> clock_;
};
