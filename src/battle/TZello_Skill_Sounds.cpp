// The sound and voice names of a performance's phases, and the folder index they ask.
#include "battle/TZello_Skill_Sounds.h"

#include <algorithm>
#include <cstdio>

#include "battle/Fivra_BattleSound.h"
#include "battle/Fivra_MotionSkill.h"
#include "battle/PerformanceHooks.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "platform/Files.h"
#include "rules/MotionRules.h"
#include "rules/SmallFunctions.h"
#include "world/MapHost.h"

namespace orvel {

namespace {

// Folds only the ASCII letters, so the result doesn't depend on the locale. The sizes are compared
// first because std::equal walks the whole of A and would run past a shorter B.
bool SameNoCase(std::string_view A, std::string_view B)
{
	return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char x, char y) {
		return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
	});
}

bool Holds(const std::vector<std::string> &List, std::string_view Name)
{
	return std::any_of(List.begin(), List.end(), [&](const std::string &n) { return SameNoCase(n, Name); });
}

bool IsPlayerFighter(const TFightHum &F) { return F.Kind == 1 || F.Kind == 2; }
bool IsPartnerOrPet(const TFightHum &F) { return F.Kind == 4 || F.Kind == 24; }

// The range check comes before the cast to 16 bits, which would otherwise wrap: 65537 would find
// record 1. A record whose own Id is 0 counts as empty, so callers test only for null.
const rNpcRec *NpcOf(std::int32_t Id)
{
	if (FNpc == nullptr || Id <= 0 || Id > 65535) return nullptr;
	const rNpcRec &r = FNpc->GetNpcRecord(static_cast<std::uint16_t>(Id));
	return r.Id != 0 ? &r : nullptr;
}

std::uint8_t NpcForm(std::int32_t Id)
{
	const rNpcRec *r = NpcOf(Id);
	return r != nullptr ? r->Byte89 : 0;
}

// Gives 0 without an item table, and class 0 is a real class with sound set 2, not silence.
std::int32_t HandItemClass(const TFightHum &F)
{
	const std::uint16_t item = F.LookSlotAt(3).ItemId;
	return FItem != nullptr ? FItem->GetItemClass(item) : 0;
}

std::int32_t NpcWeaponClass(std::int32_t Id)
{
	const rNpcRec *r = NpcOf(Id);
	return r != nullptr ? r->WeaponClass : 0;
}

// The weapon class whose hit sounds the attacker's blow makes; -1 for none (set 0).
std::int32_t AttackerClass(const TFightHum &A)
{
	// The order decides: a body type other than 0 goes by the item in hand before partners, pets
	// or a transformation are looked at.
	if (A.BodyType != 0) return HandItemClass(A);
	if (IsPartnerOrPet(A)) {
		const std::uint8_t form = NpcForm(A.Id);
		if (form == 0 || form == 2) return HandItemClass(A);
		if (form == 1) return NpcWeaponClass(A.Id);
		// Forms above 2 get -1 rather than 0, since 0 would pick sound set 2.
		return -1;
	}
	if (IsPlayerFighter(A) && A.TransformNpcId != 0) return NpcWeaponClass(A.TransformNpcId);
	return NpcWeaponClass(A.Id);
}

std::int32_t VoicePrefixCode(const TFightHum &F)
{
	if (IsPlayerFighter(F)) return F.BodyType;
	// These two NPCs take prefix code 2, "kw_", whatever their body type is.
	if (F.Id == 12007 || F.Id == 12017) return 2;
	return F.BodyType;
}

// The packs are asked through the fight field's host, so without a field each clip counts as
// missing and callers fall back to a wave or stay silent.
bool VoiceInPacks(const std::string &Key) { return FightField != nullptr && FightField->Host().IsVoiceInPacks(Key); }

// The number is padded to at least two digits: "10", 3 and "_bt12" give "1003_bt12". The extension
// is left to the caller.
std::string Clip(const char *Prefix, std::int32_t Number, const char *Suffix)
{
	char name[40];
	std::snprintf(name, sizeof name, "%s%.2d%s", Prefix, static_cast<int>(Number), Suffix);
	return name;
}

std::string SoundPath(std::string_view Folder, const std::string &Name)
{
	// Game names: the sound player finds them under the game folder.
	return std::string(Folder) + "\\" + Name + ".WAV";
}

