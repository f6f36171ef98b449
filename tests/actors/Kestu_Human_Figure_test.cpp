// The figure drawing's choice of form, read from the recorded blits of small sprite sets
// whose actions each have a colour of their own: the screen bounds, the bath forms by body
// type, the battle marker, the boat's rod order, the seat lift, the shower spray and the
// transformed player in bath water.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/CharacterTalkFigure.h"
#include "actors/HumanPoses.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneRules.h"
#include "world/Kestu_Light_Effects.h"
#include "net/Kestu_Connect.h"
#include "net/SendFixture.h"
#include "support/FixtureBmp.h"

namespace orvel::test {
namespace {

class FigureWorld : public RecordingWorld {
public:
	PlacedUtensil PlacedUtensilOf(std::uint16_t number) const override
	{
		auto it = utensils.find(number);
		return it != utensils.end() ? it->second : PlacedUtensil {};
	}
	void DrawSpray(int digit, std::uint8_t frame, std::int32_t, std::int32_t) override
	{
		sprays.push_back(digit * 10 + frame);
	}
	std::uint8_t BattleRoyaleState() const override { return royale; }
	// The lights as "b" (a glow) and "f" (the guard's action light) around "|" for the
	// sprite layers between them.
	void DrawFigureLight(TMLight &light, std::int32_t, std::int32_t) override
	{
		order += light.Code == "S10080" ? 'f' : 'b';
	}
	bool BattleFieldExists() const override { return true; }
	void DrawSprite(SpriteBlit &blit) override
	{
		if (order.empty() || order.back() != '|') order += '|';
		RecordingWorld::DrawSprite(blit);
	}
	std::string order;
	std::map<std::uint16_t, PlacedUtensil> utensils;
	std::vector<int> sprays;
	std::uint8_t royale = 0;
};

class FigureTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		SetActorWorld(&figures);
		// Sets by first picture: "009" 9000, "004" 4000, "004h" 4100, "001" by the thousands.
		// 9071 to 9073: the hover pose's standing and moving mounts and the mining tool.
		Write("009", { { 0, 'M' }, { 4, 'R' }, { 17, 'E' }, { 56, 'C' }, { 58, 'D' }, { 71, 'K' }, { 72, 'L' },
		                 { 73, 'T' } });
		// The family's set from 9081: 9082 and 9084.
		Write("009_a01", { { 1, 'S' }, { 3, 'c' } });
		Write("004", { { 1, 'B' }, { 12, 'W' } });
		Write("004h", { { 2, 'H' } });
		Write("004w", { { 1, 'O' } });
		Write("001", { { 5, 'V' } });
		MakeCatalogue();
		player->Id = 1;
		other = &Players.Make(4);
		other->Id = 44;
		HumManage->PlayerCount = 4;
		Reset(*other);
	}
	void TearDown() override
	{
		net::FConnect = nullptr;
		net::MaySend = 0;
		ActorsTest::TearDown();
	}
	// Writes a set whose action at each index has the colour named by a letter.
	void Write(const std::string &name, std::initializer_list<std::pair<std::size_t, char>> actions)
	{
		FixtureSpriteSet set;
		for (auto [index, letter] : actions) {
			if (set.Actions.size() <= index) set.Actions.resize(index + 1);
			const auto red = static_cast<std::uint8_t>(16 * (colours.size() + 1));
			set.Actions[index] = BlockColourAction(red);
			colours[Rgb565(red, 100, 40)] = letter;
		}
		WriteSpriteFiles(dir, name, set);
	}
	static void Reset(TPlayers &p)
	{
		p.Kind = KindOtherPlayer;
		p.BodyType = 3;
		p.FigureNo = 1;
		p.MapX = p.MapY = 300;
		p.ScreenX = 300;
		p.ScreenY = 300;
		p.Motion = 12;
		p.ShadowOn = 0;
		p.FrameNo = 0;
		p.FrameCount = 0;
	}
	// The letters of the layers drawn, each once however many passes it took.
	std::string Drawn(THuman &h)
	{
		figures.blits.clear();
		h.DrawFigure(1, 1, 0, 255);
		return Letters();
	}
	std::string Letters() const
	{
		std::string out;
		for (const auto &b : figures.blits) {
			auto it = colours.find(b.FirstColour);
			if (it == colours.end()) continue;
			if (out.empty() || out.back() != it->second) out += it->second;
		}
		return out;
	}

	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	FigureWorld figures;
	std::map<std::uint16_t, char> colours;
	TPlayers *other = nullptr;
};

