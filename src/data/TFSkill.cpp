// The skill table (data tables subsystem).
#include "data/TFSkill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/IdLists.h"
#include "data/TableServices.h"

namespace orvel {

namespace {

using data::IdRange;

// Loads the skill table and answers rules on skill ids, costs and grades. ReadFile also builds
// skillOfKey_, the reverse map from a key to a skill id, so SkillIdOfKey gives 0 until a load has
// filled it. The SE methods turn a grade into a cost or a running total, and GradeForSe inverts
// the unscaled total. Group tests mix fixed id lists with record fields.
constexpr std::array<IdRange, 11> SkillPassiveList { { { 12710, 12711 }, { 13708, 13709 }, { 14014, 14032 },
	{ 14034, 14051 }, { 14053, 14056 }, { 14059, 14059 }, { 14061, 14062 }, { 14064, 14065 }, { 14067, 14070 },
	{ 21052, 21052 }, { 21077, 21077 } } };
constexpr std::array<IdRange, 2> Skill12512Group { { { 12512, 12514 }, { 13512, 13514 } } };
// Covers 14080 to 14082, the variants of 14079, but not 21092 to 21097, the variants of the other
// two.
constexpr std::array<IdRange, 3> Skill14079Group { { { 14079, 14082 }, { 21088, 21088 }, { 21090, 21090 } } };

constexpr std::uint32_t SkillSeCap = std::numeric_limits<std::uint32_t>::max();

// Stops at the 32-bit maximum instead of wrapping round to a small cost.
std::uint32_t SkillCapSe(std::uint64_t v) { return v > SkillSeCap ? SkillSeCap : static_cast<std::uint32_t>(v); }

} // namespace

bool TFSkill::ReadFile()
{
	bool loaded = table_.Load(Spec, [](const rSkillRec &r) { return r.Id; });
	std::fill(skillOfKey_.begin(), skillOfKey_.end(), std::uint16_t { 0 });
	for (int i = 1; i <= table_.Count(); ++i) {
		const rSkillRec &r = table_.At(i);
		// The first record with a key keeps it. The Find test skips a record whose id resolves to
		// another index, so a key leads to the same record that an id look-up returns.
		if (r.Key >= 1 && r.Key <= KeyCount && skillOfKey_[r.Key] == 0 && table_.Find(r.Id) == i)
			skillOfKey_[r.Key] = r.Id;
	}
	return loaded;
}

std::uint16_t TFSkill::SkillIdOfKey(int key) const
{
	return key >= 1 && key <= KeyCount ? skillOfKey_[static_cast<std::size_t>(key)] : std::uint16_t { 0 };
}

bool TFSkill::IsSkillByte114Kind(std::uint16_t id) const
{
	std::uint8_t b = GetSkillRecord(id).Byte114;
	return b == 1 || b == 5 || b == 8;
}

bool TFSkill::IsKey31To34Skill(std::uint16_t id) const
{
	std::uint16_t key = GetSkillKey(id);
	return key >= 31 && key <= 34;
}

std::uint16_t TFSkill::GetSkillSpCost(std::uint16_t id, std::int32_t maxSp) const
{
	// A missing skill gets the highest cost, not the 0 of a blank record.
	if (IndexOfId(id) == 0) return 65535;
	const rSkillRec &r = GetSkillRecord(id);
	if (r.SpPercent == 0 || maxSp == 0) return r.SpCost;
	// Widened to 64 bits before the product so a large maxSp cannot overflow; the division drops
	// the fraction. With maxSp 250 and 15 percent, 3750 / 100 gives 37.
	std::int64_t cost = static_cast<std::int64_t>(maxSp) * r.SpPercent / 100;
	return static_cast<std::uint16_t>(std::clamp<std::int64_t>(cost, 0, 65535));
}

bool TFSkill::HasSkillByte52(std::uint16_t id) const
{
	// These ids are answered before the record is read, so its fields cannot turn them down.
	if (id == 10008 || IsSkill14076Group(id)) return true;
	const rSkillRec &r = GetSkillRecord(id);
	if (r.TargetKind != 0) return false;
	return r.StatusCode != 0;
}

bool TFSkill::IsPassiveSkill(std::uint16_t id) const
{
	if (IndexOfId(id) == 0) return false;
	const rSkillRec &r = GetSkillRecord(id);
	return data::InRanges(id, SkillPassiveList) || r.Word64 == 1 || r.Class == 9;
}

bool TFSkill::IsKeyedBattleSkill(std::uint16_t id) const
{
	if (IndexOfId(id) == 0) return false;
	std::uint16_t key = GetSkillKey(id);
	return key >= 1 && key <= KeyCount;
}

std::uint32_t TFSkill::SeForGrade(std::uint16_t id, int grade) const
{
	if (grade <= 0) return 0;
	return SkillCapSe(static_cast<std::uint64_t>(GetSkillRecord(id).SePerGrade) * static_cast<std::uint64_t>(grade));
}

std::uint32_t TFSkill::TotalSeForGrade(std::uint16_t id, int grade) const
{
	if (grade <= 0) return 0;
	auto g = static_cast<std::uint64_t>(grade);
	// Sums grades 1 to g in closed form: at 100 per grade, grade 4 gives 100 * (4 * 5 / 2) = 1000.
	return SkillCapSe(static_cast<std::uint64_t>(GetSkillRecord(id).SePerGrade) * (g * (g + 1) / 2));
}

std::uint32_t TFSkill::TotalSeForGradeScaled(std::uint16_t id, int grade) const
{
	double se = GetSkillRecord(id).SePerGrade;
	double total = 0;
	for (int g = 1; g <= grade; ++g) {
		double factor = calculator_ ? calculator_->SkillGradeFactor(g) : 1.0;
		// Each grade is truncated before it is added, so the total can be below a scaled sum: 5 SE
		// at factor 1.5 gives 7 + 7 = 14 for two grades, not 15.
		total += std::trunc(se * factor);
	}
	// Written as a negation so that NaN also gives 0 and never reaches the integer cast.
	if (!(total > 0)) return 0;
	return total >= static_cast<double>(SkillSeCap) ? SkillSeCap : static_cast<std::uint32_t>(total);
}

int TFSkill::GradeForSe(std::uint16_t id, std::uint32_t exp) const
{
	int maxGrade = GetSkillRecord(id).MaxGrade;
	int grade = 0;
	// Reaching a total exactly is enough. At 100 per grade the totals run 100, 300, 600, so 300
	// and 350 both give grade 2.
	for (int g = 1; g <= maxGrade && TotalSeForGrade(id, g) <= exp; ++g)
		grade = g;
	return grade;
}

std::uint16_t TFSkill::MapStudySkillId(int element, std::uint16_t id)
{
	return element == 2 && id == 13708 ? std::uint16_t { 12710 } : id;
}

bool TFSkill::IsSkill12512Group(std::uint16_t id) { return data::InRanges(id, Skill12512Group); }
bool TFSkill::IsSkill14033Group(std::uint16_t id) { return id == 14033 || id == 14052 || id == 14060; }
bool TFSkill::IsSkill14076Group(std::uint16_t id) { return id == 14076 || id == 14078 || id == 25229 || id == 25230; }
bool TFSkill::IsSkill14079Group(std::uint16_t id) { return data::InRanges(id, Skill14079Group); }
std::uint16_t TFSkill::SkillVariant(std::uint16_t id, std::int32_t selector)
{
	struct Row {
		std::uint16_t Skill;
		std::array<std::uint16_t, 3> Variants;
	};
	// Variants are indexed by selector and their ids run downward: 21088 with selector 2 gives
	// 21092.
	static constexpr std::array<Row, 3> kRows { {
	    { 14079, { 14082, 14081, 14080 } },
	    { 21088, { 21094, 21093, 21092 } },
	    { 21090, { 21097, 21096, 21095 } },
	} };
	// Keeps the array index in range; other selectors leave the id unchanged, as does a skill
	// without a row.
	if (selector < 0 || selector > 2) return id;
	for (const Row &r : kRows)
		if (r.Skill == id) return r.Variants[static_cast<std::size_t>(selector)];
	return id;
}
bool TFSkill::IsSkill60001Group(std::uint16_t id) { return id == 60001 || id == 60002 || id == 60047; }

} // namespace orvel
