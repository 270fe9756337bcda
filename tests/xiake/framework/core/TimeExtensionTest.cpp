/*
 * Tests time formatting, zone-aware conversion, calendar arithmetic, date parsing and the stored
 * times that are measured against the game clock. Expected texts depend on the process-wide TZ
 * setting, so the fixture puts it to Shanghai before and after each test. Tests that need a
 * current time write the game clock's static fields through SetGameTime, which makes results
 * independent of the machine's clock.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/TimeExtension.h"

namespace {

using TE = TimeExtension;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

void SetZone(const char* tz) {
    setenv("TZ", tz, 1);
    // Makes the C library take up the new TZ; localtime_r is not required to do so by itself.
    tzset();
}

class TimeExtensionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // At 8 hours ahead of UTC with no summer time in the dates used, local texts are easy to
        // derive from a timestamp.
        SetZone("Asia/Shanghai");
        engine::Log::Clear();
        GameClock::ResetState();
    }
    void TearDown() override {
        GameClock::ResetState();
        // A test may have changed the zone, and the setting would outlive it in this process.
        SetZone("Asia/Shanghai");
    }
    static void SetGameTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        GameClock::year = y;
        GameClock::month = mo;
        GameClock::day = d;
        GameClock::hour = h;
        GameClock::minute = mi;
        GameClock::second = s;
        GameClock::millisecond = 0;
        GameClock::ServerTimeSuccess = true;
    }
};

TEST_F(TimeExtensionTest, SecondsAsClockTexts) {
    // The formats treat larger units differently. For 90061 s, which is 1 day, 1 hour, 1 minute
    // and 1 second, minSec drops day and hour, hourMin drops the day, and math and words show
    // everything. The words format also leaves out units that are zero, so 3600 gives only the
    // hour and 0 gives an empty text.
    struct Case {
        int seconds;
        const char* minSec;   // GetSecondString2
        const char* hourMin;  // GetSecondString
        const char* math;     // Second_TransFrom_Math
        const char* words;    // SecondTransfrom
    };
    const Case cases[] = {
        {0, "00:00", "0000:00", "00:00", ""},
        {59, "00:59", "0000:59", "00:59", "59秒"},
        {3600, "00:00", "0100:00", "01:00:00", "1小时"},
        {3725, "02:05", "0102:05", "01:02:05", "1小时2分钟5秒"},
        {90061, "01:01", "0101:01", "01:01:01:01", "1天1小时1分钟1秒"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TE::GetSecondString2(c.seconds), c.minSec);
        EXPECT_EQ(TE::GetSecondString(c.seconds), c.hourMin);
        EXPECT_EQ(TE::Second_TransFrom_Math(c.seconds), c.math);
        EXPECT_EQ(TE::SecondTransfrom(c.seconds), c.words);
    }
}

TEST_F(TimeExtensionTest, SameDayNeedsYearMonthAndDay) {
    EXPECT_TRUE(
        TE::IsSameDay(TE::MakeDateTime(2021, 3, 5, 0, 0, 1), TE::MakeDateTime(2021, 3, 5, 23, 59, 59)));
    // The day number is 5 on both sides, so comparing days alone would wrongly match here and in
    // the next check.
    EXPECT_FALSE(TE::IsSameDay(TE::MakeDateTime(2021, 3, 5), TE::MakeDateTime(2021, 4, 5)));
    EXPECT_FALSE(TE::IsSameDay(TE::MakeDateTime(2021, 3, 5), TE::MakeDateTime(2022, 3, 5)));
}

TEST_F(TimeExtensionTest, MillisecondsBecomeLocalTimeAndTheLocalEpochIsLogged) {
    // The timestamp is midnight UTC on 1 January 2021, hence 08:00 in Shanghai.
    EXPECT_EQ(TE::FormatMillis(TE::ConvertIntDateTime_millisecond(1609459200000.0)),
              "2021-01-01 08:00:00.000");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "1970-01-01 08:00:00"));
    // The fraction of a millisecond is cut off; rounding 999.7 would give 08:00:01.000.
    EXPECT_EQ(TE::FormatMillis(TE::ConvertIntDateTime_millisecond(1609459200999.7)),
              "2021-01-01 08:00:00.999");
    EXPECT_EQ(TE::FormatMillis(TE::ConvertIntDateTime(1609459200)), "2021-01-01 08:00:00.000");
    EXPECT_DOUBLE_EQ(TE::ConvertDateTimeInt(TE::MakeDateTime(2021, 1, 1, 8)), 1609459200.0);
    EXPECT_EQ(TE::NormalizeTimpstamp0(0), "1970-01-01");
    EXPECT_EQ(TE::NormalizeTimpstamp0(1609430399), "2020-12-31");  // 23:59:59 local
}

TEST_F(TimeExtensionTest, ZoneWithSummerTimeUsesTheOffsetOfEachInstant) {
    SetZone("Europe/Berlin");
    // The last Sunday of March 2021: 01:00 UTC is 03:00 summer time; one second before it is 01:59:59 winter
    // time.
    EXPECT_EQ(TE::FormatMillis(TE::FromUnixMillis(1616893200000)), "2021-03-28 03:00:00.000");
    EXPECT_EQ(TE::FormatMillis(TE::FromUnixMillis(1616893199000)), "2021-03-28 01:59:59.000");
    EXPECT_EQ(TE::FormatMillis(TE::ConvertIntDateTime_millisecond(1625097600000.0)),
              "2021-07-01 02:00:00.000");
    // The way back must pick the offset by date too: two hours in July and one in January. A
    // single fixed offset would fail one of these two lines.
    EXPECT_EQ(TE::ToUnixMillis(TE::MakeDateTime(2021, 7, 1, 2)), 1625097600000);
    EXPECT_EQ(TE::ToUnixMillis(TE::MakeDateTime(2021, 1, 1, 1)), 1609459200000);
    // The epoch is expressed in the zone now in force: 01:00 here, against 08:00 in Shanghai.
    EXPECT_EQ(TE::FormatMillis(TE::dtStart()), "1970-01-01 01:00:00.000");
}

TEST_F(TimeExtensionTest, SpansCountWholeSecondsAndFractions) {
    const TimeSpan span = hours{26} + minutes{3} + seconds{4} + milliseconds{500};
    // 26 * 3600 + 3 * 60 + 4 = 93784; the half second is dropped.
    EXPECT_EQ(TE::GetCountSeconds(span), 93784);
    EXPECT_FLOAT_EQ(TE::Milliseconds(span), 93784.5f);
    // Truncation goes towards zero, so -93784.5 s gives -93784 and not -93785.
    EXPECT_EQ(TE::GetCountSeconds(-span), -93784);
    // Minutes and seconds each keep the sign of the division: -90 / 60 is -1 and -90 % 60 is -30.
    EXPECT_EQ(TE::GetSecondString2(-90), "-01:-30");
}

TEST_F(TimeExtensionTest, MonthLengthsAndDatesAcrossMonthAndYearEnds) {
    struct Case {
        int y, mo, days;
    };
    // 1900 is divisible by 100 but not by 400 and so has no 29 February, while 2000 has one.
    const Case cases[] = {{2021, 1, 31}, {2021, 2, 28}, {2020, 2, 29}, {1900, 2, 28},
                          {2000, 2, 29}, {2021, 4, 30}, {2021, 12, 31}};
    for (const Case& c : cases) EXPECT_EQ(TE::GetMonthDays(TE::MakeDateTime(c.y, c.mo, 15, 12)), c.days);
    // Only 26 hours lie between these times, yet the result is 2, because calendar dates are
    // counted and not full 24-hour spans.
    EXPECT_EQ(TE::DayTime(TE::MakeDateTime(2022, 1, 2, 1), TE::MakeDateTime(2021, 12, 31, 23)), 2);
    // The dates are 14 days apart and the expected value is 0, so the difference is reduced modulo
    // 7.
    EXPECT_EQ(TE::DayTime(TE::MakeDateTime(2021, 3, 10), TE::MakeDateTime(2021, 2, 24)), 14 % 7);
    EXPECT_EQ(TE::DateTimeToString(TE::GetTimeSpan_day(TE::MakeDateTime(2021, 12, 31, 23, 59, 59))),
              "2021-12-31 00:00:00");
    SetGameTime(2021, 12, 31, 23, 59, 59);
    EXPECT_EQ(TE::GetToday(), "2021-12-31");
    GameClock::Advance(1.0f);
    // With the call above this makes 50 steps, which must carry the clock from 23:59:59 over the
    // end of day, month and year.
    for (int i = 0; i < 49; ++i) GameClock::Advance(1.0f);  // one second
    EXPECT_EQ(TE::GetToday(), "2022-01-01");
}

TEST_F(TimeExtensionTest, TextConversionsRoundTripAndRejectImpossibleDates) {
    const DateTime t = TE::MakeDateTime(2024, 2, 29, 7, 5, 9);
    EXPECT_EQ(TE::DateTimeToString(t), "2024-02-29 07:05:09");
    EXPECT_EQ(TE::StringToDateTime("2024-02-29 07:05:09"), t);
    // Slashes and single-digit month, day and hour are accepted as well.
    EXPECT_EQ(TE::StringToDateTime("2024/2/29 7:05:09"), t);
    // In order: no such day in that year, hour out of range, time missing, mixed separators, empty
    // text, and trailing text.
    for (const char* bad : {"2023-02-29 07:05:09", "2024-02-29 24:00:00", "2024-02-29", "2024-02/29 07:05:09",
                            "", "2024-02-29 07:05:09 extra"})
        EXPECT_FALSE(TE::StringToDateTime(bad).has_value()) << bad;
    // This pair counts from 1970-01-01 00:00 without any zone offset. A true Unix time for
    // Shanghai midnight would be 8 hours less, 57600.
    EXPECT_EQ(TE::DateTimeToUnixTimestamp(TE::MakeDateTime(1970, 1, 2)), 86400);
    // The first argument has no influence here: t lies in 2024, but the result is in 1970.
    EXPECT_EQ(TE::UnixTimestampToDateTime(t, 86400), TE::MakeDateTime(1970, 1, 2));
}

TEST_F(TimeExtensionTest, StoredTimesMeasureAgainstTheGameClock) {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/xiake-timeext-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    engine::PlayerPrefs::Open(dir + "/prefs.json");

    EXPECT_EQ(TE::GetTimeInfo("nothing"), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "在此之前没有设置该时间节点"));

    SetGameTime(2021, 1, 31, 23, 0, 0);
    EXPECT_EQ(TE::GetTime("box", 600), -600);  // first ask stores the time
    EXPECT_EQ(TE::GetTime1("other", 600), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("EXTENSION_TIME_box"), "2021-01-31 23:00:00");
    EXPECT_TRUE(TE::IsToday("box", false));

    SetGameTime(2021, 2, 1, 0, 5, 0);  // 65 minutes later, the next month
    EXPECT_EQ(TE::GetTimeInfo("box"), 3900);
    // The result is elapsed minus required time, capped at 0: 3900 - 600 gives 0, while 3900 -
    // 4000 gives -100 on the next line. The same rule explains the -600 of the first ask.
    EXPECT_EQ(TE::GetTime("box", 600), 0);
    EXPECT_EQ(TE::GetTime("box", 4000), -100);
    // Measured from the game clock to the given time: 00:05 to 00:10 is 300 s.
    EXPECT_EQ(TE::GetCountSeconds(TE::ForTimeToNextDay(TE::MakeDateTime(2021, 2, 1, 0, 10, 0))), 300);
    EXPECT_FALSE(TE::IsToday("box", false));
    // The answer still refers to the old stored time; only the following call sees the new one.
    EXPECT_FALSE(TE::IsToday("box", true));  // stores the game time
    EXPECT_TRUE(TE::IsToday("box", false));

    SetGameTime(2021, 3, 1, 0, 5, 0);  // same day of another month counts as today
    EXPECT_TRUE(TE::IsToday("box", false));
    TE::DelateTimeKey("box");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("EXTENSION_TIME_box"));

    engine::PlayerPrefs::Close();
    std::error_code ec;
    // The error_code overload does not throw, so a failed cleanup cannot fail the test.
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