TEST_F(FigureTest, TheFormByPlaceBathAndBattle)
{
	struct Case {
		const char *what;
		void (*set)(TPlayers &);
		std::string drawn;
	} cases[] = {
		{ "a plain figure", [](TPlayers &) {}, "B" },
		{ "at the screen's corner", [](TPlayers &p) { p.ScreenX = p.ScreenY = 0; }, "" },
		{ "past the right", [](TPlayers &p) { p.ScreenX = 901; }, "" },
		{ "past the bottom", [](TPlayers &p) { p.ScreenY = 701; }, "" },
		{ "at the left limit", [](TPlayers &p) { p.ScreenX = -100; }, "B" },
		{ "above the top limit", [](TPlayers &p) { p.ScreenY = -101; }, "" },
		{ "without a place on the map", [](TPlayers &p) { p.MapX = p.MapY = 0; }, "" },
		{ "body 3 in bath water",
		    [](TPlayers &p) {
		        p.GroundKind = 8;
		        p.LookNo = 12;
		        p.SecondLookNo = 2;
		    },
		    "WH" },
		{ "body 1 in bath water",
		    [](TPlayers &p) {
		        p.GroundKind = 8;
		        p.BodyType = 1;
		    },
		    "" },
		{ "in bath water during a battle",
		    [](TPlayers &p) {
		        p.GroundKind = 8;
		        p.FightState = 2;
		    },
		    "M" },
		{ "in a battle", [](TPlayers &p) { p.FightState = 2; }, "M" },
		{ "watching a battle", [](TPlayers &p) { p.FightState = 4; }, "B" },
		{ "a team member in a battle",
		    [](TPlayers &p) {
		        p.FightState = 2;
		        p.TeamState = 2;
		    },
		    "" },
		{ "a team member in state 13",
		    [](TPlayers &p) {
		        p.FightState = 13;
		        p.TeamState = 2;
		    },
		    "M" },
	};
	for (const Case &c : cases) {
		Reset(*other);
		other->GroundKind = 0;
		other->FightState = 0;
		other->TeamState = 0;
		other->LookNo = 0;
		other->SecondLookNo = 0;
		c.set(*other);
		EXPECT_EQ(Drawn(*other), c.drawn) << c.what;
	}
	// The bath forms take the bath rows, 66 plus the facing.
	Reset(*other);
	other->GroundKind = 8;
	other->Motion = 13; // facing 5
	Drawn(*other);
	EXPECT_EQ(other->InBath, 1);
}

// In a battle a fighter's overlay layer ("004w" for looks 4001 to 5000) is drawn with its
// body (whose sets this fixture leaves out), but not for another player or a partner of kind 4 or 24, not in the standing
// action, and not in a robot-like form.
TEST_F(FigureTest, TheFighterOverlayLayer)
{
	struct Case {
		const char *what;
		std::uint8_t kind, action, robot;
		std::string drawn;
	} cases[] = {
		{ "a fighter of kind 14", 14, 0, 0, "O" },
		{ "a fighter of kind 6", 6, 0, 0, "O" },
		{ "standing", 14, 8, 0, "" },
		{ "another player", 2, 0, 0, "B" },
		{ "a partner", 4, 0, 0, "" },
		{ "a partner fighter of kind 24", 24, 0, 0, "" },
		{ "in the robot form", 14, 0, 1, "" },
	};
	player->FightState = 2;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		Reset(*other);
		other->Kind = c.kind;
		other->ActionCode = c.action;
		other->FightOverlay = 1;
		other->OverlayLookNo = 4002;
		other->RobotForm = c.robot;
		other->EquipSlotAt(12).ItemId = c.robot != 0 ? 19023 : 0; // a robot part worn
		player->FightState = 2;
		EXPECT_EQ(Drawn(*other), c.drawn);
	}
	player->FightState = 0;
	player->FightState = 0;
	other->RobotForm = 0;
	other->EquipSlotAt(12).ItemId = 0;
	other->FightOverlay = 0;
}

