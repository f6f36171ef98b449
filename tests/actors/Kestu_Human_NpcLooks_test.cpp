// What NPC-based figures wear over their body picture, read from the recorded blits of
// small sprite sets whose actions each have a colour of their own: an NPC's weapon by its
// model, picture and switches, a partner's weapon by its look slot, seated or not, an
// NPC's robot body from its robot record's three pictures, a robot NPC's weapon by its
// robot's offsets, and the robot display box.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFRobot.h"
#include "support/FixtureTables.h"

namespace orvel::test {
namespace {

std::uint16_t NpcLooksRgb565(std::uint8_t r) { return static_cast<std::uint16_t>((r >> 3) << 11 | (100 >> 2) << 5 | (40 >> 3)); }

constexpr std::uint16_t kSword = 1001, kAxe = 1004, kRobotItem = 1010, kShapeSword = 1011, kShortSword = 1012,
                        kRobotSword = 1013;

rItemRec NpcLooksWeapon(std::uint16_t id, std::uint8_t cls)
{
	rItemRec r;
	r.Id = id;
	r.Class = cls;
	r.Kind = 3;
	r.BodyPic = { 1, 1, 4002, 5002 };
	return r;
}

rNpcRec NpcLooksNpc(std::uint16_t id, std::uint8_t model, std::uint8_t weaponSwitch, std::uint16_t weaponPic,
    std::uint8_t motionSet)
{
	rNpcRec n;
	n.Id = id;
	n.PicWord = 1005;
	n.Model = model;
	n.WeaponSwitch = weaponSwitch;
	n.WeaponPic = weaponPic;
	n.Byte89 = motionSet;
	return n;
}

class NpcLooksTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		FixtureSpriteSet base;
		base.Actions.resize(8);
		base.Actions[5] = BlockColourAction(200); // "001" 1005: the NPC's picture, 'N'
		base.Actions[6] = BlockColourAction(150); // 1006: a robot's part A, 'A'
		base.Actions[7] = BlockColourAction(50); // 1007: a robot's part B, 'B'
		WriteSpriteFiles(dir, "001", base);
		FixtureSpriteSet weapons;
		weapons.Actions.resize(2);
		weapons.Actions[1] = BlockColourAction(100); // "004w" 4001: the weapon, 'w'
		WriteSpriteFiles(dir, "004w", weapons);
		// "004" 4000: the body of NPCs of class 4000 to 4999, 'N'; "004h" 4102: a hair, 'h'.
		FixtureSpriteSet bodies;
		bodies.Actions.resize(1);
		bodies.Actions[0] = BlockColourAction(200);
		WriteSpriteFiles(dir, "004", bodies);
		FixtureSpriteSet hair;
		hair.Actions.resize(3);
		hair.Actions[2] = BlockColourAction(80);
		WriteSpriteFiles(dir, "004h", hair);
		// "002" 2005: a robot body, 'R', its frame moved right by the motion drawn.
		FixtureSpriteSet robotBodies;
		robotBodies.Actions.resize(6);
		robotBodies.Actions[5] = BlockColourAction(120);
		for (std::size_t m = 0; m < robotBodies.Actions[5].Strips.size(); ++m)
			robotBodies.Actions[5].Strips[m].front().Left = static_cast<std::uint16_t>(m);
		WriteSpriteFiles(dir, "002", robotBodies);
		FixtureSpriteSet robotWeapons;
		robotWeapons.Actions.resize(2);
		robotWeapons.Actions[1] = BlockColourAction(100); // "003w" 3002 (its first is 3001): a robot's weapon, 'w'
		WriteSpriteFiles(dir, "003w", robotWeapons);
		MakeCatalogue();
		rItemRec robotItem = NpcLooksWeapon(kRobotItem, 1);
		robotItem.BodyPic = { 502, 0, 0, 0 }; // the robot record's key
		// A shape's hand weapon is drawn as its word itself: 4001 of "004w".
		rItemRec shapeSword = NpcLooksWeapon(kShapeSword, 1);
		shapeSword.BodyPic = { 1, 1, 4001, 5001 };
		rItemRec shortSword = NpcLooksWeapon(kShortSword, 1);
		shortSword.BodyPic = { 1, 1, 4000, 5000 };
		rItemRec robotSword = NpcLooksWeapon(kRobotSword, 1);
		robotSword.BodyPic = { 1, 1, 3002, 3002 };
		WriteTable(dir, TFItem::Spec,
		    std::vector<rItemRec> {
		        NpcLooksWeapon(kSword, 1), NpcLooksWeapon(kAxe, 6), robotItem, shapeSword, shortSword, robotSword });
		ASSERT_TRUE(items.ReadFile());
		FItem = &items;
		WriteTable(dir, TFNpc::Spec,
		    std::vector<rNpcRec> { NpcLooksNpc(13001, 3, 1, 4002, 0), NpcLooksNpc(13002, 3, 1, 4000, 0),
		        NpcLooksNpc(13003, 3, 0, 4002, 0), NpcLooksNpc(13004, 3, 1, 4002, 1),
		        NpcLooksNpc(13005, 4, 1, 4002, 0), NpcLooksNpc(13006, 3, 0, 0, 0), RobotNpc(13007, 500),
		        RobotNpc(13008, 501), NpcLooksNpc(12000, 0, 0, 0, 0), ClassNpc(13009, 4102, 3, 4002),
		        ClassNpc(13010, 4102, 3, 0), ArmedRobotNpc(13011, 2005, 0), ArmedRobotNpc(13012, 2005, 501),
		        ArmedRobotNpc(13013, 2006, 0) });
		ASSERT_TRUE(npcs.ReadFile());
		FNpc = &npcs;
		rRobotRec robot;
		robot.Key = 500;
		robot.BodyPic = 1005;
		robot.PartPicA = 1006;
		robot.PartPicB = 1007;
		robot.Offsets = { 3, 5, -2 };
		rRobotRec wide = robot;
		wide.Key = 501;
		wide.Offsets = { 3, 5, 2 }; // the third offset negated is below 0
		rRobotRec worn = robot;
		worn.Key = 502;
		worn.BodyPic = 2005;
		WriteTable(dir, TFRobot::Spec, std::vector<rRobotRec> { robot, wide, worn });
		ASSERT_TRUE(robots.ReadFile());
		FRobot = &robots;
	}
	// An NPC drawn with the first player body's family, its class word naming its hair.
	static rNpcRec ClassNpc(std::uint16_t id, std::uint16_t cls, std::uint8_t model, std::uint16_t weaponPic)
	{
		rNpcRec n = NpcLooksNpc(id, model, 1, weaponPic, 0);
		n.ClassCode = cls;
		return n;
	}
	// Another player of no body of its own, in the shape of an NPC when shape is set.
	static void BodyZeroPlayer(THuman &player, std::uint32_t id, std::uint16_t shape)
	{
		player.Kind = 2;
		player.Id = id;
		player.BodyType = 0;
		player.TransformNpcId = shape;
		player.Motion = 12;
	}
	// A robot NPC holding a weapon item, drawn with the robot's own offsets.
	static rNpcRec ArmedRobotNpc(std::uint16_t id, std::uint16_t picture, std::uint16_t key)
	{
		rNpcRec n = RobotNpc(id, key);
		n.PicWord = picture;
		n.WeaponItem = kRobotSword;
		return n;
	}
	static rNpcRec RobotNpc(std::uint16_t id, std::uint16_t key)
	{
		rNpcRec n = NpcLooksNpc(id, 0, 0, 0, 0);
		n.Word120 = key;
		return n;
	}
	void TearDown() override
	{
		FItem = nullptr;
		FNpc = nullptr;
		FRobot = nullptr;
		ActorsTest::TearDown();
	}
	std::string Drawn(THuman &h)
	{
		world.blits.clear();
		h.ScreenX = h.ScreenY = 300;
		h.DrawPlayerSprite(1, 1, 255, 255, 0);
		std::string out;
		for (const auto &b : world.blits) {
			const char c = LetterOf(b.FirstColour);
			if (out.empty() || out.back() != c) out += c;
		}
		return out;
	}

