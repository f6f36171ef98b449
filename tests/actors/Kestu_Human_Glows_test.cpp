// The glows of a character's equipment grade and rank, the special light of a worn look
// and the guarding motions' action light: which light plays, with which name, where.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {
namespace {

// One record for each light handed to the world. The values are copied at the moment of the call,
// so a light restarted under another name later doesn't change what was recorded.
struct DrawnGlow {
	std::string code;
	std::int32_t x, y;
	std::uint8_t frames;
	std::int32_t interval;
};

// Takes the place of the actors' world: it notes lights instead of painting them, and answers the
// questions about display state, battle field and options from fields that a test sets before it
// draws.
class GlowWorld : public test::RecordingWorld {
public:
	void DrawFigureLight(TMLight &light, std::int32_t x, std::int32_t y) override
	{
		drawn.push_back({ light.Code, x, y, light.FrameCount, light.Interval });
	}
	std::uint8_t ControlDisplayState() const override { return displayState; }
	bool BattleFieldExists() const override { return battleField; }
	// Option 10 answers for the own effects and 11 for the others'. Any other option reads as on,
	// so it can't be what keeps a glow off here.
	bool HumInfoOption(int n) const override { return n == 10 ? ownEffects : n == 11 ? othersEffects : true; }
	std::vector<DrawnGlow> drawn;
	std::uint8_t displayState = 0;
	bool battleField = false;
	bool ownEffects = true, othersEffects = true;
};

class GlowTest : public test::ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		SetActorWorld(&glows);
		// Ids 1 and 33 are what OwnerId and MasterId point at in the gate test, where they decide
		// whose partner a figure is.
		player->Id = 1;
		other = &Players.Make(3);
		other->Id = 33;
		HumManage->PlayerCount = 3;
	}
	static void Place(THuman &h, std::uint8_t kind)
	{
		h.Kind = kind;
		h.ScreenX = 200;
		h.ScreenY = 300;
	}
	// Fills look slots from 1 upwards and touches just as many as there are levels. A shorter list
	// leaves the later slots as they were, so a test that reuses a figure first writes six zeros.
	static void Forge(THuman &h, std::initializer_list<std::uint8_t> levels)
	{
		std::size_t slot = 1;
		for (std::uint8_t level : levels)
			h.LookSlotAt(slot++).ForgeLevel = level;
	}
	// Empties the record first, so the result holds the lights of this call alone, the grade glow
	// ahead of the rank glow. It is returned as a copy, which a later call doesn't disturb.
	std::vector<DrawnGlow> Back(THuman &h)
	{
		glows.drawn.clear();
		h.DrawGradeGlow();
		h.DrawRankGlow();
		return glows.drawn;
	}
	GlowWorld glows;
	TPlayers *other = nullptr;
};