// The plain figure carries its rising word, so a window's preview of it rises too.
TEST_F(FigureTest, ThePlainFigureCarriesItsRisingWord)
{
	Reset(*other);
	other->StartEffect("LevelUP", 0);
	clock.Advance(101);
	other->DrawFigure(0, 1, 0, 255);
	EXPECT_EQ(other->EffectRise, 10);
	other->StartEffect("", 0);
}

TEST_F(FigureTest, TheBattleRoyaleHidesPlayersOfOtherTeams)
{
	struct Case {
		const char *what;
		std::uint16_t map;
		std::uint8_t state;
		std::uint32_t leader; // the other player's team leader
		std::uint8_t fightState;
		std::string drawn;
	} cases[] = {
		{ "another team during the event", 10072, 1, 7, 0, "" },
		{ "before the event", 10072, 0, 7, 0, "B" },
		{ "on another map", 10001, 1, 7, 0, "B" },
		{ "in no team", 10072, 1, 0, 0, "B" },
		{ "leading its own team", 10072, 1, 44, 0, "B" },
		{ "in the local player's team", 10072, 1, 9, 0, "B" },
		{ "in a battle (drawn as the battle sign)", 10072, 1, 7, 2, "M" },
	};
	player->TeamLeaderId = 9;
	for (const Case &c : cases) {
		Reset(*other);
		player->MapNo = c.map;
		figures.royale = c.state;
		other->TeamLeaderId = c.leader;
		other->FightState = c.fightState;
		EXPECT_EQ(Drawn(*other), c.drawn) << c.what;
		EXPECT_EQ(BattleRoyaleHidesPlayer(*other), c.drawn.empty()) << c.what;
	}
	// The local player is never hidden from itself.
	player->TeamLeaderId = 7;
	EXPECT_FALSE(BattleRoyaleHidesPlayer(*player));
	other->FightState = 0;
}

TEST_F(FigureTest, TheLightsComeBeforeAndAfterTheFigure)
{
	struct Case {
		const char *what;
		void (*set)(TPlayer &, TPlayers &);
		std::string order;
	} cases[] = {
		{ "a plain figure", [](TPlayer &, TPlayers &) {}, "b|f" },
		{ "its picture form B keeps both off", [](TPlayer &, TPlayers &p) { p.PictureFormB = 1; }, "|" },
		{ "a minigame figure has none", [](TPlayer &, TPlayers &p) { p.SportFigure = 1; }, "|" },
		{ "seen in a battle", [](TPlayer &l, TPlayers &) { l.FightState = 2; }, "b|f" },
		{ "the local player's form B keeps the front off in a battle",
		    [](TPlayer &l, TPlayers &) {
		        l.FightState = 2;
		        l.PictureFormB = 1;
		    },
		    "b|" },
		{ "a battle marker has none", [](TPlayer &, TPlayers &p) { p.FightState = 2; }, "|" },
	};
	for (const Case &c : cases) {
		Reset(*other);
		other->PictureFormB = 0;
		other->SportFigure = 0;
		other->FightState = 0;
		player->FightState = 0;
		player->PictureFormB = 0;
		other->RankGlow = 3;
		other->Motion = 41;
		other->ActionLight->Start("S10080", 15, 10, 1);
		c.set(*player, *other);
		figures.order.clear();
		Drawn(*other);
		EXPECT_EQ(figures.order, c.order) << c.what;
	}
	player->FightState = 0;
	player->PictureFormB = 0;
}

TEST_F(FigureTest, ATransformedPlayerInBathWaterEndsItOnceWithNothingSent)
{
	net::testing::RecordingSink sink;
	net::testing::RecordingNotice notice;
	net::testing::ScriptedRandom random;
	net::TFConnect connect { sink, notice, random };
	net::FConnect = &connect;
	net::MaySend = 1;
	other->GroundKind = 8;
	other->TransformState = 1;
	Drawn(*other);
	EXPECT_EQ(other->TransformState, 2);
	Drawn(*other);
	EXPECT_EQ(other->TransformState, 2);
	EXPECT_TRUE(sink.bodies.empty()); // the request has no body for this parameter
}

