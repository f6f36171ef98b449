// A player on the map: what hides it, the rising word's steps, the banner's pace, a
// flying figure's bob, the light show's stages and the waiting animation's frames, on the
// fake clock.
#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Kestu_Player.h"
#include "world/Kestu_Light.h"

namespace orvel::test {
namespace {

// Drives another player, id 77 in slot 2, through its draw and step methods and checks the state
// they leave, not what is painted. The methods compare the clock with their last step, so a test
// advances the time first and then calls them. This world supplies the switches for the
// information pages and the sky map, and its random draw is fixed at 0 to keep runs repeatable.
class PagesWorld : public RecordingWorld {
public:
	bool HumInfoPagesShown() const override { return pages; }
	bool IsSkyMap(bool, bool) const override { return sky; }
	std::int32_t RandomBelow(std::int32_t) const override { return 0; }
	bool pages = false;
	bool sky = false;
};

class PlayerDrawTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		SetActorWorld(&pages);
		other = &Players.Make(2);
		other->Id = 77;
		// Map and screen position are the same, so expected light points can be read directly from
		// 300.
		other->MapX = other->MapY = other->ScreenX = other->ScreenY = 300;
	}
	PagesWorld pages;
	TPlayers *other = nullptr;
};

TEST_F(PlayerDrawTest, WhatKeepsAPlayerOffTheMap)
{
	struct Case {
		const char *what;
		void (*set)(TPlayers &, PagesWorld &);
	} cases[] = {
		{ "not shown", [](TPlayers &p, PagesWorld &) { p.Shown = 0; } },
		{ "the information pages", [](TPlayers &, PagesWorld &w) { w.pages = true; } },
		{ "a busy team member",
		    [](TPlayers &p, PagesWorld &) {
		        p.FightState = 2;
		        p.TeamState = 2;
		    } },
		{ "partners suppressed", [](TPlayers &p, PagesWorld &) { p.PartnersSuppressed = 1; } },
	};
	for (const Case &c : cases) {
		other->Shown = 1;
		other->FightState = other->TeamState = other->PartnersSuppressed = 0;
		pages.pages = false;
		// ShadowOn serves as the probe: a draw that gets past the checks sets it to 1, as the
		// unhindered draw after the loop confirms.
		other->ShadowOn = 0;
		c.set(*other, pages);
		other->DrawOnMap();
		EXPECT_EQ(other->ShadowOn, 0) << c.what; // left before it was touched
	}
	other->Shown = 1;
	other->FightState = other->TeamState = other->PartnersSuppressed = 0;
	pages.pages = false;
	other->DrawOnMap();
	EXPECT_EQ(other->ShadowOn, 1);
}

TEST_F(PlayerDrawTest, TheRisingWordEndsAfterElevenSteps)
{
	other->StartEffect("LevelUP", 0);
	int steps = 0;
	// The limit of 50 ends the loop even if the word never clears itself.
	while (!other->OverlayEffect.empty() && steps < 50) {
		clock.Advance(100);
		other->DrawFloatingNumber();
		++steps;
	}
	EXPECT_EQ(steps, 11);
	EXPECT_EQ(other->OverlayEffectParam, 0);
	// A new word starts again at the head.
	other->StartEffect("ExpUP", 40);
	EXPECT_EQ(other->EffectRise, 0);
}

TEST_F(PlayerDrawTest, TheBannerAdvancesAtMostEvery200Ms)
{
	other->TeamState = 1;
	// Starts the wait now, so the first step is measured from the loop's beginning.
	other->BannerTick = clock.TickCount();
	// Frames of 30 ms do not hit 200 exactly; the seventh, at 210 ms, is the first past it, and 21
	// frames hold three such waits.
	for (int frame = 0; frame < 21; ++frame) {
		clock.Advance(30);
		other->DrawOnMap();
	}
	EXPECT_EQ(other->BannerFrame, 3); // 630 ms: at 210, 420 and 630
}

TEST_F(PlayerDrawTest, AFlyingFigureBobsBetweenItsBounds)
{
	pages.sky = true;
	player->RobotForm = 1;
	other->RobotForm = 1;
	other->FightState = 0;
	std::vector<std::int32_t> offsets;
	for (int frame = 0; frame < 26; ++frame) {
		clock.Advance(51);
		other->DrawOnMap();
		offsets.push_back(other->BobOffset);
	}
	// Each frame moves the figure by 3: six steps up to 18, twelve down to -18, then eight up to
	// 6, which makes the 26 frames.
	const std::vector<std::int32_t> expected { 3, 6, 9, 12, 15, 18, 15, 12, 9, 6, 3, 0, -3, -6, -9, -12, -15, -18, -15,
		-12, -9, -6, -3, 0, 3, 6 };
	EXPECT_EQ(offsets, expected);
}

TEST_F(PlayerDrawTest, TheLightShowRunsItsStagesInSlotsOneToThree)
{
	other->StartLightShow(2, 3);
	ASSERT_NE(other->ShowLight[2], nullptr);
	EXPECT_EQ(other->ShowLight[2]->Active, 10251);
	EXPECT_EQ(other->ShowLightAt[2].X, 300);
	// The light sits 20 below the player's 300, with X unchanged.
	EXPECT_EQ(other->ShowLightAt[2].Y, 320);
	// Stops at stage 5, or after 400 frames (12 seconds) if the show gets stuck.
	for (int frame = 0; frame < 400 && other->LightStage[2] < 5; ++frame) {
		clock.Advance(30);
		other->StepLightShow(2);
	}
	EXPECT_EQ(other->LightStage[2], 5);
	EXPECT_EQ(other->ShowLight[2]->Active, 10252);
	EXPECT_EQ(other->ShowLight[2]->FirstFrame, 3); // the parameter's frame
	EXPECT_TRUE(other->ShowLight[2]->Loop);
	// A running show is not restarted; a finished one may be.
	other->LightStage[1] = 2;
	other->StartLightShow(1, 1);
	EXPECT_EQ(other->ShowLight[1], nullptr);
	other->StartLightShow(2, 4);
	EXPECT_EQ(other->LightStage[2], 0);
	// The map change clears it.
	other->StopLightShow();
	EXPECT_EQ(other->ShowLight[2], nullptr);
}

TEST_F(PlayerDrawTest, TheWaitingAnimationCyclesEvery500Ms)
{
	other->ShowWaiting();
	std::vector<int> frames;
	for (int i = 0; i < 4; ++i) {
		// Exactly 500 ms is enough for a step. The frames run from 1 to 3 and wrap, so the third
		// step shows 1 again.
		clock.Advance(500);
		other->DrawOnMap();
		frames.push_back(other->WaitFrame);
	}
	EXPECT_EQ(frames, (std::vector<int> { 2, 3, 1, 2 }));
	other->HideWaiting();
	EXPECT_EQ(other->WaitingShown, 0);
}

} // namespace
} // namespace orvel::test
