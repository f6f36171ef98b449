// The sound cues of a fighter's action.
#include "battle/Fivra_BattleSound.h"

#include <algorithm>
#include <cstdio>

#include "battle/MotionGeometry.h"
#include "battle/PresentationPorts.h"
#include "battle/TZello_Skill_Sounds.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

// A missing sound port and a device that is not ready count alike: the callers then skip stamping,
// marking and playing, and the cue states stay as they were.
bool BattleSoundReady()
{
	const PresentSounds *s = Presentation().sounds;
	return s != nullptr && s->Ready();
}

// A cue comes due by frame or by time; nameOnTime says whether a time cue needs a name.
void MarkCueDue(BattleSoundCue &cue, std::int32_t frame, bool nameOnTime)
{
	// A cue that is due or played is left alone, so Update can run on every frame without arming
	// it again.
	if (cue.State != 0) return;
	if (IsFrameTrigger(cue.Trigger)) {
		// The test is at or past the trigger, so a skipped frame still counts: trigger 12 comes
		// due at frame 14 if the motion jumped from 11 to 14.
		if (cue.Trigger <= frame && !cue.Name.empty()) cue.State = 1;
		return;
	}
	if (nameOnTime && cue.Name.empty()) return;
	if (ElapsedSince(cue.Stamp, cue.Trigger)) cue.State = 1;
}

void PlayCueIfDue(BattleSoundCue &cue, PresentSounds &sounds)
{
	if (cue.State != 1) return;
	sounds.PlaySoundEffect(cue.Name);
	// Played lasts until RestartTimers or Clear sets the state back to 0; that keeps repeated
	// PlayDue calls from repeating the sound.
	cue.State = 2;
}

std::string FourDigits(unsigned n)
{
	char buf[16];
	// The remainder keeps the number at four digits: 7 gives "0007" and 12345 gives "2345".
	std::snprintf(buf, sizeof buf, "%.4u", n % 10000);
	return buf;
}

} // namespace

Fivra_TBattleSound::Fivra_TBattleSound()
    : Fivra_TBattleSound(ReadyStampNow())
{
}

std::optional<std::uint32_t> Fivra_TBattleSound::ReadyStampNow()
{
	if (!BattleSoundReady()) return std::nullopt;
	return platform::TickCount();
}

Fivra_TBattleSound::Fivra_TBattleSound(std::optional<std::uint32_t> readyStamp)
{
	if (!readyStamp) return;
	const std::uint32_t now = *readyStamp;
	for (auto &c : Cues)
		c.Stamp = now;
	for (auto &c : ExtraCues)
		c.Stamp = now;
	for (auto &c : MoreCues)
		c.Stamp = now;
	FinalCue.Stamp = now;
}

void Fivra_TBattleSound::Clear()
{
	// The stamps go back to 0 here, not to now, so time cues measure from the action's start only
	// after RestartTimers has run.
	for (auto &c : Cues)
		c = {};
	for (auto &c : ExtraCues)
		c = {};
	for (auto &c : MoreCues)
		c = {};
	FinalCue = {};
	CueCount = 0;
}

void Fivra_TBattleSound::RestartTimers()
{
	if (!BattleSoundReady()) return;
	const std::uint32_t now = platform::TickCount();
	// Names and triggers are kept, so the same cues can play again without another fill.
	const auto restart = [now](BattleSoundCue &c) {
		c.Stamp = now;
		c.State = 0;
	};
	for (std::size_t k = 1; k < Cues.size(); ++k)
		restart(Cues[k]);
	// One loop serves both lists because they have the same size; a change to one size needs a
	// loop of its own.
	for (std::size_t k = 1; k < ExtraCues.size(); ++k) {
		restart(ExtraCues[k]);
		restart(MoreCues[k]);
	}
	restart(FinalCue);
}

void Fivra_TBattleSound::Update(std::int32_t frame)
{
	if (!BattleSoundReady()) return;
	MarkCueDue(FinalCue, frame, true);
	// CueCount is a public field, so it is limited to 50 here, the last slot of Cues, before it is
	// used as an index.
	const std::int32_t count = std::min<std::int32_t>(CueCount, static_cast<std::int32_t>(Cues.size()) - 1);
	// The main list's time cues come due without a name, as they always did.
	for (std::int32_t k = 1; k <= count; ++k)
		MarkCueDue(Cues[static_cast<std::size_t>(k)], frame, false);
	for (std::size_t k = 1; k < ExtraCues.size(); ++k)
		MarkCueDue(ExtraCues[k], frame, true);
	for (std::size_t k = 1; k < MoreCues.size(); ++k)
		MarkCueDue(MoreCues[k], frame, true);
}