	static char LetterOf(std::uint16_t colour)
	{
		for (auto [red, letter] :
		    { std::pair { 200, 'N' }, { 100, 'w' }, { 150, 'A' }, { 50, 'B' }, { 120, 'R' }, { 80, 'h' } })
			if (colour == NpcLooksRgb565(static_cast<std::uint8_t>(red))) return letter;
		return '?';
	}

	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	TFItem items;
	TFNpc npcs;
	TFRobot robots;
};

TEST_F(NpcLooksTest, AnNpcHoldsItsWeaponByModelPictureAndSwitches)
{
	struct Case {
		const char *what;
		std::uint16_t npc;
		std::uint8_t chair;
		std::string drawn;
	} cases[] = {
		{ "model 3, switch on, picture 4002: the picture before it", 13001, 0, "Nw" },
		{ "picture 4000 is below the first weapon", 13002, 0, "N" },
		{ "the switch off", 13003, 0, "N" },
		{ "a motion set of its own", 13004, 0, "N" },
		{ "model 4 wants a picture from 5001", 13005, 0, "N" },
		{ "seated on a chair", 13001, 1, "N" },
	};
	for (const Case &c : cases) {
		THuman npc(3);
		npc.Kind = KindMapNpc;
		npc.Id = c.npc;
		npc.Motion = 12;
		npc.ChairSeat = c.chair;
		EXPECT_EQ(Drawn(npc), c.drawn) << c.what;
	}
}

