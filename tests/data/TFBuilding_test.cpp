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
	void Load(const std::vector<rBuildingRec> &buildings)
	{
		test::WriteTable(folder.Dir(), TFBuilding::Spec, buildings);
		ASSERT_TRUE(table.ReadFile());
	}

	test::TableFolder folder;
	TFBuilding table;
};

TEST_F(BuildingTableTest, EveryFieldReadsBack)
{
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
	EXPECT_FALSE(table.IsKind3Building(1516));
	EXPECT_FALSE(table.HasBlockFlag(1516));
	EXPECT_EQ(table.GetBuildingRecord(1516), rBuildingRec {});
}

TEST_F(BuildingTableTest, CostByLevel)
{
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
		return level < 1 ? base : static_cast<std::int32_t>(std::lround(std::pow(level, exponent) * base * factor));
	}
	double SkillGradeFactor(int) const override { return 1; }
};

TEST_F(BuildingTableTest, StatisticsGoThroughTheCalculator)
{
	rBuildingRec r = Building(7);
	r.Stats[0] = { 100, 2.0, 1.0 };
	r.Stats[3] = { 30, 1.0, 2.0 };
	Load({ r });
	EXPECT_EQ(table.GetBuildingStat(7, 1, 3), 100); // no calculator: the base value
	FakeCalculator calculator;
	table.SetCalculator(&calculator);
	EXPECT_EQ(table.GetBuildingStat(7, 1, 3), 600);
	EXPECT_EQ(table.GetStat1(7, 3), 600);
	EXPECT_EQ(table.GetStat4(7, 2), 120);
	EXPECT_EQ(table.GetBuildingStat(7, 4, 2, 2), 120); // the mode changes nothing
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
	EXPECT_EQ(table.FindByWord35(5, 0), 1);
	EXPECT_EQ(table.FindByWord35(5, 2), 3);
	EXPECT_EQ(table.FindByWord35(5, 4), 0);
	EXPECT_EQ(table.FindByWord35(6, 1), 0);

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
		TFTalk table;
		EXPECT_FALSE(table.ReadFile());
		EXPECT_EQ(table.IndexOfId(45022), 0);
	}
	std::vector<rTalkRec> lines(2);
	lines[0] = { 45022, std::string(255, 'a') };
	lines[1] = { 10001, "hello" };
	test::WriteTable(folder.Dir(), TFTalk::Spec, lines);
	TFTalk table;
	ASSERT_TRUE(table.ReadFile());
	EXPECT_EQ(table.IndexOfId(10001), 2);
	EXPECT_EQ(table.GetTalkRecord(45022), lines[0]);
	EXPECT_EQ(table.GetTalkRecord(45023).Text, "");
}

TEST(FormulaTable, OneRecordAtFileOffsets)
{
	rFormulaRec f;
	f.Version = 3;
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
		TFormula empty;
		EXPECT_FALSE(empty.ReadFile());
		EXPECT_EQ(empty.Record(), rFormulaRec {});
	}
	std::string bytes = data::EncodeRecord(f);
	ASSERT_EQ(bytes.size(), 439u);
	EXPECT_EQ(bytes[0], 3);
	test::WriteTableBytes(folder.Dir(), TFormula::Spec, bytes);
	TFormula table;
	ASSERT_TRUE(table.ReadFile());
	EXPECT_EQ(table.Record(), f);
}

} // namespace
} // namespace orvel
