// A fighter's share of a round's results: the effect records an actor keeps, their hits
// on the targets (statuses, amounts, falls), the split of the amounts over the hit moments
// of the playing motion, the partner guard, the status skill lists and the rise of the
// hit numbers.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ClampedMath.h"
#include "battle/Fivra_MotionSkill.h"
#include "battle/PerformanceHooks.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "world/MapHost.h"

namespace orvel {

namespace {

// Carries a round's outcome from received bytes to hit numbers. AddEffect queues records on the
// acting fighter, and ApplyEffectAt picks the one for a cell and hands it to ApplyEffect once per
// hit until its hits are done. ApplyEffect places or removes statuses, works out this hit's share
// of each amount, and lets SplitHitAmounts book it on the target or on whoever takes the hit for
// it; mode 4 skips the booking and changes the attributes at once. Booked amounts pile up per
// moment until ClearHitMoments empties them, and the Advance methods move the numbers of one
// moment a step per call.
constexpr std::uint8_t kHpCode = 25;
constexpr std::uint8_t kSpCode = 26;

// Gives null for a missing table, id 0, an empty record or an id above 65535. The range test must
// precede the cast, which would turn 65537 into 1 and find the wrong skill.
const rSkillRec *SkillOf(std::uint32_t Id)
{
	if (FSkill == nullptr || Id == 0 || Id > 65535) return nullptr;
	const rSkillRec &r = FSkill->GetSkillRecord(static_cast<std::uint16_t>(Id));
	return r.Id != 0 ? &r : nullptr;
}

// An unknown skill gives 0, which matches none of the use kinds tested below.
std::uint8_t UseKindOf(std::uint32_t Id)
{
	const rSkillRec *r = SkillOf(Id);
	return r != nullptr ? r->Byte29 : 0;
}

std::uint8_t StatusCodeOf(std::uint32_t Id)
{
	const rSkillRec *r = SkillOf(Id);
	return r != nullptr ? r->StatusCode : 0;
}

// Slots count from 1, so 0 can mean no fighter. A slot that is not active also gives null, and
// callers must test for it.
TFightHum *FieldFighter(std::int32_t Slot)
{
	if (FightField == nullptr || Slot < 1 || Slot >= FieldSlots) return nullptr;
	TFightHum &f = FightField->Fighter(Slot);
	return f.Active != 0 ? &f : nullptr;
}

// The status holder of fixed slots 0, 1, 2, 3 and 5: the target or its owner's fighter.
TFightHum &StatusHolder(TFightHum &Target)
{
	// When the owner has no active fighter on the field, the status stays with the target itself.
	if (Target.HitsToOwner != 0 && FightField != nullptr)
		if (TFightHum *owner = FieldFighter(FightField->IndexOfPlayer(static_cast<std::int32_t>(Target.OwnerId))))
			return *owner;
	return Target;
}

// With the default rounding mode halves go to the even neighbour: 50.5 gives 50 and 51.5 gives 52.
// The shares can therefore miss the total, which BookByPercent evens out.
std::int32_t RoundEven(double V) { return static_cast<std::int32_t>(std::nearbyint(V)); }

// Books an amount on the hit moments by their percentages: the rounding shortfall goes to
// the last moment, a surplus is taken back from the last moments first.
template <class T>
void BookByPercent(std::array<T, kHitMoments> &Parts, const std::vector<SkillDamageHit> &Hits, std::int32_t N,
    std::int64_t Total, std::int64_t Max)
{
	// With no moment to book on, the amount is dropped.
	if (N < 1) return;
	std::int64_t booked = 0;
	// The surplus comes back off what the moments hold, earlier hits of the round included.
	std::array<std::int64_t, kHitMoments> part {};
	// Moments and hits count from 1, so Hits must hold N + 1 entries; the caller limits N to that.
	for (std::int32_t i = 1; i <= N; ++i) {
		const std::int64_t share = RoundEven(Hits[static_cast<std::size_t>(i)].DamageHitPercent * static_cast<double>(Total) / 100.0);
		part[static_cast<std::size_t>(i)] = static_cast<std::int64_t>(Parts[static_cast<std::size_t>(i)]) + share;
		booked += share;
	}
	// Two moments of 50 percent and a total of 101 give 50 and 50, so the last becomes 51. A total
	// of 103 gives 52 and 52, and the loop below takes the surplus 1 off the last.
	if (booked < Total) part[static_cast<std::size_t>(N)] += Total - booked;
	std::int64_t excess = booked - Total;
	for (std::int32_t i = N; i >= 1 && excess > 0; --i) {
		std::int64_t &p = part[static_cast<std::size_t>(i)];
		if (p <= excess) {
			excess -= p;
			p = 0;
		} else {
			p -= excess;
			excess = 0;
		}
	}
	// A Max of 65535 marks the unsigned 16-bit SP list, whose floor must be 0; the HP list may go
	// down to INT32_MIN. The clamp precedes the cast, so a sum of 70000 is stored as 65535 and
	// does not wrap.
	for (std::int32_t i = 1; i <= N; ++i)
		Parts[static_cast<std::size_t>(i)]
		    = static_cast<T>(std::clamp<std::int64_t>(part[static_cast<std::size_t>(i)], Max == 65535 ? 0 : INT32_MIN, Max));
}

// Overwrites whatever the slot held. The earlier skill stays in the status skill list unless the
// caller removed it first.
void PlaceFixedStatus(TFightHum &Holder, std::size_t Slot, std::uint8_t Code, std::uint16_t Skill)
{
	FighterStatus &s = Holder.Statuses[Slot];
	s.Code = Code;
	s.Skill = Skill;
	s.Extra = 0;
	Holder.AddStatusSkill(Skill, 0);
}

// TimedStatusTurns is left as it was; of these helpers only ClearTimedStatus resets it.
void PlaceTimedStatus(TFightHum &Target, std::size_t Entry, std::uint8_t Code, std::uint16_t Skill, std::int32_t Value)
{
	Target.TimedStatusCode[Entry] = Code;
	Target.TimedStatusSkill[Entry] = Skill;
	Target.TimedStatusValue[Entry] = Value;
	Target.AddStatusSkill(Skill, 0);
}

void ClearTimedStatus(TFightHum &F, std::size_t Entry)
{
	// The list entry must go first: once the skill is zeroed, RemoveStatusSkill would get 0 and
	// return without removing anything.
	F.RemoveStatusSkill(F.TimedStatusSkill[Entry], 0);
	F.TimedStatusValue[Entry] = 0;
	F.TimedStatusCode[Entry] = 0;
	F.TimedStatusSkill[Entry] = 0;
	F.TimedStatusTurns[Entry] = 0;
}

void ClearFixedStatus(TFightHum &F, std::size_t Slot)
{
	// Same order as above, since the slot's skill is needed to find the list entry.
	F.RemoveStatusSkill(F.Statuses[Slot].Skill, 0);
	F.Statuses[Slot] = {};
}

// Places the status of entry code C; true when the entry then counts as an HP amount.
bool PlaceStatus(TFightHum &Actor, TFightHum &Target, std::uint8_t C, std::int32_t Amount, std::uint16_t Skill)
{
	const std::uint8_t code = StatusCodeOf(Skill);
	TFightHum &holder = StatusHolder(Target);
	// Only skills 17018 and 17013 take the replaced skill out of the list. It has to run before
	// the Place call, which overwrites the skill it reads.
	const auto replacing = [&](std::uint16_t Previous) {
		if (Skill == 17018 || Skill == 17013) holder.RemoveStatusSkill(Previous, 0);
	};
	static constexpr std::uint8_t kTimedEntry[] = { 1, 2, 3, 4, 5 }; // codes 225..229
	// Entry codes do not follow slot order: 221 fills fixed slot 1 and 222 slot 0. Codes 221, 222,
	// 223, 236 and 238 go to the holder, which may be the owner's fighter; the rest go to the
	// target.
	switch (C) {
	case 221: replacing(holder.Statuses[1].Skill); PlaceFixedStatus(holder, 1, code, Skill); return false;
	case 222: replacing(holder.Statuses[0].Skill); PlaceFixedStatus(holder, 0, code, Skill); return false;
	case 223:
		// Status 172 arriving on a timed 55 cancels it, and neither remains. Case 230 does the
		// same the other way round.
		if (code == 172 && holder.TimedStatusCode[7] == 55) {
			holder.PairMark = 0;
			ClearTimedStatus(holder, 7);
			return false;
		}
		replacing(holder.Statuses[2].Skill);
		PlaceFixedStatus(holder, 2, code, Skill);
		return false;
	case 224: replacing(Target.Statuses[4].Skill); PlaceFixedStatus(Target, 4, code, Skill); return false;
	case 225:
	case 226:
	case 227:
	case 228:
	case 229: {
		const std::size_t e = kTimedEntry[C - 225];
		replacing(Target.TimedStatusSkill[e]);
		PlaceTimedStatus(Target, e, code, Skill, Amount);
		return false;
	}
	case 230:
		if (code == 55 && Target.Statuses[2].Code == 172) {
			Target.PairMark = 0;
			ClearFixedStatus(Target, 2);
			return false;
		}
		replacing(Target.TimedStatusSkill[7]);
		PlaceTimedStatus(Target, 7, code, Skill, 0);
		if (code == 53) Target.Mark53 = 1;
		return false;
	case 232:
		replacing(Target.TimedStatusSkill[6]);
		// The entry keeps its present value instead of taking Amount; with status code 58 the
		// amount counts as HP.
		PlaceTimedStatus(Target, 6, code, Skill, Target.TimedStatusValue[6]);
		return code == 58;
	case 233: replacing(Target.TimedStatusSkill[8]); PlaceTimedStatus(Target, 8, code, Skill, Amount); return false;
	case 234: Target.AddStatusSkill(Skill, 1); return false;
	case 235: Target.AddStatusSkill(Skill, 2); return false;
	case 236: replacing(holder.Statuses[3].Skill); PlaceFixedStatus(holder, 3, code, Skill); return false;
	case 237: replacing(Target.TimedStatusSkill[9]); PlaceTimedStatus(Target, 9, code, Skill, Amount); return false;
	case 238: replacing(holder.Statuses[5].Skill); PlaceFixedStatus(holder, 5, code, Skill); return true;
	default: (void)Actor; return false;
	}
}

// Status removal by the skill's status code (use kinds 5 and 16).
void RemoveStatuses(TFightHum &T, std::uint8_t C)
{
	// Clears a slot only if it holds exactly this code: 120 clears slot 0 when the code there is
	// 120 and leaves a 121 alone.
	const auto clearIf = [&](std::size_t Slot) {
		if (T.Statuses[Slot].Code == C) ClearFixedStatus(T, Slot);
	};
	if (C >= 1 && C <= 50) clearIf(1);
	else if (C >= 101 && C <= 170) clearIf(0);
	else if (C >= 171 && C <= 240) clearIf(2);
	else if (C == 80) {
		for (std::size_t slot : { std::size_t { 1 }, std::size_t { 0 }, std::size_t { 2 } }) {
			const rSkillRec *r = SkillOf(T.Statuses[slot].Skill);
			// Code 80 empties all three slots except those whose skill has class 1; a status whose
			// skill is unknown is cleared too.
			if (T.Statuses[slot].Code != 0 && (r == nullptr || r->Class != 1)) ClearFixedStatus(T, slot);
		}
	} else {
		struct Row {
			std::uint8_t Code;
			std::size_t Entry;
		};
		// Each row leads to a timed entry, which is cleared whatever code it holds. Codes 53 and
		// 55 share entry 7, so either one ends the other.
		static constexpr Row kRows[] = { { 51, 5 }, { 52, 2 }, { 53, 7 }, { 55, 7 }, { 58, 6 }, { 59, 1 }, { 64, 8 }, { 99, 9 } };
		for (const Row &r : kRows)
			if (r.Code == C && T.TimedStatusCode[r.Entry] != 0) ClearTimedStatus(T, r.Entry);
	}
}

void FloatWord(TFightHum &Actor, const TFightHum &Over, std::string Text, std::uint8_t Style, double Speed)
{
	FighterNumber n;
	n.Text = std::move(Text);
	n.Kind = 3;
	n.Style = Style;
	n.Speed = Speed;
	// The word sinks from 200 to 50 pixels above the feet, as smaller Y is higher on the screen.
	// It is queued on the actor although it appears over another fighter.
	n.From = { Over.PosX, Over.PosY - 200 };
	n.To = { Over.PosX, Over.PosY - 50 };
	AddFighterNumber(Actor, n, Over.Slot);
}

void KillLine(const TFightHum &Actor, const TFightHum &T)
{
	if (FightManage == nullptr || FightField == nullptr) return;
	const std::int32_t local = FightField->Host().PlayerId();
	std::string line;
	if (T.Kind == 2 && static_cast<std::int32_t>(T.Id) == local) line = "You  " + Actor.Name + " killed";
	else if ((T.Kind == 4 || T.Kind == 24) && static_cast<std::int32_t>(T.OwnerId) == local)
		line = T.Name + "\xB3\x51" + Actor.Name + " killed";
	if (!line.empty()) FightManage->Host().ChatLine(line, 255, 255, 255);
}

} // namespace

// ---- Effect records.

void TFightHum::AddEffect(std::uint16_t Skill, std::int32_t Count, std::string_view Outcome)
{
	try {
		std::size_t p = 0;
		const auto byte = [&](std::size_t at) -> std::uint8_t {
			// Running past the body throws, and the catch below ends the whole parse. The record
			// being read is lost, because it is pushed only when complete.
			if (at >= Outcome.size()) throw std::out_of_range("effect record past its body");
			return static_cast<std::uint8_t>(Outcome[at]);
		};
		for (std::int32_t i = 0; i < Count; ++i) {
			TEffectRecord r;
			r.EffectSkill = Skill;
			r.EffectCellX = byte(p);
			r.EffectCellY = byte(p + 1);
			// With MissAllowed at 0 every record counts as a hit, whatever its result byte says.
			r.EffectResult = MissAllowed == 0 ? 1 : byte(p + 2);
			r.EffectMode = byte(p + 3);
			const std::size_t m = byte(p + 4);
			// Five entry places: a longer list keeps its first five and steps over the rest.
			r.EntryCount = static_cast<std::uint8_t>(std::min(m, kEffectEntries));
			for (std::size_t j = 0; j < m; ++j) {
				const std::size_t at = p + 5 + 6 * j;
				const std::uint8_t code = byte(at);
				// The amount is little-endian. The top byte is widened to unsigned before the
				// shift so that it does not land in the sign bit of an int.
				const std::uint32_t amount = byte(at + 1) | (byte(at + 2) << 8) | (byte(at + 3) << 16)
				    | (static_cast<std::uint32_t>(byte(at + 4)) << 24);
				const std::uint8_t b = byte(at + 5);
				if (j >= kEffectEntries) continue;
				r.EntryCode[j] = code;
				r.EntryAmount[j] = static_cast<std::int32_t>(amount);
				// One byte carries two values: 101 gives sub code 1 and flag 1, and 1 gives sub
				// code 1 and flag 0.
				r.EntrySubCode[j] = b % 100;
				r.EntryFlag[j] = b / 100;
				r.EntryLeft[j] = r.EntryAmount[j];
			}
			// Steps by the sent count m, not the kept count: seven entries take 5 + 42 = 47 bytes
			// though five are stored. Using EntryCount would start the next record inside this
			// one.
			p += 5 + 6 * m;
			EffectList.push_back(r);
		}
	} catch (const std::exception &) {
		// The records read before stay; the main window's hidden debug list notes the rest.
		if (FightManage != nullptr) FightManage->Events().DebugLine("Error: FightHum.AddEffect");
	}
}

void TFightHum::ApplyEffectAt(std::int32_t X, std::int32_t Y, std::int32_t Hits)
{
	if (FightField == nullptr) return;
	const std::uint8_t onCell = FightField->GetCellFighter(X, Y);
	// Searches from the newest record and handles at most one per call.
	for (std::size_t k = EffectList.size(); k-- > 0;) {
		TEffectRecord &r = EffectList[k];
		// A record also matches through the fighter: if one fighter fills both the record's cell
		// and the asked cell, it is the same target.
		const bool same = (r.EffectCellX == X && r.EffectCellY == Y)
		    || (onCell != 0 && FightField->GetCellFighter(r.EffectCellX, r.EffectCellY) == onCell);
		if (!same) continue;
		// With nobody on the cell the record is dropped unapplied.
		if (onCell == 0) {
			EffectList.erase(EffectList.begin() + static_cast<std::ptrdiff_t>(k));
			return;
		}
		ApplyEffect(FightField->Fighter(onCell), r, Hits);
		if (EffectList[k].HitsDone >= Hits) EffectList.erase(EffectList.begin() + static_cast<std::ptrdiff_t>(k));
		return;
	}
}

void TFightHum::ApplyEffect(TFightHum &T, TEffectRecord &R, std::int32_t Hits)
{
	const bool standing = T.Hp > 0;
	switch (R.EffectMode) {
	case 0: T.BeingHit = 1; break;
	case 1:
	case 2:
		T.ActionSkill = R.EffectMode == 1 ? 60021 : 60031;
		T.BeingHit = 1;
		T.HitPending = 1;
		break;
	default: break;
	}
	// Counted before the result is looked at, so a miss also uses up a hit and ApplyEffectAt can
	// erase the record.
	++R.HitsDone;
	if (R.EffectResult == 0) {
		if (R.EffectSkill == 60046) FloatWord(*this, T, "Fail", 8, 0.24);
		T.MissedBy[Slot] = 1;
		T.HitPending = 1;
		return;
	}
	if (R.EffectResult != 1) return;
	const std::uint8_t useKind = UseKindOf(R.EffectSkill);
	const bool removes = useKind == 5 || useKind == 16;
	T.HitCount = R.EntryCount;
	for (std::size_t j = 0; j < R.EntryCount; ++j) {
		const std::uint8_t c = R.EntryCode[j];
		bool amount = !removes && (c < 221 || c > 238);
		if (!removes && c >= 221 && c <= 238)
			amount = PlaceStatus(*this, T, c, R.EntryAmount[j], static_cast<std::uint16_t>(R.EffectSkill));
		if (!amount) continue;
		// Every hit but the last takes about an even part with some scatter: 100 over 4 hits gives
		// 20 plus WorldRandom(10). The last takes all of EntryLeft, so the shares add up to the
		// full amount.
		if (R.HitsDone < Hits) {
			const double whole = static_cast<double>(R.EntryAmount[j]) / Hits;
			const std::int32_t spread = RoundEven(whole * 0.4);
			const std::int32_t share = RoundEven(WorldRandom(spread) + whole * 0.8);
			if (R.EntryLeft[j] >= share) {
				R.EntryLeft[j] -= share;
				R.EntryHit[j] = share;
			} else {
				R.EntryHit[j] = R.EntryLeft[j];
				R.EntryLeft[j] = 0;
			}
		} else {
			R.EntryHit[j] = R.EntryLeft[j];
			R.EntryLeft[j] = 0;
		}
		if ((c == 232 || c == 238) && FirstActor == 0) continue;
		T.HitAmount[j] = R.EntryHit[j];
		// Codes 232 and 238 are noted as 25, so the later steps treat them as HP.
		T.HitCode[j] = c == 232 || c == 238 ? kHpCode : c;
		T.HitModes[j] = R.EntrySubCode[j];
		if (R.EntryFlag[j] != 0) T.HitFlags[j] = R.EntryFlag[j];
	}
	if (removes) RemoveStatuses(T, StatusCodeOf(R.EffectSkill));
	if (R.EffectMode != 4) T.SplitHitAmounts(R);
	// Skipped when the hit goes to the owner or status 112 may pass it to the partner, since this
	// fighter's Hp then does not decide the fall.
	if (!removes && T.HitsToOwner == 0 && T.Statuses[0].Code != 112) {
		// Works out the Hp after this hit without changing it: Hp 30 and a loss of 50 give -20,
		// and the fighter is felled. Sub code 1 is a loss, any other a gain.
		std::int64_t projected = T.Hp;
		for (std::size_t j = 0; j < R.EntryCount; ++j)
			if (R.EntryCode[j] == kHpCode || R.EntryCode[j] == 238 || (R.EntryCode[j] == 232 && StatusCodeOf(R.EffectSkill) == 58))
				projected += R.EntrySubCode[j] == 1 ? -static_cast<std::int64_t>(R.EntryHit[j]) : R.EntryHit[j];
		if (projected <= 0) {
			// A fighter that already had no Hp on entry gets no second kill line.
			if (standing) KillLine(*this, T);
			T.Felled = 1;
			SetFighterState(T, 8);
		}
	}
	if (R.EffectMode == 4) {
		for (std::size_t j = 0; j < T.HitCount && j < kEffectEntries; ++j) {
			if (T.HitAmount[j] == 0) continue;
			T.ApplyAmount(T.HitCode[j], T.HitModes[j], T.HitAmount[j]);
			if (T.HitCode[j] == kHpCode || T.HitCode[j] == kSpCode)
				FloatWord(*this, T, std::to_string(T.HitAmount[j]), T.HitCode[j] == kHpCode ? 8 : 9, 0.12);
		}
	}
}

void TFightHum::ApplyAmount(std::uint8_t Attr, std::uint8_t Loss, std::int32_t Amount)
{
	TFightHum &F = *this;
	if (Loss == 1) Amount = -Amount;
	const std::int32_t old = F.GetAttr(Attr);
	// Called only for its side effect: it ends status 112 when the guarding partner has no Hp
	// left.
	F.GuardingPartnerSlot();
	F.SetAttr(Attr, old + Amount, 0);
	// Goes on only when this very change took Hp from above 0 to 0 or below, so further losses do
	// not replay the fall.
	if (Attr != kHpCode || old <= 0 || F.GetAttr(kHpCode) > 0) return;
	if (F.Kind == 1 || F.Kind == 2 || F.Kind == 4 || F.Kind == 24 || FightField == nullptr) return;
	const std::int32_t g = FightField->CellOccupant(F.CellX, F.CellY);
	if (g < 1) return;
	TFightHum &G = FightField->Fighter(g);
	if (F.EntryKind != 0) return;
	// While the occupant runs an action of kind 257, 259 or 260, no knock-down is started.
	if (FightField->Actions != nullptr)
		if (TAttack *a = FightField->Actions->Action(g); a != nullptr && (a->Kind == 257 || a->Kind == 259 || a->Kind == 260))
			return;
	G.HitFlash = 1;
	const TFightHum::FallLook look = G.FallEffect();
	TMLight &knock = G.Light(FighterLight::KnockDown);
	knock.Start(look.Effect, look.Frames, look.FirstFrame, look.Interval);
	knock.SetSound(1, "Seb0052.wav");
	if (!G.DrawFormTest(true)) G.Light(FighterLight::Fall).Start("S10136", 13, 1, 80);
	F.AttackBusy = 0;
}

// ---- Hit amounts and the partner guard.

void TFightHum::SplitHitAmounts(const TEffectRecord &H)
{
	PreHitHp = Hp;
	PreHitSp = Sp;
	// The skill comes from the first active fighter, in slot order, with FirstActor set. If there
	// is none it stays 0, which leads to no motion record and no bar change.
	std::uint16_t k = 0;
	for (std::int32_t s = 1; s < FieldSlots && FightField != nullptr; ++s)
		if (TFightHum *f = FieldFighter(s); f != nullptr && f->FirstActor != 0) {
			k = f->ChosenSkill;
			break;
		}
	if (Statuses[0].Code == 111 && TFSkill::IsSkill14079Group(k)) k = TFSkill::SkillVariant(k, VariantLevel);
	const TSkillMotionRec *e = nullptr;
	if (const rSkillRec *r = SkillOf(k); r != nullptr && Fivra_MotionSkill != nullptr) e = Fivra_MotionSkill->Find(r->MotionNo);
	std::int64_t hp = 0, sp = 0;
	for (std::size_t j = 0; j < H.EntryCount && j < kEffectEntries; ++j) {
		if (H.EntryCode[j] == kHpCode) hp += H.EntryHit[j];
		if (H.EntryCode[j] == kSpCode) sp += H.EntryHit[j];
	}
	const std::uint8_t use = UseKindOf(k);
	std::int32_t g = use == 1 || use == 2 ? GuardingPartnerSlot() : 0;
	// Being hit for an owner overrides the partner guard. If the slot found has no active fighter,
	// the amounts stay here.
	if (HitsToOwner != 0 && FightField != nullptr) g = FightField->IndexOfPlayer(static_cast<std::int32_t>(OwnerId));
	TFightHum *receiver = g > 0 ? FieldFighter(g) : nullptr;
	TFightHum &R = receiver != nullptr ? *receiver : *this;
	const std::uint8_t mode = e != nullptr ? e->DamageSplitMode : 0;
	if (mode == 0) {
		// Mode 0, which also stands for a missing motion record, books everything on moment 1 on
		// top of what it holds.
		R.HitHp[1] = static_cast<std::int32_t>(std::clamp<std::int64_t>(R.HitHp[1] + hp, INT32_MIN, INT32_MAX));
		R.HitSp[1] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(R.HitSp[1] + sp, 0, 65535));
	} else if ((mode == 1 || mode == 2) && e != nullptr) {
		// Moments beyond the ten the hit lists hold are not booked.
		const std::int32_t n = std::min<std::int32_t>({ e->DamageHitCount, 10, static_cast<std::int32_t>(e->DamageHits.size()) - 1 });
		BookByPercent(R.HitHp, e->DamageHits, n, hp, INT32_MAX);
		BookByPercent(R.HitSp, e->DamageHits, n, sp, 65535);
	}
	std::int64_t hpSum = 0, spSum = 0;
	// Summed afresh from the moments, so earlier hits still booked there are part of the totals.
	for (std::size_t i = 1; i < kHitMoments; ++i) {
		hpSum += R.HitHp[i];
		spSum += R.HitSp[i];
	}
	R.HitHpTotal = static_cast<std::int32_t>(std::clamp<std::int64_t>(hpSum, INT32_MIN, INT32_MAX));
	R.HitSpTotal = static_cast<std::uint16_t>(std::min<std::int64_t>(spSum, 65535));
	R.GuardingPartnerSlot();
	if (SkillOf(k) != nullptr) {
		// The bar targets stay in range: Hp 80 with a total of 100 ends at 0 for use kinds 1 and
		// 2, and at MaxHp 150 for the four kinds below. Other kinds leave the bars as they were.
		if (use == 1 || use == 2) {
			R.BarHpFrom = R.Hp;
			R.BarSpFrom = R.Sp;
			R.BarHpTo = std::max(ClampedSum(R.Hp, -static_cast<std::int64_t>(R.HitHpTotal)), 0);
			R.BarSpTo = std::max<std::int32_t>(R.Sp - R.HitSpTotal, 0);
		} else if (use == 6 || use == 7 || use == 13 || use == 14) {
			R.BarHpFrom = R.Hp;
			R.BarSpFrom = R.Sp;
			R.BarHpTo = static_cast<std::int32_t>(std::min<std::int64_t>(ClampedSum(R.Hp, R.HitHpTotal), R.MaxHp));
			R.BarSpTo = std::min<std::int32_t>(R.Sp + R.HitSpTotal, R.MaxSp);
		}
	}
	R.TimedHitFlag = 1;
}