TEST_F(NpcLooksTest, APartnerHoldsTheWeaponOfItsHandSlot)
{
	struct Case {
		const char *what;
		std::uint16_t weapon;
		std::uint8_t motion, onRidePet, minigame;
		std::string drawn;
	} cases[] = {
		{ "standing with a sword", kSword, 12, 0, 0, "Nw" },
		{ "no weapon", 0, 12, 0, 0, "N" },
		{ "seated on its riding pet, a sword is put away", kSword, 47, 1, 0, "N" },
		{ "seated on its riding pet, an axe (class 6) stays", kAxe, 47, 1, 0, "Nw" },
		{ "seated on the ground keeps the sword", kSword, 47, 0, 0, "Nw" },
		{ "a minigame's figure mode 1", kSword, 12, 0, 1, "N" },
	};
	for (const Case &c : cases) {
		TFollowNpc partner(3, 0);
		partner.Id = 13006;
		partner.Kind = KindFollower;
		partner.Motion = c.motion;
		partner.OnRidePet = c.onRidePet;
		partner.MinigameFigureMode = c.minigame;
		partner.LookSlotAt(3).ItemId = c.weapon;
		EXPECT_EQ(Drawn(partner), c.drawn) << c.what;
	}
	// The composed figure of a window pose wears the same layers over the NPC picture.
	TFollowNpc partner(3, 0);
	partner.Id = 13006;
	partner.Motion = 12;
	partner.LookSlotAt(3).ItemId = kSword;
	partner.ScreenX = partner.ScreenY = 300;
	world.blits.clear();
	partner.DrawComposedFigure({});
	ASSERT_EQ(world.blits.size(), 2u);
	EXPECT_EQ(LetterOf(world.blits[0].FirstColour), 'N');
	EXPECT_EQ(LetterOf(world.blits[1].FirstColour), 'w');
}

