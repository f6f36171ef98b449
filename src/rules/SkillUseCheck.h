// The skill-use check (player state and game rules): whether a character may use a
// skill now and with which actual skill id (the generic attack becomes the attack of the
// weapon or transformation), and the small skill rules it and other features share: SP
// and energy tests, the special skills of body types and the weapon-class rules.
#pragma once

#include <cstdint>

namespace orvel {

class RuleHuman;

enum class SkillUse : std::uint8_t {
	Ok = 0,
	WrongWeapon = 1,
	NoSp = 2,
	NoEnergy = 3,
	NeedsTransform = 4,
	AlreadyInEffect = 5,
	Invisible = 6,
	StrBelowInt = 7,
	IntBelowStr = 8,
	NotInTable = 252,
	NoMotion = 253,
	NoSkill = 254,
	CannotUse = 255,
};

// The notice of a result code, empty for 0 and 254.
const char *SkillUseNotice(std::uint8_t code);

// On a refusal skillId becomes 0; with showMessage the result's notice is shown for
// 1500 ms. Refusals are results, never exceptions.
std::uint8_t CheckSkillUse(const RuleHuman &character, std::uint16_t &skillId, std::uint8_t energy, bool showMessage);

bool HasEnoughSPForSkill(std::uint16_t sp, std::uint16_t skillId, std::uint16_t maxSp);
bool MeetsSkillRequirement(std::uint16_t value, std::uint16_t skillId);
bool SkillTableFlagSet(std::uint16_t skillId);
bool SkillTableFlagActive(std::uint16_t skillId);

// 0..13 by body type and look; body types 1 and 2 have none.
int SpecialSkillCode(std::uint8_t bodyType, std::uint8_t look);
std::uint16_t SpecialSkillId(std::uint8_t bodyType, std::uint8_t look);
constexpr bool IsSpecialSkillId(std::uint32_t skillId) { return skillId >= 65501 && skillId <= 65513; }
// 0 and the body type and look of a code 1..13; -1 (nothing written) for other codes.
// Not the inverse of SpecialSkillCode.
int BodyAndLookOfCode(int code, std::uint8_t &bodyType, std::uint8_t &look);
// Word 1..7 of the special-skill table's row of a code 0..13 (the third is the item worn
// in look slot 2 for the special skill, and the form number the dialogue box compares).
std::uint16_t SpecialSkillTableWord(int code, int word);

constexpr std::uint8_t WeaponClassOfItem(std::uint16_t itemId, std::uint8_t classByte)
{
	return itemId == 20037 || itemId == 20038 ? 250 : classByte;
}
// Mode 0 the player, 1 a transformed player, partner or pet.
std::uint16_t DefaultAttackSkill(
    std::uint8_t weaponClass, std::uint8_t mode, std::uint16_t npcId, std::uint16_t lookItemId);
bool MotionAllowsWeaponClass(std::uint8_t weaponClass, int motionIndex);
bool IsPartnerWeaponPair(std::int32_t npcId, std::uint16_t itemId);
bool PartnerSkillWeaponOk(std::int32_t npcId, std::uint16_t skillId, int itemIndex);
std::uint16_t EnergySkillOf(const RuleHuman &character);

} // namespace orvel
