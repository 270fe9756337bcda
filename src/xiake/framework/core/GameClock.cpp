#include "xiake/framework/core/GameClock.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "host/GameServer.h"
#include "xiake/framework/core/StringExtension.h"
#include "xiake/framework/core/TryParseExtension.h"

namespace {
// Year 9999 ends here; a larger "timestamp" is no time the clock can hold.
constexpr double kLastMillis = 253402300799999.0;
// One fixed step never moves the clock by more than a day, whatever tiny time scale is set.
constexpr double kMaxStepMillis = 86400000.0;

// Marks the clock routine as running for as long as its frame lives (stopping a routine destroys its frame).
struct RunningFlag {
    bool& flag;
    explicit RunningFlag(bool& f) : flag(f) { flag = true; }
    ~RunningFlag() { flag = false; }
};
}  // namespace

void GameClock::Init() {
    if (!clock_) {
        engine::GameObject* go = engine::GameObject::Create("GameClock");
        go->SetPersistent(true);
        clock_ = go->AddComponent<GameClock>();
    }
    CheckServerTime();
}

void GameClock::CheckServerTime() {
    GetServerTime(&GameClock::OnServerTimeBack);
}

void GameClock::GetServerTime(MKavexWWWRequest::Callback callback) {
    const std::string url = host::GameServer::GameBaseUrl() + kTimePath;
    MKavexWWWRequest::AutoInit();
    MKavexWWWRequest::Instance->GetWWW(url, std::move(callback));
}

void GameClock::OnServerTimeBack(const std::string& text, bool success) {
    if (!success) {
        ServerTimeFaild = true;
        mServerTime = TimeExtension::LocalNow();
        return;
    }
    engine::Log::Info("当前时间戳: " + engine::Log::Clip(text));
    if (StringExtension::IsNullOrEmpty(text)) {
        ServerTimeFaild = true;
        return;
    }
    const std::string cleaned = TryParseExtension::AutoCheckString(text);
    const double millis = TryParseExtension::TryParseDouble(cleaned);
    // A body that is not a timestamp must not set the clock to 1970: it is a failed request.
    if (!(millis > 0) || millis != std::floor(millis) || millis > kLastMillis) {
        engine::Log::Error("服务器时间无法识别: " + engine::Log::Clip(cleaned));
        ServerTimeFaild = true;
        mServerTime = TimeExtension::LocalNow();
        return;
    }
    mServerTime = TimeExtension::ConvertIntDateTime_millisecond(millis);
    InitGameTime();
    ServerTimeSuccess = true;
}

DateTime GameClock::GetGameTime() {
    if (IsUseLocalTime) return TimeExtension::LocalNow();
    if (!TimeExtension::IsValidDate(year, month, day)) return DateTime{};
    return TimeExtension::MakeDateTime(year, month, day, hour, minute, second, millisecond);
}

std::string GameClock::ClockText() {
    return TimeExtension::FormatMillis(GetGameTime());
}

void GameClock::InitGameTime() {
    const TimeExtension::Parts p = TimeExtension::Split(mServerTime);
    year = p.year;
    month = p.month;
    day = p.day;
    hour = p.hour;
    minute = p.minute;
    second = p.second;
    millisecond = p.millisecond;
}

void GameClock::NextDay() {
    if (!TimeExtension::IsValidDate(year, month, 1)) return;
    if (++day > TimeExtension::DaysInMonth(year, month)) {
        day = 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

void GameClock::Carry() {
    while (millisecond >= 1000) {
        millisecond -= 1000;
        ++second;
    }
    while (second >= 60) {
        second -= 60;
        ++minute;
    }
    while (minute >= 60) {
        minute -= 60;
        ++hour;
    }
    while (hour >= 24) {
        hour -= 24;
        NextDay();
    }
}

void GameClock::Advance(float timeScale) {
    int step = 0;
    const int whole = engine::Mathf::TruncToInt(timeScale);
    if (whole >= 1) {
        step = 20 / whole;
    } else if (timeScale > 0) {
        // The whole-number scale would be 0 here; keep the real-time pace with the scale itself.
        step = int(std::lround(std::min(20.0 / double(timeScale), kMaxStepMillis)));
    } else {
        return;
    }
    millisecond += step;
    Carry();
}

void GameClock::FixedUpdate() {
    if (ServerTimeSuccess && !routineRunning_) Advance(engine::Time::timeScale());
}

void GameClock::StartRunGameClock() {
    if (mClockThread) StopCoroutine(mClockThread);
    mClockThread = StartCoroutine(RunGame());
}

// Runs on the main thread like everything else, so it cannot race the fields; it replaces the fixed-step
// advance while it runs, or the clock would go twice as fast.
engine::Routine GameClock::RunGame() {
    RunningFlag running(routineRunning_);
    InitGameTime();
    for (;;) {
        co_await engine::WaitForSecondsRealtime{1.0f};
        ++second;
        millisecond = 0;
        Carry();
    }
}

void GameClock::ResetState() {
    year = month = day = hour = minute = second = millisecond = 0;
    mServerTime = DateTime{};
    ServerTimeSuccess = ServerTimeFaild = IsUseLocalTime = false;
    clock_.Reset();
}