// A player of body 0: a game master as NPC 12000's figure, a transformed one as his shape
// with the hand slot's weapon by the shape's model, unless a minigame's figure mode hides it.
TEST_F(NpcLooksTest, APlayerOfNoBodyIsDrawnAsItsShapeWithItsWeapon)
{
	struct Case {
		const char *what;
		std::uint32_t id;
		std::uint16_t shape, weapon, look;
		std::uint8_t minigame;
		std::string drawn;
	} cases[] = {
		{ "a game master", 150, 0, 0, 0, 0, "N" },
		{ "a player id with no NPC of its own", 900000, 0, 0, 0, 0, "" },
		{ "a model-3 shape with a sword of word 4001", 900000, 13006, kShapeSword, 0, 0, "Nw" },
		{ "the look item's word counts", 900000, 13006, kShortSword, kShapeSword, 0, "Nw" },
		{ "a word below 4001", 900000, 13006, kShortSword, 0, 0, "N" },
		{ "a minigame's figure mode 2", 900000, 13006, kShapeSword, 0, 2, "N" },
	};
	for (const Case &c : cases) {
		THuman player(0);
		BodyZeroPlayer(player, c.id, c.shape);
		player.MinigameFigureMode = c.minigame;
		player.LookSlotAt(3).ItemId = c.weapon;
		player.LookSlotAt(3).ModelItemId = c.look;
		EXPECT_EQ(Drawn(player), c.drawn) << c.what;
	}
}

// Drawing a player as its shape marks the transform mode 2, in its robot body 1; the
// server's change-body state stays as the server left it, so its questions and answers
// (turn off or use, parameter 4 or 3) are not turned by a frame.
TEST_F(NpcLooksTest, TheDrawingMarksItsTransformModeNotTheChangeBodyState)
{
	struct Case {
		const char *what;
		std::uint32_t id;
		std::uint16_t shape;
		bool robotBody;
		std::uint8_t mode;
	} cases[] = {
		{ "a player drawn as its shape", 900000, 13006, false, 2 },
		{ "a game master drawn as NPC 12000", 150, 0, false, 0 },
		{ "a player drawn in its robot body", 900000, 0, true, 1 },
	};
	for (const Case &c : cases) {
		THuman player(0);
		BodyZeroPlayer(player, c.id, c.shape);
		player.TransformState = 2; // held by the server: the item's time kept, the look off
		player.EquipSlotAt(12).ItemId = c.robotBody ? kRobotItem : 0;
		if (c.robotBody)
			player.DrawBody(1, 1, 255, 255, 0);
		else
			player.DrawComposedFigure({});
		EXPECT_EQ(player.TransformMode, c.mode) << c.what;
		EXPECT_EQ(player.TransformState, 2) << c.what;
	}
}

// An NPC of the player bodies' class wears the hair its class word names, and without a
// hand item holds its own weapon; hidden parts leave the hair alone to be drawn.
TEST_F(NpcLooksTest, AnNpcOfAPlayerBodyWearsItsHairAndItsOwnWeapon)
{
	struct Case {
		const char *what;
		std::uint16_t npc;
		std::uint8_t partsHidden;
		std::string drawn;
	} cases[] = {
		{ "its hair and its weapon of picture 4002", 13009, 0, "Nhw" },
		{ "no weapon picture", 13010, 0, "Nh" },
		{ "parts hidden: the hair instead of the weapon", 13009, 1, "Nh" },
	};
	for (const Case &c : cases) {
		THuman npc(3);
		npc.Kind = KindMapNpc;
		npc.Id = c.npc;
		npc.Motion = 12;
		npc.PartsHidden = c.partsHidden;
		EXPECT_EQ(Drawn(npc), c.drawn) << c.what;
	}
}

