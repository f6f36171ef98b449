// The movie's actors as the loader dresses them (the weapon of character actors, a
// disguise, the outfit words) and as a drawing chooses their frame, shadow and figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "actors/ActorsTestKit.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "platform/Clock.h"
#include "rules/RulesTables.h"
#include "support/FixtureStyFile.h"
#include "support/NeutralActorWorld.h"
#include "support/NeutralSceneHost.h"

namespace orvel {
namespace {

constexpr std::uint16_t kWornWeapon = 25000;
constexpr std::uint16_t kPartnerWeapon = 23456;

class MovieActorsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SetClock(&clock);
		rNpcRec fighter; // the partner's NPC, whose weapon word names its default weapon
		fighter.Id = 501;
		fighter.Name = "Fighter";
		fighter.WeaponItem = 77;
		rNpcRec ghost; // the NPC a disguised player wears
		ghost.Id = 502;
		ghost.Name = "Ghost";
		ghost.PicWord = 1234;
		tables.Npcs({ fighter, ghost });
		rItemRec partnerWeapon = test::ItemRecord(kPartnerWeapon);
		partnerWeapon.LookWord = 77;
		rItemRec coat = test::ItemRecord(30002); // worn on look place 2, its colours all 1s for body 3
		coat.Kind = 2;
		for (auto &group : coat.LookCodes)
			group[2] = 111111111;
		tables.Items({ test::ItemRecord(19001), test::ItemRecord(kWornWeapon), partnerWeapon, coat,
		    test::ItemRecord(30001), test::ItemRecord(30003) });
		player.Id = 7;
		player.Name = "Me";
		player.BodyType = 3;
		player.FigureNo = 5;
		Player = &player;
		HumManage = &manage;
		auto partner = std::make_unique<TFollowNpc>(1, 0);
		partner->Id = 71;
		partner->NpcTableIndex = FNpc->IndexOfId(501);
		player.PartnerSlot[1] = std::move(partner);
	}
	void TearDown() override
	{
		Player = nullptr;
		HumManage = nullptr;
		platform::SetClock(nullptr);
	}
	static void Load(TMovie &into, const test::StyMovie &file)
	{
		const std::string bytes = test::StyFile(file);
		into.LoadFromBytes(std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()));
	}
	// An actor standing facing down at (300, 300) in step 1, holding frame 2.
	static test::StyActor HeldStander(std::int32_t kind)
	{
		test::StyPoint held { 300, 300 };
		held.Motion = 0;
		held.Frame = 2;
		return { kind, 0, 4, 0, { held, held } };
	}
	static void DrawStepOne(TMovie &into, const test::StyMovie &file)
	{
		Load(into, file);
		into.Running = 1;
		into.CurrentStep = 1;
		into.Draw();
	}
	platform::FakeClock clock { 1000 };
	test::RulesTables tables;
	TPlayer player;
	THumManage manage;
	TMovie movie;
};

// Character actors stand in the player body with a weapon in hand: item 19001 for the
// player and the seats, the partner NPC's own for a partner, what they wear when they
// hold one, and nothing for the actor that takes everything off.
TEST_F(MovieActorsTest, CharacterActorsHoldAWeaponWhenTheirSlotIsEmpty)
{
	struct Case {
		std::int32_t kind;
		std::uint16_t worn; // the player's own weapon
		std::uint16_t held;
	} cases[] = {
		{ 100430, 0, 19001 },
		{ 100430, kWornWeapon, kWornWeapon },
		{ 100435, 0, 19001 }, // seat 1 without a team is the player
		{ 100431, 0, kPartnerWeapon },
		{ 100443, kWornWeapon, 0 },
	};
	for (const Case &c : cases) {
		player.EquipSlotAt(5).ItemId = c.worn;
		test::StyMovie file;
		file.Actors.push_back({ c.kind, 0, 0, 0, { {} } });
		TMovie fresh;
		Load(fresh, file);
		const TLorvi_Role &role = *fresh.Roles[1];
		EXPECT_EQ(role.Character->EquipSlot.Read(5).ItemId, c.held) << c.kind;
		EXPECT_EQ(role.Form, 1) << c.kind;
		EXPECT_EQ(role.Character->Kind, KindLocalPlayer) << c.kind;
	}
}