// The expected steps fit the sum of the six levels divided by 6 and rounded down: 7 gives 1, 36
// gives 6, 5 gives 0, 70 gives 11. For body type 3 the name is S10692 plus the step, for body type
// 2 S10666 plus the step. Steps 1 to 10 have a light.
TEST_F(GlowTest, TheGradeGlowStepComesFromTheForgeLevelsOfTheLooks)
{
	struct Case {
		const char *what;
		std::initializer_list<std::uint8_t> levels;
		std::int32_t stored;
		std::uint8_t body;
		std::string code; // empty: nothing drawn
		std::int32_t step;
		std::int32_t x, y;
	} cases[] = {
		{ "a sum of 7 is step 1", { 1, 1, 1, 1, 1, 2 }, 0, 3, "S10693", 1, 206, 309 },
		{ "a sum of 60 is step 10", { 10, 10, 10, 10, 10, 10 }, 0, 3, "S10702", 10, 206, 309 },
		{ "body type 2 takes the second series", { 6, 6, 6, 6, 6, 6 }, 0, 2, "S10672", 6, 206, 309 },
		{ "no levels keep a stored step", {}, 4, 3, "S10696", 4, 206, 309 },
		{ "no levels bring a stored 30 down to 5", {}, 30, 3, "S10697", 5, 206, 309 },
		{ "a sum of 5 is step 0: nothing", { 5 }, 0, 3, "", 0, 0, 0 },
		{ "a step above 10 draws nothing", { 70, 0, 0, 0, 0, 0 }, 0, 3, "", 11, 0, 0 },
		{ "a sum above 255 draws nothing and keeps the step", { 250, 6 }, 3, 3, "", 3, 0, 0 },
	};
	for (const Case &c : cases) {
		TPlayers &p = *other;
		Place(p, KindOtherPlayer);
		Forge(p, { 0, 0, 0, 0, 0, 0 });
		Forge(p, c.levels);
		// The stored step matters where the levels can't supply one: with no levels, or with 250 +
		// 6 = 256, which is past 255 and leaves the 3 in place.
		p.GradeGlow = c.stored;
		p.BodyType = c.body;
		// Without a rank no second light can join the record, so one entry means the grade glow.
		p.RankGlow = 0;
		const auto drawn = Back(p);
		// Checked before the empty-name exit, because the step is also expected to be right when
		// nothing is drawn, as with 11.
		EXPECT_EQ(p.GradeGlow, c.step) << c.what;
		if (c.code.empty()) {
			EXPECT_TRUE(drawn.empty()) << c.what;
			continue;
		}
		// Stops the test here if the count is off, since the lines below read element 0.
		ASSERT_EQ(drawn.size(), 1u) << c.what;
		EXPECT_EQ(drawn[0].code, c.code) << c.what;
		EXPECT_EQ(drawn[0].frames, 20) << c.what;
		EXPECT_EQ(drawn[0].interval, 100) << c.what;
		EXPECT_EQ(drawn[0].x, c.x) << c.what;
		EXPECT_EQ(drawn[0].y, c.y) << c.what;
	}
}

// The expected height is ScreenY + 12 + 2 * rank: rank 1 gives 314, rank 3 gives 318, rank 10
// gives 332. Names count up from S10683 for body type 3, while rank 3 of body type 2 is S10653.
// Ranks 0 and 11 lie outside the range and draw nothing.
TEST_F(GlowTest, TheRankGlowTakesItsStepsNameAndHeight)
{
	struct Case {
		std::uint8_t rank, body;
		std::string code;
		std::int32_t y;
	} cases[] = {
		{ 1, 3, "S10683", 314 },
		{ 10, 3, "S10692", 332 },
		{ 3, 2, "S10653", 318 },
		{ 0, 3, "", 0 },
		{ 11, 3, "", 0 },
	};
	for (const Case &c : cases) {
		Place(*other, KindOtherPlayer);
		Forge(*other, { 0, 0, 0, 0, 0, 0 });
		// Zero levels fall back on the stored step, so that must be zero too or a grade glow would
		// be recorded as well.
		other->GradeGlow = 0;
		other->RankGlow = c.rank;
		other->BodyType = c.body;
		other->Lift = 40; // the rank glow stays on the ground
		const auto drawn = Back(*other);
		if (c.code.empty()) {
			EXPECT_TRUE(drawn.empty()) << int(c.rank);
			continue;
		}
		ASSERT_EQ(drawn.size(), 1u) << int(c.rank);
		EXPECT_EQ(drawn[0].code, c.code);
		EXPECT_EQ(drawn[0].frames, 30);
		EXPECT_EQ(drawn[0].x, 200);
		EXPECT_EQ(drawn[0].y, c.y);
	}
}

