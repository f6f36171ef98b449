// Equipment bonus totals of a partner: the kind test, the partner-item amplifiers from
// the bond with the local player (and the fixed-list NPCs' skill rule), the mount
// boosters with the partner's lives, the group-6 and pairing bonuses, the level-bonus accessory and the accessories that
// do not stack in the extra slots;
// records from the fixture writers.
#include <algorithm>

#include <gtest/gtest.h>

#include "rules/PetBonds.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"
#include "rules/TCalculator.h"

namespace orvel {
namespace {

using test::EffectRecord;

constexpr std::uint16_t kPetNpc = 12002; // pet kind 1

class PartnerEquipTotalsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		rItemRec calculator = EffectRecord(25100, 17, 0, 0);
		calculator.SubKind = 136;
		rItemRec weakRing = EffectRecord(25090, 17, 211, 10), strongRing = EffectRecord(25091, 17, 211, 7);
		weakRing.Grade = 1;
		strongRing.Grade = 3;
		tables.Items({ weakRing, strongRing, EffectRecord(21001, 3, 210, 90), EffectRecord(21002, 2, 211, 50), EffectRecord(21003, 1, 25, 1),
		    calculator, EffectRecord(25117, 17, 0, 0), EffectRecord(25119, 17, 0, 0), EffectRecord(25164, 17, 0, 0),
		    EffectRecord(25049, 6, 211, 0, 211, 0), EffectRecord(25026, 6, 211, 0, 211, 0),
		    EffectRecord(25178, 17, 210, 0), EffectRecord(25001, 18, 0, 0), EffectRecord(21242, 3, 211, 10),
		    EffectRecord(23179, 2, 211, 10), EffectRecord(24206, 1, 211, 10),
		    // group 6, and the two pairs of the pets 12004 and 12002
		    EffectRecord(21110, 3, 211, 10), EffectRecord(23079, 2, 211, 10), EffectRecord(24127, 1, 211, 10),
		    EffectRecord(10052, 4, 211, 10), EffectRecord(21156, 2, 211, 10), EffectRecord(24137, 5, 211, 10),
		    EffectRecord(21157, 3, 211, 10), EffectRecord(24138, 1, 211, 10) });
		rSkillRec skill;
		skill.Id = 14047;
		skill.Key = 7;
		skill.MaxGrade = 5;
		tables.Skills({ skill });
		Links().player = &player;
		PetBondTable().Clear();
		partner.kind = 24;
		partner.id = 900;
		partner.npcId = kPetNpc;
	}
	void TearDown() override { PetBondTable().Clear(); }
	// The DEF bonus of the partner of that NPC wearing these pieces from look slot 1 on.
	int DefenceWearing(std::uint16_t npc, const std::vector<std::uint16_t> &worn)
	{
		partner.npcId = npc;
		partner.lookItems = {};
		for (std::size_t i = 0; i < worn.size(); ++i)
			partner.lookItems[i + 1] = { worn[i] };
		calc.PartnerEquipSetTotals(partner, true, false);
		return partner.Attr(attr::DefBonus);
	}

	test::RulesTables tables;
	TCalculator calc { rFormulaRec {} };
	test::FakePlayer player;
	test::FakeHuman partner;
};

TEST_F(PartnerEquipTotalsTest, AnotherKindGetsItsBonusesClearedDirectly)
{
	partner.kind = 3;
	partner.attrs = { { attr::AtkBonus, 9 }, { attr::MaxHpBonus, 5 } };
	partner.lookItems[3] = { 21001 };
	EXPECT_EQ(calc.PartnerEquipSetTotals(partner, true, true), 0);
	EXPECT_EQ(partner.Attr(attr::AtkBonus), 0);
	EXPECT_EQ(partner.Attr(attr::MaxHpBonus), 0);
	// only the fields were written: no setter, so no maximum recomputed
	EXPECT_TRUE(std::all_of(partner.sets.begin(), partner.sets.end(), [](auto &s) { return s.first < 0; }));
}

