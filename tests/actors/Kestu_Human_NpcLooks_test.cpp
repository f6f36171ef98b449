// What NPC-based figures wear over their body picture, read from the recorded blits of
// small sprite sets whose actions each have a colour of their own: an NPC's weapon by its
// model, picture and switches, a partner's weapon by its look slot, seated or not, and an
// NPC's robot body from its robot record's three pictures.
#include <map>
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

constexpr std::uint16_t kSword = 1001, kAxe = 1004;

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
		MakeCatalogue();
		WriteTable(dir, TFItem::Spec, std::vector<rItemRec> { NpcLooksWeapon(kSword, 1), NpcLooksWeapon(kAxe, 6) });
		ASSERT_TRUE(items.ReadFile());
		FItem = &items;
		WriteTable(dir, TFNpc::Spec,
		    std::vector<rNpcRec> { NpcLooksNpc(13001, 3, 1, 4002, 0), NpcLooksNpc(13002, 3, 1, 4000, 0),
		        NpcLooksNpc(13003, 3, 0, 4002, 0), NpcLooksNpc(13004, 3, 1, 4002, 1),
		        NpcLooksNpc(13005, 4, 1, 4002, 0), NpcLooksNpc(13006, 3, 0, 0, 0), RobotNpc(13007, 500),
		        RobotNpc(13008, 501) });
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
		WriteTable(dir, TFRobot::Spec, std::vector<rRobotRec> { robot, wide });
		ASSERT_TRUE(robots.ReadFile());
		FRobot = &robots;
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
		for (auto [red, letter] : { std::pair { 200, 'N' }, { 100, 'w' }, { 150, 'A' }, { 50, 'B' } })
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

} // namespace
} // namespace orvel::test