namespace {

// The NPC id of the current partner of the player with this id, 0 when it has none.
std::uint32_t CurrentPartnerOf(std::uint32_t PlayerId)
{
	const TBasePlayer *owner = nullptr;
	if (Player != nullptr && Player->Id == PlayerId) {
		owner = Player;
	} else if (HumManage != nullptr) {
		const std::int32_t other = HumManage->IndexOfId(PlayerId);
		if (other >= 1 && other <= MaxOtherPlayers) owner = Players.At(other);
	}
	if (owner == nullptr || owner->ActivePartner < 1 || owner->ActivePartner > 10) return 0;
	const TFollowNpc *partner = owner->PartnerSlot.Made(owner->ActivePartner);
	return partner != nullptr ? partner->Id : 0;
}

} // namespace

std::int32_t TFightHum::GuardingPartnerSlot()
{
	// Returns the slot of the partner taking this fighter's hits, or 0. A partner that is absent
	// or out of reach gives 0 but leaves status 112 in place; only one without Hp ends it.
	if (Statuses[0].Code != 112 || FightField == nullptr) return 0;
	// Only the player's current partner guards it.
	const std::uint32_t partnerId = CurrentPartnerOf(Id);
	const std::int32_t p = partnerId != 0 ? FightField->IndexOfPartner(partnerId, Id) : 0;
	if (p < 1 || p >= FieldSlots) return 0;
	TFightHum &partner = FightField->Fighter(p);
	if (partner.GetAttr(kHpCode) > 0) {
		if (!IsCellInGrid(CellX, CellY) || !IsCellInGrid(partner.CellX, partner.CellY)) return 0;
		// Reach is measured from the partner's cell to this one, with the partner's own skill
		// level.
		const bool covers = IsCellInSkillArea(*FightField, BodySize, partner.CellX, partner.CellY, CellX, CellY, kGuardSkill,
		    partner.SkillLevelOf(kGuardSkill, false));
		return covers ? p : 0;
	}
	Statuses[0] = {};
	return 0;
}

