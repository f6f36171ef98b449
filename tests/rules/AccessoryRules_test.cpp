// Accessory stacking: second copies (and the 25207/25208 pair), bound accessories, and
// weaker accessories of a family by the other slots' table.
#include <tuple>

#include <gtest/gtest.h>

#include "rules/AccessoryRules.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

// Each test wears accessories on one fake partner and asks the rules about a slot. GoogleTest
// builds a new fixture per test, so a changed partner.id does not leak into the next one.
class AccessoryTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The third value goes into NpcWord: 25064 is bound to 14001, the partner's id set below,
		// and 0 leaves an item unbound. 29999 must stay out of this list, as OutsideTheRules wears
		// it as an item without a record.
		std::vector<rItemRec> items;
		for (auto [id, grade, bound] : { std::tuple { 25090, 1, 0 }, { 25207, 5, 0 }, { 25208, 1, 0 }, { 25120, 2, 0 },
		         { 25160, 2, 0 }, { 25064, 1, 14001 }, { 25065, 4, 0 }, { 25199, 1, 0 }, { 25091, 3, 0 } }) {
			rItemRec r = test::ItemRecord(static_cast<std::uint16_t>(id));
			r.Grade = static_cast<std::uint8_t>(grade);
			r.NpcWord = static_cast<std::uint16_t>(bound);
			items.push_back(r);
		}
		tables.Items(items);
		partner.id = 14001;
	}
	void Wear(std::initializer_list<std::pair<int, std::uint16_t>> worn)
	{
		// Emptying every slot first makes each call a whole new outfit, with nothing left from the
		// one before.
		partner.equip = {};
		for (auto [slot, id] : worn)
			partner.equip[static_cast<std::size_t>(slot)].ItemId = id;
	}
	test::RulesTables tables;
	test::FakeHuman partner;
};

TEST_F(AccessoryTest, SecondCopiesAreSkipped)
{
	Wear({ { 7, 25090 }, { 8, 25090 } });
	EXPECT_FALSE(IsDuplicateAccessory(partner, 7));
	EXPECT_TRUE(IsDuplicateAccessory(partner, 8));
	// Different ids, yet they count as copies of each other; the higher slot is the one skipped.
	Wear({ { 7, 25207 }, { 9, 25208 } });
	EXPECT_TRUE(IsDuplicateAccessory(partner, 9));
	EXPECT_FALSE(IsDuplicateAccessory(partner, 7));
}

TEST_F(AccessoryTest, BoundAccessoriesCountOnlyForTheirNpc)
{
	Wear({ { 7, 25064 }, { 10, 25064 } });
	EXPECT_TRUE(IsDuplicateAccessory(partner, 10));
	partner.id = 14002; // not its NPC: rule 1 never skips it
	EXPECT_FALSE(IsDuplicateAccessory(partner, 10));
}

TEST_F(AccessoryTest, StrongerFamilyMembersOutrank)
{
	// Grade 2 in slot 8 against grade 5 in slot 10.
	Wear({ { 8, 25120 }, { 10, 25207 } });
	EXPECT_TRUE(IsOutrankedAccessory(partner, 8));
	EXPECT_FALSE(IsOutrankedAccessory(partner, 10)); // 25207 is outside table A
	Wear({ { 8, 25120 }, { 9, 25160 } });
	EXPECT_FALSE(IsOutrankedAccessory(partner, 8)); // equal grades
	Wear({ { 7, 25064 }, { 11, 25065 } });
	EXPECT_TRUE(IsOutrankedAccessory(partner, 7));
	// Grade 1 against grade 3.
	Wear({ { 7, 25199 }, { 8, 25091 } });
	EXPECT_TRUE(IsOutrankedAccessory(partner, 7));
	Wear({ { 7, 25090 }, { 8, 25199 } });
	EXPECT_FALSE(IsOutrankedAccessory(partner, 7)); // 25199 is not in table B
}

TEST_F(AccessoryTest, OutsideTheRules)
{
	// Slot 12 holds a third copy and still does not count; slot 6 is empty.
	Wear({ { 7, 25090 }, { 8, 25090 }, { 12, 25090 } });
	EXPECT_FALSE(IsDuplicateAccessory(partner, 12));
	EXPECT_FALSE(IsDuplicateAccessory(partner, 6));
	Wear({ { 7, 25090 }, { 8, 29999 } });
	EXPECT_FALSE(IsDuplicateAccessory(partner, 8));
	Wear({ { 7, 25090 }, { 8, 25090 } });
	// The same outfit makes slot 8 a duplicate for partner 14001, so the zero id alone turns the
	// answer.
	partner.id = 0;
	EXPECT_FALSE(IsDuplicateAccessory(partner, 8));
}

} // namespace
} // namespace orvel