// A robot NPC's body draws its record's body and two parts, in the order of its facing,
// the parts moved by the record's offsets: sideways by the third (negated), up or down by
// the second (part A) and the first (part B).
TEST_F(NpcLooksTest, ARobotNpcsThreePicturesByFacing)
{
	struct Case {
		std::uint8_t motion;
		std::string order;
		std::int32_t aDy, bDy; // from the body's top
	} cases[] = {
		{ 0, "NAB", 5, -3 },
		{ 9, "ANB", 5, -3 },
		{ 11, "ANB", -5, 3 },
		{ 4, "NBA", -5, 3 },
		{ 6, "ANB", -5, -3 },
	};
	THuman npc(3);
	npc.Kind = KindMapNpc;
	npc.Id = 13007;
	npc.ScreenX = npc.ScreenY = 300;
	for (const Case &c : cases) {
		world.blits.clear();
		npc.Motion = c.motion;
		npc.DrawBody(1, 1, 255, 255, 0);
		std::string order;
		std::map<char, TRect> at;
		for (const auto &b : world.blits) {
			const char letter = LetterOf(b.FirstColour);
			if (order.empty() || order.back() != letter) order += letter;
			at.try_emplace(letter, b.Dest);
		}
		EXPECT_EQ(order, c.order) << int(c.motion);
		EXPECT_EQ(at['A'].Left - at['N'].Left, 2) << int(c.motion);
		EXPECT_EQ(at['A'].Top - at['N'].Top, c.aDy) << int(c.motion);
		EXPECT_EQ(at['B'].Top - at['N'].Top, c.bDy) << int(c.motion);
	}
	// Motions above 15 draw nothing; an offset outside 0..255 ends the draw.
	world.blits.clear();
	npc.Motion = 16;
	npc.DrawBody(1, 1, 255, 255, 0);
	EXPECT_TRUE(world.blits.empty());
	npc.Id = 13008;
	npc.Motion = 0;
	npc.DrawBody(1, 1, 255, 255, 0);
	EXPECT_TRUE(world.blits.empty());
}

// A robot NPC's weapon item sits on its body by the robot weapon offsets, asked of its
// robot key, or without one of the robot record whose body is the NPC's picture.
TEST_F(NpcLooksTest, ARobotNpcsWeaponTakesTheRobotOffsets)
{
	struct Case {
		const char *what;
		std::uint16_t npc, robot;
	} cases[] = {
		{ "no key: the record with body picture 2005 (the third)", 13011, 3 },
		{ "its own robot key", 13012, 501 },
		{ "no key and no record of its picture", 13013, 0 },
	};
	const auto weaponAt = [this](std::uint16_t id, std::pair<std::int32_t, std::int32_t> offset) {
		world.blits.clear();
		world.robotOffsetAsks.clear();
		world.robotOffset = offset;
		THuman npc(3);
		npc.Kind = KindMapNpc;
		npc.Id = id;
		npc.Motion = 0;
		npc.ScreenX = npc.ScreenY = 300;
		npc.DrawBody(1, 1, 255, 255, 0);
		std::optional<TRect> at;
		for (const auto &b : world.blits)
			if (LetterOf(b.FirstColour) == 'w') at = b.Dest;
		return at;
	};
	for (const Case &c : cases) {
		const std::optional<TRect> plain = weaponAt(c.npc, { 0, 0 });
		const std::optional<TRect> moved = weaponAt(c.npc, { 7, -4 });
		ASSERT_TRUE(plain && moved) << c.what;
		EXPECT_EQ(moved->Left - plain->Left, 7) << c.what;
		EXPECT_EQ(moved->Top - plain->Top, -4) << c.what;
		ASSERT_EQ(world.robotOffsetAsks.size(), 1u) << c.what;
		EXPECT_EQ(world.robotOffsetAsks[0], (std::pair<std::uint16_t, std::uint16_t> { c.robot, kRobotSword }))
		    << c.what;
	}
}

// The robot display box shows an NPC without a robot part in its robot body, outside
// battles as well; unchecked it keeps its own picture.
TEST_F(NpcLooksTest, TheRobotDisplayBoxShowsNpcsInTheirRobotBodies)
{
	for (auto [box, drawn] : { std::pair { false, "N" }, { true, "NAB" } }) {
		world.showRobots = box;
		THuman npc(3);
		npc.Kind = KindMapNpc;
		npc.Id = 13007;
		npc.Motion = 0;
		EXPECT_EQ(Drawn(npc), drawn) << box;
	}
}

