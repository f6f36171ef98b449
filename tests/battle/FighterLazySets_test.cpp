// A fighter's motion sets and their lights are made on their first use, long after the
// fighter: they must come out as they would have been made with it (the fighter's clocks
// and slot), and a round's renewal of the lights as made at the renewal.
#include <gtest/gtest.h>

#include "battle/TFightHum.h"
#include "platform/Clock.h"

namespace orvel {
namespace {

class FighterLazySetsTest : public ::testing::Test {
protected:
	FighterLazySetsTest() { platform::SetClock(&clock); }
	~FighterLazySetsTest() override { platform::SetClock(nullptr); }
	platform::FakeClock clock { 70000 };
};

TEST_F(FighterLazySetsTest, SetsFirstUsedLaterCarryTheFightersClocksAndSlot)
{
	TFightHum fighter(7);
	clock.Advance(4000);
	const struct {
		std::size_t set;
		std::uint8_t motionSlot, lightOwner;
	} cases[] = { { 0, 7, 7 }, { 1, 7, 0 }, { 2, 0, 0 }, { 6, 0, 0 } };
	for (const auto &c : cases) {
		FighterMotionSet &set = *fighter.MotionSets[c.set];
		EXPECT_EQ(set.Motion.FighterSlot, c.motionSlot) << c.set;
		EXPECT_EQ(set.Motion.StepStamp, 70000u) << c.set;
		EXPECT_EQ(set.Motion.TrailStamp, 70000u) << c.set;
		for (std::size_t i = 0; i < set.Lights.size(); ++i) {
			const Fivra_TLight &light = *set.Lights[i];
			EXPECT_EQ(light.OwnerSlot, c.lightOwner) << c.set << " light " << i;
			EXPECT_EQ(light.FrameStamp, 70000u) << c.set << " light " << i;
			EXPECT_EQ(light.GlideStampY, 70000u) << c.set << " light " << i;
		}
	}
}

TEST_F(FighterLazySetsTest, ARenewedLightIsMadeAsAtTheRenewal)
{
	TFightHum fighter(3);
	fighter.MotionSets[0]->Lights[2]->PathCount = 9;
	clock.Advance(500);
	fighter.MotionSets[0]->Lights[2].Renew(3);
	clock.Advance(2500);
	const Fivra_TLight &light = *fighter.MotionSets[0]->Lights[2];
	EXPECT_EQ(light.PathCount, 0);
	EXPECT_EQ(light.OwnerSlot, 3);
	EXPECT_EQ(light.FrameStamp, 70500u);
	EXPECT_EQ(light.DelayStamp, 70500u);
	// A light once made stays the one used.
	fighter.MotionSets[0]->Lights[2]->PathCount = 4;
	EXPECT_EQ(fighter.MotionSets[0]->Lights[2]->PathCount, 4);
}

} // namespace
} // namespace orvel
