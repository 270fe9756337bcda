/*
 * Drives the player-record operations and checks three results: the record in memory, the record
 * in the save store and the calls that reach the scripted host. Event reports are gated by keys
 * kept in the record's maiDian list, so a report is sent when its key is new and skipped when it
 * is already there. Money and bonus changes are read back through Saved, which flushes the queued
 * saves first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "engine/Prefs.h"
#include "engine/SaveStore.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/SaveData.h"

namespace {

class GameDataTest : public data_test::DataFixture {
  protected:
    // Host calls made while the fixture and the save data start up are dropped, so the counts in
    // the tests begin at zero.
    void SetUp() override {
        DataFixture::SetUp();
        SaveData::Instance().InitInfo();
        host_->ClearCalls();
    }
    GameData& gd() { return GameData::Instance(); }
    // Reads the gate keys from the saved record and not from memory, so a key that was added but
    // never saved would be missed. No saved record gives an empty list.
    std::vector<std::string> SavedKeys() {
        const auto saved = Saved(SaveData::kRecordId);
        return saved ? saved->at("maiDian").get<std::vector<std::string>>() : std::vector<std::string>{};
    }
};

TEST_F(GameDataTest, SaveMaiSendsOncePerIdParameterAndCalendarDay) {
    SetClock(2024, 5, 3, 9, 0, 0);
    gd().SaveMai("level_failp", "12");
    gd().SaveMai("level_failp", "12");
    SetClock(2025, 5, 3, 9, 0, 0);  // the year is not part of the key
    gd().SaveMai("level_failp", "12");

    EXPECT_EQ(TextArgs("umengOnEvent"), (std::vector<std::vector<std::string>>{{"level_failp", "12"}}));
    EXPECT_EQ(TextArgs("meCountEvent"), (std::vector<std::vector<std::string>>{{"level_failp", "12"}}));
    ASSERT_FALSE(SavedKeys().empty());
    // The key is id, parameter, month and day run together: "level_failp" + "12" + "5" + "3". A
    // year later the same day gives the same key, which is why the third call sent nothing.
    EXPECT_EQ(SavedKeys().back(), "level_failp1253");

    SetClock(2025, 5, 4, 0, 0, 0);
    gd().SaveMai("level_failp", "12");
    EXPECT_EQ(host_->CountCalls("umengOnEvent"), 2u);
    EXPECT_EQ(SavedKeys().back(), "level_failp1254");
}

TEST_F(GameDataTest, OnceEverGatesKeyAsDocumented) {
    struct Case {
        const char* gate;  // "one-mai" or "one"
        const char* id;
        const char* par;
        bool sends;
        const char* key;
    };
    // The rows build on each other: the keys stay in the record from row to row, so a row that
    // must not send relies on an earlier one having sent.
    const Case cases[] = {
        {"one-mai", "lottery", "3", true, "lottery3"},
        {"one-mai", "lottery", "3", false, "lottery3"},
        {"one-mai", "lottery", "4", true, "lottery4"},
        // Keys have no separators: ("a1", "2") and ("a", "12") make the same key, and only the first sends.
        {"one-mai", "a1", "2", true, "a12"},
        {"one-mai", "a", "12", false, "a12"},
        // SaveOne keys by the id alone but still sends the parameter.
        {"one", "guide", "7", true, "guide"},
        {"one", "guide", "8", false, "guide"},
    };
    // Running total over the rows, because the host's call list is not cleared between them.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.par);
        if (std::string(c.gate) == "one")
            gd().SaveOne(c.id, c.par);
        else
            gd().SaveOneMai(c.id, c.par);
        if (c.sends) ++sent;
        // Has to stop the test on a mismatch, since back() below needs at least one recorded call.
        ASSERT_EQ(host_->CountCalls("umengOnEvent"), sent);
        if (c.sends) {
            EXPECT_EQ(TextArgs("umengOnEvent").back(), (std::vector<std::string>{c.id, c.par}));
            EXPECT_EQ(SavedKeys().back(), c.key);
        }
    }
    const auto keys = gd().playerInfo.maiDian;
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "a12"), 1);
}

TEST_F(GameDataTest, AddRedMoneyRoundsHalfToEvenBroadcastsAndSaves) {
    int broadcasts = 0;
    // The handler holds a reference to the local counter, so it must not be called once this test
    // body has ended.
    EventSystem::Register(Const::MainEvent,
                          EventHandler::Static("count", [&broadcasts](const std::any&) { ++broadcasts; }));

    // 0.125 is an exact tie and goes to the even 0.12, where TryParseExtension::GetFloat would
    // give 0.13. With the 0.38 added below, the total is 0.50.
    gd().AddRedMoney(0.125);
    EXPECT_FLOAT_EQ(gd().playerInfo.Hb, 0.12f);
    gd().AddRedMoney(0.375);  // a tie again, to the even 0.38

    EXPECT_FLOAT_EQ(gd().playerInfo.Hb, 0.5f);
    EXPECT_FLOAT_EQ(gd().playerInfo.dayBi, 0.5f);
    EXPECT_EQ(broadcasts, 2);
    EXPECT_FLOAT_EQ(Saved(SaveData::kRecordId)->at("Hb").get<float>(), 0.5f);
}

TEST_F(GameDataTest, AddFhPreStopsAtTheCapAndIgnoresARecordAboveIt) {
    // The sums below assume the shipped cap of 100: 98 + 5 would be 103 and is cut to 100.
    ASSERT_FLOAT_EQ(StaticData::Instance().outBonus.max(), 100.f);
    gd().playerInfo.fhPre = 98;
    gd().AddFhPre(5);
    EXPECT_FLOAT_EQ(gd().playerInfo.fhPre, 100.f);
    EXPECT_FLOAT_EQ(Saved(SaveData::kRecordId)->at("fhPre").get<float>(), 100.f);

    // A record already above the cap is neither raised nor pulled back to it. The file still
    // holding 100 shows that this call saved nothing.
    gd().playerInfo.fhPre = 101;
    gd().AddFhPre(5);
    EXPECT_FLOAT_EQ(gd().playerInfo.fhPre, 101.f);
    EXPECT_FLOAT_EQ(Saved(SaveData::kRecordId)->at("fhPre").get<float>(),
                    100.f);  // not saved
}

TEST_F(GameDataTest, SmallOperationsChangeAndSaveTheRecord) {
    SetClock(2024, 12, 31, 23, 5, 9);
    gd().WriteNowTime();
    gd().SetGetMoney();
    const auto saved = Saved(SaveData::kRecordId);
    EXPECT_EQ(saved->at("ResurgenceTime"), "2024-12-31 23:05:09");
    EXPECT_TRUE(saved->at("isGet3Money").get<bool>());

    // The history is read from the preferences under the id followed by "tx", and a key that is
    // not there counts as 0.
    engine::PlayerPrefs::SetInt("3tx", 7);
    EXPECT_EQ(gd().GetWithdrawHistory("3"), 7);
    EXPECT_EQ(gd().GetWithdrawHistory("1"), 0);
}

}  // namespace