TEST_F(PartnerEquipTotalsTest, Item25117OfThe14272GroupScalesTheBasesByAFifth)
{
	partner.npcId = 14272;
	partner.attrs = { { attr::Atk, 101 }, { attr::Matk, 55 } };
	partner.equip[8] = { 25117 };
	partner.lookItems[1] = { 21003 }; // a piece without bonus codes, so the totals are written
	PetBondTable().Set(1, 1, 100); // the bond does not count for this group
	calc.PartnerEquipSetTotals(partner, true, false);
	EXPECT_EQ(partner.Attr(attr::AtkBonus), 121); // round(121.2)
	EXPECT_EQ(partner.Attr(attr::MatkBonus), 66);
}

TEST_F(PartnerEquipTotalsTest, PartnerItemAmplifiersFollowTheBondSum)
{
	// hate 60 of at least 50 counts against: 30 + 20 - 60 + 40 = 30
	for (auto [field, value] : { std::pair { 1, 30 }, { 2, 40 }, { 3, 25 }, { 4, 20 }, { 6, 60 } })
		PetBondTable().Set(1, field, static_cast<std::uint8_t>(value));
	EXPECT_EQ(calc.StatCalculatorBonus(partner, 90), 0); // not worn
	partner.equip[7] = { 25100 };
	EXPECT_EQ(calc.StatCalculatorBonus(partner, 90), 9);
	partner.lookItems[3] = { 21001 };
	calc.PartnerEquipSetTotals(partner, true, false);
	EXPECT_EQ(partner.Attr(attr::AtkBonus), 99);
	partner.equip[7] = { 25117 };
	EXPECT_EQ(calc.PartnerItem25117Bonus(partner, 90), 14); // (25 / 5 + 10) x 90 / 100 = 13.5, to even
	partner.equip[7] = { 25119 };
	EXPECT_EQ(calc.PartnerItem25119Bonus(partner, 90), 4); // 4.5, to even
	// a hate below 50 does not count
	PetBondTable().Set(1, 6, 49);
	EXPECT_EQ(calc.PartnerItem25119Bonus(partner, 100), 15); // 90 / 3 / 2
}

TEST_F(PartnerEquipTotalsTest, FixedListPartnersTakeTheBondFromTheSkillLevel)
{
	partner.npcId = 12053;
	partner.equip[7] = { 25100 };
	player.skillLevels[7] = 9; // capped at the skill's grade 5: each bond value 20, B = 60
	EXPECT_EQ(calc.StatCalculatorBonus(partner, 50), 10);
	player.skillLevels.clear();
	EXPECT_EQ(calc.StatCalculatorBonus(partner, 50), 0);
}

TEST_F(PartnerEquipTotalsTest, MountBoostersScaleByLivesForEachMountEffectNamingTheCode)
{
	partner.attrs[attr::Lives] = 4;
	partner.lookItems[6] = { 25049 };
	EXPECT_EQ(calc.PartnerMountTier(partner), 2);
	EXPECT_EQ(calc.MountBoost25164(partner, 50, 2), 0); // no booster worn
	partner.equip[9] = { 25164 };
	EXPECT_EQ(calc.MountBoost25164(partner, 50, 2), 6);
	EXPECT_EQ(calc.MountBoost25165(partner, 50, 2), 0);
	partner.lookItems[2] = { 21002 };
	calc.PartnerEquipSetTotals(partner, true, false);
	EXPECT_EQ(partner.Attr(attr::DefBonus), 50 + 6 + 6);
	// tier 1 boosts only by the first effect, with divisor 1
	partner.lookItems[6] = { 25026 };
	EXPECT_EQ(calc.PartnerMountTier(partner), 1);
	calc.PartnerEquipSetTotals(partner, true, false);
	EXPECT_EQ(partner.Attr(attr::DefBonus), 50 + 12);
	partner.lookItems[6] = { 25030 };
	EXPECT_EQ(calc.PartnerMountTier(partner), 0);
}

TEST_F(PartnerEquipTotalsTest, ThreeHighSetPiecesGiveTheirPetTheLargerPairBonus)
{
	partner.lookItems[3] = { 21242 };
	partner.lookItems[2] = { 23179 };
	partner.lookItems[1] = { 24206 };
	partner.npcId = 12004; // the pet of set 8: 6, doubled for the one bonus-code effect
	calc.PartnerEquipSetTotals(partner, true, false);
	EXPECT_EQ(partner.Attr(attr::DefBonus), 3 * (10 + 12));
	partner.npcId = kPetNpc; // another pet: 4, doubled
	calc.PartnerEquipSetTotals(partner, true, false);
	EXPECT_EQ(partner.Attr(attr::DefBonus), 3 * (10 + 8));
}

