/*
 * Checks the command-line parser and the script-line splitter through their results and error
 * texts. ParseOptions gives a result that tests false on bad input, while ParseLine returns a bool
 * and fills a ScriptLine; both write the reason for a failure to a string passed in. Each test
 * reuses its string, and the second its ScriptLine, from call to call.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Script.h"

using app::Options;
using app::ParseOptions;

TEST(Options, ParsesEveryOptionAndRejectsBadValues) {
    std::string err;
    // --script is accepted here because --headless comes with it; the table below has it alone, as
    // an error.
    auto o = ParseOptions({"--headless", "--script", "s.txt", "--dump", "d.json", "--seed", "42",
                           "--save-dir", "/tmp/x", "--platform", "iphone", "--host", "scripted", "--screen",
                           "1080x2400", "--server-time", "2026-12-31 23:59:00", "--sprite-names"},
                          err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->platform, "iphone");
    EXPECT_EQ(o->screenW, 1080);
    EXPECT_EQ(o->screenH, 2400);
    EXPECT_EQ(o->serverTime, "2026-12-31 23:59:00");
    EXPECT_TRUE(o->spriteNames);
    EXPECT_FALSE(ParseOptions({}, err)->spriteNames) << "names are off by default";

    struct Bad {
        std::vector<std::string> args;
        const char* message;
    } bad[] = {
        {{"--seed", "x1"}, "--seed needs a whole number"},
        {{"--seed"}, "--seed needs a value"},
        {{"--platform", "windows"}, "--platform must be"},
        {{"--screen", "720"}, "--screen needs WxH"},
        {{"--size", "0x5"}, "--size needs WxH"},
        {{"--script", "a"}, "--script needs --headless"},
        {{"--fly"}, "unknown option --fly"},
        {{"--server-time", "2026-13-01 00:00:00"}, "--server-time needs \"YYYY-MM-DD HH:MM:SS\""},
        {{"--server-time", "tomorrow"}, "--server-time needs"},
        {{"--assets", "/nonexistent/xiake-assets"}, "--assets: no such folder: /nonexistent/xiake-assets"},
    };
    // Messages are matched as substrings, so an entry may give only the start of one. The clear
    // keeps the previous entry's message from satisfying the check.
    for (const auto& b : bad) {
        err.clear();
        EXPECT_FALSE(ParseOptions(b.args, err));
        EXPECT_NE(err.find(b.message), std::string::npos) << err;
    }
}

TEST(ScriptLine, SplitsWordsQuotesAndComments) {
    app::ScriptLine l;
    std::string err;
    // The # between the quotes is text and the later one starts the comment. args holds the words
    // unquoted, while rest keeps the quotes and ends before the blanks in front of the comment.
    ASSERT_TRUE(app::Script::ParseLine("message AndroidHelper ShowTipForAD \"a # b\"  # note", 4, l, err));
    EXPECT_EQ(l.command, "message");
    ASSERT_EQ(l.args.size(), 3u);
    EXPECT_EQ(l.args[2], "a # b");
    EXPECT_EQ(l.rest, "AndroidHelper ShowTipForAD \"a # b\"");
    ASSERT_TRUE(app::Script::ParseLine("   # only a comment", 5, l, err));
    // l still holds the line parsed before, so this also requires ParseLine to clear the old
    // command.
    EXPECT_TRUE(l.command.empty());
    EXPECT_FALSE(app::Script::ParseLine("tap \"open", 6, l, err));
    EXPECT_EQ(err, "unclosed quote");

    // Texts with double quotes: single quotes take them as they stand, double quotes take \" and \\.
    const struct {
        const char* line;
        const char* text;
    } texts[] = {
        {R"(message W M '{"k":"a b"}')", R"({"k":"a b"})"},
        {R"(message W M "say \"hi\"")", R"(say "hi")"},
        {R"(message W M "back\\slash # kept")", R"(back\slash # kept)"},
        {R"(message W M 2#2#2#junk # a comment)", "2#2#2#junk"},  // '#' starts a comment only as a word
        {R"(message W M "")", ""},
    };
    // Each line is a command and three words, so the text under test is args[2]; the last entry
    // requires that an empty pair of quotes still counts as a word.
    for (const auto& t : texts) {
        err.clear();
        ASSERT_TRUE(app::Script::ParseLine(t.line, 7, l, err)) << t.line << ": " << err;
        ASSERT_EQ(l.args.size(), 3u) << t.line;
        EXPECT_EQ(l.args[2], t.text) << t.line;
    }
    EXPECT_FALSE(app::Script::ParseLine("message W M 'open", 8, l, err));
    EXPECT_EQ(err, "unclosed quote");
}
