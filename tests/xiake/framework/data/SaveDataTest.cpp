/*
 * Runs SaveData::InitInfo against a store that is empty, current, of another version or
 * unreadable, and checks what start-up does in each case. A test prepares the records, starts up,
 * then compares the host calls, the log, the singletons in memory and the files on disk. Tests
 * that span two launches write through the singletons, call Relaunch, and expect the second
 * InitInfo to bring the values back from disk. Order matters: a player save made before InitInfo
 * is refused, so InitInfo comes before the player saves that have to succeed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "DataTestSupport.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "xiake/features/LimitCtro.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/SaveData.h"

namespace {

using data_test::InOrder;

class SaveDataTest : public data_test::DataFixture {
  protected:
    // maiDian lists the keys of events already sent; a first launch must leave its own event's key
    // there.
    static bool HasKey(const engine::Json& record, const std::string& key) {
        const auto& keys = record.at("maiDian");
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    static size_t Count(const std::vector<std::string>& v, const std::string& s) {
        return size_t(std::count(v.begin(), v.end(), s));
    }
};

TEST_F(SaveDataTest, FirstLaunchMakesTheRecordAndTellsTheHostInOrder) {
    SaveData::Instance().InitInfo();

    // The tally goes first, then the first-launch event, then the notice; no splash ad.
    std::vector<std::string> calls;
    // Analytics events all reach the host as umengOnEvent, so the first-launch one is relabelled
    // by its first argument to give it a place of its own in the order. The empty check must come
    // before args[0] is read.
    for (const auto& c : host_->calls()) {
        const bool first = c.method == "umengOnEvent" && !c.args.empty() &&
                           std::get<std::string>(c.args[0]) == "FristEnterGameLoading";
        calls.push_back(first ? "FristEnterGameLoading" : c.method);
    }
    EXPECT_TRUE(InOrder(
        calls, {"showLogToUmeng", "showLogToUmeng", "FristEnterGameLoading", "meCountEvent", "changeState"}));
    EXPECT_EQ(Count(calls, "FristEnterGameLoading"), 1u);
    EXPECT_EQ(Count(calls, "changeState"), 1u);
    EXPECT_EQ(Count(calls, "showSplashAd"), 0u);

    const auto saved = Saved(SaveData::kRecordId);
    ASSERT_TRUE(saved);
    // The flag is already false on disk when InitInfo returns, although this was the first launch.
    EXPECT_FALSE(saved->at("isFir").get<bool>());
    EXPECT_FLOAT_EQ(saved->at("FileVersion").get<float>(), 6.6f);
    EXPECT_TRUE(HasKey(*saved, "FristEnterGameLoading"));
    EXPECT_TRUE(SaveData::Instance().HasRecord());
    // The play record starts new and is not written by the start-up.
    EXPECT_FALSE(engine::SaveStore::Exists(PlayUtil::kRecordId));
}

TEST_F(SaveDataTest, LaterLaunchKeepsTheRecordAsksForTheSplashAndSavesNothing) {
    SaveData::Instance().InitInfo();
    GameData::Instance().playerInfo.Gold = 77;
    GameData::Instance().Save();
    // The file's raw text is kept, so the comparison at the end catches any change in the record,
    // not just in the fields checked here.
    const std::string before = ReadSaved(SaveData::kRecordId);

    Relaunch();
    SaveData::Instance().InitInfo();

    const auto calls = Methods();
    EXPECT_TRUE(InOrder(calls, {"showLogToUmeng", "showLogToUmeng", "showSplashAd"}));
    EXPECT_EQ(Count(calls, "changeState"), 0u);
    EXPECT_TRUE(TextArgs("umengOnEvent").empty());
    EXPECT_EQ(GameData::Instance().playerInfo.Gold, 77);
    EXPECT_FALSE(GameData::Instance().playerInfo.isFir);
    EXPECT_EQ(ReadSaved(SaveData::kRecordId), before);
}

TEST_F(SaveDataTest, RecordOfAnotherVersionIsReplacedAndKeptAside) {
    PlayerInfo old;
    old.FileVersion = 6.5f;
    // A cleared isFir and the event key in maiDian both mark a launch already made; if either were
    // carried over, the checks below would show it.
    old.isFir = false;
    old.Hb = 1234;
    old.maiDian = {"FristEnterGameLoading", "old_key"};
    // Asserted because without this record InitInfo would make an ordinary first launch, and
    // several checks below would still pass.
    ASSERT_TRUE(engine::SaveStore::Save(SaveData::kRecordId, old));
    ASSERT_TRUE(engine::SaveStore::Flush());

    SaveData::Instance().InitInfo();

    EXPECT_TRUE(engine::Log::Contains("存档版本不一样，重新存档"));
    const PlayerInfo& now = GameData::Instance().playerInfo;
    EXPECT_FLOAT_EQ(now.FileVersion, 6.6f);
    EXPECT_EQ(now.Hb, 0);
    EXPECT_FALSE(now.isFir);
    // Nothing is carried over, so the once-ever event is sent again, as on a first launch.
    EXPECT_EQ(host_->CountCalls("changeState"), 1u);
    EXPECT_EQ(host_->CountCalls("showSplashAd"), 0u);
    const auto events = TextArgs("umengOnEvent");
    EXPECT_EQ(std::count(events.begin(), events.end(), std::vector<std::string>{"FristEnterGameLoading"}), 1);
    EXPECT_EQ(std::count(now.maiDian.begin(), now.maiDian.end(), "old_key"), 0);
    // The copy is named after the record, its old version and a number counted from 1, so 6.5
    // gives version-6.5-1 and the next copy of 6.5 gives version-6.5-2.
    const auto kept = Saved("PlayConfig.dat.version-6.5-1");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->at("Hb").get<float>(), 1234.f);

    // The same old version met again (a restore, a second device) is kept beside the first copy.
    Relaunch();
    // Overwrites the 6.6 record left by the first start-up, so that InitInfo meets version 6.5
    // again.
    ASSERT_TRUE(engine::SaveStore::Save(SaveData::kRecordId, old));
    ASSERT_TRUE(engine::SaveStore::Flush());
    SaveData::Instance().InitInfo();
    EXPECT_TRUE(engine::Log::Contains("旧版本存档已另存为 PlayConfig.dat.version-6.5-2"));
    ASSERT_TRUE(Saved("PlayConfig.dat.version-6.5-1"));
    ASSERT_TRUE(Saved("PlayConfig.dat.version-6.5-2"));
}

TEST_F(SaveDataTest, UnreadableRecordIsSetAsideAndReplaced) {
    // Written past SaveStore to get bytes it would not produce. The temporary stream closes at the
    // end of the statement, so the text is on disk before InitInfo reads it.
    std::ofstream(SavePath(SaveData::kRecordId), std::ios::binary) << "not a record";

    SaveData::Instance().InitInfo();

    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, SaveData::kRecordId));
    EXPECT_TRUE(std::filesystem::exists(SavePath("PlayConfig.dat.unreadable-1")));
    EXPECT_EQ(host_->CountCalls("changeState"), 1u);
    const auto saved = Saved(SaveData::kRecordId);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->at("isFir").get<bool>());
}

TEST_F(SaveDataTest, LaterLaunchLoadsThePlayTurnAndLimitRecords) {
    SaveData::Instance().InitInfo();
    PlayUtil::Instance().play.FightLevel = 9;
    PlayUtil::Instance().play.hbCoin = 3.5f;
    PlayUtil::SavePlayData();
    // No save call follows this one, unlike the other two records: the count has to reach the
    // store without it.
    TurnUtil::Instance().AddTurntableNum(4);
    LimitCtro::Instance().limitPage.getIndex = 2;
    LimitCtro::Instance().Save();

    Relaunch();
    SaveData::Instance().InitInfo();

    EXPECT_EQ(PlayUtil::Instance().play.FightLevel, 9);
    EXPECT_FLOAT_EQ(PlayUtil::Instance().play.hbCoin, 3.5f);
    EXPECT_EQ(TurnUtil::Instance().turn.TurntableNum, 4);
    EXPECT_EQ(LimitCtro::Instance().limitPage.getIndex, 2);
}

TEST_F(SaveDataTest, NewPlayerRecordDoesNotResetThePlayRecord) {
    PlayUtil::Instance().play.FightLevel = 4;
    // Saved before InitInfo has run: the refusal that guards the player record must not apply
    // here, or the 4 would be lost.
    PlayUtil::SavePlayData();
    Relaunch();

    SaveData::Instance().InitInfo();  // no player record: a first launch

    EXPECT_EQ(host_->CountCalls("changeState"), 1u);
    EXPECT_EQ(PlayUtil::Instance().play.FightLevel, 4);
}

TEST_F(SaveDataTest, SaveBeforeStartUpIsRefusedAndKeepsTheSavedRecord) {
    SaveData::Instance().InitInfo();
    GameData::Instance().playerInfo.Gold = 5;
    GameData::Instance().Save();
    const std::string before = ReadSaved(SaveData::kRecordId);
    Relaunch();

    // InitInfo is left out after Relaunch, so memory does not hold the saved record; writing it
    // now would replace Gold 5 with 1.
    GameData::Instance().playerInfo.Gold = 1;
    GameData::Instance().Save();

    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "保存玩家存档被拒绝"));
    EXPECT_EQ(ReadSaved(SaveData::kRecordId), before);
}

TEST_F(SaveDataTest, GetPlayerInfoIsNullWithoutARecordAndLoadsOnce) {
    EXPECT_EQ(SaveData::Instance().GetPlayerInfo(), nullptr);
    PlayerInfo saved;
    saved.Gold = 3;
    ASSERT_TRUE(engine::SaveStore::Save(SaveData::kRecordId, saved));

    // The earlier null result must not stick: once a record exists, the same call loads it.
    PlayerInfo* loaded = SaveData::Instance().GetPlayerInfo();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Gold, 3);
    // The pointer leads to GameData's own playerInfo, not to a copy, so a change made through it
    // changes the live record.
    EXPECT_EQ(&GameData::Instance().playerInfo, loaded);
}

}  // namespace
