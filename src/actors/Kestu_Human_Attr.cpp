// Character attributes by the server's codes (characters subsystem): the stored fields,
// the combat values 40..45 computed from the formula table, and the setter with its
// clamps, recomputed maxima and the notices of skill rises and lives.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "base/ClampedMath.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "data/TFormula.h"
#include "rules/MotionRules.h"
#include "rules/RuleActors.h"
#include "rules/TCalculator.h"
#include "sound/Pulvi_sound.h"
#include "text/Big5Cut.h"

namespace orvel {

namespace {

// Reads and writes character attributes by numeric code, partly in named fields such as Hp, Job
// and Level and partly in AttrValues, which the code indexes directly. SetAttr first refuses codes
// without a known width, then handles the codes that clamp their value, then refuses values that
// do not fit, and last stores and recomputes maxima. Codes 110 and 111 branch off to SetSkillAttr,
// which writes to the local player's skill list or to a follower's own slots. GetAttr computes 40
// to 45 on each call from the stored values, so a change to those shows at the next read.
enum class Width : std::uint8_t { None, U8, U16, I32 };

// The width of the field behind each stored code; None for codes without a field.
constexpr Width FieldWidth(std::uint8_t code)
{
	switch (code) {
	case 24:
	case 31:
	case 35:
	case 39:
	case 62:
	case 65:
	case 67:
	case 68:
	case 102:
	case 64:
		return Width::U8;
	case 26:
	case 27:
	case 28:
	case 29:
	case 30:
	case 33:
	case 37:
	case 38:
	// SetAttr stores 41 to 45 when they are sent, but GetAttr computes these codes and does not
	// read the stored numbers.
	case 41:
	case 42:
	case 43:
	case 44:
	case 45:
	case 48:
	case 49:
	case 66:
	case 206:
		return Width::U16;
	case 25:
	case 36:
	case 51:
	case 52:
	case 53:
	case 54:
	case 55:
	case 57:
	case 63:
	case 69:
	case 205:
	case 207:
	case 208:
	case 210:
	case 211:
	case 214:
	case 215:
	case 216:
	case 110:
	case 111:
		return Width::I32;
	default:
		return Width::None;
	}
}

bool FitsWidth(Width w, std::int32_t value)
{
	switch (w) {
	case Width::U8:
		return value >= 0 && value <= 255;
	case Width::U16:
		return value >= 0 && value <= 65535;
	default:
		return true;
	}
}

bool IsFollowerKind(std::uint8_t kind) { return kind == 4 || kind == 14 || kind == 24; }

// The local player's level of a skill, 0 unless it lies in 1..the skill's highest level.
std::int32_t CountedSkillLevel(std::uint16_t skillId, std::int32_t cap)
{
	if (Player == nullptr || FSkill == nullptr || FSkill->IndexOfId(skillId) == 0) return 0;
	const rSkillRec &rec = FSkill->GetSkillRecord(skillId);
	if (rec.Key == 0 || rec.Key >= Player->LearnedSkills.size()) return 0;
	const std::int32_t level = Player->LearnedSkills[rec.Key][0];
	if (level < 1 || level > rec.MaxGrade) return 0;
	// A level above MaxGrade has already counted as 0, while one above cap is only cut down: level
	// 10 of a skill with MaxGrade 10 and cap 9 gives 9.
	return std::min(level, cap);
}

// One computed attribute: stat, bonus and extra are codes looked up in AttrValues, and a character
// whose Job equals job may gain share of the core value on top.
struct DerivedRow {
	std::uint8_t stat;
	std::uint8_t bonus;
	std::uint8_t extra;
	std::uint8_t job;
	double share;
};
// The order is fixed: row n belongs to code 41 + n, and the same n picks the formula coefficients
// and the player's timed bonus. Code 43 thus uses row 2, with stat 27 and job 9.
constexpr DerivedRow kDerived[5] = {
	{ 28, 210, 57, 7, 0.10 },
	{ 29, 211, 51, 8, 0.05 },
	{ 27, 215, 52, 9, 0.10 },
	{ 33, 216, 53, 8, 0.05 },
	{ 30, 214, 54, 10, 0.10 },
};

std::size_t SecondIndex(std::uint8_t code)
{
	switch (code) {
	case 210:
		return 0;
	case 211:
		return 1;
	case 214:
		return 2;
	default:
		return 3; // 215
	}
}

bool IsOwnOrPartner(const THuman &h)
{
	if (h.Kind == KindLocalPlayer) return true;
	if (Player == nullptr || !IsFollowerKind(h.Kind)) return false;
	// The address is compared, not the Id, so another player's follower of the same NPC does not
	// count.
	for (const auto &p : Player->PartnerSlot)
		if (p.get() == &h) return true;
	return false;
}

void PlayRiseVoice(const THuman &h, const std::string &prefix, int number)
{
	if (h.VoiceMuted != 0) return;
	char clip[32];
	// Prefix 10 and number 3 give the clip 1003_bt91.ogg; the number is padded to two digits.
	std::snprintf(clip, sizeof clip, "%s%.2d_bt91", prefix.c_str(), number);
	const std::string name = std::string(clip) + ".ogg";
	if (IsVoiceInPacks(name)) PlaySoundEffect(name);
}

} // namespace

std::int32_t THuman::GetAttr(std::uint8_t code) const
{
	switch (code) {
	case 24:
		return Element;
	case 25:
		return std::max(Hp, 0);
	case 26:
		return Sp;
	case 31:
		return Job;
	case 35:
		return Level;
	case 39:
		return SecondCareer; // the second-career flag, as 5/3 and the world records store it
	case 205:
		return std::max(MaxHp, 0);
	case 206:
		return MaxSp;
	case 40:
		// Level 20 with Job 8 reads as 140. The computed attributes and both maxima use this
		// raised level and not Level itself.
		return Level + (Job >= 7 && Job <= 10 ? 120 : 0);
	case 27:
	case 28:
	case 29:
	case 30:
	case 33:
	case 36:
	case 37:
	case 38:
	case 54:
	case 62:
	case 63:
	case 65:
	case 66:
	case 67:
	case 68:
	case 69:
	case 102:
	case 214:
		return std::max(AttrValues[code], 0);
	default:
		break;
	}
	if (code < 41 || code > 45) return 0;
	const std::size_t n = code - 41u;
	const DerivedRow &row = kDerived[n];
	const auto &k = Formula != nullptr ? Formula->Record().AttrCoef[n] : std::array<double, 3> {};
	const double level = GetAttr(40);
	const double core = level * k[1] + AttrValues[row.stat] * k[0];
	// For code 41 with coefficients 2, 0.5 and 1, level 140, attribute 28 at 30, 210 at 5 and 57
	// at 4, core is 70 + 60 = 130 and first is 130 + 5 + 4 = 139. If the job rule holds, second
	// adds 13, for a result of 152.
	double first = core + AttrValues[row.bonus] * k[2] + AttrValues[row.extra];
	if (Kind == KindLocalPlayer && Player != nullptr) first += Player->TimedStatBonuses[n];
	if (code == 45 && Kind != KindFollower) first += 2 * CountedSkillLevel(14020, 9) + 3 * CountedSkillLevel(14025, 11);
	double second = 0;
	if (Job == row.job && Calculator != nullptr && Calculator->MeetsJobStatRule(HumanRuleView(*this)))
		second = core * row.share;
	// The parts are rounded one by one, so 10.4 and 1.4 give 11 and not 12, and the result is held
	// between 0 and the largest signed 32-bit value.
	const std::int64_t sum = calc::RoundHalfUp(first) + calc::RoundHalfUp(second);
	return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
}

void THuman::SetAttr36(std::uint8_t code, std::int32_t value, std::int32_t extra)
{
	if (code == 36) SetAttr(code, value, extra);
}

void THuman::SetAttr(std::uint8_t code, std::int32_t value, std::int32_t extra)
{
	const Width width = FieldWidth(code);
	if (code < 24 || code > 216 || width == Width::None) {
		if (code != 110 && code != 111) return;
	}
	// Extra points for the local player's own followers on a fixed NPC list: half the level of
	// skill 14048, rounded down, joins attributes 29 and 33 when the maxima are computed. Level 7
	// adds 3.
	std::int32_t care = 0;
	if (IsFollowerKind(Kind) && Player != nullptr && MasterId == Player->Id && Id <= 65535
	    && TFNpc::IsNpcFixedListB(static_cast<std::uint16_t>(Id))) {
		if (FSkill != nullptr && FSkill->IndexOfId(14048) != 0) {
			const rSkillRec &rec = FSkill->GetSkillRecord(14048);
			if (rec.Key != 0 && rec.Key < Player->LearnedSkills.size())
				care = std::min<std::int32_t>(Player->LearnedSkills[rec.Key][0], rec.MaxGrade);
		}
	}
	// Only the maximum changes here: Hp is not trimmed, unlike under code 205. The inputs are read
	// from the stored attributes, so the new value must be stored before this is called.
	const auto recomputeHp = [&] {
		if (Calculator == nullptr) return;
		const HumanRuleView view(*this);
		MaxHp = Calculator->CalcMaxHP(GetAttr(40), static_cast<std::uint16_t>(ClampedSum(AttrValues[29], care / 2)),
		    AttrValues[207], static_cast<std::uint16_t>(AttrValues[48]), AttrValues[55], &view);
	};
	const auto recomputeSp = [&] {
		if (Calculator == nullptr) return;
		const std::int32_t sp
		    = Calculator->CalcMaxSP(GetAttr(40), static_cast<std::uint16_t>(ClampedSum(AttrValues[33], care / 2)), AttrValues[208],
		        static_cast<std::uint16_t>(AttrValues[49]));
		MaxSp = static_cast<std::uint16_t>(std::clamp(sp, 0, 65535));
	};
	ActorWorld &world = ActorsWorld();

	switch (code) {
	case 25:
		if (IsOwnOrPartner(*this) && Player != nullptr) Player->ItemUseWait = 0;
		// Hp is held to the current maximum, so when both rise, code 205 has to be applied first:
		// 150 against a maximum of 100 stores 100.
		Hp = value < 0 ? 0 : std::min(value, MaxHp);
		return;
	case 26:
		if (IsOwnOrPartner(*this) && Player != nullptr) Player->ItemUseWait = 0;
		// A value past the 16-bit field stops at its end whatever the maximum says; only one
		// that fits is held to the maximum.
		Sp = static_cast<std::uint16_t>(
		    value < 0 ? 0 : (value > 65535 ? 65535 : std::min(value, static_cast<std::int32_t>(MaxSp))));
		return;
	case 65: {
		const std::int32_t lives = std::clamp(value, 0, 5);
		const std::int32_t old = AttrValues[65];
		if (Player != nullptr && Player->FightState == 0) {
			// The notice tells the change after clamping: from 3, a value of 9 becomes 5 and reads
			// as 2 added. An unchanged count is announced as 0 added.
			const bool adds = lives >= old;
			const std::string text = CutBig5(Name + (adds ? " Lives adds  " : " Lives drops "), 30)
			    + std::to_string(adds ? lives - old : old - lives);
			world.ShowNotice(text.c_str(), 2000);
		}
		AttrValues[65] = lives;
		return;
	}
	case 66:
		AttrValues[66] = std::clamp(value, 0, 200);
		return;
	case 69:
		AttrValues[69] = std::clamp(value, 0, 1990541);
		return;
	case 110:
	case 111:
		SetSkillAttr(code, value, extra);
		return;
	default:
		break;
	}
	// The clamped codes above bend a bad value into range; from here on it is refused and the old
	// one stays, so 300 for code 35 leaves Level alone.
	if (!FitsWidth(width, value) || (code == 36 && value < 0)) return;
	switch (code) {
	case 24:
		Element = static_cast<std::uint8_t>(value);
		return;
	case 31:
		Job = static_cast<std::uint8_t>(value);
		return;
	case 39:
		SecondCareer = static_cast<std::uint8_t>(value);
		return;
	case 35:
		Level = static_cast<std::uint8_t>(value);
		if (Kind == KindLocalPlayer) world.LocalLevelChanged();
		recomputeHp();
		recomputeSp();
		return;
	case 38: {
		const std::int32_t old = AttrValues[38];
		if (old < value) world.BlinkStatusButton(false);
		AttrValues[38] = value;
		if (value == 0) world.BlinkStatusButton(true);
		return;
	}
	case 64:
		if (auto *f = dynamic_cast<TFollowNpc *>(this); f != nullptr && (Kind == 4 || Kind == 24))
			f->FollowerAttr64 = static_cast<std::uint8_t>(value);
		return;
	case 205:
		MaxHp = ClampedSum(value, extra);
		if (Hp > MaxHp) Hp = MaxHp;
		return;
	case 206:
		MaxSp = static_cast<std::uint16_t>(value);
		if (Sp > MaxSp) Sp = MaxSp;
		return;
	case 210:
	case 211:
	case 214:
	case 215:
		AttrValues[code] = value;
		// The second number goes to an array of its own; for code 215 only its low byte is kept,
		// so 300 becomes 44.
		BonusSecond[SecondIndex(code)] = code == 215 ? static_cast<std::uint8_t>(extra) : extra;
		return;
	default:
		break;
	}
	AttrValues[code] = value;
	if (code >= 27 && code <= 30) world.AttributeResetRefresh();
	if (code == 33 || code == 49 || code == 208) recomputeSp();
	if (code == 48 || code == 55 || code == 207) recomputeHp();
}

void THuman::SetSkillAttr(std::uint8_t code, std::int32_t value, std::int32_t extra)
{
	if (FSkill == nullptr || extra < 0 || extra > 65535) return;
	const auto skillId = static_cast<std::uint16_t>(extra);
	// A skill the table lacks reads record 0, whose slot (0 for the blank record) takes the
	// value as the server sent it; a slot beyond the list from a data file is refused.
	const rSkillRec &rec = FSkill->GetSkillRecord(skillId);
	ActorWorld &world = ActorsWorld();
	if (Kind == KindLocalPlayer) {
		if (Player == nullptr || this != Player || rec.Key > 500) return;
		auto &entry = Player->LearnedSkills[rec.Key];
		if (code == 111) {
			const auto exp = static_cast<std::uint32_t>(value);
			// Bytes 1 to 4 of the entry hold the experience, lowest byte first, behind the level
			// in byte 0: 70000 is stored as 112, 17, 1, 0.
			for (int i = 0; i < 4; ++i)
				entry[1 + i] = static_cast<std::uint8_t>(exp >> (8 * i));
			return;
		}
		const std::uint8_t old = entry[0];
		entry[0] = static_cast<std::uint8_t>(value);
		if (entry[0] > old) {
			const std::string text = old != 0
			    ? CutBig5(CutBig5(CutBig5(CutBig5("Skill[ " + CutBig5(rec.Name, 26), 26) + " ]", 28) + " risen to ", 38)
			              + ": ",
			          40)
			        + std::to_string(entry[0])
			    : CutBig5("Learned: " + rec.Name, 30);
			world.ShowNotice(text.c_str(), 3000);
			PlaySoundEffect("sound\\wav0150.wav");
			if (QuietAttr == 0) PlayRiseVoice(*this, "10", PlayerVoiceNo(BodyType));
		}
		world.SkillWindowRefresh();
		return;
	}
	auto *follower = dynamic_cast<TFollowNpc *>(this);
	if ((Kind != 4 && Kind != 24) || follower == nullptr) return;
	TFollowNpc &self = *follower;
	if (FNpc == nullptr || Id > 65535) return;
	const std::uint8_t slot = FNpc->SkillSlotOf(static_cast<std::uint16_t>(Id), skillId);
	if (slot < 1 || slot > 6) return;
	if (code == 111) {
		self.SkillExp[slot] = static_cast<std::uint32_t>(value);
		return;
	}
	const std::uint8_t old = self.SkillLearned[slot];
	self.SkillLearned[slot] = static_cast<std::uint8_t>(value);
	// A lower level is stored as well, but only a rise gets the notice and the sound.
	if (self.SkillLearned[slot] <= old) return;
	std::string partner;
	if (Player != nullptr)
		for (std::size_t s = 1; s < Player->PartnerSlot.size(); ++s) {
			const TFollowNpc *p = Player->PartnerSlot[s].get();
			if (p != nullptr && p->Id == Id && FNpc->SkillSlotOf(static_cast<std::uint16_t>(p->Id), skillId) != 0) {
				partner = p->Name;
				break;
			}
		}
	const std::string text = old != 0 ? partner + " of " + "Skill" + "[ " + rec.Name + " ]" + " level up" + ": "
	        + std::to_string(self.SkillLearned[slot])
	                                  : partner + " of " + "Learn skills" + ": " + rec.Name;
	world.ShowNotice(text.c_str(), 3000);
	PlaySoundEffect("sound\\wav0150.wav");
	if (QuietAttr != 0 || Player == nullptr) return;
	// The voice is chosen by the active partner, which need not be the follower whose skill rose.
	const TFollowNpc *active = Player->ActivePartner < Player->PartnerSlot.size()
	    ? Player->PartnerSlot[Player->ActivePartner].get()
	    : nullptr;
	const std::int32_t npc = active != nullptr ? static_cast<std::int32_t>(active->Id) : 0;
	const int voice = NpcVoiceNo(npc);
	if (voice != 0)
		PlayRiseVoice(*this, "20", voice);
	else
		PlayRiseVoice(*this, "30", NpcPlayerVoiceNo(npc));
}

void THuman::CopyAttrsFrom(const THuman &source)
{
	// Level and Element are not copied, so the computed attributes of the copy follow its own
	// Level.
	Hp = source.Hp;
	MaxHp = source.MaxHp;
	Sp = source.Sp;
	MaxSp = source.MaxSp;
	Job = source.Job;
	SecondCareer = source.SecondCareer;
	AttrValues = source.AttrValues;
	BonusSecond = source.BonusSecond;
}

} // namespace orvel