// Overwrites both name and time, so when two sources fill the same cue the later call wins.
void Put(BattleSoundCue &Cue, std::string Name, std::int32_t Time)
{
	Cue.Name = std::move(Name);
	Cue.Trigger = Time;
}

// The fighter's voice line n: a "_bt12" clip in the reaction phase, else the wave.
void VoiceLines(Fivra_TBattleSound &Sound, TFightHum &F, const TSkillMotionRec &Rec, const SoundSetup &With)
{
	std::size_t row = 0;
	if (IsPlayerFighter(F)) {
		row = F.BodyType;
	} else {
		// An NPC without a record has form 0 and passes this test, then uses row 0.
		const std::uint8_t form = NpcForm(F.Id);
		if (form != 0 && form != 2) return;
		const rNpcRec *r = NpcOf(F.Id);
		row = r != nullptr ? r->Model : 0;
	}
	// Rows 0..4 only: a larger body type or model has no voice lines.
	if (row >= Rec.VoiceNos.size()) return;
	// The numbers come from Rec, but the start times come from With.Own when it is given, so one
	// record's voices can follow another's timing.
	const TSkillMotionRec &times = With.Own != nullptr ? *With.Own : Rec;
	for (std::size_t i = 1; i <= 5; ++i) {
		// Reduced to four digits before the test, so 10000 counts as no voice just like 0.
		const std::uint32_t n = Rec.VoiceNos[row][i] % 10000;
		if (n == 0) continue;
		const bool pendingSkips = IsPlayerFighter(F) || IsPartnerOrPet(F);
		// In the reaction phase a player, partner or pet with a hit still pending gets no voice
		// line; other fighters are not held back.
		if (With.Phase == SoundPhase::Reaction && pendingSkips && F.HitPending != 0) continue;
		const std::int32_t time = static_cast<std::int32_t>(times.VoiceTriggers[i]);
		std::string clip;
		// The clip name depends on the fighter alone, not on n. Every line with a number thus gets
		// the same clip at its own time, and n matters again only for the wave used when the packs
		// lack the clip.
		if (With.Phase == SoundPhase::Reaction && BattleFiles().HasDataFolder()) {
			if (IsPlayerFighter(F)) {
				clip = Clip("10", PlayerVoiceNo(F.BodyType), "_bt12");
			} else if (const std::int32_t v = NpcVoiceNo(F.Id); v != 0) {
				clip = Clip("20", v, "_bt12");
			} else if (const std::int32_t p = NpcPlayerVoiceNo(F.Id); p != 0) {
				clip = Clip("30", p, "_bt12");
			}
			if (!clip.empty() && VoiceInPacks(clip + ".ogg")) {
				Put(Sound.MoreCues[i], clip + ".ogg", time);
				continue;
			}
		}
		const std::string wave = WaveName(n);
		if (BattleFiles().HasSound(wave + ".WAV")) Put(Sound.MoreCues[i], SoundPath("Sound", wave), time);
	}
}

// Sets the one call a fighter gives at time 0 of the skill phase. The fighter picks the prefix and
// voice number, the skill picks the suffix; without a suffix or a matching clip in the packs
// FinalCue is left as it was.
void Shout(Fivra_TBattleSound &Sound, TFightHum &F, const SoundSetup &With)
{
	if (!IsPlayerFighter(F) && !IsPartnerOrPet(F)) return;
	if (IsPartnerOrPet(F) && NpcForm(F.Id) >= 3) return;
	if (!BattleFiles().HasDataFolder()) return;
	std::string prefix;
	std::int32_t voice = 0;
	if (IsPlayerFighter(F)) {
		prefix = "10";
		// For partners and pets the NPC voice number is tried first, and the player voice number
		// only when that is 0.
		voice = PlayerVoiceNo(F.BodyType);
	} else if ((voice = NpcVoiceNo(F.Id)) != 0) {
		prefix = "20";
	} else if ((voice = NpcPlayerVoiceNo(F.Id)) != 0) {
		prefix = "30";
	} else {
		return;
	}
	const std::uint16_t id = With.SkillId;
	std::string suffix;
	if (With.SkillClass == 0) {
		const bool random = IsPlayerFighter(F) ? ((id >= 10001 && id <= 10007) || id == 10026)
		                                : ((id >= 10001 && id <= 10007) || id == 10010 || id == 10018 || id == 10020
		                                      || id == 10026 || id == 10027 || id == 10056);
		// 10024 counts for every fighter that gets here, 10025 only for partners and pets, and
		// both need With.Self to be heard.
		const bool self = id == 10024 || (!IsPlayerFighter(F) && id == 10025);
		if (random) {
			const std::int32_t r = WorldRandom(100) + 1;
			// Bands of 25: a roll of 25 gives "_bt44", 26 gives "_bt43" and 76 gives "_bt41".
			suffix = r <= 25 ? "_bt44" : r <= 50 ? "_bt43" : r <= 75 ? "_bt42" : "_bt41";
		} else if (self && With.Self) {
			suffix = "_bt81";
		}
	} else if (With.SkillClass == 8) {
		suffix = With.Self ? "_bt81" : With.TargetSameSide ? "_bt82" : "_bt83";
	}
	if (suffix.empty()) return;
	const std::string name = Clip(prefix.c_str(), voice, suffix.c_str()) + ".ogg";
	if (VoiceInPacks(name)) Put(Sound.FinalCue, name, 0);
}

} // namespace