TEST_F(FigureTest, TheBoatsRodBehindOrInFront)
{
	other->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
	Fivra_TTrafficTool &boat = *other->Vehicle;
	boat.VehicleKind = 12;
	boat.VehicleSprite = 1005;
	boat.VehicleOwnerId = 44;
	other->VehicleState = 2;
	other->TeamPosition = 1;
	other->Fishing = 1;
	other->FishingRod = 1; // body 3: picture 9004
	other->Motion = 46;
	EXPECT_EQ(Drawn(*other), "RVB");
	other->Motion = 48;
	EXPECT_EQ(Drawn(*other), "VBR");
	// Without fishing there is no rod.
	other->Fishing = 0;
	EXPECT_EQ(Drawn(*other), "VB");
}

TEST_F(FigureTest, TheSeatLiftMovesOnlyTheDrawing)
{
	const std::string plain = Drawn(*other);
	ASSERT_EQ(plain, "B");
	const TRect at = figures.blits.back().Dest;
	struct Case {
		std::uint16_t item;
		std::int32_t picture;
		std::int32_t dx, dy;
	} cases[] = { { 39060, 8, -4, -13 }, { 39190, 7, 4, -13 }, { 39427, 2, -4, -13 }, { 39061, 8, 0, 0 } };
	for (const Case &c : cases) {
		figures.utensils[5] = PlacedUtensil { true, c.item, c.picture, 0, 0, 0, 0, false };
		other->UtensilInUse = 5;
		Drawn(*other);
		EXPECT_EQ(figures.blits.back().Dest.Left - at.Left, c.dx) << c.item;
		EXPECT_EQ(figures.blits.back().Dest.Top - at.Top, c.dy) << c.item;
		EXPECT_EQ(other->ScreenX, 300);
		EXPECT_EQ(other->ScreenY, 300);
	}
}

TEST_F(FigureTest, TheShowerSprayCycles)
{
	figures.utensils[9] = PlacedUtensil { true, 39025, 7, 100, 100, 40, 60, false };
	other->Bathing = 1;
	other->UtensilMark = 9;
	for (int i = 0; i < 4; ++i)
		Drawn(*other);
	figures.utensils[9].PictureNo = 8;
	Drawn(*other);
	EXPECT_EQ(figures.sprays, (std::vector<int> { 11, 12, 13, 11, 22 }));
}

// The effect figures with or instead of the body ("R" the back and action effects of body
// 3, "c" and "C" the seats, "S" and "D" the fallen figures, "E" the walk effect).
TEST_F(FigureTest, EffectFiguresAroundAndInsteadOfTheBody)
{
	struct Case {
		const char *what;
		void (*set)(TPlayers &);
		std::string drawn;
	} cases[] = {
		{ "the back effect", [](TPlayers &p) { p.BackEffect = p.BackEffectNo = 1; }, "RB" },
		{ "the back effect seated facing back",
		    [](TPlayers &p) {
		        p.BackEffect = p.BackEffectNo = 1;
		        p.Motion = 47;
		    },
		    "RB" },
		{ "the back effect seated facing forward",
		    [](TPlayers &p) {
		        p.BackEffect = p.BackEffectNo = 1;
		        p.Motion = 50;
		    },
		    "BR" },
		{ "a chair seat", [](TPlayers &p) { p.ChairSeat = p.Motion = 47; }, "cB" },
		{ "a chair seat while standing", [](TPlayers &p) { p.ChairSeat = 1; }, "B" },
		{ "down", [](TPlayers &p) { p.DownFlag = 1; }, "S" },
		{ "down in an action, not acting", [](TPlayers &p) { p.DownFlag = p.DownInActionFlag = 1; }, "B" },
		{ "down in an action",
		    [](TPlayers &p) {
		        p.DownFlag = p.DownInActionFlag = 1;
		        p.Motion = 17;
		    },
		    "S" },
		// Riding (18 to 25) is a group of its own, not the action of 16 and 17.
		{ "down in an action while riding",
		    [](TPlayers &p) {
		        p.DownFlag = p.DownInActionFlag = 1;
		        p.Motion = 18;
		    },
		    "B" },
		{ "the walk effect", [](TPlayers &p) { p.WalkEffectFlag = 1; }, "E" },
		{ "the stand effect", [](TPlayers &p) { p.StandEffectFlag = 1; }, "S" },
		{ "the action effect", [](TPlayers &p) { p.ActionEffectFlag = p.Motion = 16; }, "BR" },
		{ "the action effect out of action 16 and 17", [](TPlayers &p) { p.ActionEffectFlag = 1; }, "B" },
	};
	const auto clear = [](TPlayers &p) {
		Reset(p);
		p.BackEffect = p.BackEffectNo = p.ChairSeat = p.DownFlag = p.DownInActionFlag = 0;
		p.WalkEffectFlag = p.StandEffectFlag = p.ActionEffectFlag = 0;
	};
	for (const Case &c : cases) {
		clear(*other);
		c.set(*other);
		EXPECT_EQ(Drawn(*other), c.drawn) << c.what;
	}
	// The seat stands beside the figure, which keeps its place and its look.
	clear(*other);
	other->ChairSeat = 1;
	other->Motion = 51;
	other->PartColour2[3] = 7;
	Drawn(*other);
	ASSERT_EQ(figures.blits.size(), 2u);
	EXPECT_EQ(figures.blits[0].Dest.Left - figures.blits[1].Dest.Left, 36);
	EXPECT_EQ(other->ScreenX, 300);
	EXPECT_EQ(other->PartColour2[3], 7);
}

