// The names a performance gives its sounds and voices (battle fighters and actions): the
// waves and voice clips of a motion's timed sounds, the hit sounds of the attacker's
// weapon and the fighter's voice lines, filled into a fighter's sound object per phase.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

class Fivra_TBattleSound;
class TFightHum;
struct TSkillMotionRec;

// "SEB" and the number as four digits.
std::string WaveName(std::uint32_t Number);
// "km_", "kw_", "am_" or "aw_" for prefix codes 1..4 and the number as four digits; the
// plain number for any other prefix code.
std::string VoiceClipName(std::int32_t PrefixCode, std::uint32_t Number);
// The hit sound set 0..5 of a weapon class.
std::uint8_t WeaponSoundSet(std::int32_t Class);
// The kind (first decimal digit) and number (modulo 10,000) of a timed sound code.
struct SoundCode {
	std::uint8_t Kind = 0;
	std::uint32_t Number = 0;
};
SoundCode SplitSoundCode(std::uint16_t Code);

enum class SoundPhase : std::uint8_t { Skill, Reaction, Rebound };

// Fills the fighter's sound object for one phase from a motion record: Own is the
// performance's own skill motion (its voice times), Attacker the fighter whose weapon
// chooses the hit sounds (null: none), Self whether the actor acts on itself, SkillClass
// and SkillId the performed skill's class byte and id (the shout).
struct SoundSetup {
	SoundPhase Phase = SoundPhase::Skill;
	const TSkillMotionRec *Own = nullptr;
	const TFightHum *Attacker = nullptr;
	bool Self = false;
	bool TargetSameSide = false;
	std::uint8_t SkillClass = 0;
	std::uint16_t SkillId = 0;
};
void SetupActionSounds(Fivra_TBattleSound &Sound, TFightHum &F, const TSkillMotionRec &Rec, const SoundSetup &With);
// The sounds of a status motion's set (the sixth status slot's): the record's timed
// sounds and the voice lines of the fighter's body type, as "Sound\" waves that exist.
void SetupStatusSounds(Fivra_TBattleSound &Sound, const TFightHum &F, const TSkillMotionRec &Rec);

} // namespace orvel