// The main actor and a seat take the player's form and figure; a disguised player is
// shown as the NPC picture it wears, and the copy no longer counts as disguised.
TEST_F(MovieActorsTest, ADisguisedPlayerIsShownAsTheNpcItWears)
{
	struct Case {
		std::uint16_t disguise;
		std::uint8_t form;
		std::int32_t picture;
	} cases[] = { { 0, 3, 0 }, { 502, 0, 1234 } };
	for (const Case &c : cases) {
		player.TransformNpcId = c.disguise;
		player.BodyType = c.disguise != 0 ? 0 : 3; // a disguise draws the NPC's figure
		test::StyMovie file;
		file.MainActor = true;
		file.Actors.push_back({ 100421, 0, 0, 0, { {} } });
		TMovie fresh;
		Load(fresh, file);
		for (const TLorvi_Role *role : { fresh.MainRole.get(), fresh.Roles[1].get() }) {
			EXPECT_EQ(role->Form, c.form) << c.disguise;
			EXPECT_EQ(role->PictureCode, c.picture) << c.disguise;
			EXPECT_EQ(role->Figure, 5) << c.disguise;
			EXPECT_EQ(role->Character->TransformNpcId, 0) << c.disguise;
		}
	}
}

// Outfit word 7 is look slot 0's item; words 1 to 6 put items on the look places (with
// their colours) or, as 1, take them off; 0 keeps what is worn.
TEST_F(MovieActorsTest, OutfitWordsDressTheLookPlaces)
{
	player.LookSlotAt(3).ItemId = 30003;
	player.LookSlotAt(4).ItemId = 30003;
	test::StyMovie file;
	file.Actors.push_back({ 100430, 0, 0, 0, { {} } });
	file.Outfits = { { 0, 30002, 1, 0, 0, 0, 30001 } };
	Load(movie, file);
	const THuman &c = *movie.Roles[1]->Character;
	EXPECT_EQ(c.LookSlot.Read(0).ItemId, 30001);
	EXPECT_EQ(c.LookSlot.Read(2).ItemId, 30002);
	EXPECT_EQ(c.LookSlot.Read(3).ItemId, 0);
	EXPECT_EQ(c.LookSlot.Read(4).ItemId, 30003);
	EXPECT_GT(std::count(c.PartColour2.begin(), c.PartColour2.end(), 1), 0) << "the coat's colours are in the look";
	EXPECT_EQ(movie.Roles[1]->Outfit[2], 30002);
}

// A point's Frame n shows frame n - 1 (the step's last at most); 0 steps the frame once
// the speed class's interval has passed, back to 0 after the last; a step without frames
// draws nothing.
TEST_F(MovieActorsTest, APointFrameHoldsAFrameAndZeroAnimatesIt)
{
	struct Case {
		std::int32_t count, pointFrame, frame;
		std::uint32_t waitedMs; // speed class 4: 230 ms a frame
		bool drawn;
		std::int32_t shown;
	} cases[] = {
		{ 4, 2, 0, 0, true, 1 },
		{ 4, 9, 0, 0, true, 3 },
		{ 4, 0, 1, 231, true, 2 },
		{ 4, 0, 1, 230, true, 1 },
		{ 4, 0, 3, 231, true, 0 },
		{ 0, 2, 0, 0, false, 0 },
	};
	for (const Case &c : cases) {
		TLorvi_Role role(2);
		role.SpeedClass = 4;
		role.FrameNo = c.frame;
		role.FrameClock = platform::Now();
		clock.Advance(c.waitedMs);
		EXPECT_EQ(role.ChooseFrame(c.count, c.pointFrame), c.drawn) << c.count << " " << c.pointFrame;
		EXPECT_EQ(role.FrameNo, c.shown) << c.count << " " << c.pointFrame << " after " << c.waitedMs;
	}
}

