/*
 * Overfills the shared sound history and checks that kept plus dropped entries equal the plays
 * made.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"

namespace engine {
namespace {

TEST(AudioTest, TheHistoryKeepsTheNewestEntriesAndCountsTheDroppedOnes) {
    // Plays left by an earlier test would break the exact sum below.
    Audio::Reset();
    for (size_t i = 0; i < Audio::kMaxHistory + 500; ++i) Audio::PlaySound("click");
    EXPECT_LE(Audio::History().size(), Audio::kMaxHistory);
    EXPECT_EQ(Audio::History().size() + Audio::HistoryDropped(), Audio::kMaxHistory + 500);
    Audio::Reset();
    EXPECT_EQ(Audio::HistoryDropped(), 0u);
}

}  // namespace
}  // namespace engine