TEST_F(GlowTest, TheGlowGateKeepsEveryGlowOff)
{
	TFollowNpc partner(0, 0);
	THuman fighter(0); // a battle partner: its master is the player it belongs to
	// The cases hold plain function pointers, which accept only lambdas without captures, so the
	// figures and the world reach them through this struct.
	struct Scene {
		TPlayer *player;
		TPlayers *other;
		TFollowNpc *partner;
		THuman *fighter;
		GlowWorld &glows;
	} scene { player.get(), other, &partner, &fighter, glows };
	struct Case {
		const char *what;
		// The figure drawn and the state changed are chosen separately, because a partner's glow
		// can depend on its owner: blocking the player's effects must also silence the partner.
		THuman *(*pick)(Scene &);
		void (*set)(Scene &);
		bool shown;
	} cases[] = {
		{ "another player", [](Scene &t) -> THuman * { return t.other; }, [](Scene &) {}, true },
		{ "the local player", [](Scene &t) -> THuman * { return t.player; },
		    [](Scene &) {}, true },
		{ "hidden", [](Scene &t) -> THuman * { return t.other; },
		    [](Scene &t) { t.other->Hidden = 1; }, false },
		{ "its effects blocked", [](Scene &t) -> THuman * { return t.other; },
		    [](Scene &t) { t.other->EffectsBlocked = 1; }, false },
		{ "a movie runs", [](Scene &t) -> THuman * { return t.other; },
		    [](Scene &t) { t.glows.displayState = 3; }, false },
		{ "display state 2 shows", [](Scene &t) -> THuman * { return t.other; },
		    [](Scene &t) { t.glows.displayState = 2; }, true },
		{ "the own glow switched off", [](Scene &t) -> THuman * { return t.player; },
		    [](Scene &t) { t.player->OwnGlowOff = 1; }, false },
		{ "that player's glow switched off", [](Scene &t) -> THuman * { return t.other; },
		    [](Scene &t) { t.other->GlowOff = 1; }, false },
		{ "others' effects off", [](Scene &t) -> THuman * { return t.other; },
		    [](Scene &t) { t.glows.othersEffects = false; }, false },
		{ "own effects off leave others", [](Scene &t) -> THuman * { return t.other; },
		    [](Scene &t) { t.glows.ownEffects = false; }, true },
		{ "own effects off", [](Scene &t) -> THuman * { return t.player; },
		    [](Scene &t) { t.glows.ownEffects = false; }, false },
		{ "the own partner by the own switch", [](Scene &t) -> THuman * { return t.partner; },
		    [](Scene &t) { t.glows.othersEffects = false; }, true },
		{ "the own partner, own effects off", [](Scene &t) -> THuman * { return t.partner; },
		    [](Scene &t) { t.glows.ownEffects = false; }, false },
		{ "the owner's effects blocked", [](Scene &t) -> THuman * { return t.partner; },
		    [](Scene &t) { t.player->EffectsBlocked = 1; }, false },
		{ "the own battle partner by the own switch", [](Scene &t) -> THuman * { return t.fighter; },
		    [](Scene &t) { t.glows.othersEffects = false; }, true },
		{ "another's battle partner by the others' switch", [](Scene &t) -> THuman * { return t.fighter; },
		    [](Scene &t) {
		        // 33 is the other player's id, so the fighter now falls under the others' switch,
		        // which is off, while the own switch stays on.
		        t.fighter->MasterId = 33;
		        t.glows.othersEffects = false;
		    },
		    false },
		{ "the battle partner's owner blocked", [](Scene &t) -> THuman * { return t.fighter; },
		    [](Scene &t) { t.player->EffectsBlocked = 1; }, false },
		{ "a map NPC has none", [](Scene &t) -> THuman * { return t.other; },
		    [](Scene &t) { t.other->Kind = KindMapNpc; }, false },
		{ "the mall's mounted try-on rider", [](Scene &t) -> THuman * { return t.other; },
		    [](Scene &t) {
		        t.other->Id = 9999999;
		        t.other->PreviewFlag = 1;
		        t.other->Mounted = 1;
		    },
		    false },
	};
	// The figures are shared by all cases, so whatever a case may change is put back before the
	// next one, including the kind, ids and switches.
	for (const Case &c : cases) {
		for (THuman *h : { static_cast<THuman *>(player.get()), static_cast<THuman *>(other),
		         static_cast<THuman *>(&partner), &fighter }) {
			h->Hidden = h->EffectsBlocked = 0;
			// Rank 2 gives each figure one light to draw, so a count of 1 or 0 tells whether the
			// gate let it through.
			h->RankGlow = 2;
			h->Mounted = h->PreviewFlag = 0;
		}
		Place(*player, KindLocalPlayer);
		Place(*other, KindOtherPlayer);
		Place(partner, KindFollower);
		partner.OwnerId = 1;
		Place(fighter, KindFollower);
		fighter.MasterId = 1;
		other->Id = 33;
		player->OwnGlowOff = other->GlowOff = 0;
		glows.displayState = 0;
		glows.ownEffects = glows.othersEffects = true;
		THuman *h = c.pick(scene);
		c.set(scene);
		EXPECT_EQ(Back(*h).size(), c.shown ? 1u : 0u) << c.what;
	}
}