// A partner, the pieces it wears and the defence they give it.
struct WornCase {
	const char *what;
	std::uint16_t npc;
	std::vector<std::uint16_t> worn;
	int def;
};

// Group-6 pieces give another partner the group-6 value of their count in place of the set
// bonus; their own pet 12009 gets the set bonus raised by that count, doubled for the one
// bonus-code effect.
TEST_F(PartnerEquipTotalsTest, GroupSixPiecesGiveTheValueOfTheirCount)
{
	const WornCase cases[] = {
		{ "two on another pet", kPetNpc, { 21110, 23079 }, 2 * (10 + 2) },
		{ "three on another pet", kPetNpc, { 21110, 23079, 24127 }, 3 * (10 + 4) },
		{ "four on another pet: 8, not the set bonus 3 doubled", kPetNpc, { 21110, 23079, 24127, 10052 }, 4 * (10 + 8) },
		{ "four on their pet: (3 + 2 + 11) doubled", 12009, { 21110, 23079, 24127, 10052 }, 4 * (10 + 32) },
		{ "one alone", kPetNpc, { 21110 }, 10 },
	};
	for (const WornCase &c : cases)
		EXPECT_EQ(DefenceWearing(c.npc, c.worn), c.def) << c.what;
}

// A pet's own pair of pieces: each counts the other worn piece of its pair, a body piece
// gets 6 and a shoe 4 for it, another kind the count; on another pet nothing.
TEST_F(PartnerEquipTotalsTest, APetsPairedPiecesGiveThePairingBonus)
{
	const WornCase cases[] = {
		{ "a body and a shoe of the pair", 12004, { 21156, 24137 }, 10 + 6 + 10 + 4 },
		{ "the pair on another pet", kPetNpc, { 21156, 24137 }, 20 },
		{ "a weapon and a hat keep the count", kPetNpc, { 21157, 24138 }, 11 + 11 },
		{ "one of the pair alone", 12004, { 21156 }, 10 },
	};
	for (const WornCase &c : cases)
		EXPECT_EQ(DefenceWearing(c.npc, c.worn), c.def) << c.what;
}

TEST_F(PartnerEquipTotalsTest, ASecondCopyOrAWeakerRingOfTheFamilyAddsNothing)
{
	struct Case {
		const char *what;
		std::uint16_t seven, eight;
		int def;
	} cases[] = {
		{ "one ring", 25090, 0, 10 },
		{ "two copies: the later slot is skipped", 25090, 25090, 10 },
		{ "the stronger ring outranks the weaker", 25090, 25091, 7 },
	};
	for (const Case &c : cases) {
		partner.equip = {};
		partner.equip[7] = { c.seven };
		partner.equip[8] = { c.eight };
		partner.equip[12] = { 25001 };
		EXPECT_TRUE(calc.PartnerExtraSlotTotals(partner, true)) << c.what;
		EXPECT_EQ(partner.Attr(attr::DefBonus), c.def) << c.what;
	}
}

TEST_F(PartnerEquipTotalsTest, LevelAccessoryReadsThePartnersSlotOrThePlayersOwnLevel)
{
	player.self.attrs[attr::Level] = 40;
	partner.equip[7] = { 25178 };
	partner.equip[12] = { 25001 };
	EXPECT_TRUE(calc.PartnerExtraSlotTotals(partner, false));
	EXPECT_EQ(partner.Attr(attr::AtkBonus), 10); // not among the partners: the player's 40 / 4
	test::FakeHuman listed = partner;
	listed.attrs[attr::Level] = 8;
	player.partners[3] = &listed;
	EXPECT_TRUE(calc.PartnerExtraSlotTotals(listed, false));
	EXPECT_EQ(listed.Attr(attr::AtkBonus), 2);
	// the maximum HP bonus is passed to the setter whatever apply says
	EXPECT_NE(std::find_if(listed.sets.begin(), listed.sets.end(), [](auto &s) { return s.first == attr::MaxHpBonus; }),
	    listed.sets.end());
	test::FakeHuman bare;
	bare.kind = 24;
	bare.equip[12] = { 0 };
	EXPECT_FALSE(calc.PartnerExtraSlotTotals(bare, true));
}

} // namespace
} // namespace orvel
