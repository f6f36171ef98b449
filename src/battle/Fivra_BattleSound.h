// The sound cues of one fighter's action (battle motion layer): cue slots filled with a
// sound name and a trigger (1 to 100 a frame of the owner's motion, else milliseconds),
// marked due each frame and played once through the sound player.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "battle/Fivra_MotionSkill.h"

namespace orvel {

struct BattleSoundCue {
	std::string Name;
	std::int32_t Trigger = 0;
	std::uint32_t Stamp = 0;
	std::uint8_t State = 0; // 0 waiting, 1 due, 2 played
};

class Fivra_TBattleSound {
public:
	Fivra_TBattleSound();
	// Cues as made at a moment: stamped then when the sound device was ready (a stamp),
	// else left at 0.
	explicit Fivra_TBattleSound(std::optional<std::uint32_t> readyStamp);
	// The stamp a cue list made now takes: the time when the sound device is ready.
	static std::optional<std::uint32_t> ReadyStampNow();

	std::array<BattleSoundCue, 51> Cues {}; // 1..CueCount in use
	std::int32_t CueCount = 0;
	std::array<BattleSoundCue, 6> ExtraCues {}; // 1..5
	std::array<BattleSoundCue, 6> MoreCues {}; // 1..5
	BattleSoundCue FinalCue;

	void Clear();
	// Every stamp to now and every state to waiting, when the sound device is ready.
	void RestartTimers();
	// Marks the cues that came due at this frame of the owner's motion.
	void Update(std::int32_t frame);
	// Plays every due cue once: the main list, the extra list, the more list, the final cue.
	void PlayDue();
};

// Fills the cue lists of an action from a record: the record's sound cues (kind 1 effect
// sounds by file, kind 4 the fighter's voice clips), the target's class sounds and the
// fighter's voice cues. voicePrefix is "km_", "kw_", "am_" or "aw_".
struct BattleCueSources {
	std::string gameDir; // ends with a backslash
	std::string voicePrefix;
	int targetSoundClass = 0; // 0..5
	int voiceClass = 0; // 0..4
	bool (*fileExists)(const std::string &name) = nullptr;
	bool (*voiceExists)(const std::string &name) = nullptr;
};
void FillBattleCues(Fivra_TBattleSound &sound, const TSkillMotionRec &rec, const BattleCueSources &from);

} // namespace orvel