// The ridden partner is drawn under its rider from the NPC picture, at the rider's place.
TEST_F(FigureTest, TheRiddenPartnerStandsAtTheRidersPlace)
{
	other->PartnerSlot[2] = std::make_unique<TFollowNpc>(2, 0);
	TFollowNpc &mount = *other->PartnerSlot[2];
	THorse horse;
	horse.PictureNo = 1005;
	horse.PartnerNo = 2;
	other->Motion = 13;
	figures.blits.clear();
	horse.Draw(*other);
	ASSERT_EQ(figures.blits.size(), 1u);
	EXPECT_EQ(colours[figures.blits[0].FirstColour], 'V');
	EXPECT_EQ(mount.ScreenX, 300);
	EXPECT_EQ(mount.ScreenY, 300);
	EXPECT_EQ(mount.Motion, 13);

	horse.PartnerNo = 11; // not a partner number: nothing
	figures.blits.clear();
	horse.Draw(*other);
	EXPECT_TRUE(figures.blits.empty());
}

// Another player's first partner takes its owner's pose when drawn: standing, seated, the
// action poses by the partner's facing class; a second partner or an owner on a riding
// pet leaves it as it is.
TEST_F(FigureTest, AFirstPartnerFollowsItsOwnersPose)
{
	other->PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
	TFollowNpc &partner = *other->PartnerSlot[1];
	partner.Id = 1005;
	partner.OwnerId = other->Id;
	partner.ScreenX = partner.ScreenY = 300;
	partner.MapX = partner.MapY = 300;
	struct Case {
		std::uint8_t ownerMotion, ownerStanding, ownerChair, partnerMotion, partnerStanding, posed;
	};
	for (const Case c : {
	         Case { 2, 1, 0, 12, 1, 4 }, // a standing owner: the standing partner stops walking
	         Case { 2, 1, 0, 12, 0, 12 },
	         Case { 47, 0, 0, 13, 0, 51 }, // a seated owner seats a walking partner
	         Case { 47, 0, 0, 3, 1, 3 }, // and a standing one keeps its motion
	         Case { 16, 0, 0, 5, 1, 17 }, // action poses: facing class 4 ...
	         Case { 34, 0, 0, 1, 1, 34 }, // ... and 3
	         Case { 34, 0, 1, 1, 1, 1 }, // not from a chair
	         Case { 64, 0, 0, 9, 0, 64 },
	     }) {
		other->Motion = c.ownerMotion;
		other->Standing = c.ownerStanding;
		other->ChairSeat = c.ownerChair;
		partner.Motion = c.partnerMotion;
		partner.Standing = c.partnerStanding;
		partner.PartnerMotionOut = 0;
		Drawn(partner);
		EXPECT_EQ(partner.Motion, c.posed) << int(c.ownerMotion) << " " << int(c.partnerMotion);
		EXPECT_EQ(partner.PartnerMotionOut, c.posed != c.partnerMotion ? c.posed : 0);
	}
	other->ChairSeat = 0;
	other->Motion = 16;
	other->PartnerSlot[1].swap(other->PartnerSlot[2]); // now its second partner
	partner.Motion = 5;
	Drawn(partner);
	EXPECT_EQ(partner.Motion, 5);
	other->PartnerSlot[1].swap(other->PartnerSlot[2]);
	other->RidePet = std::make_unique<TFollowNpc>(3, 0);
	Drawn(partner);
	EXPECT_EQ(partner.Motion, 5);
}

