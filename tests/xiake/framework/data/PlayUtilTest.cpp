/*
 * Exercises the service that owns the play record: creating or loading it with ForChu, raising the
 * level, crediting rewards, reporting progress and filling board cells. The tests change the
 * shared record directly through play(), call one operation, then compare memory, save store, log
 * and host calls. ForChu has to run before a test touches withdrawal tiers or bonus quotas, since
 * it creates those entries. Tests about a later launch save, call Relaunch and run ForChu again,
 * because Relaunch drops the services.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "xiake/features/LimitCtro.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/SaveData.h"

namespace {

class PlayUtilTest : public data_test::DataFixture {
  protected:
    Play& play() { return PlayUtil::Instance().play; }
    // Counts the cells that are not empty, whatever they hold; a board keeps its 12 cells even
    // when nothing is in them.
    static int CellsHolding(const TypeRoles& board) {
        int n = 0;
        for (const auto& [key, cell] : board.boxItem) n += cell.state != BoxState::NULL_;
        return n;
    }
};

TEST_F(PlayUtilTest, NewPlayRecordHasTwoLevelOneFightersOfKindOne) {
    PlayUtil::Instance().ForChu();  // nothing saved: the new record stays

    ASSERT_EQ(play().solDic.size(), 3u);
    const TypeRoles& car = play().solDic.at(RoleType::Car);
    EXPECT_FALSE(car.isLock);
    ASSERT_EQ(car.boxItem.size(), 12u);
    for (const char* key : {"box1", "box2"}) {
        const OneRoleData& cell = car.boxItem.at(key);
        EXPECT_EQ(cell.state, BoxState::SOLDIER) << key;
        EXPECT_EQ(cell.arnm.Type(), 1) << key;
        EXPECT_EQ(cell.arnm.Level(), 1) << key;
    }
    EXPECT_EQ(CellsHolding(car), 2);
    for (RoleType kind : {RoleType::Tank, RoleType::Air}) {
        const TypeRoles& board = play().solDic.at(kind);
        EXPECT_TRUE(board.isLock);
        EXPECT_EQ(board.type, kind);
        EXPECT_EQ(board.boxItem.size(), 12u);
        EXPECT_EQ(CellsHolding(board), 0);
    }
    EXPECT_EQ(play().FightLevel, 1);
    EXPECT_EQ(play().Level, 1);
    EXPECT_EQ(TimeExtension::FormatMillis(play().inDate), "2000-01-01 00:00:00.000");
    // Setting up the new record does not write it; the file first appears with a later save.
    EXPECT_FALSE(engine::SaveStore::Exists(PlayUtil::kRecordId));
}

TEST_F(PlayUtilTest, ForChuMakesEveryTierAndQuotaRecord) {
    PlayUtil::Instance().ForChu();

    const auto& tiers = StaticData::Instance().GetInfoList<CashTypeConfig>();
    ASSERT_EQ(play().redItemDatas.size(), tiers.size());
    const RedItemData& first = play().redItemDatas.at(1);
    // Tier records are keyed from 1 while the configuration list starts at 0, so record 1 belongs
    // to tiers[0].
    EXPECT_FLOAT_EQ(first.nowGetMoney, tiers[0].lines());
    EXPECT_EQ(first.unlockText, tiers[0].describe_b());
    EXPECT_TRUE(first.isTrue);
    for (const ShareOutDividends& band : StaticData::Instance().GetInfoList<ShareOutDividends>()) {
        ASSERT_TRUE(play().bonusItemDatas.count(band.QuotaId())) << band.QuotaId();
        const BonusItemData& quota = play().bonusItemDatas.at(band.QuotaId());
        EXPECT_EQ(quota.id, band.QuotaId());
        EXPECT_FALSE(quota.bonusLevelDatas.empty());
    }
    // The start-up settle of the first tier sends its unlock event once ever.
    EXPECT_EQ(TextArgs("umengOnEvent"),
              (std::vector<std::vector<std::string>>{{"unlock_withdraw", "新人红包"}}));
    EXPECT_EQ(TurnUtil::Instance().turn, Turn());
    EXPECT_EQ(LimitCtro::Instance().limitPage, LimitData());
}

TEST_F(PlayUtilTest, ForChuSettlesTheCurrentTierWithoutSavingThePlayRecord) {
    PlayUtil::Instance().ForChu();
    // With the first tier full at 100, the second is the one that gets settled at the next start.
    play().redItemDatas.at(1).nowProgerss = 100;
    play().redItemDatas.at(2).nowProgerss = 10.12351f;
    PlayUtil::SavePlayData();
    // Taken before the relaunch so the file's bytes can be compared afterwards. The settle turns
    // 10.12351 into 10.124 in memory, and the file must still hold the longer value.
    const std::string before = ReadSaved(PlayUtil::kRecordId);
    Relaunch();

    PlayUtil::Instance().ForChu();

    EXPECT_FLOAT_EQ(play().redItemDatas.at(2).nowProgerss, 10.124f);  // three decimals
    EXPECT_FLOAT_EQ(play().redItemDatas.at(1).nowProgerss, 100.f);
    EXPECT_EQ(ReadSaved(PlayUtil::kRecordId), before);
}

TEST_F(PlayUtilTest, ForChuKeepsTheNewRecordWhenPlayDatIsUnreadable) {
    // Bytes that are no valid record, put straight into the save folder past the store.
    std::ofstream(SavePath(PlayUtil::kRecordId), std::ios::binary) << "garbage";

    PlayUtil::Instance().ForChu();

    // The bad file is kept under a new name and not deleted, while the game goes on with the two
    // starting fighters.
    EXPECT_TRUE(std::filesystem::exists(SavePath("Play.dat.unreadable-1")));
    EXPECT_EQ(CellsHolding(play().solDic.at(RoleType::Car)), 2);
}

TEST_F(PlayUtilTest, ToLevelRaisesOnceCountingReportingAndSaving) {
    SaveData::Instance().InitInfo();
    // Starting the save data may call the host, and the counts below must cover ToLevel alone.
    host_->ClearCalls();
    play().Level = 3;
    // The level follows the highest maxLevel of the boards: Tank's 4 beats the current 3, so one
    // call raises it to 4.
    play().solDic.at(RoleType::Tank).maxLevel = 4;
    play().solDic.at(RoleType::Car).maxLevel = 2;

    PlayUtil::Instance().ToLevel();

    EXPECT_EQ(play().Level, 4);
    EXPECT_EQ(play().upTime, 1);
    EXPECT_GE(play().levPro, 0.f);
    EXPECT_LE(play().levPro, 1.f);
    // Held by reference, so the check after the second call sees the list as it is then.
    const auto& tasks = play().taskItemDatas;
    ASSERT_EQ(tasks.size(), StaticData::Instance().GetInfoList<TaskConfig>().size());
    EXPECT_EQ(tasks[7].taskType, TaskItemData::TaskType::AchievementSoldier);
    EXPECT_EQ(tasks[7].nowNum, 1);
    const auto events = TextArgs("umengOnEvent");
    EXPECT_NE(std::find(events.begin(), events.end(), std::vector<std::string>{"achieve_upgradep", "1"}),
              events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), std::vector<std::string>{"achieve_upgradeu", "1"}),
              events.end());
    EXPECT_EQ(Saved(PlayUtil::kRecordId)->at("Level"), 4);
    ASSERT_EQ(host_->CountCalls("hbCoin"), 1u) << "the level goes to the reward server";
    EXPECT_EQ(host_->CallsOf("hbCoin")[0].args, (host::Args{int32_t(4)}));

    host_->ClearCalls();
    // Neither 0.5 nor the deleted file would survive another rise unchanged: levPro staying at 0.5
    // shows that no new progress was set, and the file coming back shows that the call saves even
    // when the level stays.
    play().levPro = 0.5f;
    engine::SaveStore::Delete(PlayUtil::kRecordId);
    PlayUtil::Instance().ToLevel();  // nothing rises: it only saves

    EXPECT_EQ(play().Level, 4);
    EXPECT_EQ(play().upTime, 1);
    EXPECT_FLOAT_EQ(play().levPro, 0.5f);
    EXPECT_EQ(tasks[7].nowNum, 1);
    EXPECT_TRUE(host_->calls().empty());
    EXPECT_TRUE(engine::SaveStore::Exists(PlayUtil::kRecordId));
}

TEST_F(PlayUtilTest, GethighLevelNamesTheFirstHighestBoard) {
    struct Case {
        int car, tank, air;
        const char* want;
    };
    // Ties go to the first board in the order Car, Tank, Air, so 3, 5, 5 names Tank. When the
    // highest level is 1 the result is a bare "1" without a kind.
    for (const Case& c :
         {Case{3, 5, 5, "坦_5"}, Case{1, 1, 1, "1"}, Case{2, 1, 2, "车_2"}, Case{1, 1, 7, "飞_7"}}) {
        play().solDic.at(RoleType::Car).maxLevel = c.car;
        play().solDic.at(RoleType::Tank).maxLevel = c.tank;
        play().solDic.at(RoleType::Air).maxLevel = c.air;
        EXPECT_EQ(PlayUtil::Instance().GethighLevel(), c.want);
    }
}

TEST_F(PlayUtilTest, GetHightLevelAndTypeNamesTheFirstHighestSquadMember) {
    // An empty squad gives the same bare "1" as a board set with nothing above level 1.
    EXPECT_EQ(PlayUtil::Instance().GetHightLevelAndType(), "1");
    auto member = [](PlayerData::PlayerType t, int level) {
        PlayerData p;
        p.type = t;
        p.level = level;
        return p;
    };
    // The plane and the second car tie at 3, and the plane wins because it comes earlier in the
    // squad.
    play().nowPlaters = {member(PlayerData::PlayerType::Car, 1), member(PlayerData::PlayerType::Plane, 3),
                         member(PlayerData::PlayerType::Car, 3)};
    EXPECT_EQ(PlayUtil::Instance().GetHightLevelAndType(), "飞_3");
}

TEST_F(PlayUtilTest, GetAdXiTakesTheFirstStepAboveTodaysVideos) {
    // maxAd is exclusive: 5 videos are not below 5, so the second row answers with 0.8. The -1 in
    // the last row sets no upper end, which is how 12 gets 0.5.
    OverrideSheet("配置表_DownConfig_Sheet", "id,minAd,maxAd,xishu\n1,0,5,1\n2,5,10,0.8\n3,10,-1,0.5\n");
    struct Case {
        int videos;
        float want;
    };
    for (const Case& c : {Case{0, 1.f}, Case{5, 0.8f}, Case{9, 0.8f}, Case{12, 0.5f}}) {
        play().xiAdTime = c.videos;
        EXPECT_FLOAT_EQ(PlayUtil::Instance().GetAdXi(), c.want) << c.videos;
    }
    // A sheet with a header and no rows leaves the coefficient at 1, so rewards are not scaled.
    OverrideSheet("配置表_DownConfig_Sheet", "id,minAd,maxAd,xishu\n");
    EXPECT_FLOAT_EQ(PlayUtil::Instance().GetAdXi(), 1.f);
}

TEST_F(PlayUtilTest, AddHbCoinKeepsEveryCreditWholeAndShowsWholeCents) {
    PlayUtil& util = PlayUtil::Instance();
    // 0.23 * 0.8 is 0.184, and 0.004 more makes 0.188, shown as 0.19. Rounding each credit to
    // cents as it came in would leave 0.18 and lose the small one.
    util.AddHbCoin(0.23f * 0.8f);  // a cash draw scaled by the ad coefficient
    util.AddHbCoin(0.004f);        // below a cent
    EXPECT_FLOAT_EQ(play().hbCoin, 0.188f);
    Step();  // saves reach the disk by the end of the frame at the latest
    EXPECT_FLOAT_EQ(Saved(PlayUtil::kRecordId)->at("hbCoin").get<float>(), 0.188f);
    EXPECT_FLOAT_EQ(util.ShownHbCoin(), 0.19f);

    // Float sums drift (a thousand credits of 0.1 give 99.99905); the shown balance is whole cents.
    play().hbCoin = 99.99905f;
    // Compared exactly on purpose: the rounding has to land on 100 itself, not close to it.
    EXPECT_EQ(util.ShownHbCoin(), 100.0f);
}

TEST_F(PlayUtilTest, CreditsOwedByTheLastRunArePaidOnceAndThisRunsAreLeftToTheirOwnCredit) {
    PlayUtil::Instance().ForChu();
    // The first number of an entry is a percentage for the first tier's progress, the second is
    // cash for hbCoin.
    play().owedCredits = {{2.5f, 0}, {0, 1.25f}, {0.4f, 0}};
    PlayUtil::SavePlayData();
    // Entries loaded from the file after this count as the last run's; those added by OweCredit
    // from here on are this run's.
    Relaunch();
    PlayUtil& pu = PlayUtil::Instance();
    pu.ForChu();

    pu.OweCredit(0.4f, 0);  // collected in this run, equal to one left by the last
    pu.OweCredit(0, 0);     // nothing to owe
    // NaN is refused with a log line and adds no entry.
    pu.OweCredit(std::nanf(""), 1);
    EXPECT_TRUE(engine::Log::Contains("奖励数额无效"));
    pu.SettleCredit(0.4f, 0);  // its own credit takes this run's entry, not the last run's
    pu.OweCredit(3, 0);
    // Three entries from the last run, plus 0.4 added and settled again, plus the 3 still open,
    // make four.
    EXPECT_EQ(play().owedCredits.size(), 4u);

    // Pays the last run's entries only: 2.5 + 0.4 gives 2.9 progress and 1.25 goes to cash. Had
    // SettleCredit taken the older 0.4, progress would stop at 2.5 and this run's 0.4 would stay
    // listed beside the 3.
    pu.PayOwedCredits();
    EXPECT_FLOAT_EQ(play().redItemDatas.at(1).nowProgerss, 2.9f);
    EXPECT_FLOAT_EQ(play().hbCoin, 1.25f);
    EXPECT_EQ(play().owedCredits, (std::vector<OwedCredit>{{3, 0}}));
    EXPECT_TRUE(engine::Log::Contains("补发上次未到账的奖励: 2.5% 0元"));
    Play saved;
    ASSERT_EQ(engine::SaveStore::Load(PlayUtil::kRecordId, saved), engine::LoadStatus::Ok);
    // If the payment and the removal were saved separately, a stop between them could pay an entry
    // twice or lose it.
    EXPECT_EQ(saved, play()) << "paid and removed in one save";

    pu.PayOwedCredits();  // once per run
    EXPECT_FLOAT_EQ(play().redItemDatas.at(1).nowProgerss, 2.9f);
    EXPECT_EQ(play().owedCredits.size(), 1u);
}

TEST_F(PlayUtilTest, GetValueAndKeyReportsTiersAndQuotasWithProgress) {
    PlayUtil::Instance().ForChu();
    // Entries without progress are left out, so both lists are empty although ForChu has made the
    // records.
    EXPECT_EQ(PlayUtil::Instance().GetValueAndKey(true), R"({"array":[]})");
    EXPECT_EQ(PlayUtil::Instance().GetValueAndKey(false), R"({"array":[]})");

    // The flag passed in picks the entries whose configured isTrue matches it. A quota's key ends
    // in the number of its next withdrawal: 602 with two already taken gives "fh602_3", and 601
    // with none gives "fh601_1".
    play().redItemDatas.at(1).nowProgerss = 35.5f;    // isTrue 1
    play().redItemDatas.at(5).nowProgerss = 100;      // isTrue 0
    play().bonusItemDatas.at(601).progress = 12.25f;  // isTrue 1, no withdrawal yet
    play().bonusItemDatas.at(602).progress = 66.66f;
    play().bonusItemDatas.at(602).alreadyGetNum = 2;
    play().bonusItemDatas.at(603).progress = 0.3f;  // isTrue 0

    EXPECT_EQ(PlayUtil::Instance().GetValueAndKey(true),
              R"({"array":[{"key":"1","value":"35.5"},{"key":"fh601_1","value":"12.25"},)"
              R"({"key":"fh602_3","value":"66.66"}]})");
    EXPECT_EQ(PlayUtil::Instance().GetValueAndKey(false),
              R"({"array":[{"key":"5","value":"100"},{"key":"fh603_1","value":"0.3"}]})");
}

TEST_F(PlayUtilTest, AddSolAndAddRedFillExistingCellsOnly) {
    // AddSol takes no board: it finds the one for the weapon's own kind, here kind 2, which is
    // Tank. AddRed is handed its board by the caller.
    const ArmsConfig tank = *StaticData::Instance().FindArms(2, 1);
    PlayUtil::Instance().AddSol("box5", OneRoleData(BoxState::SOLDIER, tank));
    EXPECT_EQ(play().solDic.at(RoleType::Tank).boxItem.at("box5").arnm, tank);
    EXPECT_TRUE(engine::SaveStore::Exists(PlayUtil::kRecordId));

    TypeRoles& air = play().solDic.at(RoleType::Air);
    PlayUtil::Instance().AddRed("box13", OneRoleData(BoxState::PEO, tank), air);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "box13"));
    // The unknown key is logged as an error and must not be inserted, or the board would grow past
    // its 12 cells.
    EXPECT_EQ(air.boxItem.size(), 12u);
}

}  // namespace