// ---- The folder index.

BattleFileIndex::BattleFileIndex(std::vector<std::string> Sound, std::vector<std::string> Voice, bool DataFolder)
    : sound_(std::move(Sound))
    , voice_(std::move(Voice))
    , data_(DataFolder)
    , loaded_(true)
{
}

void BattleFileIndex::Load()
{
	// The folders are listed once and kept, so files added later are not noticed. An index built
	// from given lists is already loaded and never reads the disk.
	if (loaded_) return;
	sound_ = platform::ListGameFolder("Sound");
	voice_ = platform::ListGameFolder("Voice");
	data_ = platform::GameFolderExists("data");
	loaded_ = true;
}

bool BattleFileIndex::HasSound(std::string_view Name) const { return Holds(sound_, Name); }
bool BattleFileIndex::HasVoice(std::string_view Name) const { return Holds(voice_, Name); }

BattleFileIndex &BattleFiles()
{
	static BattleFileIndex index;
	index.Load();
	return index;
}

// ---- Names.

std::string WaveName(std::uint32_t Number)
{
	char name[16];
	std::snprintf(name, sizeof name, "SEB%04u", static_cast<unsigned>(Number % 10000));
	return name;
}

// A code outside 1..4 gives the bare number without padding: code 4 with 287 is "aw_0287", code 0
// is "287".
std::string VoiceClipName(std::int32_t PrefixCode, std::uint32_t Number)
{
	static constexpr const char *kPrefixes[] = { "km_", "kw_", "am_", "aw_" };
	if (PrefixCode < 1 || PrefixCode > 4) return std::to_string(Number);
	char name[16];
	std::snprintf(name, sizeof name, "%s%04u", kPrefixes[PrefixCode - 1], static_cast<unsigned>(Number));
	return name;
}

// The result is the row of the record's ClassSoundNos. Classes not listed share row 0 with
// attackers that have no class.
std::uint8_t WeaponSoundSet(std::int32_t Class)
{
	switch (Class) {
	case 1:
	case 2:
	case 3:
	case 6:
	case 8: return 1;
	case 0:
	case 7:
	case 9: return 2;
	case 5:
	case 10: return 3;
	case 4: return 4;
	case 11: return 5;
	default: return 0;
	}
}

// Splits a code into its leading digit and its last four digits: 40287 gives kind 4, number 287. A
// code of four digits or fewer uses its leading digit twice, so 1234 is kind 1 with number 1234.
SoundCode SplitSoundCode(std::uint16_t Code)
{
	std::uint16_t first = Code;
	while (first >= 10)
		first /= 10;
	return { static_cast<std::uint8_t>(first), static_cast<std::uint32_t>(Code % 10000) };
}

