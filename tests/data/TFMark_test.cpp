// Mark table: loading, the version, the flag-number search and the photo-book list.
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFMark.h"

namespace orvel {
namespace {

// A book position of 0, the default, means that the mark has no place in the photo book.
rMarkRec Mark(std::uint16_t id, std::uint16_t flagNo, std::uint8_t bookPos = 0)
{
	rMarkRec r;
	r.Id = id;
	r.FlagNo = flagNo;
	r.BookPos = bookPos;
	r.Name = "mark" + std::to_string(id);
	return r;
}

class MarkTableTest : public ::testing::Test {
protected:
	// Marks keep the table version in the flag number of record 0, where items use the price. The
	// default of 7 matters to the flag search below, which has a mark with that same number.
	void Load(const std::vector<rMarkRec> &marks, std::uint16_t version = 7)
	{
		rMarkRec header;
		header.FlagNo = version;
		test::WriteTable(folder.Dir(), TFMark::Spec, marks, header);
		ASSERT_TRUE(table.ReadFile());
	}

	test::TableFolder folder;
	TFMark table;
};

TEST_F(MarkTableTest, EveryFieldReadsBack)
{
	rMarkRec r;
	r.Name = std::string(255, 'n');
	r.Id = 13001;
	r.FlagNo = 4000;
	// The prefix has 14 characters, so with 240 more the text fills its stored 254. The "#01" and
	// "#02" parts must come back unchanged.
	r.Text = "#01 start #02 " + std::string(240, 't');
	r.Level = 16;
	r.Hidden = 17;
	r.StoryPos = 18;
	r.BookPos = 19;
	r.BattleNo = 20;
	// The number echoes offset 523. It is above 32767, so reading the word as signed would change
	// it.
	r.MapNo = 52323;
	r.X = 52525;
	r.Y = 52727;
	Load({ r });
	EXPECT_EQ(table.GetMarkRecord(13001), r);
	EXPECT_EQ(table.GetMarkName(13001), r.Name);
	EXPECT_EQ(table.GetMarkName(13002), "");
	EXPECT_EQ(table.IndexOfId(13002), 0);
}

TEST(MarkRecordBytes, FieldsAtTheirStoredOffsets)
{
	using F = test::StoredInt<rMarkRec>;
	const F ints[] = {
		{ "id", 256, 2, 0xC3F1, [](const rMarkRec &r) { return r.Id; } },
		{ "flag number", 258, 2, 0xC3F2, [](const rMarkRec &r) { return r.FlagNo; } },
		{ "level", 516, 1, 0xF1, [](const rMarkRec &r) { return r.Level; } },
		{ "hidden", 517, 1, 0xF2, [](const rMarkRec &r) { return r.Hidden; } },
		{ "story position", 518, 1, 0xF3, [](const rMarkRec &r) { return r.StoryPos; } },
		{ "photo-book position", 519, 1, 0xF4, [](const rMarkRec &r) { return r.BookPos; } },
		{ "battle number", 520, 1, 0xF5, [](const rMarkRec &r) { return r.BattleNo; } },
		{ "location map", 523, 2, 0xC3F3, [](const rMarkRec &r) { return r.MapNo; } },
		{ "location x", 525, 2, 0xC3F4, [](const rMarkRec &r) { return r.X; } },
		{ "location y", 527, 2, 0xC3F5, [](const rMarkRec &r) { return r.Y; } },
	};
	test::ExpectStoredInts<rMarkRec>(ints);
	using T = test::StoredText<rMarkRec>;
	// The name covers bytes 0 to 254 and the id starts at 256. The stage text covers 261 to 514,
	// with the level at 516.
	const T texts[] = {
		{ "name", 0, 255, [](const rMarkRec &r) { return r.Name; } },
		{ "stage text", 261, 254, [](const rMarkRec &r) { return r.Text; } },
	};
	test::ExpectStoredTexts<rMarkRec>(texts);
}

TEST_F(MarkTableTest, FlagNumberSearchSkipsTheVersionInTheHeader)
{
	// Mark 51 shares flag number 7 with the version in the header. A search that began at record 0
	// would stop there and return 0 instead of 2.
	Load({ Mark(50, 12), Mark(51, 7), Mark(52, 12), Mark(53, 0) }, 7);
	EXPECT_EQ(table.Version(), 7);
	struct Case {
		std::uint16_t flagNo;
		int index;
	};
	// Mark 53 at index 4 has flag number 0, but a search for 0 must still give 0, the same as not
	// found.
	const Case cases[] = {
		{ 12, 1 }, // the first of two
		{ 7, 2 }, // the version number in the header is not a flag
		{ 0, 0 }, // record 0 answers: 0
		{ 99, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.flagNo);
		EXPECT_EQ(table.IndexOfFlagNumber(c.flagNo), c.index);
		// Both method names must give identical answers.
		EXPECT_EQ(table.IndexOfWord258(c.flagNo), c.index);
	}
}

TEST_F(MarkTableTest, PhotoBookListTakesEachPositionOnce)
{
	test::LogCapture log;
	// Positions 1 to 200 are valid, so 201 and 0 are left out. Mark 63 asks for position 1 again
	// and loses to mark 60, which leaves marks 60, 61 and 65: a count of 3.
	Load({ Mark(60, 1, 1), Mark(61, 2, 200), Mark(62, 3, 201), Mark(63, 4, 1), Mark(64, 5, 0), Mark(65, 6, 5) });
	EXPECT_EQ(table.BookMarkAt(1), 60);
	EXPECT_EQ(table.BookMarkAt(200), 61);
	EXPECT_EQ(table.BookMarkAt(5), 65);
	EXPECT_EQ(table.BookMarkAt(2), 0);
	EXPECT_EQ(table.BookMarkAt(0), 0);
	EXPECT_EQ(table.BookMarkAt(201), 0);
	EXPECT_EQ(table.BookMarkCount(), 3);
	EXPECT_TRUE(log.Contains("photo-book"));
}

} // namespace
} // namespace orvel
