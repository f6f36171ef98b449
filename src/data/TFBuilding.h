// The building table `TFBuilding` (data tables subsystem): 365-byte records of
// "Data\Building.Dat" indexed by building id, costs and statistics by level, and the 100
// availability flags that the server sets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

class TableCalculator;

// One statistic (gold, ore, grain, time, people): base value and its two growth values.
struct TBuildingStat {
	std::int32_t Base = 0;
	double Factor = 0;
	double Exponent = 0;

	bool operator==(const TBuildingStat &) const = default;
};

struct rBuildingRec {
	std::string Name; // 0, short string, at most 14 characters
	std::uint16_t Id = 0; // 15
	std::array<std::uint16_t, 3> LevelPics {}; // 17, 19, 21
	std::uint8_t NotListed = 0; // 23
	std::uint8_t MaxLevel = 0; // 24
	std::uint16_t CostBase = 0; // 25, also the road kind of building 122
	double CostFactor = 0; // 27
	std::uint16_t Producer = 0; // 35, producer and first prerequisite
	std::uint8_t PrereqLevel1 = 0; // 37
	std::uint16_t Prereq2 = 0; // 41
	std::uint8_t PrereqLevel2 = 0; // 43
	std::uint16_t Prereq3 = 0; // 44
	std::uint8_t PrereqLevel3 = 0; // 46
	std::uint16_t GuardNpc = 0; // 73
	std::string Description; // 75, short string, at most 100 characters
	std::uint8_t Kind = 0; // 176
	float Rate = 0; // 177, production rate
	std::array<TBuildingStat, 5> Stats {}; // 181 + 20 (k - 1): i32 base, f64 factor, f64 exponent
	std::uint8_t MaxCount = 0; // 330
	std::uint8_t BlockFlag = 0; // 333
	std::uint8_t SortByte = 0; // 334

	bool operator==(const rBuildingRec &) const = default;
};

namespace data {
template <> struct RecordLayout<rBuildingRec> {
	static constexpr std::size_t Size = 365;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.Str(0, 15, r.Name);
		v.U16(15, r.Id);
		for (std::size_t i = 0; i < 3; ++i)
			v.U16(17 + 2 * i, r.LevelPics[i]);
		v.U8(23, r.NotListed);
		v.U8(24, r.MaxLevel);
		v.U16(25, r.CostBase);
		v.F64(27, r.CostFactor);
		v.U16(35, r.Producer);
		v.U8(37, r.PrereqLevel1);
		v.U16(41, r.Prereq2);
		v.U8(43, r.PrereqLevel2);
		v.U16(44, r.Prereq3);
		v.U8(46, r.PrereqLevel3);
		v.U16(73, r.GuardNpc);
		v.Str(75, 101, r.Description);
		v.U8(176, r.Kind);
		v.F32(177, r.Rate);
		for (std::size_t k = 0; k < 5; ++k) {
			v.I32(181 + 20 * k, r.Stats[k].Base);
			v.F64(185 + 20 * k, r.Stats[k].Factor);
			v.F64(193 + 20 * k, r.Stats[k].Exponent);
		}
		v.U8(330, r.MaxCount);
		v.U8(333, r.BlockFlag);
		v.U8(334, r.SortByte);
	}
};
} // namespace data

class TFBuilding {
public:
	static constexpr data::TableFileSpec Spec { "Building", "Data\\Building.Dat", 365, 100 };

	bool ReadFile();
	// The calculator of the statistics; without one a statistic is its base value.
	void SetCalculator(const TableCalculator *calculator) { calculator_ = calculator; }

	std::uint16_t IndexOfId(std::uint16_t id) const { return table_.Find(id); }
	std::uint16_t RecordCount() const { return table_.Count(); }
	const rBuildingRec &RecordAt(int index) const { return table_.At(index); }
	const rBuildingRec &GetBuildingRecord(std::uint16_t id) const { return table_.ById(id); }

	// Base word + base x factor x level, within 0..65535; 1 for a missing id.
	std::int32_t GetBuildingCost(std::uint16_t id, std::int32_t level) const;
	// Statistic kind 1 gold, 2 ore, 3 grain, 4 time in minutes, 5 people, scaled by level
	// through the calculator; 0 for a missing id or another kind. Mode changes nothing.
	std::int32_t GetBuildingStat(std::uint16_t id, int statKind, std::int32_t level, int mode = 0) const;
	std::int32_t GetStat1(std::uint16_t id, std::int32_t level) const { return GetBuildingStat(id, 1, level); }
	std::int32_t GetStat2(std::uint16_t id, std::int32_t level) const { return GetBuildingStat(id, 2, level); }
	std::int32_t GetStat3(std::uint16_t id, std::int32_t level) const { return GetBuildingStat(id, 3, level); }
	std::int32_t GetStat4(std::uint16_t id, std::int32_t level) const { return GetBuildingStat(id, 4, level); }
	float GetBuildingRate(std::uint16_t id) const { return GetBuildingRecord(id).Rate; }
	std::uint8_t GetBuildingByte334(std::uint16_t id) const { return GetBuildingRecord(id).SortByte; }
	bool HasBlockFlag(std::uint16_t id) const { return GetBuildingRecord(id).BlockFlag != 0; }
	bool IsKind3Building(std::uint16_t id) const { return IndexOfId(id) != 0 && GetBuildingRecord(id).Kind == 3; }
	// The first record from Start (at least 1) whose producer word is Key; 0 when none.
	std::uint16_t FindByWord35(std::uint16_t key, int start) const;

	// Availability flags of records 1..100, kept beside the table and set by the server.
	void SetAvailable(int index, bool available);
	bool IsAvailable(int index) const;

	// 0 when Base is 0, else Base + round(A x 0.3 + B x 0.02): the city's tax.
	static std::int32_t AddWeightedStats(std::int32_t base, std::int32_t a, std::int32_t b);
	static bool IsFreeOrSpecialId(std::uint16_t id) { return id == 0 || id == 98 || id == 99; }
	static bool IsBuilding100(std::uint16_t id) { return id == 100; }
	static bool IsBuilding101(std::uint16_t id) { return id == 101; }
	static bool IsBuilding102(std::uint16_t id) { return id == 102; }
	static bool IsBuilding117(std::uint16_t id) { return id == 117; }
	static bool IsBuilding118(std::uint16_t id) { return id == 118; }
	static bool IsBuilding120(std::uint16_t id) { return id == 120; }
	static bool IsBuilding122(std::uint16_t id) { return id == 122; }
	static bool IsBuilding133(std::uint16_t id) { return id == 133; }
	static bool IsBuilding138(std::uint16_t id) { return id == 138; }
	static bool IsBuilding140(std::uint16_t id) { return id == 140; }

private:
	data::FixedTable<rBuildingRec> table_;
	std::array<std::uint8_t, 101> available_ {};
	const TableCalculator *calculator_ = nullptr;
};

} // namespace orvel
