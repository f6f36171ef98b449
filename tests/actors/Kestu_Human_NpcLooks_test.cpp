// What NPC-based figures wear over their body picture, read from the recorded blits of
// small sprite sets whose actions each have a colour of their own: an NPC's weapon by its
// model, picture and switches, and a partner's weapon by its look slot, seated or not.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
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
		base.Actions.resize(6);
		base.Actions[5] = BlockColourAction(200); // "001" 1005: the NPC's picture, 'N'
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
		        NpcLooksNpc(13005, 4, 1, 4002, 0), NpcLooksNpc(13006, 3, 0, 0, 0) });
		ASSERT_TRUE(npcs.ReadFile());
		FNpc = &npcs;
	}
	void TearDown() override
	{
		FItem = nullptr;
		FNpc = nullptr;
		ActorsTest::TearDown();
	}
	std::string Drawn(THuman &h)
	{
		world.blits.clear();
		h.ScreenX = h.ScreenY = 300;
		h.DrawPlayerSprite(1, 1, 255, 255, 0);
		std::string out;
		for (const auto &b : world.blits) {
			const char c = b.FirstColour == NpcLooksRgb565(200) ? 'N' : b.FirstColour == NpcLooksRgb565(100) ? 'w' : '?';
			if (out.empty() || out.back() != c) out += c;
		}
		return out;
	}

	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	TFItem items;
	TFNpc npcs;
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

} // namespace
} // namespace orvel::test
