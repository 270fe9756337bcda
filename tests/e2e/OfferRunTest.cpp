// The fighter offers as a hostile host plays them: a video that the host answers late, after the player
// cancelled its offer and opened another, pays nothing of the offer on the screen; each offer is paid by its
// own video once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "AccountRunSupport.h"
#include "FeatureRuns.h"

namespace {

using engine::Json;

const std::string kTime = "2024-06-01 09:00:00";
const std::string kVideo = "message AndroidHelper AdCompleteCallbackAdd\nframes 2\n";

// The fighters of the sword kind by cell ("box3": level), gift boxes as -1.
std::map<std::string, int> Cells(const Json& play) {
    std::map<std::string, int> out;
    for (const auto& [key, cell] : play["solDic"]["1"]["boxItem"].items()) {
        const int state = cell["state"].get<int>();
        if (state == 3) out[key] = cell["arnm"]["Level"].get<int>();
        if (state == 2) out[key] = -1;
    }
    return out;
}

bool Shows(const Json& dump, const std::string& page) {
    for (const Json& p : dump["pages"])
        if (p == page) return true;
    return false;
}

// A gift box in box3 and an empty sword recruit bar: the gift's video is asked for, the gift cancelled and
// the refill offered; the gift's video answering then must not refill the bar. The refill's own video does,
// once, and the gift stays on the board for its own video.
TEST(OfferRun, AGiftVideoAnsweredAfterTheRefillOfferOpenedPaysNeitherOffer) {
    const auto dir = e2e::TempDir("offer-gift");
    e2e::PastGuide(dir, "2024-05-31 08:00:00");
    ASSERT_TRUE(account_e2e::EditRecord(dir / "save", "Play.dat", [](Json& r) {
        Json& kind = r["solDic"]["1"];
        Json gift = kind["boxItem"]["box2"];
        gift["state"] = 2;
        gift["peoArnm"] = gift["arnm"];
        kind["boxItem"]["box3"] = gift;
        kind["curHas"] = 0;
    }));
    const std::string stale = (dir / "stale.json").string();
    const e2e::Run r = e2e::RunScript(dir,
                                      "wait 2\ntap box3/peo\nwait 0.5\ntap GetPeoPage/btn_OK\nframes 2\n"
                                      "tap GetPeoPage/btn_Cancel\nwait 0.5\ntap buy1\nwait 0.5\n" +
                                          kVideo + "dump " + stale + "\ntap GetPeoPage/btn_OK\nframes 2\n" +
                                          kVideo + "wait 0.5\n",
                                      "--server-time '" + kTime + "' --host scripted");
    ASSERT_EQ(r.status, 0) << r.stderrText;

    const Json before = account_e2e::Load(stale);
    EXPECT_EQ(before["memory"]["Play.dat"]["solDic"]["1"]["curHas"].get<int>(), 0)
        << "the gift's video refilled";
    EXPECT_EQ(Cells(before["memory"]["Play.dat"]).at("box3"), -1);
    EXPECT_TRUE(Shows(before, "GetPeoPage")) << "the refill offer is still open";
    EXPECT_FALSE(Shows(before, "newHBPage"));
    EXPECT_GE(e2e::LogIndex(before, "视频在这次礼包已了结后才结束"), 0);

    const Json& play = r.dump["records"]["Play.dat"];
    EXPECT_EQ(play["solDic"]["1"]["curHas"].get<int>(), 20);
    EXPECT_EQ(Cells(play).at("box3"), -1) << "the gift waits for its own video";
    const auto events = e2e::Events(r.dump);
    EXPECT_EQ(e2e::Count(events, "supply_armoured_get 1_车_1"), 1u);
    EXPECT_EQ(e2e::Count(events, "gift_get 1_车_2"), 0u);
    EXPECT_EQ(e2e::Count(events, "gift_show_click 1_车_2"), 0u);
    EXPECT_EQ(e2e::CallsWith(r.dump, "showRwAd", "kj_video"), 1u);
    EXPECT_EQ(e2e::CallsWith(r.dump, "showRwAd", "bc_car_video"), 1u);
}

// Every recruit offers the free upgrade (GlobalConfig: always, from level 0). The first offer's video is
// asked for and the offer cancelled (its fighter placed as it is); the next recruit's offer opens; the first
// video answering then upgrades nothing, reports no upgrade and opens no envelope.
TEST(OfferRun, AnUpgradeVideoAnsweredAfterItsOfferWasCancelledUpgradesNothing) {
    const auto dir = e2e::TempDir("offer-up");
    std::ifstream in(XIAKE_E2E_DIR "/../../assets/Resources/配置表_GlobalConfig_Sheet.csv");
    std::string sheet((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = sheet.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        sheet.replace(at, from.size(), to);
    };
    replace("15|100", "100|100");
    replace("升级,4", "升级,0");
    const std::string res = e2e::WriteSheet(dir / "res", "配置表_GlobalConfig_Sheet", sheet);
    e2e::PastGuide(dir, "2024-05-31 08:00:00", res);
    const std::string stale = (dir / "stale.json").string();
    const e2e::Run r = e2e::RunScript(dir,
                                      "wait 2\ntap buy1\nwait 0.5\ntap UpPage/btn_OK\nframes 2\n"
                                      "tap UpPage/btn_Cancel\nwait 0.5\ntap buy1\nwait 0.5\n" +
                                          kVideo + "dump " + stale + "\ntap UpPage/btn_Cancel\nwait 0.5\n",
                                      "--server-time '" + kTime + "' --host scripted " + res);
    ASSERT_EQ(r.status, 0) << r.stderrText;

    const Json before = account_e2e::Load(stale);
    EXPECT_TRUE(Shows(before, "UpPage")) << "the second offer waits for its player";
    EXPECT_FALSE(Shows(before, "newHBPage"));
    EXPECT_EQ(Cells(before["memory"]["Play.dat"]), (std::map<std::string, int>{{"box2", 2}, {"box3", 1}}));
    EXPECT_GE(e2e::LogIndex(before, "视频在这次升级已了结后才结束"), 0);

    EXPECT_EQ(Cells(r.dump["records"]["Play.dat"]),
              (std::map<std::string, int>{{"box2", 2}, {"box3", 1}, {"box4", 1}}));
    const auto events = e2e::Events(r.dump);
    EXPECT_EQ(e2e::Count(events, "free_to_upgrade_show 车_1"), 2u);
    EXPECT_EQ(e2e::Count(events, "free_upgrade_suc 车_1"), 0u);
}

}  // namespace