// ---- Status skill lists.

void TFightHum::AddStatusSkill(std::uint16_t Skill, std::uint8_t List)
{
	ActionTargetIndex = 0;
	if (Skill == 0 || Slot == 0) return;
	if (List == 1) ExtraStatusSkill1 = Skill;
	if (List == 2) ExtraStatusSkill2 = Skill;
	if (List != 0) return;
	// The first 0 ends the scan, so the list must stay packed from the front. A skill already
	// listed is not added twice, and a full list drops the new one.
	for (std::uint16_t &e : StatusSkills) {
		if (e == Skill) return;
		if (e == 0) {
			e = Skill;
			++StatusSkillCount;
			return;
		}
	}
}

void TFightHum::RemoveStatusSkill(std::uint16_t Skill, std::uint8_t List)
{
	if (Slot == 0 || Skill == 0) return;
	if (Skill == ShownStatusSkill) {
		ShownStatusCode = 0;
		ShownStatusSkill = 0;
	}
	if (List == 1) ExtraStatusSkill1 = 0;
	if (List == 2) ExtraStatusSkill2 = 0;
	if (List != 0) return;
	std::array<std::uint16_t, 5> kept {};
	std::size_t n = 0;
	for (std::size_t k = 0; k < std::min<std::size_t>(StatusSkillCount, StatusSkills.size()); ++k) {
		const std::uint16_t s = StatusSkills[k];
		if (s == 0 || s == Skill) continue;
		// When no skill is shown, the first remaining one with a StatusStrength takes over the
		// display.
		if (ShownStatusSkill == 0)
			if (const rSkillRec *r = SkillOf(s); r != nullptr && r->StatusStrength != 0) {
				ShownStatusCode = r->StatusStrength;
				ShownStatusSkill = s;
			}
		// Packs the survivors to the front: A, B, C without B becomes A, C and zeros, with a count
		// of 2. AddStatusSkill relies on there being no gaps.
		kept[n++] = s;
	}
	StatusSkills = kept;
	StatusSkillCount = static_cast<std::uint8_t>(n);
}

