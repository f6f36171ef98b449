// A fighter's motion sets, their lights and its hover highlight's figure are made on their
// first use, long after the fighter: they must come out as they would have been made with
// it (the fighter's clocks and slot), and a round's renewal of the lights as made at the
// renewal. Making a fighter still names a missing expansion once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/NpcFigure.h"
#include "battle/TFightHum.h"
#include "platform/Clock.h"
#include "support/NeutralActorWorld.h"
#include "support/NeutralMovingHost.h"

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

TEST_F(FighterLazySetsTest, TheHighlightFigureFirstUsedLaterCarriesTheFightersClocks)
{
	TFightHum fighter(5);
	const THuman madeWith(-1);
	clock.Advance(4000);
	THuman &figure = fighter.Companion();
	EXPECT_EQ(&fighter.Companion(), &figure);
	EXPECT_EQ(figure.MapObjectCode, -1);
	EXPECT_EQ(figure.LastMoveTick, madeWith.LastMoveTick);
	EXPECT_EQ(figure.CreatedTick, madeWith.CreatedTick);
	EXPECT_EQ(figure.SpareTick, madeWith.SpareTick);
	EXPECT_EQ(figure.SpareTickValue, madeWith.SpareTickValue);
	EXPECT_EQ(figure.CreatedAt, madeWith.CreatedAt);
	// The pose steps on this clock: a figure stamped at its first draw would hold a frame.
	EXPECT_EQ(figure.FrameClock, madeWith.FrameClock);
}

class NoticeWorld : public test::NeutralActorWorld {
public:
	void ShowNotice(const char *text, std::uint32_t ms) override { notices.push_back(text + (" " + std::to_string(ms))); }
	std::vector<std::string> notices;
};

class ContentHost : public test::NeutralMovingHost {
public:
	bool ContentFlag(int level) const override { return level <= installed; }
	const char *ExpansionTitle(int level) const override { return level == 1 ? "First" : "Later"; }
	int installed = 3;
};

TEST_F(FighterLazySetsTest, MakingFightersNamesAMissingExpansionOnceAndLeavesThemUntouched)
{
	NoticeWorld world;
	ContentHost host;
	SetActorWorld(&world);
	SetMovingHost(&host);
	const std::pair<int, std::vector<std::string>> levels[]
	    = { { 0, { "First expansion not installed! 3000" } }, { 3, {} } };
	for (const auto &[installed, expected] : levels) {
		world.notices.clear();
		host.installed = installed;
		ResetMissingExpansionNotice();
		TFightHum first(1), second(2);
		EXPECT_EQ(world.notices, expected) << installed;
		EXPECT_TRUE(MissingExpansionNoticeShown()) << installed;
		EXPECT_EQ(first.Id, 0u);
		EXPECT_TRUE(first.Name.empty());
	}
	ResetMissingExpansionNotice();
	SetMovingHost(nullptr);
	SetActorWorld(nullptr);
}

} // namespace
} // namespace orvel