// The main actor, the player's own figure of body type 3, shows its body at the point's
// held frame; on a scene of class 0 it wears the uniform figure 6027 instead.
TEST_F(MovieActorsTest, ThePlayersFigureWearsTheUniformOnAClassZeroScene)
{
	test::NeutralActorWorld world;
	SetActorWorld(&world);
	rSceneRec glade;
	glade.Id = 10005;
	glade.Class = 1;
	tables.Scenes({ glade });
	test::FixtureSpriteSet bodies, uniforms; // three frames standing facing down each
	bodies.Actions.resize(6);
	uniforms.Actions.resize(28);
	for (int f = 0; f < 3; ++f) {
		bodies.Actions[5].Strips[4].push_back(test::FixtureFrame::Solid(4, 4, 20));
		uniforms.Actions[27].Strips[4].push_back(test::FixtureFrame::Solid(4, 4, 20));
	}
	test::WriteSpriteFiles(tables.Dir(), "004", bodies);
	test::WriteSpriteFiles(tables.Dir(), "006", uniforms);
	test::MakeCatalogue();
	player.Kind = KindLocalPlayer;
	player.MapX = player.MapY = 300;
	Trole_show *body = FindSpriteSet("004"), *uniform = FindSpriteSet("006");
	ASSERT_NE(body, nullptr);
	ASSERT_NE(uniform, nullptr);
	struct Case {
		std::uint16_t map;
		bool uniformShown;
	} cases[] = { { 10005, false }, { 777, true } }; // 777 is in no scene record: class 0
	for (const Case &c : cases) {
		player.MapNo = c.map;
		test::StyMovie file;
		file.MainActor = true;
		file.Main = HeldStander(65535);
		body->CurrentFrameNo = uniform->CurrentFrameNo = 99;
		TMovie shown;
		DrawStepOne(shown, file);
		EXPECT_EQ(shown.MainRole->FrameNo, 1) << c.map;
		EXPECT_EQ(uniform->CurrentFrameNo, c.uniformShown ? 1 : 99) << c.map;
		EXPECT_EQ(body->CurrentFrameNo, c.uniformShown ? 99 : 1) << c.map;
	}
	FreeSpriteSets();
	SetActorWorld(nullptr);
}

// An NPC actor's picture by its record: the body at the point's held frame, a big picture
// doubled and 32 pixels lower (100 with a tall one, whose own 68 are taken back after the
// body), an effect picture at its first frame from the effect sets, picture 0 nothing.
TEST_F(MovieActorsTest, NpcActorsAreDrawnByTheirRecordsPicture)
{
	test::NeutralActorWorld world;
	SetActorWorld(&world);
	rNpcRec plain, big, tall, bigTall, effect, none;
	plain.PicWord = big.PicWord = tall.PicWord = bigTall.PicWord = 1001;
	big.Byte56 = bigTall.Byte56 = 1;
	tall.Byte93 = bigTall.Byte93 = 1;
	effect.PicWord = 8305;
	std::uint16_t id = 601;
	for (rNpcRec *r : { &plain, &big, &tall, &bigTall, &effect, &none })
		r->Id = id++;
	tables.Npcs({ plain, big, tall, bigTall, effect, none });
	test::FixtureSpriteSet figures, effects;
	figures.Actions.resize(2);
	for (int f = 0; f < 3; ++f)
		figures.Actions[1].Strips[4].push_back(test::FixtureFrame::Solid(4, 4, 20)); // facing down
	effects.Actions.resize(6);
	effects.Actions[5].Strips[0].push_back(test::FixtureFrame::Solid(4, 4, 20));
	test::WriteSpriteFiles(tables.Dir(), "001", figures);
	test::WriteSpriteFiles(tables.Dir(), "008sw", effects);
	test::MakeCatalogue();
	Trole_show *figure = FindSpriteSet("001"), *effectSet = FindSpriteSet("008sw");
	ASSERT_NE(figure, nullptr);
	ASSERT_NE(effectSet, nullptr);
	struct Case {
		const char *what;
		std::uint16_t npc;
		std::int32_t figureFrame, effectFrame; // 99: not read
		std::int32_t screenY;
		std::uint8_t scale;
	} cases[] = {
		{ "plain", 601, 1, 99, 300, 10 },
		{ "big", 602, 1, 99, 332, 20 },
		{ "tall", 603, 1, 99, 300, 10 },
		{ "big and tall", 604, 1, 99, 400, 20 },
		{ "effect", 605, 99, 0, 300, 10 },
		{ "no picture", 606, 99, 99, 300, 10 },
	};
	for (const Case &c : cases) {
		test::StyMovie file;
		file.Actors.push_back(HeldStander(c.npc));
		figure->CurrentFrameNo = effectSet->CurrentFrameNo = 99;
		TMovie shown;
		DrawStepOne(shown, file);
		const THuman &drawn = *shown.Roles[1]->Character;
		EXPECT_EQ(figure->CurrentFrameNo, c.figureFrame) << c.what;
		EXPECT_EQ(effectSet->CurrentFrameNo, c.effectFrame) << c.what;
		EXPECT_EQ(drawn.ScreenY, c.screenY) << c.what;
		EXPECT_EQ(drawn.DrawScaleX, c.scale) << c.what;
	}
	FreeSpriteSets();
	SetActorWorld(nullptr);
}