// Six levels of 10 would give grade step 10, S10702. The item in look slot 4 replaces it, and the
// count of 1 shows that both don't play together.
TEST_F(GlowTest, ASpecialLookPlaysItsOwnLightInsteadOfTheGlows)
{
	Place(*other, KindOtherPlayer);
	Forge(*other, { 10, 10, 10, 10, 10, 10 });
	other->RankGlow = 0;
	other->Lift = 5;
	other->LookSlotAt(4).ItemId = 23218;
	auto drawn = Back(*other);
	ASSERT_EQ(drawn.size(), 1u);
	EXPECT_EQ(drawn[0].code, "S10253");
	EXPECT_EQ(drawn[0].interval, 160);
	EXPECT_EQ(drawn[0].frames, 10);
	EXPECT_EQ(drawn[0].x, 206);
	// 300 + 9 - 5: the same offset as the grade glow, raised by Lift.
	EXPECT_EQ(drawn[0].y, 304);
	other->LookSlotAt(4).ItemId = 23216;
	drawn = Back(*other);
	ASSERT_EQ(drawn.size(), 1u);
	EXPECT_EQ(drawn[0].code, "S10900"); // restarted on the changed name
	EXPECT_EQ(drawn[0].interval, 100);
}

// Each of the motions 40 to 43 has its own x offset from ScreenX 200: -21, -25, +27 and +26. The y
// is 250 for all four.
TEST_F(GlowTest, TheActionLightShowsInTheGuardingMotionsOfABattle)
{
	struct Case {
		std::uint8_t motion;
		bool battle;
		std::uint8_t kind;
		bool drawn;
		std::int32_t x;
	} cases[] = {
		{ 40, true, KindOtherPlayer, true, 179 },
		{ 41, true, KindLocalPlayer, true, 175 },
		{ 42, true, KindOtherPlayer, true, 227 },
		{ 43, true, KindOtherPlayer, true, 226 },
		{ 44, true, KindOtherPlayer, false, 0 },
		{ 40, false, KindOtherPlayer, false, 0 },
		{ 40, true, KindMapNpc, false, 0 }, // no player, no NPC of those classes, no fighter
	};
	for (const Case &c : cases) {
		// A new figure for each case, so a light moved to its end by one case can't carry over
		// into the next.
		THuman h(0);
		Place(h, c.kind);
		h.Id = 12;
		h.Motion = c.motion;
		h.Lift = 8;
		// The check at the end of the loop looks for these two numbers in FirstFrame: 10 while the
		// light is left alone, 15 once it has been ended.
		h.ActionLight->Start("S10080", 15, 10, 1);
		glows.battleField = c.battle;
		glows.drawn.clear();
		h.DrawActionLight();
		ASSERT_EQ(glows.drawn.size(), c.drawn ? 1u : 0u) << int(c.motion);
		if (c.drawn) {
			EXPECT_EQ(glows.drawn[0].x, c.x);
			EXPECT_EQ(glows.drawn[0].y, 250);
		}
		// Outside those motions the light's first frame moves to its end.
		const bool ended = c.battle && c.kind != KindMapNpc && !c.drawn;
		// Of these cases just motion 44 in battle ends the light. Without a battle, or for the map
		// NPC, nothing is drawn either, but FirstFrame must stay at 10.
		EXPECT_EQ(h.ActionLight->FirstFrame, ended ? 15 : 10) << int(c.motion);
	}
}

} // namespace
} // namespace orvel
