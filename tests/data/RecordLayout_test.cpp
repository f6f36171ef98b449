// Record layouts of every table: each field lies inside its record and no two fields
// share a byte, so a mistyped offset cannot pass unnoticed; a short string's length byte
// is cut to its field.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/EventTextTable.h"
#include "data/ItemRecord.h"
#include "data/RecordLayout.h"
#include "data/TFBuilding.h"
#include "data/TFCompound2.h"
#include "data/TFMark.h"
#include "data/TFNpc.h"
#include "data/TFRobot.h"
#include "data/TFSceneData.h"
#include "data/TFSkill.h"
#include "data/TFSkillMenu.h"
#include "data/TFTalk.h"
#include "data/TFightEnterInfo.h"
#include "data/TFightSceInfo.h"
#include "data/TFixedActionMgr.h"
#include "data/TFormula.h"

namespace orvel {
namespace {

// Collects the byte range of every field.
class RangeCollector {
public:
	std::vector<std::pair<std::size_t, std::size_t>> ranges; // offset, size

	// The size comes from the parameter type of the calling wrapper and the value itself is
	// ignored: a U16 at offset 15 is recorded as (15, 2).
	template <class T> void Add(std::size_t offset, const T &) { ranges.emplace_back(offset, sizeof(T)); }
	void U8(std::size_t o, const std::uint8_t &v) { Add(o, v); }
	void I8(std::size_t o, const std::int8_t &v) { Add(o, v); }
	void U16(std::size_t o, const std::uint16_t &v) { Add(o, v); }
	void I16(std::size_t o, const std::int16_t &v) { Add(o, v); }
	void U32(std::size_t o, const std::uint32_t &v) { Add(o, v); }
	void I32(std::size_t o, const std::int32_t &v) { Add(o, v); }
	void F32(std::size_t o, const float &v) { Add(o, v); }
	void F64(std::size_t o, const double &v) { Add(o, v); }
	// The layout has to pass the width, because sizeof a std::string gives the size of the object
	// and not of the stored field.
	void Str(std::size_t o, std::size_t width, const std::string &) { ranges.emplace_back(o, width); }
};

template <class Rec> class RecordLayoutTest : public ::testing::Test {
};

using AllRecords = ::testing::Types<rItemRec, rNpcRec, rSkillRec, rSceneRec, rMarkRec, rBuildingRec, rRobotRec,
    rTalkRec, rFormulaRec, rCompound2Rec, rSkillMenuRec, rFightEnterInfo, rFightSceInfo, TChipCell, TGroundObject,
    rFixedActionRec, rEventTextRec>;
// The test body is instantiated once for each listed type, so a new record type is checked only
// after it is added to AllRecords.
TYPED_TEST_SUITE(RecordLayoutTest, AllRecords);

TYPED_TEST(RecordLayoutTest, FieldsFitAndDoNotOverlap)
{
	using Layout = data::RecordLayout<TypeParam>;
	const TypeParam rec {};
	RangeCollector c;
	Layout::Visit(c, rec);
	auto ranges = c.ranges;
	ASSERT_FALSE(ranges.empty());
	// Pairs sort by offset first, so comparing each field with the one before it is enough to find
	// an overlap.
	std::sort(ranges.begin(), ranges.end());
	for (std::size_t i = 0; i < ranges.size(); ++i) {
		SCOPED_TRACE(testing::Message() << "field at " << ranges[i].first);
		EXPECT_LE(ranges[i].first + ranges[i].second, Layout::Size);
		if (i > 0) {
			// Gaps are allowed and shared bytes are not: after a field at 15 of size 2, the next
			// may start at 17 or later, while 16 fails.
			EXPECT_GE(ranges[i].first, ranges[i - 1].first + ranges[i - 1].second)
			    << "overlaps the field at " << ranges[i - 1].first;
		}
	}
	// This also covers the bytes between fields, and it requires that a fresh record has no field
	// with a non-zero default.
	EXPECT_EQ(data::EncodeRecord(rec), std::string(Layout::Size, '\0'));
}

TEST(RecordLayout, ShortStringLengthIsCutToItsField)
{
	// A name whose length byte claims 200 characters in a 15-byte field.
	rItemRec item;
	// Class is stored in byte 15, directly after the name's bytes 0 to 14, so it would show a name
	// that runs over its field.
	item.Class = 42;
	std::string bytes = data::EncodeRecord(item);
	bytes[0] = static_cast<char>(200);
	for (int i = 1; i < 15; ++i)
		bytes[static_cast<std::size_t>(i)] = 'a';
	auto decoded = data::DecodeRecord<rItemRec>({ reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size() });
	EXPECT_EQ(decoded.Name, std::string(14, 'a'));
	EXPECT_EQ(decoded.Class, 42);
	// Writing a longer text keeps the field's width.
	item.Name = std::string(40, 'b');
	EXPECT_EQ(data::EncodeRecord(item).size(), 451u);
	EXPECT_EQ(data::EncodeRecord(item)[15], 42);
}

TEST(RecordLayout, FieldsPastAShortSpanReadZero)
{
	rItemRec item;
	item.Name = "sword";
	item.Id = 0x1234;
	item.PicNo = 0x5678;
	item.Price = 99;
	std::string bytes = data::EncodeRecord(item).substr(0, 19); // ends inside the picture word
	// The reader is used directly here because the test needs its ok() state after the visit.
	data::FieldReader reader({ reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size() });
	rItemRec decoded;
	data::RecordLayout<rItemRec>::Visit(reader, decoded);
	EXPECT_FALSE(reader.ok());
	EXPECT_EQ(decoded.Name, "sword");
	EXPECT_EQ(decoded.Id, 0x1234);
	// One byte of the picture word, 0x78, is still in the span, yet the field must read 0 and not
	// a half-read value.
	EXPECT_EQ(decoded.PicNo, 0);
	EXPECT_EQ(decoded.Price, 0);
	EXPECT_EQ(decoded.Description, "");
}

} // namespace
} // namespace orvel
