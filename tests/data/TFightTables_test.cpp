// Battle entry and chip tables, fixed actions, event texts and the shared texts.
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/DataTexts.h"
#include "data/EventTextTable.h"
#include "data/TFightEnterInfo.h"
#include "data/TFightSceInfo.h"
#include "data/TFixedActionMgr.h"
#include "platform/TextCodec.h"

namespace orvel {
namespace {

// All 200 cells are filled, whatever count is passed, so a comparison also covers the cells past
// CellCount. The remainders by 51, 101 and 4 repeat together only after 20604 steps, so no two
// cells are alike; cell 200 is 46, 98, 3.
rFightEnterInfo Entry(std::int32_t key, std::uint16_t scene, std::uint8_t cells)
{
	rFightEnterInfo r;
	r.Key = key;
	r.SceneNo = scene;
	r.CellCount = cells;
	for (std::size_t i = 0; i < r.Cells.size(); ++i)
		r.Cells[i] = { static_cast<std::uint8_t>(i % 51), static_cast<std::uint8_t>(i % 101),
			static_cast<std::uint8_t>(i % 4) };
	return r;
}

TEST(BattleEntryTable, EntriesByNumber)
{
	test::TableFolder folder;
	test::LogCapture log;
	// The numbers are unsorted, one is negative and 59001 occurs twice. The look-up must find them
	// all without relying on order, and keep the first record of the repeated number.
	std::vector<rFightEnterInfo> entries { Entry(59001, 7, 3), Entry(-5, 8, 200), Entry(100000, 9, 250),
		Entry(59001, 10, 1) };
	test::WriteTable(folder.Dir(), TFightEnterInfo::Spec, entries);
	TFightEnterInfo table;
	ASSERT_TRUE(table.LoadEnterFile());
	// 15 bytes of head and 200 cells of 3 bytes give 615.
	EXPECT_EQ(TFightEnterInfo::Spec.recordSize, 615u);
	EXPECT_EQ(table.RecordAt(1), entries[0]);
	struct Case {
		std::int32_t key;
		int index;
	};
	const Case cases[] = { { 59001, 1 }, { -5, 2 }, { 100000, 3 }, { 0, 0 }, { 59002, 0 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.key);
		EXPECT_EQ(table.FindEntry(c.key), c.index);
	}
	// The count is one byte and could claim up to 255 cells. After the cut from 250, a loop up to
	// CellCount stays inside the array.
	EXPECT_EQ(table.RecordAt(3).CellCount, 200); // a count past the 200 cells is cut
	EXPECT_TRUE(log.Contains("cut to 200"));
	EXPECT_TRUE(log.Contains("repeat an earlier entry number"));
}

TEST(BattleEntryRecordBytes, FieldsAtTheirStoredOffsets)
{
	using F = test::StoredInt<rFightEnterInfo>;
	// Cell n starts at 15 + 3 x (n - 1), so the type byte of cell 200 is at 15 + 597 + 2 = 614,
	// the last byte of the record. The count 0xC8 is 200, the highest value that is not cut.
	const F ints[] = {
		{ "entry number, signed", 0, 4, -59001, [](const rFightEnterInfo &r) { return r.Key; } },
		{ "scene", 7, 2, 0xC3F1, [](const rFightEnterInfo &r) { return r.SceneNo; } },
		{ "cell count", 11, 1, 0xC8, [](const rFightEnterInfo &r) { return r.CellCount; } },
		{ "cell 1 x", 15, 1, 0xF1, [](const rFightEnterInfo &r) { return r.Cells[0].X; } },
		{ "cell 1 y", 16, 1, 0xF2, [](const rFightEnterInfo &r) { return r.Cells[0].Y; } },
		{ "cell 1 type", 17, 1, 0xF3, [](const rFightEnterInfo &r) { return r.Cells[0].Type; } },
		{ "cell 2 x", 18, 1, 0xF4, [](const rFightEnterInfo &r) { return r.Cells[1].X; } },
		{ "cell 200 type", 614, 1, 0xF5, [](const rFightEnterInfo &r) { return r.Cells[199].Type; } },
	};
	test::ExpectStoredInts<rFightEnterInfo>(ints);
}

TEST(BattleChipRecordBytes, CellsAndGroundObjectsAtTheirStoredOffsets)
{
	using C = test::StoredInt<TChipCell>;
	// The height is a single signed byte: -3 read as unsigned would be 253. It follows the two
	// four-byte links directly, so a cell takes 13 bytes without padding.
	const C cells[] = {
		{ "x", 0, 1, 0xF1, [](const TChipCell &r) { return r.X; } },
		{ "y", 1, 1, 0xF2, [](const TChipCell &r) { return r.Y; } },
		{ "terrain", 2, 1, 0xF3, [](const TChipCell &r) { return r.Terrain; } },
		{ "move cost", 3, 1, 0xF4, [](const TChipCell &r) { return r.MoveCost; } },
		{ "link x, signed", 4, 4, -4444, [](const TChipCell &r) { return r.LinkX; } },
		{ "link y, signed", 8, 4, -8888, [](const TChipCell &r) { return r.LinkY; } },
		{ "height, signed", 12, 1, -3, [](const TChipCell &r) { return r.Height; } },
	};
	test::ExpectStoredInts<TChipCell>(cells);
	using O = test::StoredInt<TGroundObject>;
	const O objects[] = {
		{ "id, signed", 0, 4, -1000, [](const TGroundObject &r) { return r.Id; } },
		{ "x", 4, 2, 0xC3F1, [](const TGroundObject &r) { return r.X; } },
		{ "y", 6, 2, 0xC3F2, [](const TGroundObject &r) { return r.Y; } },
	};
	test::ExpectStoredInts<TGroundObject>(objects);
}

// Builds a chip whose cells and objects differ by position, so a shifted or repeated read shows
// up. The ground values -1 and 70000 need a signed field wider than 16 bits.
rFightSceInfo Chip(std::uint16_t scene, int cells, int objects)
{
	rFightSceInfo c;
	c.SceneNo = scene;
	c.GroundMode = 2;
	c.Pic1 = 301;
	c.Pic2 = 302;
	c.Ground1 = -1;
	c.Ground2 = 70000;
	for (int i = 0; i < cells; ++i)
		c.Cells.push_back({ static_cast<std::uint8_t>(i), 3, 4, 5, -6 - i, 7, static_cast<std::int8_t>(-i) });
	for (int i = 0; i < objects; ++i)
		c.Objects.push_back({ 1000 + i, static_cast<std::uint16_t>(10 * i), 20 });
	// A loaded chip is compared with this one as a whole, so the count has to agree with the cells
	// pushed above.
	c.CellCount = static_cast<std::uint16_t>(cells);
	return c;
}

TEST(BattleChipTable, ChipsByScene)
{
	test::TableFolder folder;
	// Chip 400 has neither cells nor objects. The reader must step over its empty lists correctly,
	// or chip 600 behind it would start at the wrong byte.
	std::vector<rFightSceInfo> chips { Chip(500, 3, 2), Chip(400, 0, 0), Chip(600, 1, 5) };
	test::WriteChipFile(folder.Dir(), chips);
	TFightSceInfo table;
	ASSERT_TRUE(table.LoadChipFile());
	EXPECT_EQ(table.RecordCount(), 3);
	EXPECT_EQ(table.FindChip(400), 2); // no ordering needed
	EXPECT_EQ(table.FindChip(600), 3);
	EXPECT_EQ(table.FindChip(700), 0);
	EXPECT_EQ(table.ChipAt(1), chips[0]);
	EXPECT_EQ(table.ChipAt(3), chips[2]);
	// A position past the last chip gives a blank chip.
	EXPECT_EQ(table.ChipAt(4), rFightSceInfo {});
}

TEST(BattleChipTable, TruncatedChipsAreLeftOut)
{
	std::string bytes = test::ChipFileBytes({ Chip(500, 3, 2), Chip(600, 4, 1) });
	// File count, chip head, 3 cells of 13 bytes, object count and 2 objects of 8 bytes: 2 + 17 +
	// 39 + 2 + 16 = 76 bytes up to the end of the first chip.
	const std::size_t first = 2 + 17 + 3 * 13 + 2 + 2 * 8;
	struct Case {
		const char *name;
		std::size_t size;
		bool loaded;
		int chips;
	};
	// Loading fails only when the two-byte count itself is incomplete. After that a cut file still
	// loads, and a chip missing even its last byte is left out whole.
	const Case cases[] = {
		{ "no count", 1, false, 0 },
		{ "count only", 2, true, 0 },
		{ "inside the first head", 10, true, 0 },
		{ "inside the first cells", 2 + 17 + 20, true, 0 },
		{ "before the first object count", 2 + 17 + 39, true, 0 },
		{ "first chip whole", first, true, 1 },
		{ "inside the second objects", bytes.size() - 1, true, 1 },
		{ "whole file", bytes.size(), true, 2 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		test::TableFolder folder;
		test::LogCapture log;
		folder.Dir().Write(TFightSceInfo::FileName, bytes.substr(0, c.size));
		TFightSceInfo table;
		EXPECT_EQ(table.LoadChipFile(), c.loaded);
		EXPECT_EQ(table.RecordCount(), c.chips);
		EXPECT_EQ(table.FindChip(500), c.chips >= 1 ? 1 : 0);
		// Just the complete file may leave the log empty. A file ending exactly after the first
		// chip is reported too, because its count announces two.
		EXPECT_EQ(log.Lines().empty(), c.size == bytes.size());
	}
}

TEST(BattleChipTable, CountPastTheCapacity)
{
	// A count of 701 with only two chips present: the chips there are read, no more.
	std::string bytes = test::ChipFileBytes({ Chip(1, 1, 0), Chip(2, 1, 0) });
	// The count is stored low byte first: 701 is 0x02BD, written as 0xBD and then 0x02.
	bytes[0] = static_cast<char>(701 & 0xFF);
	bytes[1] = static_cast<char>(701 >> 8);
	test::TableFolder folder;
	test::LogCapture log;
	folder.Dir().Write(TFightSceInfo::FileName, bytes);
	TFightSceInfo table;
	EXPECT_TRUE(table.LoadChipFile());
	// Two limits apply in turn: the announced 701 is lowered to the capacity of 700, and reading
	// then stops where the bytes end, after 2 chips.
	EXPECT_EQ(table.RecordCount(), 2);
	EXPECT_TRUE(log.Contains("only 700 of its 701"));
}

TEST(FixedActions, TextsById)
{
	test::TableFolder folder;
	TFixedActionMgr actions;
	// Without a file Create fails and texts are empty, yet the same object can be created again
	// once the file exists.
	EXPECT_FALSE(actions.Create());
	EXPECT_EQ(actions.GetActionText(1, 5), "");
	std::vector<rFixedActionRec> records { { 5, "Discount begins", "Discount ends" },
		{ 6, std::string(100, 'a'), "" } };
	test::WriteTable(folder.Dir(), TFixedActionMgr::Spec, records);
	ASSERT_TRUE(actions.Create());
	// The first argument picks the text, 1 for the first and 2 for the second; another number or
	// an unknown id gives an empty text.
	EXPECT_EQ(actions.GetActionText(1, 5), "Discount begins");
	EXPECT_EQ(actions.GetActionText(2, 5), "Discount ends");
	EXPECT_EQ(actions.GetActionText(3, 5), "");
	EXPECT_EQ(actions.GetActionText(1, 6), std::string(100, 'a'));
	EXPECT_EQ(actions.GetActionText(1, 7), "");
}

TEST(EventTexts, ReadFromThePackStream)
{
	std::vector<rEventTextRec> records { { 10, 1, "first" }, { 10, 2, "second" }, { 11, 0, std::string(20, 'x') } };
	// The table lies inside a larger stream. Loading must begin at the current position and stop
	// right behind the last record, which leaves the 4 bytes of "tail" for the next reader.
	std::string bytes = "pack" + test::EventTextBytes(records) + "tail";
	base::ByteReader stream(bytes);
	stream.Skip(4);
	LoadEventTextTable(stream);
	EXPECT_EQ(EventTextTable.Count(), 3);
	EXPECT_EQ(EventTextTable.IndexOfId(10), 1); // the first record of the id
	EXPECT_EQ(EventTextTable.RecordAt(2), records[1]);
	EXPECT_EQ(EventTextTable.RecordAt(3), records[2]);
	EXPECT_EQ(EventTextTable.IndexOfId(12), 0);
	EXPECT_EQ(stream.Remaining(), 4u);

	// A count past the end reads the whole records there are.
	test::LogCapture log;
	// The cut keeps the 2-byte count, one whole record of 24 bytes and 10 bytes of the second, so
	// one record can be read although three are announced.
	std::string shortBytes = test::EventTextBytes(records).substr(0, 2 + 24 + 10);
	base::ByteReader shortStream(shortBytes);
	LoadEventTextTable(shortStream);
	EXPECT_EQ(EventTextTable.Count(), 1);
	EXPECT_TRUE(log.Contains("3 records announced, 1 present"));
	// EventTextTable is shared by all these loads, and each load replaces its content. An empty
	// stream must therefore leave 0 records, not the one from before.
	base::ByteReader none(std::string_view {});
	LoadEventTextTable(none);
	EXPECT_EQ(EventTextTable.Count(), 0);
}

TEST(EventTextRecordBytes, FieldsAtTheirStoredOffsets)
{
	using F = test::StoredInt<rEventTextRec>;
	// The text begins at the odd offset 3, directly behind the one-byte sub-number.
	const F ints[] = {
		{ "id", 0, 2, 0xC3F1, [](const rEventTextRec &r) { return r.Id; } },
		{ "sub-number", 2, 1, 0xF1, [](const rEventTextRec &r) { return r.Sub; } },
	};
	test::ExpectStoredInts<rEventTextRec>(ints);
	const test::StoredText<rEventTextRec> texts[] = { { "text", 3, 20,
		[](const rEventTextRec &r) { return r.Text; } } };
	test::ExpectStoredTexts<rEventTextRec>(texts);
}

// The constant holds Big5 bytes, so it is converted before the comparison with the UTF-8 literal;
// comparing the raw bytes would fail.
TEST(DataTexts, OfflinePlayerTextIsBig5) { EXPECT_EQ(platform::Big5ToUtf8(OfflinePlayerText), "該玩家目前不在線上"); }

} // namespace
} // namespace orvel
