// Equipment bonus totals of the local player's kind of character: item effects with
// enhancement, refine and job bonuses, the speed items, the special accessories of the
// extra slots and the reset when nothing is worn; records from the fixture writers.
#include <algorithm>

#include <gtest/gtest.h>

#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"
#include "rules/TCalculator.h"

namespace orvel {
namespace {

using test::EffectRecord;

class EquipTotalsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		rItemRec speedy = EffectRecord(22001, 2, 214, 30);
		speedy.SubKind = 138;
		rItemRec slow = EffectRecord(22002, 2, 214, -20);
		slow.SubKind = 138;
		rItemRec gem = EffectRecord(21006, 9, 0, 0);
		gem.Class = 52;
		gem.Grade = 3;
		tables.Items({ EffectRecord(21001, 3, 210, 30, 25, 10), EffectRecord(21002, 3, 210, 30, 211, 20),
		    EffectRecord(21003, 3, 210, 40), EffectRecord(21004, 2, 211, 25), EffectRecord(21005, 1, 207, 50), speedy,
		    slow, EffectRecord(25172, 17, 0, 0), EffectRecord(25170, 17, 0, 0), EffectRecord(25001, 18, 0, 0), gem,
		    EffectRecord(24206, 1, 210, 10), EffectRecord(10065, 2, 210, 10), EffectRecord(21242, 3, 210, 10) });
	}
	void Wear(int slot, std::uint16_t id, std::uint8_t enhance = 0, std::uint8_t refine = 0)
	{
		h.lookItems[static_cast<std::size_t>(slot)] = { id, 0, refine, 0, enhance, 0 };
	}
	test::RulesTables tables;
	TCalculator calc { rFormulaRec {} };
	test::FakeHuman h;
};

TEST_F(EquipTotalsTest, NothingWornResetsTheBonusesAndTheMaxima)
{
	h.attrs = { { attr::AtkBonus, 9 }, { attr::MaxHpBonus, 5 }, { attr::MdefBonus, 3 } };
	EXPECT_EQ(calc.EquipSetTotals(h, true, true), 0);
	for (int code : { attr::MaxHpBonus, attr::MaxSpBonus, attr::AtkBonus, attr::DefBonus, attr::SpdBonus,
	         attr::MatkBonus, attr::MdefBonus })
		EXPECT_EQ(h.Attr(code), 0) << code;
	EXPECT_NE(std::find(h.sets.begin(), h.sets.end(), std::make_pair(attr::MaxHp, 0)), h.sets.end());
}

TEST_F(EquipTotalsTest, EnhancementAndRefineSplitOverPositiveBonusEffects)
{
	Wear(3, 21001, 3);
	calc.EquipSetTotals(h, true, false);
	EXPECT_EQ(h.Attr(attr::AtkBonus), 36); // one bonus-code effect: enhancement 6
	Wear(3, 21002, 3);
	calc.EquipSetTotals(h, true, false);
	EXPECT_EQ(h.Attr(attr::AtkBonus), 33);
	EXPECT_EQ(h.Attr(attr::DefBonus), 23);
	Wear(3, 21003, 0, 8);
	calc.EquipSetTotals(h, true, false);
	EXPECT_EQ(h.Attr(attr::AtkBonus), 58);
	Wear(3, 21002, 0, 8);
	calc.EquipSetTotals(h, true, false);
	EXPECT_EQ(h.Attr(attr::AtkBonus), 39);
	EXPECT_EQ(h.Attr(attr::DefBonus), 29);
}

TEST_F(EquipTotalsTest, JobBonusesNeedTheJobRule)
{
	h.attrs = { { attr::Job, 7 }, { attr::Str, 100 } };
	Wear(3, 21003);
	calc.EquipSetTotals(h, true, false);
	EXPECT_EQ(h.Attr(attr::AtkBonus), 60);
	h.attrs[attr::Int] = 1; // the rule fails by one
	calc.EquipSetTotals(h, true, false);
	EXPECT_EQ(h.Attr(attr::AtkBonus), 40);
	test::FakeHuman guard;
	guard.attrs = { { attr::Job, 8 }, { attr::Con, 150 } };
	guard.lookItems[2] = { 21004 };
	calc.EquipSetTotals(guard, true, false);
	EXPECT_EQ(guard.Attr(attr::DefBonus), 28);
}

