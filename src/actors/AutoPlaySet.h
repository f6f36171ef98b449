// The local player's auto-play records and fields (characters on the map): the battle
// setting of one fighter (`AutoPlaySet`, read by the battle's automatic command choice by
// offset), the two plus settings (`AutoPlayPlusSet`) and the tool's options and run state
// that the automatic play step reads every frame.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace orvel {

static_assert(std::endian::native == std::endian::little, "the auto-play records are little-endian");

#pragma pack(push, 1)
// One fighter's battle setting: 75 bytes, copied as a whole. Arrays keep the record's own
// index ranges ([0] of AttackSkill and ActionSkill never used; the 1-based arrays hold
// entries 1..3 at 0..2). Plain arrays, read and written by index: a reference into a
// packed record would be misaligned.
struct AutoPlaySet {
	std::uint8_t PlayerOn = 0; // the player's record only: its Options[0] at the last save
	std::uint8_t PartnersOn = 0; // the player's record only: any partner's Options[0]
	std::uint32_t OwnerId = 0; // the partner's character id; 0 for the player
	std::uint8_t Options[8] {}; // [1..7] the switches, [0] their summary
	std::uint16_t AttackSkill[3] {}; // [1..2]
	std::uint16_t ActionSkill[4] {}; // [1..3]
	std::uint8_t ActionRole[3] {}; // rows 1..3: 1 enemy, 2 the player, 3 a partner
	std::uint8_t ActionKind[3] {}; // rows 1..3: 2 a skill
	std::int32_t Threshold[3] {}; // rows 1..3: HP, SP (absolute points)
	std::uint8_t RecoverKind[3] {}; // rows 1..3: 0 empty, 1 item, 2 skill
	std::uint32_t RecoverId[3] {};
	std::uint32_t RecoverRole[3] {};
	std::uint8_t MoveMode = 0; // 1 free, 2 keep the starting place
	std::uint8_t TargetMode = 0; // 1 less, 2 more, 3 practice

	bool operator==(const AutoPlaySet &) const = default;
};

// The plus setting of the player or of the partner role: 82 bytes.
struct AutoPlayPlusSet {
	std::uint8_t Options[7] {}; // [1..6] the switches, [0] their summary
	std::uint32_t DefaultSkill[2] {};
	std::uint32_t ProcSetSkill[3] {};
	std::uint8_t ProcSetKind[3] {};
	std::uint8_t ProcSetRole[3] {};
	std::int32_t Threshold[3] {};
	std::uint8_t HealKind[3] {};
	std::uint32_t HealMethod[3] {};
	std::uint32_t HealRole[3] {};
	std::uint8_t CompareMode = 0;
	std::int32_t CompareValue = 0;
	std::uint32_t EmFaintMethod = 0;
	std::uint8_t EmFaintRole = 0;

	bool operator==(const AutoPlayPlusSet &) const = default;
};
#pragma pack(pop)

static_assert(sizeof(AutoPlaySet) == 75);
static_assert(offsetof(AutoPlaySet, OwnerId) == 2);
static_assert(offsetof(AutoPlaySet, Options) == 6);
static_assert(offsetof(AutoPlaySet, AttackSkill) == 14);
static_assert(offsetof(AutoPlaySet, ActionSkill) == 20);
static_assert(offsetof(AutoPlaySet, ActionRole) == 28);
static_assert(offsetof(AutoPlaySet, ActionKind) == 31);
static_assert(offsetof(AutoPlaySet, Threshold) == 34);
static_assert(offsetof(AutoPlaySet, RecoverKind) == 46);
static_assert(offsetof(AutoPlaySet, RecoverId) == 49);
static_assert(offsetof(AutoPlaySet, RecoverRole) == 61);
static_assert(offsetof(AutoPlaySet, MoveMode) == 73);
static_assert(offsetof(AutoPlaySet, TargetMode) == 74);
static_assert(sizeof(AutoPlayPlusSet) == 82);
static_assert(offsetof(AutoPlayPlusSet, CompareMode) == 72);
static_assert(offsetof(AutoPlayPlusSet, EmFaintRole) == 81);

