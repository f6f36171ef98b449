// Statuses and fighter flags set by the server (battle engine): the nine categories of
// 53/1, fixed slot 0 by 50/10, the status link, the rebound and drain amounts, the marks,
// and the fighter's status skill lists they keep.
#include <algorithm>
#include <string>

#include "base/ClampedMath.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"

namespace orvel {

namespace {

// Applies the server's status messages to fighters. Each handler finds its fighter from the cell
// bytes in the body, then writes the status slots, marks or amounts. RevStatus does most of the
// work: skill 0 removes a status, another skill stores it, and the fighter's status skill lists
// are updated alongside. Codes and strengths come from the skill table through StatusSkillRecord,
// which returns null for skill 0, a missing table or a blank record; the helpers then report 0.
const rSkillRec *StatusSkillRecord(std::uint16_t Skill)
{
	if (FSkill == nullptr || Skill == 0) return nullptr;
	const rSkillRec &r = FSkill->GetSkillRecord(Skill);
	return r.Id != 0 ? &r : nullptr;
}

std::uint8_t StatusCodeOf(std::uint16_t Skill)
{
	const rSkillRec *r = StatusSkillRecord(Skill);
	return r != nullptr ? r->StatusCode : 0;
}

std::uint8_t StatusStrengthOf(std::uint16_t Skill)
{
	const rSkillRec *r = StatusSkillRecord(Skill);
	return r != nullptr ? r->StatusStrength : 0;
}

// The fighter on the cell even when none stands there: the idle slot-0 fighter answers.
TFightHum &AnyFighterOn(const net::BodyReader &Body, std::size_t At)
{
	return FightField->Fighter(FightField->GetCellFighter(Body.U8(At), Body.U8(At + 1)));
}

// The fixed slot of categories 1, 2, 3, 4, 8 and 9.
constexpr std::array<int, 10> kCategorySlot { -1, 1, 0, 2, 4, -1, -1, -1, 3, 5 };

} // namespace

void TFightHum::ResetOwnSideIcons()
{
	// Applies to a fighter in a nonzero slot, without an owner, on the side of fighter 1; others
	// keep their lists.
	if (FightField == nullptr || Slot == 0 || OwnerId != 0 || Side != FightField->Fighter(1).Side) return;
	StatusSkills.fill(0);
	StatusSkillCount = 0;
	ExtraStatusSkill1 = ExtraStatusSkill2 = 0;
}

void TFightManage::RevStatus(net::BodyReader &Body)
{
	const std::uint8_t category = Body.U8(4);
	if (category < 1 || category > 9) return;
	TFightHum *found = FighterOnBodyCell(Body, 2);
	if (found == nullptr) return;
	TFightHum &f = *found;
	const std::uint16_t s = Body.U16(5);
	std::size_t entry = 0;
	if (category == 5) {
		entry = Body.U8(7);
		// The index is checked before any status changes, since the ten timed arrays are indexed
		// with it directly.
		if (entry > 9) throw net::RangeError("timed status entry above 9");
	}
	const auto clearTimed = [&f](std::size_t e) {
		f.TimedStatusValue[e] = 0;
		f.TimedStatusCode[e] = 0;
		f.TimedStatusSkill[e] = 0;
		f.TimedStatusTurns[e] = 0;
		f.TimedStatusStack[e] = 0;
	};
	if (s == 0) {
		if (category == 5) {
			// Marks and the skill list are handled first, because clearTimed erases the code and
			// skill they depend on.
			if (f.TimedStatusCode[entry] == 55) f.PairMark = 0;
			if (f.TimedStatusCode[entry] == 53) f.Mark53 = 0;
			f.RemoveStatusSkill(f.TimedStatusSkill[entry], 0);
			clearTimed(entry);
		} else if (category == 6) {
			f.RemoveStatusSkill(f.ExtraStatusSkill1, 1);
		} else if (category == 7) {
			f.RemoveStatusSkill(f.ExtraStatusSkill2, 2);
		} else {
			// The table holds -1 for categories 5, 6 and 7, so those must be handled in earlier
			// branches before this index is used.
			FighterStatus &slot = f.Statuses[static_cast<std::size_t>(kCategorySlot[category])];
			if ((category == 3 || category == 8) && slot.Code == 172) f.PairMark = 0;
			f.RemoveStatusSkill(slot.Skill, 0);
			slot = {};
		}
		f.PoseOverride = 255;
		return;
	}
	const std::uint8_t k = StatusCodeOf(s);
	// These two skills take the slot's previous skill off the list before storing themselves; for
	// other skills the previous one stays listed.
	const bool replace = s == 17013 || s == 17018;
	const auto takeSlot = [&](FighterStatus &slot, std::uint8_t code) {
		if (replace) f.RemoveStatusSkill(slot.Skill, 0);
		slot = { code, s, 0 };
		f.AddStatusSkill(s, 0);
	};
	bool shown = false;
	if (category == 6 || category == 7) {
		f.AddStatusSkill(s, category == 6 ? 1 : 2);
	} else if (category == 5) {
		std::uint8_t stack = 0;
		// The stack byte is optional: a body of 8 bytes or fewer counts as one stack.
		if (k == 51) stack = Body.Length() > 8 ? Body.U8(8) : 1;
		FighterStatus &pair = f.Statuses[2];
		// Codes 55 and 172 cancel each other. An incoming 55 removes a stored 172 and is not
		// stored itself; the category 3 branch does the reverse against timed entry 7. PairMark is
		// 1 for 55, 2 for 172 and 0 after a cancellation.
		if (k == 55 && pair.Code == 172) {
			f.PairMark = 0;
			f.RemoveStatusSkill(pair.Skill, 0);
			pair = {};
		} else {
			if (replace) f.RemoveStatusSkill(f.TimedStatusSkill[entry], 0);
			if (k == 55) f.PairMark = 1;
			if (k == 53) f.Mark53 = 1;
			f.TimedStatusValue[entry] = 0;
			f.TimedStatusCode[entry] = k;
			f.TimedStatusSkill[entry] = s;
			f.TimedStatusTurns[entry] = 0;
			f.AddStatusSkill(s, 0);
			f.TimedStatusStack[entry] = stack;
			shown = true;
		}
	} else if (category == 3 && k == 172) {
		if (f.TimedStatusCode[7] == 55) {
			f.RemoveStatusSkill(f.TimedStatusSkill[7], 0);
			f.PairMark = 0;
			f.TimedStatusCode[7] = 0;
			f.TimedStatusValue[7] = 0;
			f.TimedStatusSkill[7] = 0;
			f.TimedStatusTurns[7] = 0;
		} else {
			f.PairMark = 2;
			takeSlot(f.Statuses[2], 172);
			shown = true;
		}
	} else {
		takeSlot(f.Statuses[static_cast<std::size_t>(kCategorySlot[category])], k);
		// Category 9 is stored and listed but does not become the shown status.
		shown = category != 9;
	}
	// The first status with a nonzero strength keeps the display; later ones do not replace it
	// while ShownStatusSkill is set.
	if (shown && f.ShownStatusSkill == 0)
		if (const std::uint8_t strength = StatusStrengthOf(s); strength != 0) {
			f.ShownStatusCode = strength;
			f.ShownStatusSkill = s;
		}
}

void TFightManage::RevStatusSet(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightHum &f = AnyFighterOn(Body, 2);
	const std::uint8_t code = Body.U8(4);
	const std::uint16_t skill = Body.U16(5);
	// The code is taken from the message, not looked up from the skill. Category 2 of RevStatus
	// uses this same slot 0.
	f.Statuses[0] = { code, skill, 0 };
	f.AddStatusSkill(skill, 0);
}

void TFightManage::RevStatusLink(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightHum &a = AnyFighterOn(Body, 2);
	TFightHum &b = AnyFighterOn(Body, 4);
	const std::uint16_t skill = Body.U16(6);
	const auto code = static_cast<std::int8_t>(Body.U8(8));
	// The code is compared as a signed byte, so bytes 241 and 242 are the accepted -15 and -14. It
	// must also match the skill's own code. Fighter a is only checked; the link data goes to b.
	if (a.Active == 0 || static_cast<std::int8_t>(StatusCodeOf(skill)) != code || (code != -15 && code != -14)) return;
	if (b.Active == 0) return;
	b.LinkByteA = Body.U8(9);
	b.LinkByteB = Body.U8(10);
	b.LinkWord = Body.U16(11);
	b.LinkSet = 1;
}

void TFightManage::RevGuardSet(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	const std::uint8_t mode = Body.U8(2);
	TFightHum &f = AnyFighterOn(Body, 3);
	const std::int32_t amount = Body.I32(5);
	// Checked before any field is written, and it guarantees that the 16-bit cast below keeps the
	// value.
	if (amount < 0 || amount > 65535) throw net::RangeError("rebound amount outside 0..65535");
	// Exactly one of the two flags ends up set: mode 1 selects ReboundB, any other mode ReboundA.
	f.ReboundB = mode == 1 ? 1 : 0;
	f.ReboundA = mode == 1 ? 0 : 1;
	f.ReboundValue = static_cast<std::uint16_t>(amount);
	f.PreHitHp = f.Hp;
	f.HitHpTotal = amount;
}

void TFightManage::RevDrainAdd(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightHum &f = AnyFighterOn(Body, 2);
	const std::int32_t amount = Body.I32(4);
	if (amount < 0 || amount > 65535) throw net::RangeError("drain amount outside 0..65535");
	f.SelfHitPending = 1;
	if (f.ReboundValue + amount > 65535) throw net::RangeError("rebound sum above 65535");
	// Adds to the stored amount, where RevGuardSet replaces it. A sum such as 65000 + 600 is
	// refused above rather than wrapping round.
	f.ReboundValue = static_cast<std::uint16_t>(f.ReboundValue + amount);
	f.PreHitHp = f.Hp;
	f.HitHpTotal = ClampedSum(f.HitHpTotal, amount);
}

void TFightManage::RevFighterMark(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightHum &f = AnyFighterOn(Body, 2);
	f.FighterMark = Body.U8(4);
}

void TFightManage::RevHitsToOwner(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	AnyFighterOn(Body, 2).HitsToOwner = 1;
}

void TFightManage::RevAutoRevive(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightHum &f = AnyFighterOn(Body, 2);
	// While this is set, SetIdlePose chooses the out pose ahead of its other cases.
	f.DeadPose = 1;
	// "activated the automatic revival"
	host_.Notice(CutWholeChars(f.Name + "\xB1\xD2\xB0\xCA\xA4\x46\xA6\xDB\xB0\xCA\xB4\x5F\xAC\xA1\xA5\x5C\xAF\xE0", 35), 1000);
}

} // namespace orvel
