/*
 * Checks that a board cell's weapon climbs one level at a time and stays put at the last, and that
 * building a red box reads the game clock and the current fight level and reports an event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "xiake/framework/data/OneRoleData.h"
#include "xiake/framework/data/PlayUtil.h"

namespace {

using OneRoleDataTest = data_test::DataFixture;

TEST_F(OneRoleDataTest, UpArmsStepsUpAndStopsAtTheKindsLastLevel) {
    const auto& car = StaticData::Instance().armsDic.at(1);
    // Levels are keyed from 1 without gaps, so the size is also the last level.
    const int last = int(car.size());
    OneRoleData cell(BoxState::SOLDIER, car.at(1));
    cell.UpArms();
    EXPECT_EQ(cell.arnm, car.at(2));
    cell = OneRoleData(BoxState::SOLDIER, car.at(last));
    cell.UpArms();
    EXPECT_EQ(cell.arnm, car.at(last));
}

TEST_F(OneRoleDataTest, RedBoxStampsTheGameClockAndSendsItsVideoEvent) {
    // Clock and fight level must be set before the box is built, because the constructor copies
    // both into it.
    SetClock(2000, 1, 1, 0, 0, 0);
    PlayUtil::Instance().play.FightLevel = 6;
    const OneRoleData box(BoxState::RED, ArmsConfig());

    EXPECT_EQ(box.backTime, 630822816000000000);  // ticks of 2000-01-01 00:00
    EXPECT_EQ(box.showLevel, 6);
    EXPECT_EQ(TextArgs("umengOnEvent"),
              (std::vector<std::vector<std::string>>{{box.isAd ? "hcw_video" : "hcw_no_video", "6"}}));
    EXPECT_EQ(OneRoleData::FromTicks(box.backTime), TimeExtension::MakeDateTime(2000, 1, 1));
}

}  // namespace