// A dialogue box's speaker is a copy of the character, standing where the box puts it.
TEST_F(FigureTest, ADialogueBoxFigureDrawsTheCopiedCharacter)
{
	TCharacterTalkFigure taken;
	taken.Take(*other);
	EXPECT_EQ(taken.Id, 44);
	EXPECT_EQ(taken.Kind, KindOtherPlayer);
	TCharacterTalkFigure shown;
	shown.CopyFrom(taken, false);
	EXPECT_EQ(shown.Character().Id, 44u);
	// As the character itself drawn in a window at that point.
	other->ScreenX = 120;
	other->ScreenY = 150;
	figures.blits.clear();
	other->DrawFigure(0, 1, 0, 255);
	ASSERT_EQ(figures.blits.size(), 1u);
	const TRect own = figures.blits[0].Dest;
	Reset(*other);
	shown.DrawX = 120;
	shown.DrawY = 150;
	figures.blits.clear();
	shown.DrawFigure();
	ASSERT_EQ(figures.blits.size(), 1u);
	EXPECT_EQ(colours[figures.blits[0].FirstColour], 'B');
	EXPECT_EQ(figures.blits[0].Dest.Left, own.Left);
	EXPECT_EQ(figures.blits[0].Dest.Top, own.Top);
	EXPECT_EQ(other->ScreenX, 300); // the character itself stays

	shown.MapX = shown.MapY = 0;
	figures.blits.clear();
	shown.DrawFigure();
	EXPECT_TRUE(figures.blits.empty());
}

// A fighter in state 3 is drawn again at its six saved points; with the figure below the
// oldest point they come from 5 to 0; a point at 0 or equal to point 0 is left out.
TEST_F(FigureTest, TheTrailOfAFighterFadesFromItsSavedPoints)
{
	other->FighterState = 3;
	for (std::size_t p = 0; p < 6; ++p)
		other->AfterImagePoints[p] = { static_cast<std::int32_t>(100 + 10 * p), 200 };
	other->AfterImagePoints[2] = other->AfterImagePoints[0];
	other->AfterImagePoints[4] = { 0, 200 };
	Drawn(*other);
	std::vector<std::int32_t> lefts;
	for (const auto &b : figures.blits)
		lefts.push_back(b.Dest.Left - figures.blits.back().Dest.Left + 300);
	EXPECT_EQ(lefts, (std::vector<std::int32_t> { 150, 130, 110, 100, 300 }));
	EXPECT_EQ(other->ScreenX, 300);
	EXPECT_FALSE(other->AfterImageGuard);

	// Above the oldest point the order is 0 to 5.
	other->ScreenY = 100;
	Drawn(*other);
	lefts.clear();
	for (const auto &b : figures.blits)
		lefts.push_back(b.Dest.Left - figures.blits.back().Dest.Left + 300);
	EXPECT_EQ(lefts, (std::vector<std::int32_t> { 100, 110, 130, 150, 300 }));
}

