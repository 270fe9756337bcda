/*
 * Treats a DateTime as a wall-clock count of milliseconds with no zone attached; FromUnixMillis
 * and ToUnixMillis cross to real Unix time through the process's time zone. MakeDateTime and Split
 * turn calendar fields into that count and back, and much of the formatting and parsing rests on
 * them. Named time marks live in the preferences as text with whole seconds, and are measured
 * against GameClock, not the system clock.
 */
#include "xiake/framework/core/TimeExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Prefs.h"
#include "xiake/framework/core/GameClock.h"

namespace {

using namespace std::chrono;

// Two digits at least, the sign in front: -2 -> "-02".
std::string Two(int v) {
    char buf[16];
    if (v < 0)
        std::snprintf(buf, sizeof buf, "-%02d", -v);
    else
        std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The prefix keeps time marks apart from other preferences that use the same key.
std::string PrefKey(const std::string& key) {
    return "EXTENSION_TIME_" + key;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // C++ division rounds toward zero, so a negative inexact quotient is lowered by one: -1 / 1000
    // gives -1, not 0.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

DateTime TimeExtension::MakeDateTime(int year, int month, int day, int hour, int minute, int second,
                                     int millisecond) {
    const local_days date{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                          std::chrono::day{unsigned(day)}};
    // The time fields are added as durations, so hour 24 rolls into the next day; nothing is
    // range-checked here. Callers with outside input test it first, as StringToDateTime does.
    return DateTime{date.time_since_epoch()} + hours{hour} + minutes{minute} + seconds{second} +
           milliseconds{millisecond};
}

bool TimeExtension::IsValidDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1) return false;
    // Takes the length of the month and leap years into account: 2024-02-29 passes, 2023-02-29
    // does not.
    return (std::chrono::year{year} / std::chrono::month{unsigned(month)} / std::chrono::day{unsigned(day)})
        .ok();
}

// The month must be 1 to 12. February 2024 gives 29.
int TimeExtension::DaysInMonth(int year, int month) {
    const year_month_day_last last{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                                   std::chrono::last};
    return int(unsigned(last.day()));
}

TimeExtension::Parts TimeExtension::Split(DateTime t) {
    // floor, not a cast, keeps the time of day non-negative before 1970: one millisecond before
    // the epoch is 23:59:59.999 on 1969-12-31.
    const auto date = floor<days>(t);
    const year_month_day ymd{sys_days{date.time_since_epoch()}};
    const hh_mm_ss<milliseconds> tod{t - date};
    return Parts{int(ymd.year()),
                 int(unsigned(ymd.month())),
                 int(unsigned(ymd.day())),
                 int(tod.hours().count()),
                 int(tod.minutes().count()),
                 int(tod.seconds().count()),
                 int(tod.subseconds().count())};
}

DateTime TimeExtension::FromUnixMillis(int64_t millis) {
    const int64_t secs = FloorDiv(millis, 1000);
    // Stays within 0 to 999 thanks to the floored seconds: -1 ms is second -1 plus 999 ms.
    const int ms = int(millis - secs * 1000);
    const std::time_t t = std::time_t(secs);
    std::tm tm{};
    // When the system cannot convert the time, the count is taken as it is, without a zone shift.
    if (!localtime_r(&t, &tm)) return DateTime{milliseconds{millis}};
    return MakeDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
}

int64_t TimeExtension::ToUnixMillis(DateTime local) {
    const Parts p = Split(local);
    std::tm tm{};
    tm.tm_year = p.year - 1900;
    tm.tm_mon = p.month - 1;
    tm.tm_mday = p.day;
    tm.tm_hour = p.hour;
    tm.tm_min = p.minute;
    tm.tm_sec = p.second;
    // Lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime knows whole seconds only, so the milliseconds are added back here.
    return int64_t(t) * 1000 + p.millisecond;
}

DateTime TimeExtension::LocalNow() {
    return FromUnixMillis(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::string TimeExtension::FormatMillis(DateTime t) {
    const Parts p = Split(t);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", p.year, p.month, p.day, p.hour,
                  p.minute, p.second, p.millisecond);
    return buf;
}

DateTime TimeExtension::dtStart() {
    return FromUnixMillis(0);
}

std::string TimeExtension::GetSecondString2(int seconds) {
    // Hours are dropped: 3725 seconds give "02:05".
    return Two((seconds / 60) % 60) + ":" + Two(seconds % 60);
}

bool TimeExtension::IsSameDay(DateTime a, DateTime b) {
    // Compares calendar days, not a 24-hour distance: 23:59 and 00:01 two minutes later differ.
    return floor<days>(a) == floor<days>(b);
}

DateTime TimeExtension::ConvertIntDateTime_millisecond(double millis) {
    engine::Log::Info(DateTimeToString(dtStart()));
    return FromUnixMillis(engine::Mathf::TruncToInt<int64_t>(std::floor(millis)));
}

int TimeExtension::GetCountSeconds(TimeSpan span) {
    // Cuts toward zero: 1.9 seconds give 1, and -1.9 give -1.
    return int(duration_cast<seconds>(span).count());
}

int64_t TimeExtension::GetTimeStamp(bool wholeSeconds) {
    // Real time from the system clock, which GameClock does not influence.
    const auto since = system_clock::now().time_since_epoch();
    return wholeSeconds ? duration_cast<seconds>(since).count() : duration_cast<milliseconds>(since).count();
}

std::string TimeExtension::NormalizeTimpstamp0(int64_t secs) {
    // The first ten characters are the date, yyyy-MM-dd.
    return DateTimeToString(FromUnixMillis(secs * 1000)).substr(0, 10);
}

std::string TimeExtension::GetToday() {
    return DateTimeToString(GameClock::GetGameTime()).substr(0, 10);
}

std::string TimeExtension::GetSecondString(int secs) {
    return Two((secs / 3600) % 24) + Two((secs / 60) % 60) + ":" + Two(secs % 60);
}

DateTime TimeExtension::ConvertIntDateTime(double secs) {
    engine::Log::Info(DateTimeToString(dtStart()));
    // Scaled before rounding down, so fractions survive to the millisecond: 1.2345 becomes 1234
    // ms.
    return FromUnixMillis(int64_t(std::floor(secs * 1000.0)));
}

DateTime TimeExtension::ConvertIntDateTime(int secs) {
    // The cast picks the double overload; without it this would call itself forever.
    return ConvertIntDateTime(double(secs));
}

double TimeExtension::ConvertDateTimeInt(DateTime t) {
    return double(ToUnixMillis(t)) / 1000.0;
}

int64_t TimeExtension::DateTimeToUnixTimestamp(DateTime t) {
    // Counts wall-clock seconds with no zone shift, unlike ToUnixMillis. UnixTimestampToDateTime
    // is its inverse, so the two belong together.
    return duration_cast<seconds>(t.time_since_epoch()).count();
}

// The first argument is ignored; the count always starts at 1970.
DateTime TimeExtension::UnixTimestampToDateTime(DateTime, int64_t secs) {
    return DateTime{seconds{secs}};
}

float TimeExtension::Milliseconds(TimeSpan span) {
    // Both parts keep the sign of the span: -2500 ms give -2 and -0.5, so -2.5.
    return float(GetCountSeconds(span)) + float(span.count() % 1000) / 1000.0f;
}

std::optional<DateTime> TimeExtension::StringToDateTime(const std::string& text) {
    int y, mo, d, h, mi, s, used = 0;
    char sep1, sep2;
    // %n stores how many characters were read and does not count toward the eight results.
    if (std::sscanf(text.c_str(), "%d%c%d%c%d %d:%d:%d%n", &y, &sep1, &mo, &sep2, &d, &h, &mi, &s, &used) !=
        8)
        return std::nullopt;
    // The whole text must be used up, so a trailing ".123" from FormatMillis is refused. Both date
    // separators must be the same, dash or slash.
    if (size_t(used) != text.size() || sep1 != sep2 || (sep1 != '-' && sep1 != '/')) return std::nullopt;
    if (!IsValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    return MakeDateTime(y, mo, d, h, mi, s);
}

std::string TimeExtension::DateTimeToString(DateTime t) {
    // For a four-digit year, 19 characters end just before the milliseconds, leaving the form
    // StringToDateTime accepts.
    return FormatMillis(t).substr(0, 19);
}

std::string TimeExtension::SecondTransfrom(int secs) {
    // Parts that are zero are left out: 3605 gives "1小时5秒", and 0 gives an empty text.
    std::string out;
    if (int d = secs / 86400) out += std::to_string(d) + "天";
    if (int h = (secs / 3600) % 24) out += std::to_string(h) + "小时";
    if (int m = (secs / 60) % 60) out += std::to_string(m) + "分钟";
    if (int s = secs % 60) out += std::to_string(s) + "秒";
    return out;
}

std::string TimeExtension::Second_TransFrom_Math(int secs) {
    std::string out;
    int rest = secs;
    if (secs >= 86400) {
        out += Two(secs / 86400) + ":";
        rest = secs % 86400;
    }
    if (rest >= 3600) {
        out += Two(rest / 3600) + ":";
        rest %= 3600;
    }
    if (rest >= 60) {
        out += Two(rest / 60) + ":";
        rest %= 60;
    } else {
        // The minutes always appear, even when zero: 59 gives "00:59" and 3605 gives "01:00:05".
        out += "00:";
    }
    return out + Two(rest);
}

int TimeExtension::DayTime(DateTime a, DateTime b) {
    // The remainder keeps the sign of the difference: ten days later gives 3, ten days earlier -3.
    return int(((floor<days>(a) - floor<days>(b)).count()) % 7);
}

DateTime TimeExtension::GetTimeSpan_day(DateTime t) {
    // Midnight at the start of the day.
    return DateTime{floor<days>(t)};
}

int TimeExtension::GetMonthDays(DateTime t) {
    const Parts p = Split(t);
    return DaysInMonth(p.year, p.month);
}

void TimeExtension::SetTime(const std::string& key) {
    engine::PlayerPrefs::SetString(PrefKey(key), DateTimeToString(GameClock::GetGameTime()));
}

int TimeExtension::GetTimeInfo(const std::string& key) {
    std::optional<DateTime> stored;
    if (engine::PlayerPrefs::HasKey(PrefKey(key)))
        stored = StringToDateTime(engine::PlayerPrefs::GetString(PrefKey(key)));
    // A missing mark and one that does not parse end up here alike, with 0 seconds elapsed.
    if (!stored) {
        engine::Log::Error("在此之前没有设置该时间节点");
        return 0;
    }
    return GetCountSeconds(GameClock::GetGameTime() - *stored);
}

// The time left as a negative number, 0 once it is over. With secs 60, the first call sets the
// mark and gives -60; 20 seconds later it gives -40, and from 60 seconds on 0.
int TimeExtension::GetTime(const std::string& key, int secs) {
    if (!engine::PlayerPrefs::HasKey(PrefKey(key))) {
        SetTime(key);
        return -secs;
    }
    return std::min(GetTimeInfo(key) - secs, 0);
}

int TimeExtension::GetTime1(const std::string& key, int secs) {
    if (!engine::PlayerPrefs::HasKey(PrefKey(key))) {
        SetTime(key);
        // 1 tells the caller that the mark was only now set; the path below never exceeds 0.
        return 1;
    }
    return std::min(GetTimeInfo(key) - secs, 0);
}

void TimeExtension::DelateTimeKey(const std::string& key) {
    engine::PlayerPrefs::DeleteKey(PrefKey(key));
}

bool TimeExtension::IsToday(const std::string& key, bool flag) {
    std::optional<DateTime> stored;
    if (engine::PlayerPrefs::HasKey(PrefKey(key)))
        stored = StringToDateTime(engine::PlayerPrefs::GetString(PrefKey(key)));
    const bool same = stored && Split(*stored).day == Split(GameClock::GetGameTime()).day;
    // Renewing the mark does not change this call's answer, which is still false.
    if (!same && flag) SetTime(key);
    return same;
}

TimeSpan TimeExtension::ForTimeToNextDay(DateTime t) {
    const TimeSpan d = GameClock::GetGameTime() - t;
    // The distance between t and the game clock, whichever is later.
    return d < TimeSpan::zero() ? -d : d;
}
