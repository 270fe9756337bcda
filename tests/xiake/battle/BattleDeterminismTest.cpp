// The same seed and the same inputs give the same battle: every second a hash of every unit's position and
// health, and the outcome, compared over two runs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BattleFixture.h"

namespace {
using battle_test::BattleFixture;

uint64_t Mix(uint64_t h, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (h ^ bits) * 1099511628211ull;
}

class BattleDeterminism : public BattleFixture {
  protected:
    struct Trace {
        std::vector<uint64_t> seconds;
        std::string outcome;
    };
    Trace Play() {
        Trace t;
        StartGame();
        play().FightLevel = 10;  // a preset with two arms
        AddSquad({4, 4, 3, 3});
        Manager()->AddNewPlayer(FightManager::ArmyType::Tank, 3);
        page->fightBt->InitFight();
        Launch();
        for (int s = 0; s < 60 && t.outcome.empty(); ++s) {
            StepSeconds(1);
            // The end opens its envelope: "win" or "lose", and the level to play next.
            if (EnvelopeShown()) t.outcome = Envelope()->toSign + " " + std::to_string(play().FightLevel);
            uint64_t h = 1469598103934665603ull;
            for (Player* p : Players()) {
                const auto pos = p->gameObject()->transform().position();
                h = Mix(Mix(Mix(h, pos.x), pos.y), p->health);
            }
            for (Enemy* e : Enemies()) {
                const auto pos = e->gameObject()->transform().position();
                h = Mix(Mix(Mix(h, pos.x), pos.y), e->health);
            }
            t.seconds.push_back(h);
        }
        return t;
    }
};
}  // namespace

TEST_F(BattleDeterminism, TheSameSeedAndInputsGiveTheSameUnitsEverySecondAndTheSameOutcome) {
    const Trace first = Play();
    TearDown();
    SetUp();
    const Trace second = Play();
    ASSERT_FALSE(first.outcome.empty()) << "the battle ended within a minute";
    EXPECT_EQ(first.outcome, second.outcome);
    EXPECT_EQ(first.seconds, second.seconds);
    EXPECT_GT(first.seconds.size(), 3u);
}