void Fivra_TBattleSound::PlayDue()
{
	if (!BattleSoundReady()) return;
	PresentSounds &sounds = *Presentation().sounds;
	const std::int32_t count = std::min<std::int32_t>(CueCount, static_cast<std::int32_t>(Cues.size()) - 1);
	for (std::int32_t k = 1; k <= count; ++k)
		PlayCueIfDue(Cues[static_cast<std::size_t>(k)], sounds);
	for (std::size_t k = 1; k < ExtraCues.size(); ++k)
		PlayCueIfDue(ExtraCues[k], sounds);
	for (std::size_t k = 1; k < MoreCues.size(); ++k)
		PlayCueIfDue(MoreCues[k], sounds);
	PlayCueIfDue(FinalCue, sounds);
}

void FillBattleCues(Fivra_TBattleSound &sound, const TSkillMotionRec &rec, const BattleCueSources &from)
{
	sound.Clear();
	// With no fileExists callback every file counts as absent, and the effect sounds stay without
	// a name.
	const auto exists = [&from](const std::string &name) { return from.fileExists && from.fileExists(name); };
	const auto effectSound = [&](unsigned number) -> std::string {
		const std::string file = "SEB" + FourDigits(number) + ".WAV";
		if (exists(from.gameDir + "Sound\\" + file)) return from.gameDir + "Sound\\" + file;
		return {};
	};
	sound.CueCount = std::min<std::int32_t>(rec.SoundCueCount, static_cast<std::int32_t>(sound.Cues.size()) - 1);
	// The next free slot of MoreCues, shared by the record's kind 4 clips and the fighter's voice
	// cues. The clips are placed first, and the voice cues get what is left of the five slots.
	std::size_t more = 1;
	for (std::int32_t k = 1; k <= sound.CueCount && static_cast<std::size_t>(k) < rec.SoundCues.size(); ++k) {
		const SkillSoundCue &c = rec.SoundCues[static_cast<std::size_t>(k)];
		BattleSoundCue &cue = sound.Cues[static_cast<std::size_t>(k)];
		cue.Trigger = c.SoundTrigger;
		const SoundCode code = SplitSoundCode(c.SoundCode);
		const unsigned kind = code.Kind;
		const unsigned number = code.Number;
		if (kind == 1) {
			cue.Name = effectSound(number);
			const std::string voice = from.gameDir + "Voice\\SEB" + FourDigits(number) + ".WAV";
			// The Voice folder is a fallback, tried when the Sound folder has no file of that
			// number.
			if (cue.Name.empty() && exists(voice)) cue.Name = voice;
		} else if (kind == 4 && more < sound.MoreCues.size()) {
			const std::string clip = from.voicePrefix + FourDigits(number) + ".ogg";
			if (from.voiceExists && from.voiceExists(clip)) {
				sound.MoreCues[more].Name = clip;
				sound.MoreCues[more].Trigger = c.SoundTrigger;
				++more;
			}
		}
	}
	// A class outside the table takes the nearest row: 7 reads row 5 and -1 reads row 0.
	const auto row = static_cast<std::size_t>(std::clamp(from.targetSoundClass, 0, 5));
	for (std::size_t k = 1; k < sound.ExtraCues.size(); ++k) {
		const std::uint16_t n = rec.ClassSoundNos[row][k];
		if (n == 0) continue;
		sound.ExtraCues[k].Name = effectSound(n % 10000u);
		sound.ExtraCues[k].Trigger = static_cast<std::int32_t>(rec.ClassSoundTriggers[k]);
	}
	const auto voiceRow = static_cast<std::size_t>(std::clamp(from.voiceClass, 0, 4));
	for (std::size_t k = 1; k < sound.MoreCues.size() && more < sound.MoreCues.size(); ++k) {
		const std::uint16_t n = rec.VoiceNos[voiceRow][k];
		if (n == 0) continue;
		const std::string clip = from.voicePrefix + FourDigits(n) + ".ogg";
		// Without a voiceExists callback the clip is accepted here, unlike the kind 4 clips above,
		// which need the callback to confirm them.
		if (from.voiceExists && !from.voiceExists(clip)) continue;
		sound.MoreCues[more].Name = clip;
		sound.MoreCues[more].Trigger = static_cast<std::int32_t>(rec.VoiceTriggers[k]);
		++more;
	}
}

} // namespace orvel