TEST_F(EquipTotalsTest, SpeedItemsScaleTheCurrentSpeed)
{
	h.attrs[attr::Spd] = 15;
	Wear(2, 22001);
	calc.EquipSetTotals(h, true, false);
	EXPECT_EQ(h.Attr(attr::SpdBonus), 5); // round half up of 4.5
	h.attrs[attr::Spd] = 15;
	Wear(2, 22002);
	calc.EquipSetTotals(h, true, false);
	EXPECT_EQ(h.Attr(attr::SpdBonus), -3); // -3.0 stays; and -2.5 would round down
}

// An inlaid gem adds twice its grade to one positive effect, its grade to each of two; the
// adjustment byte's nibbles move each effect, up or down.
TEST_F(EquipTotalsTest, InlayAndAdjustment)
{
	struct Case {
		const char *what;
		std::uint16_t item, inlay;
		std::uint8_t adjust;
		std::int32_t atk, def;
	} cases[] = {
		{ "a gem on one positive effect", 21003, 21006, 0, 46, 0 },
		{ "a gem on two", 21002, 21006, 0, 33, 23 },
		{ "an unknown gem", 21003, 999, 0, 40, 0 },
		{ "+3 and -5", 21002, 0, 0x3D, 33, 15 },
	};
	for (const Case &c : cases) {
		test::FakeHuman wearer;
		wearer.lookItems[3] = { c.item, 0, 0, c.inlay, 0, c.adjust };
		calc.EquipSetTotals(wearer, true, false);
		EXPECT_EQ(wearer.Attr(attr::AtkBonus), c.atk) << c.what;
		EXPECT_EQ(wearer.Attr(attr::DefBonus), c.def) << c.what;
	}
}

// Three pieces of one of the later set groups: each piece's set bonus is 4, doubled on its
// one positive effect.
TEST_F(EquipTotalsTest, ThreePiecesOfALaterSetGroup)
{
	Wear(1, 24206);
	Wear(2, 10065);
	calc.EquipSetTotals(h, true, false);
	EXPECT_EQ(h.Attr(attr::AtkBonus), 2 * (10 + 4)); // two pieces: set bonus 2, doubled
	Wear(3, 21242);
	calc.EquipSetTotals(h, true, false);
	EXPECT_EQ(h.Attr(attr::AtkBonus), 3 * (10 + 8));
}

TEST_F(EquipTotalsTest, ApplyFalseChangesTheBonusButNotTheMaximum)
{
	Wear(1, 21005);
	calc.EquipSetTotals(h, false, false);
	EXPECT_EQ(h.Attr(attr::MaxHpBonus), 50);
	EXPECT_EQ(std::count_if(h.sets.begin(), h.sets.end(), [](auto &s) { return s.first == attr::MaxHp; }), 0);
	calc.EquipSetTotals(h, true, false);
	EXPECT_EQ(std::count_if(h.sets.begin(), h.sets.end(), [](auto &s) { return s.first == attr::MaxHp; }), 1);
}

TEST_F(EquipTotalsTest, SpecialAccessoriesOfTheExtraSlots)
{
	h.equip[9] = { 25172 };
	h.equip[12] = { 25001 };
	h.attrs[attr::DefBonus] = 77;
	calc.EquipSetTotals(h, true, true);
	EXPECT_EQ(h.Attr(attr::DefBonus), 100); // reset, then the extra slots' flat 100
	EXPECT_EQ(h.Attr(attr::MdefBonus), 100);
	test::FakeHuman fighter;
	fighter.attrs[attr::Atk] = 100;
	fighter.equip[8] = { 25170 };
	fighter.lookItems[3] = { 21003 };
	calc.EquipSetTotals(fighter, true, false);
	EXPECT_EQ(fighter.Attr(attr::AtkBonus), 40 + 28); // 20 % of the 100 base plus the 40 worn
}

} // namespace
} // namespace orvel