// The record as its 75 bytes and back (the battle reads fields by offset).
using AutoPlaySetBytes = std::array<std::uint8_t, sizeof(AutoPlaySet)>;
inline AutoPlaySetBytes ToBytes(const AutoPlaySet &set) { return std::bit_cast<AutoPlaySetBytes>(set); }
inline AutoPlaySet AutoPlaySetFromBytes(const AutoPlaySetBytes &bytes) { return std::bit_cast<AutoPlaySet>(bytes); }

// All zero, then MoveMode and TargetMode 1: a fresh fighter's setting.
inline AutoPlaySet DefaultAutoPlaySet()
{
	AutoPlaySet set;
	set.MoveMode = 1;
	set.TargetMode = 1;
	return set;
}

// All zero but the target choices (ProcSetRole 1, HealRole [1] and [2] 4), CompareMode 1
// and EmFaintRole 1.
inline AutoPlayPlusSet DefaultAutoPlayPlusSet()
{
	AutoPlayPlusSet set;
	for (std::size_t k = 0; k < 3; ++k)
		set.ProcSetRole[k] = 1;
	set.HealRole[0] = 4;
	set.HealRole[1] = 4;
	set.CompareMode = 1;
	set.EmFaintRole = 1;
	return set;
}

inline constexpr std::uint16_t PartnerHpBottleItem = 34284;
inline constexpr std::uint16_t PartnerSpBottleItem = 34286;

// The tool's options and the run state of auto-play, as the player holds them. Arrays are
// indexed by the option's own number (element 0 unused).
struct AutoPlayState {
	std::uint8_t AutoPlayOn = 0;
	std::array<std::uint8_t, 12> AutoOptions {}; // [1..11], 0 or 1
	// [1..4] HP, SP, partner HP, partner SP percent; [5], [6] battle limits; [7] minutes.
	std::array<std::int32_t, 8> AutoValues {};
	std::int32_t AutoExpCount = 0; // battles counted for option 5
	std::int32_t AutoExploitCount = 0; // battles counted for option 6
	std::uint8_t AutoSlotFirst = 1, AutoSlotLast = 50; // the bag slots searched for bottles
	std::array<std::int32_t, 6> AutoDiscardIds {}; // [1..5], 0 = empty entry
	std::array<std::int32_t, 3> AutoExpItemIds {}; // [1..2]
	std::array<AutoPlayPlusSet, 3> PlusSets { AutoPlayPlusSet {}, DefaultAutoPlayPlusSet(),
		DefaultAutoPlayPlusSet() }; // [1] the player, [2] the partner role
	// The bag slot of the remote control: 1..50 the bag, 51..75 the extra bag (+ 50).
	std::int32_t RemoteSlot = 0;
	std::uint8_t AutoUsePending = 0; // an item was used; waits for the battle
	std::uint8_t AutoHalted = 0; // the step stopped auto-play itself; cleared 3 s later
	double AutoHaltTime = 0; // date-time
	std::uint8_t AutoTakeOffDone = 0, AutoTakeOffPartnerDone = 0;
	std::uint8_t AutoDiscardPhase = 0; // 0 idle, 1 armed, 2 due this frame
	// The server's auto-play mode flag: 1 lets running out of HP bottles stop auto-play.
	std::uint8_t Mode = 0;
	std::uint8_t ListedDone = 0; // the experience items were used once
	std::uint8_t ListedForbidden = 0; // the state that forbids the experience items
	// The two flags that keep back the notice's messages (the EXP potion and the memory
	// booster paused).
	std::uint8_t NoticeMessageForbidden = 0;
	std::uint8_t EmptyBodyForbidden = 0;
	// When the automatic return last paused the EXP potion and the memory booster.
	double LastBonusCheck = 0;
};

} // namespace orvel
