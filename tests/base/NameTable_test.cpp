/*
 * Checks a table from names to values in its two forms, one that tells upper from lower case and
 * one that folds ASCII letters. Names are added and then looked up by the same, changed or missing
 * spellings, first in a small table, then around word lengths, then in bulk. The folding compare
 * and hash are also called directly, because a lookup depends on both treating two spellings
 * alike.
 */
#include "base/NameTable.h"

#include <string>

#include <gtest/gtest.h>

namespace orvel::base {
namespace {

using NoCaseTable = NameTable<int, NameCase::IgnoreAscii>;

TEST(NameTable, AddKeepsTheFirstValueAndFindsOnlyWhatWasAdded)
{
	NameTable<int> table;
	EXPECT_EQ(table.Find("a"), nullptr);
	EXPECT_TRUE(table.Add("a", 1));
	EXPECT_FALSE(table.Add("a", 2));
	ASSERT_NE(table.Find("a"), nullptr);
	EXPECT_EQ(*table.Find("a"), 1);
	EXPECT_EQ(table.Find("A"), nullptr); // exact names keep their case
	EXPECT_EQ(table.Find(""), nullptr);
	EXPECT_TRUE(table.Add("", 3));
	EXPECT_EQ(*table.Find(""), 3);
	EXPECT_EQ(table.Size(), 2u);
}

// Names around the eight-byte words the hash and compare take, differing in one byte.
TEST(NameTable, NamesThatDifferInOneByteOfAnyWordAreApart)
{
	NameTable<int> exact;
	NoCaseTable folded;
	int value = 0;
	// Each name is all m but for one q, so length 24 alone gives 24 names; the lengths lie on both
	// sides of 8 and 16, and 97 names go in altogether.
	for (std::size_t length : { 1u, 7u, 8u, 9u, 15u, 16u, 17u, 24u }) {
		for (std::size_t at = 0; at < length; ++at) {
			std::string name(length, 'm');
			name[at] = 'q';
			EXPECT_TRUE(exact.Add(name, value)) << name;
			EXPECT_TRUE(folded.Add(name, value)) << name;
			++value;
		}
	}
	value = 0;
	for (std::size_t length : { 1u, 7u, 8u, 9u, 15u, 16u, 17u, 24u }) {
		for (std::size_t at = 0; at < length; ++at) {
			std::string name(length, 'm');
			name[at] = 'q';
			ASSERT_NE(exact.Find(name), nullptr) << name;
			EXPECT_EQ(*exact.Find(name), value) << name;
			name[at] = 'Q';
			EXPECT_EQ(exact.Find(name), nullptr) << name;
			ASSERT_NE(folded.Find(name), nullptr) << name;
			EXPECT_EQ(*folded.Find(name), value) << name;
			++value;
		}
		// The all-m name was never added, though it differs from each stored name of its length in
		// just one byte.
		EXPECT_EQ(exact.Find(std::string(length, 'm')), nullptr);
		EXPECT_EQ(folded.Find(std::string(length, 'M')), nullptr);
	}
}

TEST(NameTable, OnlyAsciiLettersFold)
{
	struct Case {
		std::string_view a, b;
		bool same;
	};
	const Case cases[] = {
		{ "Icon_HP2", "icon_hp2", true },
		{ "MasteryBar_Back_s", "MASTERYBAR_BACK_S", true },
		{ "AZ", "az", true },
		{ "@[", "`{", false }, // the bytes beside A and Z
		{ "\xC1\xDA", "\xE1\xFA", false }, // high bytes whose low seven bits are letters
		{ "\xC1", "A", false },
		{ "ab", "abc", false },
		{ "Icon_HP2\xC1", "ICON_HP2\xC1", true },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(SameName<NameCase::IgnoreAscii>(c.a, c.b), c.same) << c.a << " / " << c.b;
		// Equal names must hash alike or a lookup could miss; different names may share a hash, so
		// that is not checked.
		if (c.same) {
			EXPECT_EQ(HashName<NameCase::IgnoreAscii>(c.a), HashName<NameCase::IgnoreAscii>(c.b)) << c.a;
		}
		NoCaseTable table;
		table.Add(c.a, 1);
		EXPECT_EQ(table.Contains(c.b), c.same) << c.a << " / " << c.b;
	}
}

TEST(NameTable, GrowingKeepsEveryNameAndClearForgetsThem)
{
	NoCaseTable table;
	for (int i = 0; i < 5000; ++i)
		ASSERT_TRUE(table.Add("pic" + std::to_string(i), i));
	for (int i = 0; i < 5000; ++i) {
		const int *found = table.Find("PIC" + std::to_string(i));
		ASSERT_NE(found, nullptr) << i;
		EXPECT_EQ(*found, i);
	}
	EXPECT_EQ(table.Find("pic5000"), nullptr);
	int expected = 0;
	for (const auto &[name, value] : table) // in the order added
		EXPECT_EQ(value, expected++) << name;
	// Clear leaves the table usable: pic1 can be added again, with 7 in place of its old 1.
	table.Clear();
	EXPECT_TRUE(table.Empty());
	EXPECT_EQ(table.Find("pic1"), nullptr);
	EXPECT_TRUE(table.Add("pic1", 7));
	EXPECT_EQ(*table.Find("Pic1"), 7);
}

} // namespace
} // namespace orvel::base