// ---- The rise of the hit numbers.

std::int32_t TFightHum::NumberArcY(std::int32_t Step, std::size_t Hit, std::int32_t BaseY)
{
	constexpr double kArc = 100;
	const double r = std::abs(kArc - Step);
	// Steps 0 to 100 go up and back down: a is 0 at both ends and 180 at step 50, where h = 180 -
	// 97.2, rounded to 83. The result is BaseY + 35 at the ends and BaseY - 48 in the middle.
	const double a = RoundEven((0.5 - std::abs(r / (kArc + 0.001) - 0.5)) * 360);
	const std::int32_t h = RoundEven(a - 0.003 * a * a);
	if (Hit < kHitMoments) HitHpRise[Hit] = h;
	return BaseY - h + 35;
}

void TFightHum::AdvanceHpNumber(std::size_t Hit)
{
	if (Hit >= kHitMoments) return;
	// Mark 0 follows the arc: from step 0 in fours, 26 calls move it and the 27th sets state 2.
	// Mark 1 climbs straight by 3 pixels a call until its rise is 303.
	if (HitHpMark[Hit] == 0) {
		if (HitHpStep[Hit] < 101) {
			HitHpOffsetY[Hit] = NumberArcY(HitHpStep[Hit], Hit, HitHpPos[Hit].Y - HitHpRise[Hit]);
			HitHpStep[Hit] += 4;
		} else {
			HitState[Hit] = 2;
		}
	} else if (HitHpMark[Hit] == 1) {
		if (HitHpRise[Hit] < 301) {
			HitHpRise[Hit] += 3;
			HitHpPos[Hit].Y -= 3;
		} else {
			HitState[Hit] = 2;
		}
	}
}