// A jumping character is drawn lifted along its arc (half-way along a jump of 100 pixels:
// 83 pixels up) and stands on the ground again after the drawing; the skipping style and
// a blocked jump draw it where it stands. The battle's drawing offset moves the figure.
TEST_F(FigureTest, TheJumpArcAndTheDrawOffsetMoveOnlyTheDrawing)
{
	const auto drawnTop = [this] {
		Drawn(*other);
		return figures.blits.empty() ? -1 : figures.blits.back().Dest.Top;
	};
	const std::int32_t ground = drawnTop();
	other->WalkTargetX = other->MapX + 50;
	other->WalkTargetY = other->MapY;
	other->JumpLength = 100;
	struct Case {
		std::uint8_t jumping, blocked, style;
		std::int32_t lift;
	};
	for (const Case c : { Case { 1, 0, 0, 83 }, Case { 1, 0, 2, 0 }, Case { 1, 1, 0, 0 }, Case { 0, 0, 0, 0 } }) {
		other->Jumping = c.jumping;
		other->JumpBlocked = c.blocked;
		other->JumpStyle = c.style;
		EXPECT_EQ(drawnTop(), ground - c.lift) << int(c.jumping) << int(c.blocked) << int(c.style);
		EXPECT_EQ(other->ScreenY, 300);
	}
	EXPECT_EQ(other->JumpBaseY, 300);

	other->Jumping = 0;
	other->SetDrawOffset({ 5, -3 });
	Drawn(*other);
	ASSERT_FALSE(figures.blits.empty());
	EXPECT_EQ(figures.blits.back().Dest.Top, ground - 3);
	EXPECT_EQ(other->DrawOffsetX, 5);
}

// While the local player fights, the second lift byte draws the figure at its lift row;
// either byte puts ScreenY back after the drawing. Outside a battle the bytes do nothing.
TEST_F(FigureTest, TheBattleLiftBytesMoveOnlyTheDrawing)
{
	const auto drawnTop = [this] {
		Drawn(*other);
		return figures.blits.empty() ? -1 : figures.blits.back().Dest.Top;
	};
	// A battle draws figures at their own scale: the ground row is taken in each state.
	std::array<std::int32_t, 2> ground {};
	for (const std::uint8_t fight : { 0, 1 }) {
		player->FightState = fight;
		ground[fight] = drawnTop();
	}
	other->LiftScreenY = 260;
	const struct {
		std::uint8_t fight, liftA, liftB;
		std::int32_t lift;
	} cases[] = {
		{ 0, 0, 1, 0 },
		{ 1, 0, 0, 0 },
		{ 1, 1, 0, 0 },
		{ 1, 0, 1, 40 },
		{ 1, 1, 1, 40 },
	};
	for (const auto &c : cases) {
		player->FightState = c.fight;
		other->BattleLiftA = c.liftA;
		other->BattleLiftB = c.liftB;
		EXPECT_EQ(drawnTop(), ground[c.fight] - c.lift) << int(c.fight) << int(c.liftA) << int(c.liftB);
		EXPECT_EQ(other->ScreenY, 300);
	}
	player->FightState = 0;
}

// A flying figure hovers in its standing or moving pose with the mount layer behind it
// while it faces away (facings 3 to 5) and in front otherwise; the mining tool goes
// before the moving pose for facings 0, 1 and 7.
TEST_F(FigureTest, TheHoverPoseByFacing)
{
	struct Case {
		std::uint8_t motion, standing, mining;
		std::string drawn;
		std::uint8_t after;
	} cases[] = {
		{ 1, 1, 0, "BK", 1 },
		{ 3, 1, 0, "KB", 3 },
		{ 9, 1, 0, "BL", 9 },
		{ 12, 1, 0, "LB", 12 },
		{ 9, 1, 1, "TBL", 9 },
		{ 12, 1, 1, "LBT", 12 },
		{ 20, 0, 0, "BK", 2 }, // riding, on its way: standing
		{ 20, 1, 0, "BL", 10 }, // riding, the path done: moving
		{ 50, 1, 0, "LB", 12 },
	};
	for (const Case &c : cases) {
		Reset(*other);
		other->Motion = c.motion;
		other->Standing = c.standing;
		other->Mining = c.mining;
		figures.blits.clear();
		other->DrawFollowerPose();
		EXPECT_EQ(Letters(), c.drawn) << "motion " << int(c.motion);
		EXPECT_EQ(other->Motion, c.after) << "motion " << int(c.motion);
	}
}

