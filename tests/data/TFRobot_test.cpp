// Robot table: look-up by key, the picture-word search and the byte 43 default.
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFRobot.h"

namespace orvel {
namespace {

// Several records compete for each look-up: a repeated key, a shared picture word and a record
// without a body picture. Positions are one-based, and 0 means no match.
TEST(RobotTable, LookUpsByKeyAndPictureWord)
{
	std::vector<rRobotRec> robots(5);
	robots[0] = { 700, 12052, 18, 0, 0, 0, { -1, 300, 7 } };
	// Records 2 and 3 each fill a different one of the two part picture words; either word alone
	// makes HasRobotWords50 true.
	robots[1] = { 701, 0, 19, 5, 0, 50, {} };
	robots[2] = { 702, 0, 19, 6, 48, 0, {} };
	robots[3] = { 700, 0, 20, 9, 1, 1, {} }; // repeats key 700
	robots[4] = { 704, 0, 0, 2, 0, 0, {} }; // no body picture
	test::TableFolder folder;
	test::LogCapture log;
	test::WriteTable(folder.Dir(), TFRobot::Spec, robots);
	TFRobot table;
	ASSERT_TRUE(table.ReadFile());
	// Key 700 stays with record 1. The later record 4 is reported in the log but does not replace
	// it.
	EXPECT_EQ(table.GetRobotRecord(700), robots[0]);
	EXPECT_EQ(table.IndexOfKey(702), 3);
	EXPECT_TRUE(log.Contains("id 700 at record 4"));
	struct Case {
		std::uint16_t key;
		bool words50;
		int byte43;
	};
	// Key 703 has no record and gets 1, while key 700 gets its stored 0: the default stands in for
	// a missing record, not for a zero byte.
	const Case cases[] = { { 700, false, 0 }, { 701, true, 5 }, { 702, true, 6 }, { 703, false, 1 }, { 704, false, 2 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.key);
		EXPECT_EQ(table.HasRobotWords50(c.key), c.words50);
		EXPECT_EQ(table.GetRobotByte43(c.key), c.byte43);
	}
	EXPECT_EQ(table.FindByWord18(19), 2); // the first record with that word
	EXPECT_EQ(table.FindByWord18(20), 4); // found by word even when its key repeats
	EXPECT_EQ(table.FindByWord18(21), 0);
	EXPECT_EQ(table.FindByWord18(0), 0); // even though record 5 holds word 0
}

TEST(RobotRecordBytes, FieldsAtTheirStoredOffsets)
{
	using F = test::StoredInt<rRobotRec>;
	// The unsigned values have their top bit set: 0xC3F1 must come back as 50161, where a signed
	// 16-bit read would give -15375.
	const F ints[] = {
		{ "key", 0, 2, 0xC3F1, [](const rRobotRec &r) { return r.Key; } },
		{ "model", 2, 2, 0xC3F2, [](const rRobotRec &r) { return r.Model; } },
		{ "body picture", 18, 2, 0xC3F3, [](const rRobotRec &r) { return r.BodyPic; } },
		{ "byte 43", 43, 1, 0xF1, [](const rRobotRec &r) { return r.Byte43; } },
		{ "part picture 48", 48, 2, 0xC3F4, [](const rRobotRec &r) { return r.PartPicB; } },
		{ "part picture 50", 50, 2, 0xC3F5, [](const rRobotRec &r) { return r.PartPicA; } },
		{ "offset 58, signed", 58, 4, -58585, [](const rRobotRec &r) { return r.Offsets[0]; } },
		{ "offset 62, signed", 62, 4, -62626, [](const rRobotRec &r) { return r.Offsets[1]; } },
		{ "offset 66, signed", 66, 4, -66666, [](const rRobotRec &r) { return r.Offsets[2]; } },
	};
	test::ExpectStoredInts<rRobotRec>(ints);
}

TEST(RobotTable, CapacityOf200Records)
{
	std::vector<rRobotRec> robots(201);
	// Keys run from 1 to 201, so each key equals its record's one-based position.
	for (std::size_t i = 0; i < robots.size(); ++i)
		robots[i].Key = static_cast<std::uint16_t>(1 + i);
	test::TableFolder folder;
	test::LogCapture log;
	test::WriteTable(folder.Dir(), TFRobot::Spec, robots);
	TFRobot table;
	// An overfull file still loads; record 201 is dropped, so its key is not found.
	ASSERT_TRUE(table.ReadFile());
	EXPECT_EQ(table.RecordCount(), 200);
	EXPECT_EQ(table.IndexOfKey(200), 200);
	EXPECT_EQ(table.IndexOfKey(201), 0);
	EXPECT_TRUE(log.Contains("only 200 of its 201"));
}

} // namespace
} // namespace orvel
