// Compounding table and skill menu: recipe searches, the entry list and its reload.
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFCompound2.h"
#include "data/TFSkillMenu.h"

namespace orvel {
namespace {

// Checks the compounding and skill menu tables by writing records into a test folder and loading
// them through each table's own reader, so the expected indexes and values have passed through the
// file format. The recipe tests share a fixture whose Load must run before a search. The menu
// tests read SkillMenuEntries and SkillMenuEntryCount, shared state outside the table object that
// Reload rebuilds, so they reload before they look. Two more tests pin the byte offsets of record
// fields.
rCompound2Rec Recipe(std::uint16_t mainId, std::uint16_t secondId, std::uint16_t toolId = 0)
{
	rCompound2Rec r;
	r.MainId = mainId;
	r.SecondId = secondId;
	r.ToolId = toolId;
	// Adding two 16-bit values gives an int, so the sum is cast back: Recipe(10, 3) gets 13
	// minutes.
	r.Minutes = static_cast<std::uint16_t>(mainId + secondId);
	return r;
}

class CompoundTableTest : public ::testing::Test {
protected:
	void Load(const std::vector<rCompound2Rec> &recipes)
	{
		test::WriteTable(folder.Dir(), TFCompound2::Spec, recipes);
		// ASSERT_TRUE leaves only the function it stands in, which must return void; after a
		// failed read the calling test still runs on.
		ASSERT_TRUE(table.ReadFile());
	}

