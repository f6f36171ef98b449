// Item-set and pet rules: set numbers and wildcards, the pets a set suits, paired items,
// NPC item groups read from the NPC record, and the small classifications.
#include <gtest/gtest.h>

#include "rules/ItemSetRules.h"
#include "rules/RulesTables.h"

namespace orvel {
namespace {

// Pins the free functions that classify an item, npc or job by its bare number. Most calls need no
// set-up; the npc group and mall tests first load hand-made records into a test::RulesTables,
// because those rules read a record field. Expectations often stand in pairs on both sides of a
// limit, so a shifted range or a swapped table row fails at once. The result 0 or false stands for
// "no such kind, slot or group".
TEST(ItemSetRulesTest, PetKindsBothWays)
{
	// The place in the array is the kind minus one, so the order is the data: 12052 is kind 8
	// although it is larger than 12028, kind 9. Sorting the list would break both lookups.
	const std::uint16_t npcs[] = { 12002, 12004, 12007, 12009, 12011, 12015, 12017, 12052, 12028 };
	for (int kind = 1; kind <= 9; ++kind) {
		EXPECT_EQ(PetKindOfNpcId(npcs[kind - 1]), kind);
		EXPECT_EQ(NpcIdOfPetKind(kind), npcs[kind - 1]);
	}
	// 12003 lies between kinds 1 and 2 but is none of the nine, and kinds 0 and 10 are just
	// outside 1..9; each gives 0.
	EXPECT_EQ(PetKindOfNpcId(12003), 0);
	EXPECT_EQ(NpcIdOfPetKind(0), 0);
	EXPECT_EQ(NpcIdOfPetKind(10), 0);
	EXPECT_TRUE(IsBasicPetNpc(12017));
	// 12011 is kind 5 and 12052 kind 8, so having a kind is not enough to be basic.
	EXPECT_FALSE(IsBasicPetNpc(12011));
	EXPECT_FALSE(IsBasicPetNpc(12052));
}

TEST(ItemSetRulesTest, SetsAndTheirPets)
{
	EXPECT_EQ(SetNumberOfItem(24101), 3);
	EXPECT_EQ(SetNumberOfItem(25149), 20);
	// 21216 still belongs to set 20 and 21217 no longer does.
	EXPECT_EQ(SetNumberOfItem(21216), 20);
	EXPECT_EQ(SetNumberOfItem(21217), 0);
	EXPECT_EQ(SetNumberOfItem(10082), 12);
	EXPECT_EQ(SetNumberOfItem(0), 0);
	// 22147 and 10049 both match 21109 in the low rule, while 21113, only four ids on, does not.
	EXPECT_TRUE(IsSameSetLow(21109, 22147));
	EXPECT_TRUE(IsSameSetLow(21109, 10049));
	EXPECT_FALSE(IsSameSetLow(21109, 21113));
	// An item does not match itself by equality alone: it must belong to the rule's own half.
	// 21242 counts only in the high rule, 22147 only in the low one.
	EXPECT_FALSE(IsSameSetLow(21242, 21242));
	EXPECT_TRUE(IsSameSetHigh(21242, 21242));
	EXPECT_TRUE(IsSameSetHigh(21242, 25149));
	EXPECT_FALSE(IsSameSetHigh(22147, 22147));
	EXPECT_TRUE(IsSetItemForPet(12009, 21110));
	EXPECT_FALSE(IsSetItemForPet(12004, 21110));
	// 12345 is not one of the nine pets, yet 22147 suits it: the wildcard is accepted without a
	// known pet.
	EXPECT_TRUE(IsSetItemForPet(12345, 22147));
	EXPECT_FALSE(IsSetItemForPet(12009, 21252));
	EXPECT_TRUE(IsHighSetItemForPet(12009, 21252));
	EXPECT_FALSE(IsHighSetItemForPet(12009, 22147));
	// SetNumberOfItem gives 20 for 25149, so it passes as a wildcard and not by its set number.
	EXPECT_TRUE(IsSet6OrWildItem(25149));
	EXPECT_FALSE(IsSet6OrWildItem(21203));
}

TEST(ItemSetRulesTest, PairedItems)
{
	EXPECT_TRUE(IsPairedItemForPet(12004, 24137));
	EXPECT_FALSE(IsPairedItemForPet(12002, 24137));
	EXPECT_TRUE(IsPairedItem(21157, 24138));
	EXPECT_TRUE(IsPairedItem(24138, 24138));
	EXPECT_FALSE(IsPairedItem(21157, 24137));
	// 24138 pairs with itself but 21155 does not, so equal ids are no shortcut to true.
	EXPECT_FALSE(IsPairedItem(21155, 21155));
}

TEST(ItemSetRulesTest, NpcItemGroupsComeFromTheNpcRecord)
{
	test::RulesTables tables;
	rNpcRec six = test::NpcRecord(30001);
	// Dword136 holds the group number. 27 is the last one with items; 28 has a record but no group
	// behind it.
	six.Dword136 = 6;
	rNpcRec last = test::NpcRecord(30002);
	last.Dword136 = 27;
	rNpcRec beyond = test::NpcRecord(30003);
	beyond.Dword136 = 28;
	tables.Npcs({ six, last, beyond });
	EXPECT_TRUE(IsNpcGroupItem(30001, 25010));
	EXPECT_TRUE(IsNpcGroupItem(30001, 21080));
	EXPECT_FALSE(IsNpcGroupItem(30001, 21081));
	// Item 0 is in no group, even for an npc whose group exists.
	EXPECT_FALSE(IsNpcGroupItem(30001, 0));
	EXPECT_TRUE(IsNpcGroupItem(30002, 11077));
	// The item stays 11077 in these calls, so only the npc decides: 28 is past the last group and
	// 30009 has no record.
	EXPECT_FALSE(IsNpcGroupItem(30003, 11077));
	EXPECT_FALSE(IsNpcGroupItem(30009, 11077));
}

// The mall's special items by id or by sub-kind 159; a house utensil's level by its
// number, the second six counting as the first.
TEST(ItemSetRulesTest, MallSpecialItemsAndUtensilLevels)
{
	test::RulesTables tables;
	rItemRec boxed = test::ItemRecord(35100);
	boxed.SubKind = 159;
	tables.Items({ boxed, test::ItemRecord(35101) });
	EXPECT_TRUE(IsMallSpecialItem(35100));
	EXPECT_FALSE(IsMallSpecialItem(35101));
	// None of these three ids has a record in the tables, so they must qualify by id alone.
	for (const std::uint16_t id : { 35033, 35058, 35067 })
		EXPECT_TRUE(IsMallSpecialItem(id)) << id;
	struct Case {
		std::uint16_t utensil; // its number in brackets
		// In mode 0 number 6 gives level 2, in mode 1 it gives 6. Numbers above six drop by six
		// first: 12 in mode 3 gives 6, and 8 in mode 2 gives 2.
		int mode, level;
	} cases[] = { { 39096, 0, 1 }, { 39302, 0, 2 }, { 39434, 0, 2 }, { 39301, 0, 1 }, // 1, 2, 6, 7
		{ 39434, 1, 6 }, { 39438, 3, 6 }, { 39303, 2, 2 }, { 35101, 0, 0 } }; // 6, 12, 8, none
	for (const Case &c : cases)
		EXPECT_EQ(UtensilLevelOf(c.utensil, c.mode), c.level) << c.utensil << " mode " << c.mode;
}

TEST(ItemSetRulesTest, NibblesSlotsAndSmallTables)
{
	EXPECT_EQ(SignedNibbleOf(0xF3, 2), 3);
	// The nibble is sign and magnitude, not two's complement: 0xF is the sign bit 8 plus 7, hence
	// -7. 0x80 is a sign with magnitude 0 and gives plain 0. Part 1 is the high nibble, part 2 the
	// low one, and part 3 gives 0.
	EXPECT_EQ(SignedNibbleOf(0xF3, 1), -7);
	EXPECT_EQ(SignedNibble(0x90), -1);
	EXPECT_EQ(SignedNibble(0x70), 7);
	EXPECT_EQ(SignedNibble(0x80), 0);
	EXPECT_EQ(SignedNibbleOf(0, 1), 0);
	EXPECT_EQ(SignedNibbleOf(0x11, 3), 0);
	EXPECT_EQ(SpecialItemSlot(13051), 1);
	EXPECT_EQ(SpecialItemSlot(13056), 3);
	EXPECT_EQ(SpecialItemSlot(13055), 8);
	EXPECT_EQ(SpecialItemSlot(0), 0);
	EXPECT_EQ(EquipSlotOfItemKind(11), 1);
	EXPECT_EQ(EquipSlotOfItemKind(17), 7);
	// Kinds 11 and 17 map to the kind minus ten; 18 breaks that pattern with slot 12.
	EXPECT_EQ(EquipSlotOfItemKind(18), 12);
	EXPECT_EQ(EquipSlotOfItemKind(19), 0);
	EXPECT_TRUE(IsSecondSlotOf(7, 1));
	// Both pairs are six apart, so the distance alone does not make a second slot.
	EXPECT_FALSE(IsSecondSlotOf(13, 7));
	EXPECT_EQ(CityCardKind(34466), 2);
	EXPECT_EQ(CityCardItemId(3), 34467);
	EXPECT_EQ(CityCardItemId(4), 0);
	// Only 12007 with a last argument of 0 turns variant 9 into 2; the other two calls hand 9
	// back.
	EXPECT_EQ(PetVariantOf(12007, 9, 0), 2);
	EXPECT_EQ(PetVariantOf(12007, 9, 1), 9);
	EXPECT_EQ(PetVariantOf(12009, 9, 0), 9);
	// The id is changed in place: grade 1 moves 21088 up by five, while 14079 is left as it is
	// even at grade 3.
	std::uint16_t id = 21088;
	ApplyGradeToId(id, 1);
	EXPECT_EQ(id, 21093);
	id = 14079;
	ApplyGradeToId(id, 3);
	EXPECT_EQ(id, 14079);
	EXPECT_TRUE(IsForgeListItem(24140));
	EXPECT_TRUE(IsForgeListItem(18047));
	EXPECT_FALSE(IsForgeListItem(14046));
}

TEST(ItemSetRulesTest, JobsCompatible)
{
	struct Case {
		int a, b;
		bool ok;
	};
	// 5 and 10 go together in either order although 5 and 6 do not, so closeness of numbers means
	// nothing here. 0 and 11 are refused against job 1.
	const Case cases[] = { { 1, 2, true }, { 9, 7, true }, { 4, 1, false }, { 4, 4, true }, { 1, 4, false },
		{ 10, 5, true }, { 5, 10, true }, { 6, 5, false }, { 0, 1, false }, { 1, 11, false } };
	for (const Case &c : cases)
		EXPECT_EQ(JobsCompatible(c.a, c.b), c.ok) << c.a << " " << c.b;
}

} // namespace
} // namespace orvel
