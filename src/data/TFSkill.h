// The skill table `TFSkill` (data tables subsystem): 148-byte records of
// "Data\Skill.Dat" indexed by skill id, with the skill look-ups and skill id groups.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

class TableCalculator;

struct rSkillRec {
	std::string Name; // 0, short string, at most 20 characters
	std::uint8_t Class = 0; // 21; 9 passive
	std::uint16_t Id = 0; // 22
	std::uint16_t SpCost = 0; // 24, fixed SP cost
	std::uint16_t Word27 = 0; // 27, close-up flag / range word
	std::uint8_t Byte29 = 0; // 29, use kind / category
	std::uint8_t TargetCount = 0; // 31
	std::uint8_t Basic = 0; // 48, 1 or 2: cannot be forgotten
	std::uint8_t WeatherStrength = 0; // 51
	std::uint8_t StatusCode = 0; // 52
	std::uint8_t LearnCost = 0; // 53
	std::uint16_t Prereq1 = 0; // 54
	std::uint16_t Word56 = 0; // 56, called NPC / battle message code
	std::uint16_t Power = 0; // 58
	std::uint16_t Word64 = 0; // 64; 1 passive
	std::string Description; // 66, short string, at most 30 characters
	std::uint16_t Key = 0; // 97, place 1..500 in the learned-skill table
	std::uint8_t TargetKind = 0; // 99
	std::uint16_t IconNo = 0; // 100
	std::uint16_t Word102 = 0; // 102, status motion
	std::uint8_t Byte104 = 0; // 104, has a status motion
	std::uint8_t MaxGrade = 0; // 105
	std::uint8_t StatusStrength = 0; // 106
	std::uint8_t FlagByte = 0; // 109
	std::uint8_t Byte110 = 0; // 110, minimum distance / lowest battle level
	std::uint8_t GrowthMode = 0; // 112
	std::uint8_t Byte114 = 0; // 114, range / fixed-level kind
	std::uint8_t MaxBattleLevel = 0; // 115
	std::uint8_t Byte116 = 0; // 116, area class
	std::uint8_t SpPercent = 0; // 117
	std::uint16_t MotionNo = 0; // 120
	std::uint16_t Energy = 0; // 122
	std::uint16_t Prereq2 = 0; // 124
	std::uint32_t SePerGrade = 0; // 128
	std::uint32_t Source = 0; // 132

	bool operator==(const rSkillRec &) const = default;
};

namespace data {
template <> struct RecordLayout<rSkillRec> {
	static constexpr std::size_t Size = 148;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.Str(0, 21, r.Name);
		v.U8(21, r.Class);
		v.U16(22, r.Id);
		v.U16(24, r.SpCost);
		v.U16(27, r.Word27);
		v.U8(29, r.Byte29);
		v.U8(31, r.TargetCount);
		v.U8(48, r.Basic);
		v.U8(51, r.WeatherStrength);
		v.U8(52, r.StatusCode);
		v.U8(53, r.LearnCost);
		v.U16(54, r.Prereq1);
		v.U16(56, r.Word56);
		v.U16(58, r.Power);
		v.U16(64, r.Word64);
		v.Str(66, 31, r.Description);
		v.U16(97, r.Key);
		v.U8(99, r.TargetKind);
		v.U16(100, r.IconNo);
		v.U16(102, r.Word102);
		v.U8(104, r.Byte104);
		v.U8(105, r.MaxGrade);
		v.U8(106, r.StatusStrength);
		v.U8(109, r.FlagByte);
		v.U8(110, r.Byte110);
		v.U8(112, r.GrowthMode);
		v.U8(114, r.Byte114);
		v.U8(115, r.MaxBattleLevel);
		v.U8(116, r.Byte116);
		v.U8(117, r.SpPercent);
		v.U16(120, r.MotionNo);
		v.U16(122, r.Energy);
		v.U16(124, r.Prereq2);
		v.U32(128, r.SePerGrade);
		v.U32(132, r.Source);
	}
};
} // namespace data

class TFSkill {
public:
	static constexpr data::TableFileSpec Spec { "Skill", "Data\\Skill.Dat", 148, 2000 };
	static constexpr int KeyCount = 500;