	// Declared before the table, so it is destroyed after it.
	test::TableFolder folder;
	TFCompound2 table;
};

TEST_F(CompoundTableTest, EveryFieldReadsBack)
{
	rCompound2Rec r;
	r.MainId = 1000;
	r.ToolId = 2002;
	r.SecondId = 5005;
	r.Yield = 7;
	// Slots get ids 1100 to 1104 and counts 13 to 17, so two swapped slots would compare unequal.
	for (std::size_t i = 0; i < 5; ++i)
		r.Materials[i] = { static_cast<std::uint16_t>(1100 + i), static_cast<std::uint8_t>(13 + i) };
	r.MaterialCount = 5;
	r.Minutes = 2727;
	r.UpgradeId = 3535;
	Load({ r });
	// Records are numbered from 1. An unknown product, as 1001 below, gives a default record.
	EXPECT_EQ(table.RecordAt(1), r);
	EXPECT_EQ(table.GetRecipe(1000), r);
	EXPECT_EQ(table.GetRecipe(1001), rCompound2Rec {});
}

TEST(CompoundRecordBytes, FieldsAtTheirStoredOffsets)
{
	using F = test::StoredInt<rCompound2Rec>;
	// A row holds a label, byte offset, size, probe value and getter. Materials take 3 bytes each
	// from offset 11, so the fifth starts at 11 + 4 * 3 = 23 and its count is at 25.
	const F ints[] = {
		{ "product", 0, 2, 0xC3F1, [](const rCompound2Rec &r) { return r.MainId; } },
		{ "tool", 2, 2, 0xC3F2, [](const rCompound2Rec &r) { return r.ToolId; } },
		{ "second item", 5, 2, 0xC3F3, [](const rCompound2Rec &r) { return r.SecondId; } },
		{ "yield", 7, 1, 0xF1, [](const rCompound2Rec &r) { return r.Yield; } },
		{ "material 1", 11, 2, 0xC3F4, [](const rCompound2Rec &r) { return r.Materials[0].ItemId; } },
		{ "material 1 count", 13, 1, 0xF2, [](const rCompound2Rec &r) { return r.Materials[0].Count; } },
		{ "material 2", 14, 2, 0xC3F5, [](const rCompound2Rec &r) { return r.Materials[1].ItemId; } },
		{ "material 3 count", 19, 1, 0xF3, [](const rCompound2Rec &r) { return r.Materials[2].Count; } },
		{ "material 5", 23, 2, 0xC3F6, [](const rCompound2Rec &r) { return r.Materials[4].ItemId; } },
		{ "material 5 count", 25, 1, 0xF4, [](const rCompound2Rec &r) { return r.Materials[4].Count; } },
		{ "material count", 26, 1, 0xF5, [](const rCompound2Rec &r) { return r.MaterialCount; } },
		{ "minutes", 27, 2, 0xC3F7, [](const rCompound2Rec &r) { return r.Minutes; } },
		{ "upgraded item", 35, 2, 0xC3F8, [](const rCompound2Rec &r) { return r.UpgradeId; } },
	};
	test::ExpectStoredInts<rCompound2Rec>(ints);
}

TEST_F(CompoundTableTest, RecipeSearches)
{
	test::LogCapture log;
	// Product 10 stands at indexes 1, 3 and 4, so a search has to choose between its recipes.
	Load({ Recipe(10, 1, 77), Recipe(20, 1), Recipe(10, 2, 77), Recipe(10, 3, 78), Recipe(30, 2) });
	EXPECT_TRUE(log.Lines().empty()); // recipes sharing a product are no duplicates
	struct Case {
		std::uint16_t main, second;
		int index;
	};
	// A second id of 0 accepts the product's first recipe, while 9 matches none and gives 0, the
	// answer for "not found".
	const Case cases[] = {
		{ 10, 0, 1 },
		{ 10, 1, 1 },
		{ 10, 2, 3 },
		{ 10, 3, 4 },
		{ 10, 9, 0 },
		{ 30, 2, 5 },
		{ 40, 0, 0 },
		{ 0, 0, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.main << "/" << c.second);
		EXPECT_EQ(table.FindRecipe(c.main, c.second), c.index);
	}
	// Matches the second item from a start index on: item 2 is in recipes 3 and 5, so a start of 4
	// gives 5. A negative start begins at the first record.
	EXPECT_EQ(table.FindFrom(2, 0), 3);
	EXPECT_EQ(table.FindFrom(2, 4), 5);
	EXPECT_EQ(table.FindFrom(2, 6), 0);
	EXPECT_EQ(table.FindFrom(1, -5), 1);
	// The answer is a product id, not an index.
	EXPECT_EQ(table.FindBySecondWord(77), 10); // the last recipe with that tool
	EXPECT_EQ(table.FindBySecondWord(78), 10);
	EXPECT_EQ(table.FindBySecondWord(79), 0);
	EXPECT_EQ(table.GetRecipe(10).SecondId, 1);
}

rSkillMenuRec MenuRec(std::uint16_t skillId, std::uint8_t skip, std::uint16_t questNo = 0)
{
	rSkillMenuRec r;
	r.SkillId = skillId;
	r.Skip = skip;
	r.QuestNo = questNo;
	return r;
}

TEST(SkillMenuTable, EntriesCopyTheRecordsNotSkipped)
{
	rSkillMenuRec full;
	full.SkillId = 12001;
	full.Row = 2;
	full.Column = 3;
	full.Sheet = 4;
	full.Element = 5;
	full.PartnerNpcId = 12052;
	full.Requirement1 = 800;
	full.Requirement2 = 1000;
	full.GradeSource = 12;
	full.Column2 = 13;
	full.Sheet2 = 14;
	full.Page = 15;
	full.RangeValue = 1600;
	full.QuestNo = 2323;
	test::TableFolder folder;
	// The skipped first record still counts for RecordAt, so full is record 2 but entry 1.
	test::WriteTable(folder.Dir(), TFSkillMenu::Spec,
	    std::vector<rSkillMenuRec> { MenuRec(11000, 1, 5), full, MenuRec(11000, 0, 6), MenuRec(11000, 0, 7) });
	TFSkillMenu menu;
	ASSERT_TRUE(menu.Reload());
	EXPECT_EQ(menu.RecordAt(2), full);
	ASSERT_EQ(SkillMenuEntryCount, 3);
	TSkillMenuEntry expected;
	// Word 0 stays 0 and the skill comes first after it; the quest number 2323 is not copied into
	// the entry.
	expected.Words = { 0, 12001, 2, 3, 4, 5, 12052, 800, 1000, 12, 13, 14, 15, 1600 };
	EXPECT_EQ(SkillMenuEntries[1], expected);
	EXPECT_EQ(SkillMenuEntries[2].Words[1], 11000);
	EXPECT_EQ(SkillMenuEntries[4], TSkillMenuEntry {});
	// Among records sharing a skill the first one not skipped wins: 6, not 5 or 7.
	EXPECT_EQ(menu.ValueOfSkill(11000), 6); // the skipped record does not count
	EXPECT_EQ(menu.ValueOfSkill(12001), 2323);
	EXPECT_EQ(menu.ValueOfSkill(13000), 0);

	// The server's reload order rebuilds from the file as it is now.
	test::WriteTable(folder.Dir(), TFSkillMenu::Spec, std::vector<rSkillMenuRec> { MenuRec(14000, 0) });
	ASSERT_TRUE(menu.Reload());
	EXPECT_EQ(SkillMenuEntryCount, 1);
	EXPECT_EQ(SkillMenuEntries[1].Words[1], 14000);
	// A shorter file must also clear the entries left from the longer one.
	EXPECT_EQ(SkillMenuEntries[2], TSkillMenuEntry {});
}

TEST(SkillMenuRecordBytes, FieldsAtTheirStoredOffsets)
{
	using F = test::StoredInt<rSkillMenuRec>;
	const F ints[] = {
		{ "skill", 0, 2, 0xC3F1, [](const rSkillMenuRec &r) { return r.SkillId; } },
		{ "byte 2", 2, 1, 0xF1, [](const rSkillMenuRec &r) { return r.Row; } },
		{ "byte 3", 3, 1, 0xF2, [](const rSkillMenuRec &r) { return r.Column; } },
		{ "byte 4", 4, 1, 0xF3, [](const rSkillMenuRec &r) { return r.Sheet; } },
		{ "byte 5", 5, 1, 0xF4, [](const rSkillMenuRec &r) { return r.Element; } },
		{ "partner", 6, 2, 0xC3F2, [](const rSkillMenuRec &r) { return r.PartnerNpcId; } },
		{ "word 8", 8, 2, 0xC3F3, [](const rSkillMenuRec &r) { return r.Requirement1; } },
		{ "word 10", 10, 2, 0xC3F4, [](const rSkillMenuRec &r) { return r.Requirement2; } },
		{ "byte 12", 12, 1, 0xF5, [](const rSkillMenuRec &r) { return r.GradeSource; } },
		{ "byte 13", 13, 1, 0xF6, [](const rSkillMenuRec &r) { return r.Column2; } },
		{ "byte 14", 14, 1, 0xF7, [](const rSkillMenuRec &r) { return r.Sheet2; } },
		{ "byte 15", 15, 1, 0xF8, [](const rSkillMenuRec &r) { return r.Page; } },
		{ "range value", 16, 2, 0xC3F5, [](const rSkillMenuRec &r) { return r.RangeValue; } },
		{ "skip", 18, 1, 0xF9, [](const rSkillMenuRec &r) { return r.Skip; } },
		{ "quest", 23, 2, 0xC3F6, [](const rSkillMenuRec &r) { return r.QuestNo; } },
	};
	test::ExpectStoredInts<rSkillMenuRec>(ints);
}

TEST(SkillMenuTable, AtMost400Entries)
{
	test::TableFolder folder;
	test::LogCapture log;
	std::vector<rSkillMenuRec> records(401, MenuRec(1, 0));
	test::WriteTable(folder.Dir(), TFSkillMenu::Spec, records);
	TFSkillMenu menu;
	ASSERT_TRUE(menu.Reload());
	EXPECT_EQ(SkillMenuEntryCount, 400);
	EXPECT_TRUE(log.Contains("only 400 of its 401"));
	// Creating a second folder with no table in it makes the next Reload fail, which must empty
	// the count instead of keeping the old 400.
	test::TableFolder empty;
	EXPECT_FALSE(menu.Reload());
	EXPECT_EQ(SkillMenuEntryCount, 0);
}

} // namespace
} // namespace orvel