// The local player's crafting partner at work (action 46) stands in a facing 0..15 and is
// drawn seated in the seated code of that facing, marked as posed; any other partner, or
// one at another action, keeps its motion.
TEST_F(NpcLooksTest, TheCraftingPartnerSitsInItsFacing)
{
	struct Case {
		const char *what;
		bool crafting, ownedByPlayer;
		std::uint8_t action, motion, drawn;
	} cases[] = {
		{ "facing 0", true, true, 46, 0, 47 },
		{ "facing 1", true, true, 46, 1, 47 },
		{ "standing code 9", true, true, 46, 9, 47 },
		{ "facing 3", true, true, 46, 3, 49 },
		{ "standing code 10", true, true, 46, 10, 49 },
		{ "facing 4", true, true, 46, 4, 51 },
		{ "standing code 13", true, true, 46, 13, 51 },
		{ "facing 6", true, true, 46, 6, 53 },
		{ "standing code 15", true, true, 46, 15, 53 },
		{ "already seated", true, true, 46, 49, 49 },
		{ "another action", true, true, 0, 3, 3 },
		{ "not the crafting partner", false, true, 46, 3, 3 },
		{ "another player's partner", true, false, 46, 3, 3 },
	};
	player->Id = 7;
	for (const Case &c : cases) {
		TFollowNpc partner(3, 0);
		partner.Id = 13006;
		partner.MasterId = c.ownedByPlayer ? 7 : 8;
		player->CraftingPartnerId = c.crafting ? 13006 : 13001;
		partner.ActionCode = c.action;
		partner.Motion = c.motion;
		partner.PoseVariant = 3;
		Drawn(partner);
		const bool posed = c.crafting && c.ownedByPlayer && c.action == 46;
		EXPECT_EQ(partner.Motion, c.drawn) << c.what;
		EXPECT_EQ(partner.PartnerMotionOut, posed ? 1 : 0) << c.what;
		EXPECT_EQ(partner.PoseVariant, posed ? 0 : 3) << c.what;
	}
}

// The "80%" option box turns a plain drawing mode into mode 7 while the local player
// fights, for NPC-based figures and for every bare robot body.
TEST_F(NpcLooksTest, TheEightyPercentBoxDrawsMode7InABattle)
{
	struct Case {
		const char *what;
		bool checked;
		std::uint8_t fightState, mode, robotBody, expected;
	} cases[] = {
		{ "checked in a battle", true, 1, 0, 0, 7 },
		{ "watching a battle", true, 4, 0, 0, 7 },
		{ "outside a battle", true, 0, 0, 0, 0 },
		{ "unchecked", false, 1, 0, 0, 0 },
		{ "another mode stays", true, 1, 2, 0, 2 },
		{ "a bare robot body", true, 1, 0, 1, 7 },
		{ "a bare robot body outside a battle", true, 0, 0, 1, 0 },
	};
	for (const Case &c : cases) {
		world.eighty = c.checked;
		player->FightState = c.fightState;
		THuman npc(3);
		npc.Kind = KindMapNpc;
		npc.Id = 13001;
		npc.DrawMode = c.mode;
		npc.ScreenX = npc.ScreenY = 300;
		if (c.robotBody != 0)
			npc.DrawBody(1, 1, 255, 255, 0);
		else
			npc.DrawPlayerSprite(1, 1, 255, 255, 0);
		EXPECT_EQ(npc.DrawMode, c.expected) << c.what;
	}
	player->FightState = 0;
}