	bool ReadFile();
	// The calculator of the scaled growth mode; may be null (factor 1).
	void SetCalculator(const TableCalculator *calculator) { calculator_ = calculator; }

	std::uint16_t IndexOfId(std::uint16_t id) const { return table_.Find(id); }
	std::uint16_t RecordCount() const { return table_.Count(); }
	const rSkillRec &RecordAt(int index) const { return table_.At(index); }
	// The record of an id; the blank record 0 (id 0) for a missing id.
	const rSkillRec &GetSkillRecord(std::uint16_t id) const { return table_.ById(id); }

	std::string GetSkillName(std::uint16_t id) const { return GetSkillRecord(id).Name; }
	std::uint16_t GetSkillKey(std::uint16_t id) const { return GetSkillRecord(id).Key; }
	// The skill whose key word is `key` (1..500), 0 when none.
	std::uint16_t SkillIdOfKey(int key) const;
	std::uint8_t GetSkillClass(std::uint16_t id) const { return GetSkillRecord(id).Class; }
	std::uint8_t GetSkillByte29(std::uint16_t id) const { return GetSkillRecord(id).Byte29; }
	std::uint8_t GetSkillTargetKind(std::uint16_t id) const { return GetSkillRecord(id).TargetKind; }
	bool IsTargetKind3(std::uint16_t id) const { return IndexOfId(id) != 0 && GetSkillTargetKind(id) == 3; }
	std::uint16_t GetSkillWord56(std::uint16_t id) const { return GetSkillRecord(id).Word56; }
	std::uint16_t GetSkillWord102(std::uint16_t id) const { return GetSkillRecord(id).Word102; }
	std::uint8_t GetSkillByte104(std::uint16_t id) const { return GetSkillRecord(id).Byte104; }
	bool HasSkillWord122(std::uint16_t id) const { return GetSkillRecord(id).Energy != 0; }
	// Byte 114 is 1, 5 or 8.
	bool IsSkillByte114Kind(std::uint16_t id) const;
	// Key word 31..34.
	bool IsKey31To34Skill(std::uint16_t id) const;
	// MaxSp x byte 117 / 100 when both are not 0, else word 24; 65535 for a missing id.
	std::uint16_t GetSkillSpCost(std::uint16_t id, std::int32_t maxSp = 0) const;
	// Skill 10008 and the 14076 group; otherwise false unless the target kind is 0, then
	// byte 52 not 0.
	bool HasSkillByte52(std::uint16_t id) const;
	bool IsPassiveSkill(std::uint16_t id) const;
	// A known skill with a key 1..500.
	bool IsKeyedBattleSkill(std::uint16_t id) const;

	// Skill experience: one grade (dword 128 x grade), summed over grades 1..grade, and the
	// sum with each grade scaled by the calculator; all capped at 4,294,967,295.
	std::uint32_t SeForGrade(std::uint16_t id, int grade) const;
	std::uint32_t TotalSeForGrade(std::uint16_t id, int grade) const;
	std::uint32_t TotalSeForGradeScaled(std::uint16_t id, int grade) const;
	// The highest grade, up to the maximum grade, whose summed experience `exp` reaches.
	int GradeForSe(std::uint16_t id, std::uint32_t exp) const;

	// 12710 for skill 13708 when Element is 2; otherwise the id.
	static std::uint16_t MapStudySkillId(int element, std::uint16_t id);
	static bool IsSkill12512Group(std::uint16_t id);
	static bool IsSkill14033Group(std::uint16_t id);
	static bool IsSkill14076Group(std::uint16_t id);
	static bool IsSkill14079Group(std::uint16_t id);
	// The variant a status 111 gives a skill of the 14079 group, by the fighter's variant
	// selector 0..2; other skills and selectors keep the id.
	static std::uint16_t SkillVariant(std::uint16_t id, std::int32_t selector);
	static bool IsSkill60001Group(std::uint16_t id);

private:
	data::FixedTable<rSkillRec> table_;
	std::vector<std::uint16_t> skillOfKey_ = std::vector<std::uint16_t>(KeyCount + 1, 0);
	const TableCalculator *calculator_ = nullptr;
};

} // namespace orvel
