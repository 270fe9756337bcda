/*
 * Checks how progress moves through the chain of withdrawal tiers kept in the play record.
 * AddProgress feeds the first tier below 100, and a fill passes the excess plus the pending
 * GameManager bonus to the next tier. The query functions then read the same records, so tests set
 * tier progress directly and compare what the queries return. Reports to the host and saved data
 * are checked beside the live values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/DataTestSupport.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/rewards/RedItemData.h"

namespace {

class RedItemDataTest : public data_test::DataFixture {
  protected:
    // The log and host calls are cleared last, so whatever the setup itself produced does not
    // count in a test's exact call counts.
    void SetUp() override {
        DataFixture::SetUp();
        PlayUtil::Instance().ForChu();  // every tier record, nothing saved
        engine::Log::Clear();
        host_->ClearCalls();
    }
    static Play& play() { return PlayUtil::Instance().play; }
    static RedItemData& Tier(int id) { return play().redItemDatas.at(id); }
    static int Tiers() { return int(play().redItemDatas.size()); }
    // Joins an event's name and its first argument with a space; further arguments are dropped.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& a : TextArgs("umengOnEvent")) out.push_back(a.size() > 1 ? a[0] + " " + a[1] : a[0]);
        return out;
    }
};

TEST_F(RedItemDataTest, AFillGivesTheExcessAndTheBonusToTheNextTierUncappedAndReportsOnce) {
    ASSERT_EQ(Tiers(), 12);
    Tier(1).nowProgerss = 99.5f;
    GameManager::Instance().rewBai = 3;
    // 99.5 + 2 overshoots by 1.5, and the bonus of 3 travels with it, so tier 2 gets 4.5 and the
    // bonus is used up.
    RedItemData::AddProgress(2, false);
    EXPECT_EQ(Tier(1).nowProgerss, 100);
    EXPECT_FLOAT_EQ(Tier(2).nowProgerss, 4.5f);
    EXPECT_EQ(GameManager::Instance().rewBai, 0);
    ASSERT_EQ(host_->CountCalls("hbCoin"), 1u);
    EXPECT_EQ(TextArgs("hbCoin")[0][0], PlayUtil::Instance().GetValueAndKey(true)) << "the filled tiers";
    EXPECT_EQ(Events(), (std::vector<std::string>{"achieve_withdraw 1_0_0.3_1"}));
    // The stored record is read after a frame step, not straight after the add.
    Step();
    EXPECT_FLOAT_EQ(
        engine::SaveStore::Peek(PlayUtil::kRecordId)->at("redItemDatas").at("2").at("nowProgerss"), 4.5f);

    // 300 on a tier at 50: the next tier holds 250 and the one after takes the next add.
    Tier(2).nowProgerss = 50;
    RedItemData::AddProgress(300, false);
    EXPECT_EQ(Tier(2).nowProgerss, 100);
    EXPECT_EQ(Tier(3).nowProgerss, 250);
    // Tier 3 at 250 counts as full, so this add skips it and lands on tier 4.
    RedItemData::AddProgress(1, false);
    EXPECT_EQ(Tier(3).nowProgerss, 250);
    EXPECT_EQ(Tier(4).nowProgerss, 1);
}

TEST_F(RedItemDataTest, PastTheLastTierTheExcessIsDroppedAndAFullModelRefusesTheAdd) {
    for (int id = 1; id < 12; ++id) Tier(id).nowProgerss = 100;
    Tier(12).nowProgerss = 99;
    GameManager::Instance().rewBai = 4;
    // 99 + 5 leaves an excess of 4 with no tier to take it, so it is lost, while the bonus
    // survives.
    RedItemData::AddProgress(5, false);
    EXPECT_EQ(Tier(12).nowProgerss, 100);
    EXPECT_EQ(GameManager::Instance().rewBai, 4) << "kept when there is no next tier";

    // Every tier full.
    EXPECT_FALSE(RedItemData::IsPassDang(1));
    // 0 is the answer for "no tier left"; real tier ids start at 1.
    EXPECT_EQ(RedItemData::GetFirstUnGetProgress(false, true), 0);
    EXPECT_EQ(RedItemData::GetNowProgressInfo(), HbFillConfig{}) << "tier 0 has no fill rows";
    // A copy, so the comparison below shows that the refused add changed no tier.
    const Play before = play();
    RedItemData::AddProgress(1, false);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "添加进度失败"));
    EXPECT_EQ(play().redItemDatas, before.redItemDatas);
    Step();
    EXPECT_TRUE(engine::SaveStore::Exists(PlayUtil::kRecordId)) << "the play record is still saved";
}

TEST_F(RedItemDataTest, OrdinaryAddsKeepThreeDecimalsAndReportOnlyAfterACountedVideo) {
    // Rounding after each add matters: ten plain float additions of 0.1f end slightly above 1, and
    // this check is exact.
    for (int i = 0; i < 10; ++i) RedItemData::AddProgress(0.1f, false);
    EXPECT_EQ(Tier(1).nowProgerss, 1.0f);
    RedItemData::AddProgress(1.0f / 3, false);
    EXPECT_EQ(Tier(1).nowProgerss, 1.333f);
    // Exact ties (2.0625, 2.1875 in thousandths) go to the even neighbour.
    Tier(1).nowProgerss = 2;
    // Sixteenths are exact in binary floating point, so 2062.5 and 2187.5 thousandths are true
    // ties; they become 2062 and 2188.
    RedItemData::AddProgress(0.0625f, false);
    EXPECT_EQ(Tier(1).nowProgerss, 2.062f);
    Tier(1).nowProgerss = 2;
    RedItemData::AddProgress(0.1875f, false);
    EXPECT_EQ(Tier(1).nowProgerss, 2.188f);
    EXPECT_EQ(host_->CountCalls("hbCoin"), 0u);

    GameManager& gm = GameManager::Instance();
    // isAd marks that a video was counted. The next ordinary add reports once and clears it.
    gm.isAd = true;
    RedItemData::AddProgress(1, false);
    EXPECT_EQ(host_->CountCalls("hbCoin"), 1u);
    EXPECT_FALSE(gm.isAd);
    // A fill reports as such and leaves the flag alone.
    gm.isAd = true;
    // Tier 1 stands at 3.188, so 99 more fills it and takes the fill path.
    RedItemData::AddProgress(99, false);
    EXPECT_EQ(host_->CountCalls("hbCoin"), 2u);
    EXPECT_TRUE(gm.isAd);
}

TEST_F(RedItemDataTest, FillRowIsTheHighestStepTheCurrentTierHasReached) {
    struct Case {
        int tier;
        float progress;
        // Row ids run on across tiers: tier 1 uses 1 to 4, with steps at 50, 80 and 95, and tier 2
        // at 0 starts at 5.
        int row;
    } cases[] = {{1, 0, 1},  {1, 49.999f, 1}, {1, 50, 2}, {1, 80, 3},
                 {1, 95, 4}, {1, 99.9f, 4},   {2, 0, 5},  {3, 96, 12}};
    for (const Case& c : cases) {
        // Filling the lower tiers makes c.tier the first one below 100, which is the tier the
        // queries look at.
        for (int id = 1; id < c.tier; ++id) Tier(id).nowProgerss = 100;
        Tier(c.tier).nowProgerss = c.progress;
        EXPECT_EQ(RedItemData::GetNowProgressInfo().id(), c.row) << c.tier << " at " << c.progress;
        EXPECT_EQ(RedItemData::GetFirstUnGetProgress(false, true), c.tier);
        // The second argument picks the result: true gives the tier's id, false its progress.
        EXPECT_FLOAT_EQ(RedItemData::GetFirstUnGetProgress(false, false), c.progress);
        // IsPassDang tells whether an add would fill the current tier: the exact remainder does,
        // 0.01 less does not.
        EXPECT_EQ(RedItemData::IsPassDang(100 - c.progress), true);
        EXPECT_EQ(RedItemData::IsPassDang(99.99f - c.progress), false);
    }
    Tier(1).ChangeState(RedItemData::RedState::AlreadyGet);
    // Tier 2 is already at 100, so a true first argument selects by withdrawal state and not by
    // progress.
    EXPECT_EQ(RedItemData::GetFirstUnGetProgress(true, true), 2) << "the first tier not withdrawn";
    EXPECT_EQ(RedItemData::GetProgressWithID(3), 96);
    EXPECT_EQ(RedItemData::GetProgressWithID(99), 0);
}

TEST_F(RedItemDataTest, UnlockFollowsThePlayerLevelAndAWithdrawnTierStaysWithdrawn) {
    RedItemData* tier = nullptr;
    ASSERT_TRUE(RedItemData::GetData(3, tier, false));
    EXPECT_EQ(tier->unlockLevel, 3);
    // SaveData derives the state from the player's level against unlockLevel: below 3 the tier is
    // locked, at 3 it unlocks.
    RedItemData::SaveData(*tier, false);
    EXPECT_EQ(Tier(3).state, RedItemData::RedState::Lock);
    play().Level = 3;
    RedItemData::SaveData(Tier(3), false);
    EXPECT_EQ(Tier(3).state, RedItemData::RedState::Unlock);
    EXPECT_TRUE(Events().empty()) << "the stored state was Lock";
    RedItemData::SaveData(Tier(3), false);
    RedItemData::SaveData(Tier(3), false);
    // The event depends on the state stored before the call. The save that turned Lock into Unlock
    // was silent, the next one reported, and the third added nothing.
    EXPECT_EQ(Events(), (std::vector<std::string>{"unlock_withdraw 3"}));

    // AlreadyGet is final: ChangeState ignores later requests for the other states.
    Tier(3).ChangeState(RedItemData::RedState::AlreadyGet);
    EXPECT_TRUE(Tier(3).isAlreadyGet);
    for (auto s : {RedItemData::RedState::none, RedItemData::RedState::Lock, RedItemData::RedState::Unlock}) {
        Tier(3).ChangeState(s);
        EXPECT_EQ(Tier(3).state, RedItemData::RedState::AlreadyGet);
    }
    EXPECT_FALSE(RedItemData::GetData(99, tier, false));
    // The pointer still held tier 3 from the first lookup, so a failed lookup has to reset it.
    EXPECT_EQ(tier, nullptr);
    EXPECT_EQ(Tiers(), 12) << "nothing made for an id without a row";
}

}  // namespace