void TFightHum::AdvanceSpNumber(std::size_t Hit)
{
	// Shares HitState with AdvanceHpNumber, so whichever number of a moment finishes first sets it
	// to 2.
	if (Hit >= kHitMoments) return;
	if (HitSpMark[Hit] == 0) {
		if (HitSpStep[Hit] < 101) {
			HitSpOffsetY[Hit] = NumberArcY(HitSpStep[Hit], Hit, HitSpPos[Hit].Y - HitSpRise[Hit]);
			HitSpStep[Hit] += 4;
		} else {
			HitState[Hit] = 2;
		}
	} else if (HitSpMark[Hit] == 1) {
		if (HitSpRise[Hit] < 301) {
			HitSpRise[Hit] += 3;
			HitSpPos[Hit].Y -= 3;
		} else {
			HitState[Hit] = 2;
		}
	}
}

void TFightHum::ClearHitMoments()
{
	// SplitHitAmounts adds to what the moments hold, so without this reset old amounts would enter
	// the next totals. The totals and bar fields are not touched here.
	HitHp = {};
	HitSp = {};
	HitState = {};
	HitApplied = {};
	HitHpPos = {};
	HitSpPos = {};
	HitHpView = {};
	HitSpView = {};
	HitHpMark = {};
	HitSpMark = {};
	HitHpStep = {};
	HitSpStep = {};
	HitHpRise = {};
	HitSpRise = {};
	HitHpOffsetY = {};
	HitSpOffsetY = {};
	HitCount = 0;
	HitAmount = {};
	HitCode = {};
	HitModes = {};
	HitFlags = {};
}

} // namespace orvel