// A team leader draws its passengers seat by seat: the seat order of the facing decides
// which figure is drawn over which.
TEST_F(FigureTest, ALeadersVehicleCarriesItsPassengers)
{
	TPlayers &member = Players.Make(5);
	member.Id = 55;
	HumManage->PlayerCount = 5;
	Reset(member);
	member.FigureNo = 12;
	member.TeamState = 2;
	member.VehicleState = 2;
	member.TeamPosition = 2;
	other->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
	Fivra_TTrafficTool &cart = *other->Vehicle;
	cart.VehicleKind = 3;
	cart.VehicleSeats = 2;
	cart.VehicleSprite = 1005;
	cart.VehicleOwnerId = 44;
	other->VehicleState = 2;
	other->TeamState = 1;
	other->TeamPosition = 1;
	other->TeamMember[0] = { 55, 5 };
	struct Case {
		const char *what;
		std::uint8_t motion;
		std::uint16_t item;
		std::uint8_t seats, memberSeat;
		std::string drawn;
	} cases[] = {
		{ "facing the member's side", 46, 48001, 2, 2, "VWB" },
		{ "facing away", 52, 48001, 2, 2, "VBW" },
		{ "a vehicle whose picture holds its riders", 46, 48012, 2, 2, "V" },
		{ "no seats", 46, 48001, 0, 2, "V" },
		{ "a member not seated", 52, 48001, 2, 0, "VB" },
	};
	for (const Case &c : cases) {
		other->Motion = c.motion;
		other->VehicleItem = c.item;
		cart.VehicleSeats = c.seats;
		member.TeamPosition = c.memberSeat;
		EXPECT_EQ(Drawn(*other), c.drawn) << c.what;
		EXPECT_EQ(member.Motion, 12) << c.what;
		EXPECT_EQ(member.Vehicle, nullptr) << c.what;
	}
	// A member draws itself whatever the vehicle.
	member.TeamPosition = 2;
	member.VehicleItem = 48012;
	EXPECT_EQ(Drawn(member), "W");
}

} // namespace
} // namespace orvel::test

namespace orvel::test {
namespace {

TEST(VehicleSeats, WhoSitsInWhichSeat)
{
	struct Case {
		std::uint8_t motion, kind;
		std::array<std::uint8_t, 4> members; // seats 1..4
	} cases[] = {
		{ 46, 0, { 0, 0, 0, 0 } },
		{ 46, 2, { 0, 0, 0, 0 } },
		{ 46, 19, { 0, 0, 0, 0 } },
		{ 22, 1, { 1, 0, 0, 0 } },
		{ 24, 1, { 0, 1, 0, 0 } },
		{ 21, 18, { 1, 0, 0, 0 } },
		{ 49, 7, { 1, 0, 0, 0 } },
		{ 52, 9, { 0, 1, 0, 0 } },
		{ 50, 3, { 1, 0, 0, 0 } },
		{ 51, 3, { 0, 1, 0, 0 } },
		{ 46, 11, { 0, 1, 2, 3 } },
		{ 49, 11, { 3, 1, 2, 0 } },
		{ 53, 11, { 0, 2, 1, 3 } },
		{ 45, 11, { 0, 0, 0, 0 } },
	};
	for (const Case &c : cases)
		for (std::uint8_t seat = 1; seat <= 4; ++seat)
			EXPECT_EQ(SeatMemberIndex(c.motion, c.kind, seat), c.members[seat - 1u])
			    << "motion " << int(c.motion) << " kind " << int(c.kind) << " seat " << int(seat);
	EXPECT_EQ(SeatMemberIndex(46, 11, 5), 0);
	for (std::uint16_t item : { 48006, 48012, 48017, 48018 })
		EXPECT_FALSE(IsSeatedVehicleItem(item)) << item;
	for (std::uint16_t item : { 0, 48001, 48013 })
		EXPECT_TRUE(IsSeatedVehicleItem(item)) << item;
}

TEST(VehicleSeats, TheHoverPoseOfAMotion)
{
	struct Case {
		std::uint8_t motion;
		bool pathDone;
		std::uint8_t pose;
	} cases[] = { { 20, false, 2 }, { 20, true, 10 }, { 18, true, 8 }, { 25, false, 7 }, { 46, false, 8 },
		{ 53, true, 15 }, { 5, true, 5 }, { 12, false, 12 }, { 26, false, 26 } };
	for (const Case &c : cases)
		EXPECT_EQ(FollowerPoseMotion(c.motion, c.pathDone), c.pose) << int(c.motion) << " " << c.pathDone;
}

} // namespace
} // namespace orvel::test