// Passes 5 and 6 draw an actor at double and at half size: the one size factor scales the
// figure both ways, so the second stays at normal size.
TEST_F(MovieActorsTest, PassesFiveAndSixDrawTheActorAtDoubleAndHalfSize)
{
	test::RecordingWorld world;
	world.actionLocked = true; // a movie holds the player
	SetActorWorld(&world);
	rNpcRec plain;
	plain.Id = 601;
	plain.PicWord = 1001;
	tables.Npcs({ plain });
	test::FixtureSpriteSet figures;
	figures.Actions.resize(2);
	figures.Actions[1].Strips[4].push_back(test::FixtureFrame::Solid(8, 8, 20)); // facing down
	test::WriteSpriteFiles(tables.Dir(), "001", figures);
	test::MakeCatalogue();
	struct Case {
		std::int32_t display, width, height;
	} cases[] = { { 0, 8, 8 }, { 4, 8, 8 }, { 5, 16, 16 }, { 6, 4, 4 } };
	for (const Case &c : cases) {
		test::StyMovie file;
		test::StyActor actor = HeldStander(601);
		for (test::StyPoint &p : actor.Points)
			p.Display = c.display;
		file.Actors.push_back(actor);
		world.blits.clear();
		TMovie shown;
		DrawStepOne(shown, file);
		ASSERT_FALSE(world.blits.empty()) << c.display;
		const TRect &drawn = world.blits.back().Dest;
		EXPECT_EQ(drawn.Width(), c.width) << c.display;
		EXPECT_EQ(drawn.Height(), c.height) << c.display;
	}
	FreeSpriteSets();
	SetActorWorld(nullptr);
}

// The shadow under an actor by what it is: players (but some placeholder codes), the
// player body at pass 5 raised, NPCs by their record's shadow byte and tall figures lower,
// and none for after-images or points that hide it.
TEST(MovieRoleShadow, ByTheActorsKindAndItsNpcRecord)
{
	rNpcRec plain, tall, large, none;
	tall.Byte93 = 1;
	large.Shadow = 1;
	none.Shadow = 2;
	using S = TRoleShadow;
	struct Case {
		const char *what;
		std::uint8_t humanKind;
		std::uint8_t form;
		std::int32_t kind;
		const rNpcRec *npc;
		std::int32_t pass, display;
		bool ghost;
		TRoleShadow shadow;
	} cases[] = {
		{ "player", KindLocalPlayer, 3, 65535, nullptr, 0, 0, false, { S::Small, -15, -4 } },
		{ "player body at pass 5", KindLocalPlayer, 1, 100430, nullptr, 5, 5, false, { S::Small, -15, -60 } },
		{ "seat code without", KindOtherPlayer, 3, 99902, nullptr, 0, 0, false, {} },
		{ "after-image", KindLocalPlayer, 3, 65535, nullptr, 2, 2, true, {} },
		{ "hidden by the point", KindLocalPlayer, 3, 65535, nullptr, 0, 99, false, {} },
		{ "plain NPC", KindMapNpc, 0, 600, &plain, 0, 0, false, { S::Small, -15, -4 } },
		{ "tall NPC", KindMapNpc, 0, 600, &tall, 0, 0, false, { S::Small, -15, 64 } },
		{ "large NPC", KindMapNpc, 0, 600, &large, 0, 0, false, { S::Large, -47, -18 } },
		{ "NPC without", KindMapNpc, 0, 600, &none, 0, 0, false, {} },
		{ "partner code", KindMapNpc, 0, 99906, nullptr, 0, 0, false, { S::Small, -15, -4 } },
		{ "second picture of the partner", KindMapNpc, 0, 100442, nullptr, 0, 0, false, {} },
	};
	for (const Case &c : cases) {
		TLorvi_Role role(2);
		role.Kind = c.kind;
		role.Form = c.form;
		role.Character->Kind = c.humanKind;
		role.Points[0].Display = c.display;
		const TRoleDraw how { c.ghost, c.ghost ? 1 : 0, c.pass, 0, 0, 255, 1 };
		EXPECT_EQ(MovieRoleShadow(role, how, c.npc, 0), c.shadow) << c.what;
	}
	// A doubled NPC's shadow rises with its picture's frame top.
	TLorvi_Role big(2);
	big.Kind = 600;
	big.Character->Kind = KindMapNpc;
	big.Character->DrawScaleX = 20;
	EXPECT_EQ(MovieRoleShadow(big, TRoleDraw {}, &plain, 30), (TRoleShadow { S::Small, -15, -34 }));
}

} // namespace
} // namespace orvel
