// Skill areas on the battle grid (battle engine): which cells a fighter's
// skill may be aimed at, from the skill's area kind and range, the battle's special rules
// and the rules for aiming at oneself; and the cell shapes of the battle field's range
// marking. Offsets in the comments are (u, v): u counts RB steps (negative LT), v counts
// LB steps (negative RT); a cell's ring distance is max(|u|, |v|), the number of steps
// when each of the eight directions counts one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orvel {

// The fields of a skill record the area test reads.
struct SkillAreaFields {
	std::uint16_t SpCost = 0;
	std::uint8_t TargetKind = 0; // 1 and 3 allow aiming at oneself
	std::uint8_t MinDistance = 0; // of area kind 11
	std::uint8_t AreaKind = 0; // 0..11
	std::uint8_t OwnCellFlag = 0; // 3: the user's own cell counts
	std::uint8_t SpPercent = 0;
};

// A battle object slot as the war and castle-guard rules see it.
struct SkillAreaObject {
	bool Present = false;
	std::int32_t BuildingNo = 0;
	bool StateA = false; // both state flags clear: the object stands
	bool StateB = false;
	std::uint16_t Value = 0;
	std::string Name;
};

// The fighter on the user's cell, as far as the area test reads it.
struct SkillAreaFighter {
	std::uint8_t Side = 0; // side 2 is exempt from the war and castle-guard rules
	std::uint16_t PendingTarget = 0;
	std::uint8_t PendingFlag = 0; // with a pending target: no aiming at oneself
	std::uint8_t StatusA = 0; // 181 in either status silences skills that cost SP
	std::uint8_t StatusB = 0;
};

// What the area test asks of the skill table, the battle field and the local player.
// The battle engine implements it; tests use a small fake.
class SkillAreaWorld {
public:
	virtual ~SkillAreaWorld() = default;
	// All fields 0 for a skill the table does not hold.
	virtual SkillAreaFields SkillFields(std::uint16_t SkillId) const = 0;
	// The battle queries below are asked only while a battle field exists.
	virtual bool HasFightField() const = 0;
	// True inside the grid where the field's blocked-cell map is not 0.
	virtual bool IsCellBlocked(std::int32_t X, std::int32_t Y) const = 0;
	// The battle kind byte (5, 12, 17 and 18 are the city wars).
	virtual std::uint8_t FieldKind() const = 0;
	// The fighter slot 1..100 standing on a cell, 0 when none.
	virtual std::int32_t FighterSlotAt(std::int32_t X, std::int32_t Y) const = 0;
	virtual SkillAreaFighter FighterFields(std::int32_t Slot) const = 0;
	// The fighter's move map at a cell inside the grid: 0 not reachable, 255 blocked.
	virtual std::uint8_t MoveMapAt(std::int32_t Slot, std::int32_t X, std::int32_t Y) const = 0;
	virtual std::span<const SkillAreaObject> Objects() const = 0;
	virtual std::int32_t BuildingCost(std::int32_t BuildingNo, std::int32_t Level) const = 0;
	// The local player's current map number.
	virtual std::uint16_t CurrentMapNumber() const = 0;
};

// Whether the skill may be aimed at (TX, TY) by the fighter on (SX, SY). Mode is that
// fighter's area mode byte (below 2 thin diagonal arms, 2 or more thick).
bool IsCellInSkillArea(const SkillAreaWorld &World, std::uint8_t Mode, std::int32_t SX, std::int32_t SY,
    std::int32_t TX, std::int32_t TY, std::uint16_t SkillId, std::int32_t Range);

// Area kind 1. Thin arms: the cells 1..Range steps RB, RT, LB or LT (and the user's cell
// WithCentre). Thick arms: at ring distances 2..Range + 1, the cell along each diagonal
// and its two neighbours on the ring.
bool IsCellOnDiagonalArms(std::uint8_t Mode, std::int32_t SX, std::int32_t SY, std::int32_t TX, std::int32_t TY,
    std::int32_t Range, bool WithCentre);
// Min <= CellDistance <= Max.
bool IsDistanceInBand(
    std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t Min, std::int32_t Max);
// 3 <= CellDistance <= R + 2.
bool IsDistanceInRing(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t R);
// Skills 60021 and 60041, for which the battle code skips target selection.
constexpr bool IsSkill60021Group(std::uint16_t SkillId) { return SkillId == 60021 || SkillId == 60041; }

} // namespace orvel
