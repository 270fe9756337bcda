/*
 * Checks that integer, float and string preferences fall back to the caller's default while a key
 * is absent, read back what was stored, and fall back again once the key has been deleted.
 */
#include <gtest/gtest.h>

#include "xiake/GameTestFixture.h"
#include "xiake/framework/core/PlayerPrefsExtension.h"

namespace {

class PlayerPrefsExtensionTest : public GameTestFixture {};

TEST_F(PlayerPrefsExtensionTest, ValuesRoundTripAndMissingKeysGiveTheDefault) {
    // These reads need the three keys to be absent at the start, so they must stay ahead of the
    // writes.
    EXPECT_EQ(PlayerPrefsExtension::GetPlayerPrefsInt("1tx", 4), 4);
    EXPECT_FLOAT_EQ(PlayerPrefsExtension::GetPlayerPrefsFloat("TodayDayPigMoney", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefsExtension::GetPlayerPrefsString("day", "none"), "none");

    PlayerPrefsExtension::SetPlayerPrefsInt("1tx", 2);
    PlayerPrefsExtension::SetPlayerPrefsFloat("TodayDayPigMoney", 0.25f);
    PlayerPrefsExtension::SetPlayerPrefsString("day", "3_14");
    EXPECT_EQ(PlayerPrefsExtension::GetPlayerPrefsInt("1tx"), 2);
    EXPECT_FLOAT_EQ(PlayerPrefsExtension::GetPlayerPrefsFloat("TodayDayPigMoney"), 0.25f);
    EXPECT_EQ(PlayerPrefsExtension::GetPlayerPrefsString("day"), "3_14");

    PlayerPrefsExtension::DelateKey("day");
    EXPECT_EQ(PlayerPrefsExtension::GetPlayerPrefsString("day", "gone"), "gone");
}

}  // namespace