void SetupActionSounds(Fivra_TBattleSound &Sound, TFightHum &F, const TSkillMotionRec &Rec, const SoundSetup &With)
{
	const bool skillPhase = With.Phase == SoundPhase::Skill;
	Sound.CueCount = Rec.SoundCueCount;
	// Timed sounds beyond the object's 50 places are not set.
	const std::size_t count = std::min<std::size_t>({ Rec.SoundCueCount, Rec.SoundCues.size() - 1, Sound.Cues.size() - 1 });
	for (std::size_t i = 1; i <= count; ++i) {
		const SkillSoundCue &cue = Rec.SoundCues[i];
		const SoundCode code = SplitSoundCode(cue.SoundCode);
		if (code.Number == 0) continue;
		// An NPC not yet at its turn speaks and is hit with its model's body type.
		if (!IsPlayerFighter(F) && !FighterOrderReached(F.Slot) && FNpc != nullptr)
			F.BodyType = FNpc->GetNpcModel(static_cast<std::uint16_t>(F.Id));
		if (code.Kind == 1) {
			const std::string wave = WaveName(code.Number);
			if (BattleFiles().HasSound(wave + ".WAV")) Put(Sound.Cues[i], SoundPath("Sound", wave), cue.SoundTrigger);
			// Applies to the skill phase only, where an unset VoiceOption means no voice. A voice
			// file of the same number then replaces the wave just put in this cue.
			const bool voiceAllowed = !skillPhase || (Performance().VoiceOption && Performance().VoiceOption());
			if (voiceAllowed && BattleFiles().HasVoice(wave + ".WAV"))
				Put(Sound.Cues[i], SoundPath("Voice", wave), cue.SoundTrigger);
		} else if (code.Kind == 4) {
			if (!IsPlayerFighter(F) && NpcVoiceNo(F.Id) == 0) continue;
			const std::string name = VoiceClipName(VoicePrefixCode(F), code.Number);
			if (skillPhase && name == "aw_0287") {
				// Compares with what cue 4 holds at this moment. Cues are filled in rising order,
				// so a name set in this pass is seen only from cue 5 on.
				const std::string &fourth = Sound.Cues[4].Name;
				if (fourth.size() >= 11 && SameNoCase(std::string_view(fourth).substr(fourth.size() - 11), "SEB0105.WAV"))
					continue;
			}
			if (!VoiceInPacks(name + ".ogg")) continue;
			// Outside the skill phase these clips go to MoreCues, which has places only for cues
			// 1..5 here.
			if (skillPhase) Put(Sound.Cues[i], name + ".ogg", cue.SoundTrigger);
			else if (i <= 5) Put(Sound.MoreCues[i], name + ".ogg", cue.SoundTrigger);
		}
	}
	// The blow's sounds follow the attacker's weapon, not the fighter being set up, and use
	// ExtraCues so that they don't displace the record's own cues.
	if (!skillPhase && With.Attacker != nullptr) {
		const std::int32_t cls = AttackerClass(*With.Attacker);
		const std::uint8_t set = cls < 0 ? 0 : WeaponSoundSet(cls);
		for (std::size_t i = 1; i <= 5; ++i) {
			const std::uint32_t n = Rec.ClassSoundNos[set][i] % 10000;
			const std::string wave = WaveName(n);
			if (n != 0 && BattleFiles().HasSound(wave + ".WAV"))
				Put(Sound.ExtraCues[i], SoundPath("Sound", wave), static_cast<std::int32_t>(Rec.ClassSoundTriggers[i]));
		}
	}
	// Runs after the cue loop, so a voice line found here replaces a clip the loop put in the same
	// MoreCues place.
	VoiceLines(Sound, F, Rec, With);
	if (skillPhase) Shout(Sound, F, With);
}

// Simpler than the action setup: codes are not split by kind, and both cues and voices are waves
// from the Sound folder, never pack clips.
void SetupStatusSounds(Fivra_TBattleSound &Sound, const TFightHum &F, const TSkillMotionRec &Rec)
{
	Sound.CueCount = Rec.SoundCueCount;
	const std::size_t count = std::min<std::size_t>({ Rec.SoundCueCount, Rec.SoundCues.size() - 1, Sound.Cues.size() - 1 });
	for (std::size_t i = 1; i <= count; ++i) {
		const std::string wave = WaveName(Rec.SoundCues[i].SoundCode % 10000);
		if (BattleFiles().HasSound(wave + ".WAV")) Put(Sound.Cues[i], SoundPath("Sound", wave), Rec.SoundCues[i].SoundTrigger);
	}
	// Body type 0 has no status voice, and larger types than the table has rows would read past
	// its end.
	if (F.BodyType == 0 || F.BodyType >= Rec.VoiceNos.size()) return;
	for (std::size_t i = 1; i <= 5; ++i) {
		const std::string wave = WaveName(Rec.VoiceNos[F.BodyType][i] % 10000);
		if (BattleFiles().HasSound(wave + ".WAV"))
			Put(Sound.MoreCues[i], SoundPath("Sound", wave), static_cast<std::int32_t>(Rec.VoiceTriggers[i]));
	}
}

} // namespace orvel
