/*
 * Plays the sign-up event over three launches on one save folder, each starting on a later server
 * day, so what one launch saves is the starting state of the next. The scripts write dumps at
 * chosen moments, and these are loaded once the launch has ended; the dump held by the run itself
 * shows the state after the last step.
 */
#include <gtest/gtest.h>

#include <string>

#include "BonusRuns.h"

namespace {

using engine::Json;

const Json& Limit(const Json& dump) {
    return e2e::Saved(dump, "LimitData.dat");
}

bool PageShown(const Json& dump, const std::string& page) {
    for (const Json& p : dump["pages"])
        if (p == page) return true;
    return false;
}

// Signing up on one day makes the reward ready the next, collected after its video; the day after the last
// day's reward the event is over. The countdown envelope refuses touches until its minute has run out.
TEST(LimitRun, ADaysSignUpPaysTheNextDayUntilTheLastDayAndTheCountdownEnvelopeOpensAfterItsMinute) {
    const auto dir = e2e::TempDir("limit");
    const auto open = dir / "open.json", signedUp = dir / "signed.json", early = dir / "early.json",
               ready = dir / "ready.json";
    // The first tap on limitGet comes within seconds of the start, so its dump catches the
    // refusal. The 60 seconds waited after it outlast the countdown whatever had already elapsed,
    // so the same tap then opens the envelope.
    const std::string day1 = e2e::kNewPlayer + "tap limitBt\nwait 0.5\n" + e2e::DumpTo(open) +
                             "tap LimitPage/bg/zhiBt\nwait 0.5\n" + e2e::DumpTo(signedUp) +
                             "tap LimitPage/bg/closeBt\nwait 0.5\ntap limitGet\nwait 0.5\n" +
                             e2e::DumpTo(early) + "wait 60\ntap limitGet\nwait 1\n" + e2e::DumpTo(ready);
    const e2e::Run first = e2e::Launch(dir, day1, "2024-06-01 12:00:00");
    ASSERT_EQ(first.status, 0) << first.stderrText;

    const Json a = account_e2e::Load(open);
    EXPECT_EQ(e2e::Shown(a, "LimitPage/bg/numTF"), "第1天奖励0.5元现金");
    EXPECT_EQ(e2e::Shown(a, "LimitPage/bg/tipTF"), "报名后次日登录，看视频领取0.5元");
    const Json b = account_e2e::Load(signedUp);
    EXPECT_EQ(e2e::Shown(b, "LimitPage/bg/tipTF"), "已报名，明天登录即可领取0.5元");
    EXPECT_EQ(e2e::Shown(b, "LimitPage/bg/baoTF/Text"), "已报名");
    EXPECT_TRUE(Limit(b)["isBao"].get<bool>());

    const Json c = account_e2e::Load(early);
    EXPECT_EQ(c["toasts"].back(), "请在倒计时结束后领取");
    EXPECT_FALSE(PageShown(c, "newHBPage"));
    EXPECT_TRUE(PageShown(account_e2e::Load(ready), "newHBPage")) << "the minute is over";

    const auto collected = dir / "collected.json";
    // The dump is written before the last tap, which signs up for day 2. That is why it still
    // shows isBao false with getIndex 2, while the save left for the third launch is signed up.
    const e2e::Run second = e2e::Launch(dir,
                                        "wait 2\ntap limitBt\nwait 0.5\ntap LimitPage/bg/getBt\nwait 1.5\n" +
                                            e2e::DumpTo(collected) + "tap LimitPage/bg/zhiBt\nwait 0.5\n",
                                        "2024-06-02 13:00:00");
    ASSERT_EQ(second.status, 0) << second.stderrText;
    const Json d = account_e2e::Load(collected);
    EXPECT_EQ(e2e::CallsWith(d, "showRwAd", "xshd_video"), 1u);
    EXPECT_EQ(e2e::Count(e2e::Events(d), "xshd_get 0.5"), 1u);
    EXPECT_EQ(Limit(d)["getIndex"], 2);
    EXPECT_FALSE(Limit(d)["isBao"].get<bool>());
    EXPECT_EQ(e2e::Shown(d, "LimitPage/bg/numTF"), "第2天奖励0.5元现金");

    // Signed up for the last day: its reward ends the event.
    ASSERT_TRUE(account_e2e::EditRecord(dir / "save", "LimitData.dat", [](Json& r) { r["getIndex"] = 7; }));
    // Only getIndex is edited; the sign-up itself comes from the second launch's last tap.
    // Collecting for day 7 pays 2 instead of 0.5, and the index stays at 7 while isOver is set.
    const e2e::Run third = e2e::Launch(
        dir, "wait 2\ntap limitBt\nwait 0.5\ntap LimitPage/bg/getBt\nwait 1.5\n", "2024-06-03 14:00:00");
    ASSERT_EQ(third.status, 0) << third.stderrText;
    EXPECT_EQ(e2e::Count(e2e::Events(third.dump), "xshd_get 2"), 1u);
    EXPECT_TRUE(Limit(third.dump)["isOver"].get<bool>());
    EXPECT_EQ(Limit(third.dump)["getIndex"], 7);
    EXPECT_EQ(e2e::Shown(third.dump, "LimitPage/bg/tipTF"), "活动已结束");
    EXPECT_EQ(e2e::Shown(third.dump, "LimitPage/bg/getBt/Text"), "(not shown)");
}

}  // namespace
