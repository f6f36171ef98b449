// The experience text over a fighter lasts exactly 2000 ms and shows only over the local
// player's own fighters.
#include <gtest/gtest.h>

#include "battle/TFightHum.h"
#include "platform/Clock.h"

namespace orvel {
namespace {

TEST(FighterExpTextTest, TheTextGoesTwoSecondsAfterTheGain)
{
	platform::FakeClock clock { 50000 };
	platform::SetClock(&clock);
	TFightHum fighter(1);
	fighter.ExpGainAmount = 120;
	fighter.ExpGainShown = 1;
	fighter.ExpGainTick = clock.TickCount();
	const struct {
		std::uint32_t after;
		std::uint8_t shown;
	} steps[] = { { 0, 1 }, { 1999, 1 }, { 1, 0 }, { 5000, 0 } };
	for (const auto &s : steps) {
		clock.Advance(s.after);
		fighter.DrawExpText(0, 0);
		EXPECT_EQ(fighter.ExpGainShown, s.shown) << s.after;
	}
	platform::SetClock(nullptr);
}

// The local player's character (kind 1, or 2 with its id) and its partners and pets (kinds
// 4 and 24 it owns) show their gains; other players, their partners and monsters do not.
TEST(FighterExpTextTest, OnlyTheLocalPlayersOwnFightersShowTheirGain)
{
	constexpr std::uint32_t me = 77;
	const struct {
		std::uint8_t kind;
		std::uint32_t id, owner;
		bool own;
	} cases[] = { { 1, me, 0, true }, { 2, me, 0, true }, { 2, 78, 0, false }, { 4, 12001, me, true }, { 24, 12001, me, true },
		{ 4, 12001, 78, false }, { 3, me, me, false }, { 32, 12001, me, false } };
	for (const auto &c : cases) {
		TFightHum fighter(1);
		fighter.Kind = c.kind;
		fighter.Id = c.id;
		fighter.OwnerId = c.owner;
		EXPECT_EQ(fighter.IsOwnFighterOf(me), c.own) << int(c.kind) << " " << c.id << " " << c.owner;
	}
}

} // namespace
} // namespace orvel
