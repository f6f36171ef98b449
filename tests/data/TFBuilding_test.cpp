// Building table: loading, costs, statistics, searches and the availability flags; and
// the talk and formula tables, which only load and index.
#include <cmath>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFBuilding.h"
#include "data/TFTalk.h"
#include "data/TFormula.h"
#include "data/TableServices.h"

namespace orvel {
namespace {

// The name is made from the id, such as "b10" for 10, and fields not passed in keep their
// defaults, so Producer is 0 unless a test sets it.
rBuildingRec Building(std::uint16_t id, std::uint16_t costBase = 0, double factor = 0)
{
	rBuildingRec r;
	r.Id = id;
	r.Name = "b" + std::to_string(id);
	r.CostBase = costBase;
	r.CostFactor = factor;
	return r;
}

class BuildingTableTest : public ::testing::Test {
protected:
	// ASSERT_TRUE returns from this helper only, which is why it must be void; after a failed load
	// the calling test still runs on, with the failure recorded.
	void Load(const std::vector<rBuildingRec> &buildings)
	{
		test::WriteTable(folder.Dir(), TFBuilding::Spec, buildings);
		ASSERT_TRUE(table.ReadFile());
	}

	// Declared before the table so that the temporary folder is already the current game folder
	// when the table is built, and stays so until the table is destroyed.
	test::TableFolder folder;
	TFBuilding table;
};

TEST_F(BuildingTableTest, EveryFieldReadsBack)
{
	// Most numbers echo the field's stored offset, such as 1515 for the id at 15 and 2525 for the
	// cost base at 25. Different values per field make two swapped fields show up in the
	// comparison.
	rBuildingRec r;
	r.Name = "FourteenLetter";
	r.Id = 1515;
	r.LevelPics = { 1717, 1919, 2121 };
	r.NotListed = 23;
	r.MaxLevel = 24;
	r.CostBase = 2525;
	r.CostFactor = 0.27;
	r.Producer = 3535;
	r.PrereqLevel1 = 37;
	r.Prereq2 = 4141;
	r.PrereqLevel2 = 43;
	r.Prereq3 = 4444;
	r.PrereqLevel3 = 46;
	r.GuardNpc = 7373;
	r.Description = std::string(100, 'd');
	r.Kind = 3;
	r.Rate = 1.25f;
	// The five statistics differ too, from { 100, 0.5, 1.5 } for k = 0 to { 500, 4.5, 5.5 } for k
	// = 4.
	for (int k = 0; k < 5; ++k)
		r.Stats[static_cast<std::size_t>(k)] = { 100 * (k + 1), 0.5 + k, 1.5 + k };
	r.MaxCount = 30;
	r.BlockFlag = 33;
	r.SortByte = 34;
	Load({ r });
	EXPECT_EQ(table.GetBuildingRecord(1515), r);
	EXPECT_EQ(table.GetBuildingRate(1515), 1.25f);
	EXPECT_EQ(table.GetBuildingByte334(1515), 34);
	EXPECT_TRUE(table.HasBlockFlag(1515));
	EXPECT_TRUE(table.IsKind3Building(1515));
	// An id without a record is no error: flag queries answer false and the record query gives a
	// default record.
	EXPECT_FALSE(table.IsKind3Building(1516));
	EXPECT_FALSE(table.HasBlockFlag(1516));
	EXPECT_EQ(table.GetBuildingRecord(1516), rBuildingRec {});
}

TEST(BuildingRecordBytes, FieldsAtTheirStoredOffsets)
{
	using F = test::StoredInt<rBuildingRec>;
	// Every byte of the unsigned values has its top bit set, so a field read as signed comes back
	// negative and fails. A statistic takes 20 bytes (a 4-byte base and two 8-byte reals), so the
	// bases at 181 and 261 = 181 + 4 * 20 check the first and the last block.
	const F ints[] = {
		{ "id", 15, 2, 0xC3F1, [](const rBuildingRec &r) { return r.Id; } },
		{ "level 1 picture", 17, 2, 0xC3F2, [](const rBuildingRec &r) { return r.LevelPics[0]; } },
		{ "level 2 picture", 19, 2, 0xC3F3, [](const rBuildingRec &r) { return r.LevelPics[1]; } },
		{ "level 3 picture", 21, 2, 0xC3F4, [](const rBuildingRec &r) { return r.LevelPics[2]; } },
		{ "not listed", 23, 1, 0xF1, [](const rBuildingRec &r) { return r.NotListed; } },
		{ "maximum level", 24, 1, 0xF2, [](const rBuildingRec &r) { return r.MaxLevel; } },
		{ "cost base", 25, 2, 0xC3F5, [](const rBuildingRec &r) { return r.CostBase; } },
		{ "producer", 35, 2, 0xC3F6, [](const rBuildingRec &r) { return r.Producer; } },
		{ "first requirement level", 37, 1, 0xF3, [](const rBuildingRec &r) { return r.PrereqLevel1; } },
		{ "second requirement", 41, 2, 0xC3F7, [](const rBuildingRec &r) { return r.Prereq2; } },
		{ "second requirement level", 43, 1, 0xF4, [](const rBuildingRec &r) { return r.PrereqLevel2; } },
		{ "third requirement", 44, 2, 0xC3F8, [](const rBuildingRec &r) { return r.Prereq3; } },
		{ "third requirement level", 46, 1, 0xF5, [](const rBuildingRec &r) { return r.PrereqLevel3; } },
		{ "guard NPC", 73, 2, 0xC3F9, [](const rBuildingRec &r) { return r.GuardNpc; } },
		{ "kind", 176, 1, 0xF6, [](const rBuildingRec &r) { return r.Kind; } },
		{ "gold base, signed", 181, 4, -181181, [](const rBuildingRec &r) { return r.Stats[0].Base; } },
		{ "people base, signed", 261, 4, -261261, [](const rBuildingRec &r) { return r.Stats[4].Base; } },
		{ "maximum count", 330, 1, 0xF7, [](const rBuildingRec &r) { return r.MaxCount; } },
		{ "block flag", 333, 1, 0xF8, [](const rBuildingRec &r) { return r.BlockFlag; } },
		{ "sort byte", 334, 1, 0xF9, [](const rBuildingRec &r) { return r.SortByte; } },
	};
	test::ExpectStoredInts<rBuildingRec>(ints);
	using R = test::StoredReal<rBuildingRec>;
	// The values are compared exactly, so the 4-byte rate needs a number that a float holds
	// without rounding. 1.25 does; 0.27 would come back slightly different.
	const R reals[] = {
		{ "cost factor", 27, 8, -0.27, [](const rBuildingRec &r) { return r.CostFactor; } },
		{ "production rate", 177, 4, 1.25, [](const rBuildingRec &r) { return r.Rate; } },
		{ "gold factor", 185, 8, 1.85, [](const rBuildingRec &r) { return r.Stats[0].Factor; } },
		{ "gold exponent", 193, 8, 1.93, [](const rBuildingRec &r) { return r.Stats[0].Exponent; } },
		{ "people exponent", 273, 8, 2.73, [](const rBuildingRec &r) { return r.Stats[4].Exponent; } },
	};
	test::ExpectStoredReals<rBuildingRec>(reals);
	using T = test::StoredText<rBuildingRec>;
	// Each text follows its length byte. The name fills bytes 1 to 14, right up to the id at 15,
	// and the description fills 76 to 175, right up to the kind at 176.
	const T texts[] = {
		{ "name", 0, 14, [](const rBuildingRec &r) { return r.Name; } },
		{ "description", 75, 100, [](const rBuildingRec &r) { return r.Description; } },
	};
	test::ExpectStoredTexts<rBuildingRec>(texts);
}

TEST_F(BuildingTableTest, CostByLevel)
{
	// The expected costs follow base * (1 + factor * level), limited to 0..65535. Building 1 at
	// level 3 gives 100 * 2.5 = 250, building 2 at level 1 reaches 120000 and is capped, and
	// building 4 at level 1 gives -100 and is raised to 0. An unknown id costs 1, which differs
	// from a known building with a base of 0.
	Load({ Building(1, 100, 0.5), Building(2, 60000, 1.0), Building(3, 0, 2.0), Building(4, 100, -2.0),
	    Building(5, 100, std::nan("")) });
	struct Case {
		std::uint16_t id;
		std::int32_t level;
		std::int32_t cost;
	};
	const Case cases[] = {
		{ 1, 0, 100 }, { 1, 3, 250 }, { 2, 1, 65535 }, // capped
		{ 3, 9, 0 }, { 4, 1, 0 }, // never below 0
		{ 5, 1, 0 }, // a factor that is not a number
		{ 99, 1, 1 }, // unknown building
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.id << " level " << c.level);
		EXPECT_EQ(table.GetBuildingCost(c.id, c.level), c.cost);
	}
}

class FakeCalculator : public TableCalculator {
public:
	std::int32_t ScaleByLevel(std::int32_t base, std::int32_t level, double factor, double exponent) const override
	{
		// Below level 1 the base comes back unscaled. Otherwise the result is level^exponent *
		// base * factor, rounded to the nearest integer with halves away from zero.
		return level < 1 ? base : static_cast<std::int32_t>(std::lround(std::pow(level, exponent) * base * factor));
	}
	double SkillGradeFactor(int) const override { return 1; }
};

TEST_F(BuildingTableTest, StatisticsGoThroughTheCalculator)
{
	rBuildingRec r = Building(7);
	// Statistic numbers passed to the table start at 1, so Stats[0] is statistic 1 and Stats[3] is
	// statistic 4.
	r.Stats[0] = { 100, 2.0, 1.0 };
	r.Stats[3] = { 30, 1.0, 2.0 };
	Load({ r });
	EXPECT_EQ(table.GetBuildingStat(7, 1, 3), 100); // no calculator: the base value
	FakeCalculator calculator;
	// The calculator is local to the test body and is destroyed before the fixture's table, so
	// statistics may be asked for only inside this body.
	table.SetCalculator(&calculator);
	// 3^1 * 100 * 2.0 = 600 for statistic 1 at level 3; statistic 4 at level 2 gives 2^2 * 30 *
	// 1.0 = 120.
	EXPECT_EQ(table.GetBuildingStat(7, 1, 3), 600);
	EXPECT_EQ(table.GetStat1(7, 3), 600);
	EXPECT_EQ(table.GetStat4(7, 2), 120);
	EXPECT_EQ(table.GetBuildingStat(7, 4, 2, 2), 120); // the mode changes nothing
	// Numbers outside 1 to 5 give 0, as does a building that is not in the table.
	EXPECT_EQ(table.GetBuildingStat(7, 6, 2), 0);
	EXPECT_EQ(table.GetBuildingStat(7, 0, 2), 0);
	EXPECT_EQ(table.GetBuildingStat(8, 1, 2), 0);
}

TEST_F(BuildingTableTest, ProducerSearchAndAvailability)
{
	rBuildingRec a = Building(10), b = Building(11), c = Building(12);
	a.Producer = 5;
	c.Producer = 5;
	Load({ a, b, c });
	// The result is a record position counted from 1, not a building id, and 0 means nothing
	// found. The second argument is where the search starts: from 2 it passes over b and finds c
	// at 3, and from 4 it is already past the end. Passing the last result plus 1 therefore finds
	// the next match.
	EXPECT_EQ(table.FindByWord35(5, 0), 1);
	EXPECT_EQ(table.FindByWord35(5, 2), 3);
	EXPECT_EQ(table.FindByWord35(5, 4), 0);
	EXPECT_EQ(table.FindByWord35(6, 1), 0);

	// Flags start out false. Number 2 can be set although the loaded ids are 10 to 12, so a flag
	// does not need a building with that id.
	EXPECT_FALSE(table.IsAvailable(2));
	table.SetAvailable(2, true);
	table.SetAvailable(101, true); // outside 1..100: ignored
	table.SetAvailable(0, true);
	EXPECT_TRUE(table.IsAvailable(2));
	EXPECT_FALSE(table.IsAvailable(101));
	EXPECT_FALSE(table.IsAvailable(0));
	table.SetAvailable(2, false);
	EXPECT_FALSE(table.IsAvailable(2));
}

TEST(BuildingRules, WeightedStatsAndFixedIds)
{
	struct Case {
		std::int32_t base, a, b, result;
	};
	// The results fit base + round(0.3 * a + 0.02 * b): with base 10, a = 10 adds 3 and b = 100
	// adds 2. Halves go to the even neighbour, so 1.5 and 4.5 become 2 and 4. A base of 0 stays 0
	// whatever the other two are, while a negative base is still raised: -5 + 3 = -2.
	const Case cases[] = { { 0, 100, 100, 0 }, { 10, 10, 0, 13 }, { 10, 5, 0, 12 }, // 1.5 rounds to 2
		{ 10, 15, 0, 14 }, // 4.5 rounds to 4
		{ 10, 0, 100, 12 }, { -5, 10, 0, -2 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.base << " " << c.a << " " << c.b);
		EXPECT_EQ(TFBuilding::AddWeightedStats(c.base, c.a, c.b), c.result);
	}
	EXPECT_TRUE(TFBuilding::IsFreeOrSpecialId(0));
	EXPECT_TRUE(TFBuilding::IsFreeOrSpecialId(98));
	EXPECT_FALSE(TFBuilding::IsFreeOrSpecialId(97));
	EXPECT_TRUE(TFBuilding::IsBuilding122(122));
	EXPECT_FALSE(TFBuilding::IsBuilding122(121));
}

TEST(TalkTable, LinesByIdAndMissingFile)
{
	test::TableFolder folder;
	{
		// This table is read before any file exists: the load reports false and look-ups still
		// work, answering 0 for not found.
		TFTalk table;
		EXPECT_FALSE(table.ReadFile());
		EXPECT_EQ(table.IndexOfId(45022), 0);
	}
	std::vector<rTalkRec> lines(2);
	// 255 characters is the most that a one-byte length can state. The id 45022 is above 32767, so
	// it would not survive being read as a signed word.
	lines[0] = { 45022, std::string(255, 'a') };
	lines[1] = { 10001, "hello" };
	test::WriteTable(folder.Dir(), TFTalk::Spec, lines);
	TFTalk table;
	ASSERT_TRUE(table.ReadFile());
	// Positions follow the order in the file, not the order of ids: 10001 is the smaller id but
	// was written second.
	EXPECT_EQ(table.IndexOfId(10001), 2);
	EXPECT_EQ(table.GetTalkRecord(45022), lines[0]);
	EXPECT_EQ(table.GetTalkRecord(45023).Text, "");
}

TEST(TalkRecordBytes, FieldsAtTheirStoredOffsets)
{
	const test::StoredInt<rTalkRec> ints[] = { { "id", 0, 2, 0xC3F1, [](const rTalkRec &r) { return r.Id; } } };
	test::ExpectStoredInts<rTalkRec>(ints);
	// With 255 as the longest text, the helper's oversized length byte equals the real length, so
	// both of its checks expect the same full text.
	const test::StoredText<rTalkRec> texts[] = { { "text", 2, 255, [](const rTalkRec &r) { return r.Text; } } };
	test::ExpectStoredTexts<rTalkRec>(texts);
}

TEST(FormulaRecordBytes, FieldsAtTheirFileOffsets)
{
	using F = test::StoredInt<rFormulaRec>;
	const F ints[] = {
		{ "version", 0, 1, 0xF1, [](const rFormulaRec &r) { return r.Version; } },
		{ "EXP addend, signed", 393, 4, -393393, [](const rFormulaRec &r) { return r.ExpAddend; } },
		{ "HP base", 397, 2, 0xC3F1, [](const rFormulaRec &r) { return r.HpBase; } },
		{ "SP base", 399, 2, 0xC3F2, [](const rFormulaRec &r) { return r.SpBase; } },
	};
	test::ExpectStoredInts<rFormulaRec>(ints);
	using R = test::StoredReal<rFormulaRec>;
	// Coefficient j of row i is stored at 1 + 32 * i + 8 * j, so row 4, coefficient 2 is at 145. A
	// row is 32 bytes apart from the next but only 24 of them are read, and taking the rows as
	// packed would shift every row after the first. Fractions such as 41.1 are fine here because
	// all eight bytes of the double are stored.
	const R reals[] = {
		{ "attribute 41 statistic", 1, 8, 41.0, [](const rFormulaRec &r) { return r.AttrCoef[0][0]; } },
		{ "attribute 41 level", 9, 8, 41.1, [](const rFormulaRec &r) { return r.AttrCoef[0][1]; } },
		{ "attribute 41 bonus", 17, 8, 41.2, [](const rFormulaRec &r) { return r.AttrCoef[0][2]; } },
		{ "attribute 42 statistic", 33, 8, 42.0, [](const rFormulaRec &r) { return r.AttrCoef[1][0]; } },
		{ "attribute 42 bonus", 49, 8, 42.2, [](const rFormulaRec &r) { return r.AttrCoef[1][2]; } },
		{ "attribute 43 statistic", 65, 8, 43.0, [](const rFormulaRec &r) { return r.AttrCoef[2][0]; } },
		{ "attribute 43 level", 73, 8, 43.1, [](const rFormulaRec &r) { return r.AttrCoef[2][1]; } },
		{ "attribute 43 bonus", 81, 8, 43.2, [](const rFormulaRec &r) { return r.AttrCoef[2][2]; } },
		{ "attribute 44 statistic", 97, 8, 44.0, [](const rFormulaRec &r) { return r.AttrCoef[3][0]; } },
		{ "attribute 44 level", 105, 8, 44.1, [](const rFormulaRec &r) { return r.AttrCoef[3][1]; } },
		{ "attribute 44 bonus", 113, 8, 44.2, [](const rFormulaRec &r) { return r.AttrCoef[3][2]; } },
		{ "attribute 45 statistic", 129, 8, 45.0, [](const rFormulaRec &r) { return r.AttrCoef[4][0]; } },
		{ "attribute 45 level", 137, 8, 45.1, [](const rFormulaRec &r) { return r.AttrCoef[4][1]; } },
		{ "attribute 45 bonus", 145, 8, 45.2, [](const rFormulaRec &r) { return r.AttrCoef[4][2]; } },
		{ "EXP exponent", 241, 8, 2.41, [](const rFormulaRec &r) { return r.ExpExponent; } },
		{ "HP level factor", 249, 8, 2.49, [](const rFormulaRec &r) { return r.HpLevelFactor; } },
		{ "HP product factor", 257, 8, 2.57, [](const rFormulaRec &r) { return r.HpProductFactor; } },
		{ "HP level exponent", 265, 8, 2.65, [](const rFormulaRec &r) { return r.HpLevelExponent; } },
		{ "HP CON factor", 273, 8, 2.73, [](const rFormulaRec &r) { return r.HpConFactor; } },
		{ "SP level factor", 281, 8, 2.81, [](const rFormulaRec &r) { return r.SpLevelFactor; } },
		{ "SP product factor", 289, 8, 2.89, [](const rFormulaRec &r) { return r.SpProductFactor; } },
		{ "SP level exponent", 297, 8, 2.97, [](const rFormulaRec &r) { return r.SpLevelExponent; } },
		{ "SP WIS factor", 305, 8, 3.05, [](const rFormulaRec &r) { return r.SpWisFactor; } },
		{ "hour divisor", 361, 8, 3.61, [](const rFormulaRec &r) { return r.HourDivisor; } },
	};
	test::ExpectStoredReals<rFormulaRec>(reals);
}

TEST(FormulaTable, OneRecordAtFileOffsets)
{
	rFormulaRec f;
	f.Version = 3;
	// Each coefficient gets its own value, the same scheme as in the offset test: a = 2, j = 1
	// gives about 43.1.
	for (std::size_t a = 0; a < 5; ++a)
		for (std::size_t j = 0; j < 3; ++j)
			f.AttrCoef[a][j] = 41.0 + static_cast<double>(a) + 0.1 * static_cast<double>(j);
	f.ExpExponent = 2.41;
	f.HpLevelFactor = 2.49;
	f.HpProductFactor = 2.57;
	f.HpLevelExponent = 2.65;
	f.HpConFactor = 2.73;
	f.SpLevelFactor = 2.81;
	f.SpProductFactor = 2.89;
	f.SpLevelExponent = 2.97;
	f.SpWisFactor = 3.05;
	f.HourDivisor = 3.61;
	f.ExpAddend = -393;
	f.HpBase = 397;
	f.SpBase = 399;
	test::TableFolder folder;
	{
		// Without a file the load fails and the record keeps its defaults, so callers can still
		// read it.
		TFormula empty;
		EXPECT_FALSE(empty.ReadFile());
		EXPECT_EQ(empty.Record(), rFormulaRec {});
	}
	std::string bytes = data::EncodeRecord(f);
	// The file is the record alone with no header before it, so the version is byte 0. A wrong
	// size ends the test here, before the bytes are written and loaded.
	ASSERT_EQ(bytes.size(), 439u);
	EXPECT_EQ(bytes[0], 3);
	test::WriteTableBytes(folder.Dir(), TFormula::Spec, bytes);
	TFormula table;
	ASSERT_TRUE(table.ReadFile());
	EXPECT_EQ(table.Record(), f);
}

} // namespace
} // namespace orvel
