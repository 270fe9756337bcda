#pragma once
// Date and time helpers. A DateTime is a wall-clock date and time of the device's zone (no zone attached),
// to the millisecond; a TimeSpan is a signed duration in milliseconds. Conversions between an instant
// (milliseconds since 1970-01-01 UTC) and a DateTime use the zone's rules at that instant (DST included).
//
// Span parts follow the usual truncating split: for -90 s the minutes are -1 and the seconds -30.
// The stored times ("EXTENSION_TIME_" + key) are preferences holding DateTimeToString text.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

using DateTime = std::chrono::local_time<std::chrono::milliseconds>;
using TimeSpan = std::chrono::milliseconds;

class TimeExtension {
  public:
    // --- building and splitting ---
    // No validation: callers pass a real date (see IsValidDate).
    static DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 int millisecond = 0);
    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);
    struct Parts {
        int year, month, day, hour, minute, second, millisecond;
    };
    static Parts Split(DateTime t);
    // The local wall time at an instant, and back (an ambiguous or skipped local time resolves as mktime
    // does).
    static DateTime FromUnixMillis(int64_t millis);
    static int64_t ToUnixMillis(DateTime local);
    static DateTime LocalNow();
    // "YYYY-MM-DD HH:MM:SS.mmm"
    static std::string FormatMillis(DateTime t);
    // 1970-01-01 00:00 UTC as a local wall time (08:00 in UTC+8).
    static DateTime dtStart();

    // --- used by the game ---
    // Minutes within the hour and seconds, two digits each: 3725 -> "02:05".
    static std::string GetSecondString2(int seconds);
    static bool IsSameDay(DateTime a, DateTime b);
    // The local wall time at the instant `millis` after 1970-01-01 UTC (fractions of a millisecond dropped);
    // logs the local epoch.
    static DateTime ConvertIntDateTime_millisecond(double millis);
    // Whole seconds of the span (days, hours, minutes and seconds parts).
    static int GetCountSeconds(TimeSpan span);

    // --- the rest of the helper set ---
    // Now since 1970-01-01 UTC: whole seconds when `seconds`, else milliseconds.
    static int64_t GetTimeStamp(bool seconds);
    // "yyyy-MM-dd" of the local date at the instant `seconds` after the epoch.
    static std::string NormalizeTimpstamp0(int64_t seconds);
    // The game time as "yyyy-MM-dd".
    static std::string GetToday();
    // Hours (within the day) and minutes without a separator, then ":" and seconds: 3725 -> "0102:05".
    static std::string GetSecondString(int seconds);
    static DateTime ConvertIntDateTime(double seconds);
    static DateTime ConvertIntDateTime(int seconds);
    // Seconds since the epoch of the instant the local wall time stands for.
    static double ConvertDateTimeInt(DateTime t);
    // Whole seconds from 1970-01-01 00:00 of the same wall clock (no zone conversion).
    static int64_t DateTimeToUnixTimestamp(DateTime t);
    static DateTime UnixTimestampToDateTime(DateTime kind, int64_t seconds);
    static float Milliseconds(TimeSpan span);
    // "YYYY-MM-DD HH:MM:SS" (also "/" between the date parts); nullopt when not a real date and time.
    static std::optional<DateTime> StringToDateTime(const std::string& text);
    // "YYYY-MM-DD HH:MM:SS"
    static std::string DateTimeToString(DateTime t);
    // 90061 -> "1天1小时1分钟1秒"; parts that are 0 are left out.
    static std::string SecondTransfrom(int seconds);
    // 59 -> "00:59", 3725 -> "01:02:05", days first from 86400 on.
    static std::string Second_TransFrom_Math(int seconds);
    // Whole days from b's date to a's date, modulo 7 (sign of the difference kept).
    static int DayTime(DateTime a, DateTime b);
    static DateTime GetTimeSpan_day(DateTime t);
    static int GetMonthDays(DateTime t);
    static void SetTime(const std::string& key);
    static int GetTimeInfo(const std::string& key);
    static int GetTime(const std::string& key, int seconds);
    static int GetTime1(const std::string& key, int seconds);
    static void DelateTimeKey(const std::string& key);
    static bool IsToday(const std::string& key, bool flag);
    static TimeSpan ForTimeToNextDay(DateTime t);
};