// A partner's BodySetFlag comes from its body set's flag byte once its worn layers are
// drawn: "005" itself for a partner of class 4 or 5, its own body set for the others.
TEST_F(NpcLooksTest, APartnerTakesBodySetFlagFromItsBodySet)
{
	rNpcRec plain = NpcLooksNpc(13020, 3, 0, 0, 0);
	rNpcRec ownMotions = NpcLooksNpc(13021, 3, 0, 0, 1);
	rNpcRec otherModel = NpcLooksNpc(13022, 1, 0, 0, 0);
	rNpcRec class4 = NpcLooksNpc(13023, 3, 0, 0, 1);
	class4.ClassCode = 4100;
	WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { plain, ownMotions, otherModel, class4 });
	ASSERT_TRUE(npcs.ReadFile());
	Trole_show *body = RoleShowForPicNo(1005, "001");
	Trole_show *five = FindSpriteSet("005");
	ASSERT_NE(body, nullptr);
	ASSERT_NE(five, nullptr);
	struct Case {
		const char *what;
		std::uint16_t npc;
		std::uint8_t kind, bodyFlag, fiveFlag, layersOff, expected;
	} cases[] = {
		{ "its body set's flag", 13020, KindFollower, 1, 0, 0, 1 },
		{ "the flag clear", 13020, KindFollower, 0, 1, 0, 0 },
		{ "layers off", 13020, KindFollower, 1, 0, 1, 0 },
		{ "a motion set of its own", 13021, KindFollower, 1, 0, 0, 0 },
		{ "a model without layers", 13022, KindFollower, 1, 0, 0, 0 },
		{ "class 4 looks at 005", 13023, KindFollower, 0, 1, 0, 1 },
		{ "class 4 with only its body set's flag", 13023, KindFollower, 1, 0, 0, 0 },
		{ "a map NPC", 13020, KindMapNpc, 1, 1, 0, 0 },
	};
	for (const Case &c : cases) {
		body->FlagByte = c.bodyFlag;
		five->FlagByte = c.fiveFlag;
		TFollowNpc partner(3, 0);
		partner.Id = c.npc;
		partner.Kind = c.kind;
		partner.LayersOff = c.layersOff;
		Drawn(partner);
		EXPECT_EQ(partner.BodySetFlag, c.expected) << c.what;
	}
	body->FlagByte = 0;
	five->FlagByte = 0;
}

// A passenger (riding state 2 with carrier 11) is drawn as a copy of its owner: the
// owner's robot body in the passenger's motion at the passenger's place; the owner
// itself is left as it was.
TEST_F(NpcLooksTest, APassengerIsDrawnAsItsOwnersCopy)
{
	player->Id = 7;
	player->EquipSlotAt(12).ItemId = kRobotItem;
	player->ScreenX = 100;
	player->ScreenY = 120;
	player->Motion = 0;
	struct Case {
		const char *what;
		std::uint8_t rideState, carrier;
		std::uint32_t owner;
		std::string drawn;
	} cases[] = {
		{ "a passenger", 2, 11, 7, "R" },
		{ "another carrier", 2, 10, 7, "N" },
		{ "riding its own pet", 1, 11, 7, "N" },
		{ "an owner not on the map", 2, 11, 9, "" },
	};
	for (const Case &c : cases) {
		TFollowNpc passenger(3, 0);
		passenger.Id = 13006;
		passenger.OwnerId = c.owner;
		passenger.OnRidePet = c.rideState;
		passenger.RideCarrier = c.carrier;
		passenger.Motion = 12;
		EXPECT_EQ(Drawn(passenger), c.drawn) << c.what;
		if (c.drawn != "R") continue;
		// Where the owner's own body lands at the passenger's point (300, 300), in the
		// passenger's motion 12 and in its own motion 0.
		const TRect copyAt = world.blits.front().Dest;
		EXPECT_EQ(player->ScreenX, 100);
		EXPECT_EQ(player->Motion, 0);
		const auto ownerAt = [&](std::uint8_t motion) {
			world.blits.clear();
			player->ScreenX = player->ScreenY = 300;
			player->Motion = motion;
			player->DrawBody(1, 1, 255, 255, 0);
			player->ScreenX = 100;
			player->ScreenY = 120;
			player->Motion = 0;
			return world.blits.empty() ? TRect {} : world.blits.front().Dest;
		};
		const TRect inMotion12 = ownerAt(12), inMotion0 = ownerAt(0);
		EXPECT_EQ(copyAt.Left, inMotion12.Left);
		EXPECT_EQ(copyAt.Top, inMotion12.Top);
		EXPECT_NE(copyAt.Left, inMotion0.Left);
	}
}

} // namespace
} // namespace orvel::test
