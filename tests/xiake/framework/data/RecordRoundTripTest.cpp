// Every saved record goes through the save store and comes back equal; older files keep defaults for the
// fields they lack; a record that does not fit its type is unreadable.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "DataTestSupport.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "xiake/bridge/UmengSave.h"
#include "xiake/features/LimitData.h"
#include "xiake/features/Turn.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/PlayerInfo.h"

namespace {

// Adds a helper that sends a record through both encoders and the save file. It needs equality on
// the record type, a conversion to JSON and a WriteRecord overload.
class RecordRoundTripTest : public data_test::DataFixture {
  protected:
    // The blank is taken by value, filled by Load and returned, so the caller compares what was
    // read with what was written. Passing a default record matters: a field that was never saved
    // keeps the blank's value and shows up as a difference.
    template <class T>
    T RoundTrip(const std::string& id, const T& record, T blank) {
        // Written straight from its fields, the record encodes to what its JSON encodes to.
        engine::CborWriter w(engine::SaveStore::kMaxDepth);
        WriteRecord(w, record);
        EXPECT_TRUE(w.ok()) << w.error();
        // The two encoders are compared as decoded values, not as bytes. A field added to one and
        // forgotten in the other fails here, before the file is involved.
        EXPECT_EQ(engine::Json::from_cbor(w.bytes()), engine::Json(record));
        EXPECT_TRUE(engine::SaveStore::Save(id, record));
        EXPECT_TRUE(engine::SaveStore::Flush());  // back from the file, not from the queued copy
        EXPECT_EQ(engine::SaveStore::Load(id, blank), engine::LoadStatus::Ok);
        return blank;
    }
};

TEST_F(RecordRoundTripTest, PlayerInfoComesBackWhole) {
    // A field left at its default would come back equal even if it was never written, so lists,
    // times and nested records get values of their own here.
    PlayerInfo p;
    p.FileVersion = 6.6f;
    p.isFir = false;
    p.guiBList = {true, true, false};
    p.Hb = 12.5f;
    p.suifh = 0.1;
    p.signList = {1, 2, 3};
    p.ResurgenceTime = "2024-05-03 10:00:00";
    p.fhDic = {MyTimeType(8, 30, 0), MyTimeType(20, 0, 15)};
    p.newDic[3].videoTask = true;
    // The 123 milliseconds check that times are saved finer than whole seconds; the text form
    // below ends in .123.
    p.newTime = TimeExtension::MakeDateTime(2023, 2, 28, 23, 59, 58, 123);
    p.upDic = {true, false, true, false};
    p.maiDian = {"FristEnterGameLoading", "level_failp1253"};
    p.txDic = {TixianData(1), TixianData(2)};
    p.txDic[1].signTime = TimeExtension::MakeDateTime(2024, 1, 2, 3, 4, 5);
    p.txDic[1].curPro = 40;

    EXPECT_EQ(RoundTrip("PlayConfig.dat", p, PlayerInfo()), p);

    engine::Json j = p;
    // Counts the saved fields, so adding or removing one fails here until the number is changed
    // along with it.
    EXPECT_EQ(j.size(), 88u);
    // A field without a value is written as null and not left out, so it still counts among the
    // 88.
    EXPECT_TRUE(j.at("DividendData").is_null());
    EXPECT_EQ(j.at("newTime"), "2023-02-28 23:59:58.123");
    EXPECT_EQ(j.at("fhDic").at(0), (engine::Json{{"Hour", 8}, {"Minute", 30}, {"Second", 0}}));
}

TEST_F(RecordRoundTripTest, NewPlayerInfoHasTheNewRecordValues) {
    const PlayerInfo p;
    EXPECT_FLOAT_EQ(p.FileVersion, 6.6f);
    EXPECT_TRUE(p.isFir);
    // The lower bound is included and the upper one is not, so an ID has seven digits and is at
    // most 9999998.
    EXPECT_GE(p.PlayerID, 1000000);
    EXPECT_LT(p.PlayerID, 9999999);
    EXPECT_EQ(p.guiBList, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(p.skinArr, std::vector<std::string>{"1"});
    EXPECT_EQ(p.bgArr, std::vector<std::string>{"money1"});
    EXPECT_EQ(p.newDic.size(), 7u);
    EXPECT_EQ(p.upDic, std::vector<bool>(4, false));
    EXPECT_FALSE(p.ResurgenceTime.has_value());
    EXPECT_EQ(p.qwfh, 10);
    EXPECT_EQ(p.getHbNum, 6);
    EXPECT_TRUE(p.poBin);
    EXPECT_TRUE(p.isLg);
}

TEST_F(RecordRoundTripTest, PlayComesBackWithBoardsSquadTasksTiersAndQuotas) {
    // Fills in the tiers and quotas first; without them the at() calls for tiers 2 and 3 and quota
    // 604 would throw.
    PlayUtil::Instance().ForChu();
    // A copy, so the edits below leave the service's own record alone.
    Play p = PlayUtil::Instance().play;
    p.solDic.at(RoleType::Tank).isLock = false;
    p.solDic.at(RoleType::Tank).rewardArms = {*StaticData::Instance().FindArms(2, 3)};
    p.solDic.at(RoleType::Tank).boxItem.at("box7") =
        OneRoleData(BoxState::PEO, *StaticData::Instance().FindArms(2, 2));
    OneRoleData& red = p.solDic.at(RoleType::Car).boxItem.at("box12");
    red.state = BoxState::RED;
    red.isAd = true;
    // Larger than 2 to the 53rd power, so a trip through a double would lose the last digits. The
    // tick count has to stay a 64-bit integer all the way.
    red.backTime = 638000000000000123;
    PlayerData member;
    member.type = PlayerData::PlayerType::Plane;
    member.iconName = "icon_fei_01";
    p.nowPlaters = {member, PlayerData()};
    TaskItemData task;
    task.taskID = 9;
    task.taskType = TaskItemData::TaskType::AchievementWin;
    task.state = TaskItemData::TaskState::Get;
    task.achievementLevel = 2;
    p.taskItemDatas = {task};
    p.redItemDatas.at(2).nowProgerss = 250.125f;
    p.redItemDatas.at(3).state = RedItemData::RedState::AlreadyGet;
    p.bonusItemDatas.at(604).alreadyGetNum = 3;
    p.inDate = TimeExtension::MakeDateTime(2024, 5, 3, 0, 0, 1);
    p.hbCoin = 99.99f;
    // One entry with a percentage and one with cash, so a swap of the two numbers would show.
    p.owedCredits = {{1.23f, 0}, {0, 0.5f}};

    const Play back = RoundTrip("Play.dat", p, Play());
    EXPECT_EQ(back, p);

    const engine::Json j = p;
    EXPECT_EQ(j.size(), 23u);
    // JSON object keys are text, so the enum and integer keys of the maps are saved as decimal
    // strings: Tank becomes "2" and quota 601 becomes "601". Changing the enum's numbers would
    // make saved boards load as another kind.
    EXPECT_TRUE(j.at("solDic").contains("2"));
    EXPECT_TRUE(j.at("redItemDatas").contains("1"));
    EXPECT_TRUE(j.at("bonusItemDatas").contains("601"));
    EXPECT_EQ(j.at("solDic").at("1").at("boxItem").at("box1").at("arnm").at("Level"), 1);
}

TEST_F(RecordRoundTripTest, TurnAndLimitDataComeBack) {
    // Both records are small and flat, and the values are picked to differ from what a new record
    // holds, the flags included.
    Turn t;
    t.TurntableNum = 3;
    t.turnTime = "5_3";
    t.dayTurn = 7;
    t.isTwelveRest = true;
    EXPECT_EQ(RoundTrip("Turn.dat", t, Turn()), t);

    LimitData l;
    l.baoTimes = TimeExtension::MakeDateTime(2024, 5, 2, 23, 59, 0);
    l.isBao = true;
    l.getIndex = 3;
    EXPECT_EQ(RoundTrip("LimitData.dat", l, LimitData()), l);
}

TEST_F(RecordRoundTripTest, AnOlderFileKeepsDefaultsForMissingFields) {
    // SaveJson stores the JSON as given, without passing through the record type, which lets a
    // test write a file that lacks fields.
    ASSERT_TRUE(engine::SaveStore::SaveJson(
        "PlayConfig.dat", engine::Json{{"FileVersion", 6.6}, {"Hb", 5}, {"maiDian", {"x"}}}));
    PlayerInfo p;
    ASSERT_EQ(engine::SaveStore::Load("PlayConfig.dat", p), engine::LoadStatus::Ok);
    EXPECT_FLOAT_EQ(p.Hb, 5.f);
    EXPECT_EQ(p.maiDian, std::vector<std::string>{"x"});
    // Load writes only the fields it finds. These two are not in the file, so they keep what the
    // constructor of p put there.
    EXPECT_EQ(p.Theme, 1);
    EXPECT_EQ(p.guiBList, (std::vector<bool>{false, true, true}));

    // A board saved without some kinds and cells keeps the new record's boards for them.
    ASSERT_TRUE(engine::SaveStore::SaveJson(
        "Play.dat", engine::Json{{"FightLevel", 3}, {"solDic", {{"2", {{"isLock", false}}}}}}));
    // The merge goes down into the boards: the file has only isLock for board "2", which unlocks
    // Tank, while Air and the Car board's starting fighters stay as the constructor made them.
    Play play;
    ASSERT_EQ(engine::SaveStore::Load("Play.dat", play), engine::LoadStatus::Ok);
    EXPECT_EQ(play.FightLevel, 3);
    EXPECT_FALSE(play.solDic.at(RoleType::Tank).isLock);
    EXPECT_TRUE(play.solDic.at(RoleType::Air).isLock);
    EXPECT_EQ(play.solDic.at(RoleType::Car).boxItem.at("box1").state, BoxState::SOLDIER);
    EXPECT_TRUE(play.owedCredits.empty()) << "saved before the list existed";
}

TEST_F(RecordRoundTripTest, ARecordOfTheWrongShapeIsUnreadableAndSetAside) {
    struct Case {
        const char* id;
        engine::Json bad;
    };
    // One row for each way to miss the shape: text where a number belongs, a date that does not
    // exist (February 2024 has 29 days), a map key that is not a number, and an array where the
    // record needs an object.
    const Case cases[] = {
        {"PlayConfig.dat", engine::Json{{"Hb", "lots"}}},
        {"PlayConfig.dat", engine::Json{{"newTime", "2024-02-30 00:00:00"}}},
        {"Play.dat", engine::Json{{"redItemDatas", {{"one", engine::Json::object()}}}}},
        {"Play.dat", engine::Json::array()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad.dump());
        ASSERT_TRUE(engine::SaveStore::SaveJson(c.id, c.bad));
        PlayerInfo p;
        Play play;
        // Load decodes into the type it is handed, so the record's id has to choose between the
        // two objects.
        const engine::LoadStatus status = std::string(c.id) == "Play.dat"
                                              ? engine::SaveStore::Load(c.id, play)
                                              : engine::SaveStore::Load(c.id, p);
        EXPECT_EQ(status, engine::LoadStatus::Unreadable);
        // Load itself moves the bad file away, so nothing is left under this id for the next start
        // to trip over.
        EXPECT_FALSE(engine::SaveStore::Exists(c.id));
    }
}

// A value outside what its field can mean is refused like a wrong type: the record is set aside with a
// warning that names the field, and the loader keeps its own record.
TEST_F(RecordRoundTripTest, AValueOutsideWhatItsFieldCanMeanSetsTheRecordAsideNamingTheField) {
    using engine::Json;
    // JSON text has no way to write NaN or infinity, so these two are put in as values while the
    // other rows are parsed from text.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* id;
        Json bad;
        const char* why;
    };
    const auto J = [](const char* text) { return Json::parse(text); };
    // The texts are matched as parts of a log line. Some stop before the upper limit, as in "is
    // outside -1 to", so that limit can change without touching this table. Paths use map keys and
    // list positions from 0: in nowPlaters.1.type the first member is valid and the second is
    // refused. 1099511627776 is 2 to the 40th power, whose low 32 bits are all zero, so a read
    // that cut it to 32 bits would see 0.
    const Case cases[] = {
        {"Play.dat", Json{{"hbCoin", nan}}, "field hbCoin: nan is not a finite 32-bit number"},
        {"Play.dat", Json{{"hbCoin", inf}}, "field hbCoin: inf is not a finite 32-bit number"},
        {"Play.dat", J(R"({"hbCoin": -1e6})"), "field hbCoin: -1000000 is outside 0 to inf"},
        {"Play.dat", J(R"({"FightLevel": 2147483648})"),
         "field FightLevel: 2147483648 does not fit a 32-bit whole number"},
        {"Play.dat", J(R"({"FightLevel": 0})"), "field FightLevel: 0 is outside 1 to 1000000000"},
        {"Play.dat", J(R"({"FightLevel": 2.5})"), "field FightLevel: 2.5 is not a whole number"},
        {"Play.dat", J(R"({"solDic": {"1": {"curHas": -5}}})"), "field solDic.1.curHas: -5 is outside -1 to"},
        {"Play.dat", J(R"({"solDic": {"2": {"boxItem": {"box3": {"state": 7}}}}})"),
         "field solDic.2.boxItem.box3.state: 7 is outside 0 to 3"},
        {"Play.dat", J(R"({"nowPlaters": [{"level": 2}, {"type": 5}]})"),
         "field nowPlaters.1.type: 5 is outside 0 to 2"},
        {"Play.dat", J(R"({"taskItemDatas": [{"nowNum": -1}]})"), "field taskItemDatas.0.nowNum: -1"},
        {"Play.dat", J(R"({"redItemDatas": {"1": {"nowProgerss": 1e39}}})"),
         "field redItemDatas.1.nowProgerss: 1e+39 is not a finite 32-bit number"},
        {"PlayConfig.dat", J(R"({"Hb": -1})"), "field Hb: -1 is outside 0 to inf"},
        {"PlayConfig.dat", J(R"({"signList": [1, 9]})"), "field signList.1: 9 is outside 1 to 7"},
        {"PlayConfig.dat", J(R"({"fhDic": [{"Hour": 24}]})"), "field fhDic.0.Hour: 24 is outside 0 to 23"},
        {"PlayConfig.dat", J(R"({"Hb": "lots"})"), "field Hb: \"lots\" is not a number"},
        {"Turn.dat", J(R"({"TurntableNum": -3})"), "field TurntableNum: -3 is outside 0 to"},
        {"LimitData.dat", J(R"({"getIndex": 0})"), "field getIndex: 0 is outside 1 to"},
        {"UmengSave.dat", J(R"({"umengKey": [["level_win", 1099511627776]], "umengKeyLabel": []})"),
         "the count of level_win is not from 1 to 2147483647"},
        {"UmengSave.dat", J(R"({"umengKey": [["level_win", 0]], "umengKeyLabel": []})"),
         "the count of level_win is not from 1 to 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad.dump());
        // Cleared for each row, or a warning left by an earlier row could satisfy the checks
        // below.
        engine::Log::Clear();
        ASSERT_TRUE(engine::SaveStore::SaveJson(c.id, c.bad));
        // Puts the record on disk before it is loaded, so the refusal and the setting aside work
        // on a real file.
        ASSERT_TRUE(engine::SaveStore::Flush());
        const std::string id = c.id;
        // New objects for each row, so the default checks at the end can't be affected by an
        // earlier load.
        PlayerInfo info;
        Play play;
        Turn turn;
        LimitData limit;
        UmengSave tally;
        // Set by one of the branches below; an id that none of them names is loaded as a
        // UmengSave, so a row for a new record type needs its own branch.
        engine::LoadStatus status;
        if (id == "Play.dat")
            status = engine::SaveStore::Load(id, play);
        else if (id == "PlayConfig.dat")
            status = engine::SaveStore::Load(id, info);
        else if (id == "Turn.dat")
            status = engine::SaveStore::Load(id, turn);
        else if (id == "LimitData.dat")
            status = engine::SaveStore::Load(id, limit);
        else
            status = engine::SaveStore::Load(id, tally);
        EXPECT_EQ(status, engine::LoadStatus::Unreadable);
        EXPECT_FALSE(engine::SaveStore::Exists(id)) << "set aside";
        // On failure the last log line is printed, which is usually enough to see how the message
        // differs.
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, c.why))
            << (engine::Log::Lines().empty() ? std::string() : engine::Log::Lines().back().text);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "save record " + id + " is unreadable"));
        // A refused load must not leave half a record behind: FightLevel 1 and Hb 0 are the
        // constructors' values. Callers such as ForChu rely on this when they go on with their own
        // record.
        EXPECT_EQ(play.FightLevel, 1) << "the loader's record is untouched";
        EXPECT_EQ(info.Hb, 0);
    }
}

}  // namespace
