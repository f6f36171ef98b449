// The level at which a fighter uses a skill, its area class, and the skill an item command
// performs (battle fighters).
#include <algorithm>
#include <cmath>

#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"
#include "data/ItemRecord.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"

namespace orvel {

namespace {

// Works out the level at which a fighter uses a skill, and which skill an item command performs.
// SkillLevelOf picks a source by Kind: the player's learned or equipment level, a partner's level,
// the copied fighter's level, or the NPC level class. Learned grades are scaled to battle levels
// and clamped, then ExtraSkillLevel and the field override are applied. Lookups go through
// FightAuto, and SkillOrBlank returns a shared blank record when there is none, so callers need no
// null check. The item methods share SkillOfItem and differ in their fallback skills.
const rSkillRec &SkillOrBlank(std::uint16_t SkillId)
{
	static const rSkillRec blank;
	const rSkillRec *r = FightAuto != nullptr ? FightAuto->SkillRecord(SkillId) : nullptr;
	return r != nullptr ? *r : blank;
}

// The NPC skill slot 1..6 of a skill in an NPC's record, 0 when it has none.
std::uint8_t NpcSkillSlotOf(std::uint32_t NpcId, std::uint16_t SkillId)
{
	// The lookup takes 16 bits, so a larger id is rejected rather than truncated into another
	// NPC's id.
	const rNpcRec *npc = FightAuto != nullptr && NpcId <= 65535 ? FightAuto->NpcRecord(static_cast<std::uint16_t>(NpcId)) : nullptr;
	if (npc == nullptr || SkillId == 0) return 0;
	for (std::size_t k = 0; k < npc->Skills.size(); ++k)
		if (npc->Skills[k] == SkillId) return static_cast<std::uint8_t>(k + 1);
	return 0;
}

// The maximum is applied after the minimum and therefore wins if the two conflict. A result of 0
// becomes 1.
std::uint8_t ClampLevel(std::int32_t L, const rSkillRec &R)
{
	L = std::max<std::int32_t>(L, R.Byte110);
	L = std::min<std::int32_t>(L, R.MaxBattleLevel);
	if (L == 0) L = 1;
	return static_cast<std::uint8_t>(std::clamp(L, 0, 255));
}

// The partner list slot a partner or clone fighter answers for (0 when none).
std::uint8_t PartnerListSlot(const TFightHum &F)
{
	// FightAuto must be set before this runs; SkillLevelOf checks it. A clone is resolved through
	// its main fighter once, so a main fighter that is itself kind 32 gives 0.
	const auto ofKind = [](const TFightHum &G) -> std::uint8_t {
		if (G.Kind == 4) return FightAuto->ActivePartnerSlot();
		if (G.Kind == 24) return G.PartnerNo;
		return 0;
	};
	if (F.Kind != 32) return ofKind(F);
	if (FightField == nullptr) return 0;
	const std::int32_t main = FightField->FindMainFighter(F.Slot);
	return main != 0 ? ofKind(FightField->Fighter(main)) : 0;
}

// Returns after the first matching item, so several copies do not add up. FightAuto must be set
// here too.
std::uint8_t PartnerGearBonus(std::uint8_t P, std::uint32_t Npc, std::uint16_t Group)
{
	if (Npc == 12004 && (Group == 21036 || Group == 21037 || Group == 21038 || Group == 21007 || Group == 21049))
		for (std::uint8_t pos = 7; pos <= 11; ++pos)
			if (FightAuto->PartnerEquipItem(P, pos) == 25044) return 2;
	if (Npc == 12009 && Group == 21057)
		for (std::uint8_t pos = 1; pos <= 6; ++pos)
			if (FightAuto->PartnerLookItem(P, pos) == 10081) return 1;
	return 0;
}

} // namespace

std::uint8_t TFightHum::ScaledSkillLevel(std::int32_t Learned, std::int32_t LearnTop, std::uint16_t SkillId) const
{
	const rSkillRec &r = SkillOrBlank(SkillId);
	if (LearnTop == 0) LearnTop = 1;
	// Multiplying before dividing keeps the fraction: a maximum of 10 with 3 of 5 grades gives 30
	// / 5 = 6.
	std::int32_t L = r.MaxBattleLevel * Learned / LearnTop;
	// These two skills do not scale: below the top grade they stay at the record's minimum.
	if ((r.Id == 21053 || r.Id == 21054) && Learned < LearnTop) L = r.Byte110;
	return ClampLevel(L, r);
}

std::uint8_t TFightHum::ScaledSkillLevelPlus(
    std::int32_t Learned, std::int32_t LearnTop, std::uint16_t SkillId, std::int32_t Bonus) const
{
	const rSkillRec &r = SkillOrBlank(SkillId);
	if (LearnTop == 0) LearnTop = 1;
	// The bonus is added after the clamp and may pass the skill's battle maximum, for example 10 +
	// 2 = 12.
	return static_cast<std::uint8_t>(std::clamp(ClampLevel(r.MaxBattleLevel * Learned / LearnTop, r) + Bonus, 0, 255));
}

// Adds at most one level. The partner case needs 21052 at its top grade, two player cases need
// another skill at its top grade, and 14084 needs its own learned level to be 2 to 4.
std::uint8_t TFightHum::ExtraSkillLevel(std::uint16_t SkillId) const
{
	if (FightAuto == nullptr) return 0;
	const auto learnedToTop = [](std::uint16_t Skill) {
		const rSkillRec *r = FightAuto->SkillRecord(Skill);
		return r != nullptr && r->Key != 0 && FightAuto->LearnedLevel(r->Key) == r->MaxGrade;
	};
	if ((Kind == 4 || Kind == 24) && Id == 12017 && SkillId == 21000) {
		const std::uint8_t p = FightAuto->PartnerSlotById(12017);
		const std::uint8_t k = NpcSkillSlotOf(12017, 21052);
		const rSkillRec *r = FightAuto->SkillRecord(21052);
		if (p != 0 && k != 0 && r != nullptr && FightAuto->PartnerSkillLevel(p, k) == r->MaxGrade) return 1;
	}
	if (Kind == 1 && SkillId == 12707 && learnedToTop(12711)) return 1;
	if (Kind == 1 && SkillId == 13707 && learnedToTop(13709)) return 1;
	if (Kind == 1 && SkillId == 14084) {
		const rSkillRec *r = FightAuto->SkillRecord(14084);
		const std::uint8_t level = r != nullptr && r->Key != 0 ? FightAuto->LearnedLevel(r->Key) : 0;
		if (level >= 2 && level <= 4) return 1;
	}
	return 0;
}

std::uint8_t TFightHum::SkillLevelOf(std::uint16_t SkillId, bool Keep) const
{
	if (SkillId == 0) SkillId = ChosenSkill;
	const rSkillRec &r = SkillOrBlank(SkillId);
	std::int32_t L = 0;
	// Monsters, soldiers and other players: the level class of the record at the fighter's NPC
	// index (a player's index 0 reads the blank record 0).
	const auto otherRule = [&] {
		const rNpcRec *npc = FightAuto->NpcRecordAt(NpcTableIndex);
		const std::uint8_t cls = npc != nullptr ? npc->LevelClass : 2;
		// Class 0 uses half the top grade, class 1 the full grade, and other classes or a missing
		// record 0. With a top grade of 5, class 0 gives 2.
		const std::int32_t a = cls == 0 ? r.MaxGrade / 2 : cls == 1 ? r.MaxGrade : 0;
		return static_cast<std::int32_t>(ScaledSkillLevel(a, r.MaxGrade, SkillId));
	};
	if (FightAuto == nullptr) {
		L = 0;
	} else if (Kind == 1) {
		const std::uint16_t n = FightAuto->SkillNoIfLearned(SkillId);
		const std::uint8_t e = FightAuto->EquipSkillLevel(0, SkillId);
		const std::uint8_t learned = n != 0 ? FightAuto->LearnedLevel(n) : 0;
		// An equipment level replaces the learned level; the two are not added.
		L = ScaledSkillLevel(e != 0 ? e : learned, r.MaxGrade, SkillId);
		// The halving depends on the learned level even when equipment supplied L. The later
		// minimum of 1 keeps a halved 1 from ending at 0.
		if (SkillId == 12709 && learned < r.MaxGrade) L /= 2;
		// A zero maximum adds no share level rather than dividing by zero.
		if ((SkillId == 12412 || SkillId == 13412) && MaxHp > 0) {
			// Low Hp adds up to three levels: 300 of 1000 is 30 percent and adds one, while 200 of
			// 1000 is 20 percent and adds three, as it is also within 301.
			const auto share = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(Hp) * 100.0 / MaxHp));
			if (share <= 50) {
				++L;
				if (share <= 25) {
					++L;
					if (Hp <= 301) ++L;
				}
			}
		}
		L = std::max(L, 1);
	} else if (Kind == 4 || Kind == 24 || Kind == 32) {
		const std::uint8_t p = PartnerListSlot(*this);
		if (p >= 1 && p <= 10) {
			const std::uint32_t npc = FightAuto->PartnerId(p);
			const std::uint8_t k = NpcSkillSlotOf(npc, SkillId);
			const std::uint8_t e = FightAuto->EquipSkillLevel(p, SkillId);
			const std::uint8_t bonus = PartnerGearBonus(p, npc, r.Id);
			const std::uint8_t learned = k != 0 ? FightAuto->PartnerSkillLevel(p, k) : 0;
			const std::int32_t a = e != 0 ? e : learned;
			L = bonus == 0 ? ScaledSkillLevel(a, r.MaxGrade, SkillId) : ScaledSkillLevelPlus(a, r.MaxGrade, SkillId, bonus);
			// Replaces the result above, so equipment level and gear bonus do not count for this
			// skill; knowing 21089 adds one level instead.
			if (npc == 12065 && r.Id == 21083) {
				const std::uint8_t k89 = NpcSkillSlotOf(npc, 21089);
				const bool knows89 = k89 != 0 && FightAuto->PartnerSkillLevel(p, k89) >= 1;
				L = knows89 ? ScaledSkillLevelPlus(learned, r.MaxGrade, SkillId, 1)
				            : ScaledSkillLevel(learned, r.MaxGrade, SkillId);
			}
			L = std::max(L, 1);
		} else if (Kind == 32) {
			// A clone of no partner of the player: the level of the fighter it copies.
			const std::int32_t main = FightField != nullptr ? FightField->FindMainFighter(Slot) : 0;
			// Comparing main with Slot prevents endless recursion on the fighter itself. Keep is
			// true so that the field override is left to this outer call, and ExtraSkillLevel adds
			// nothing for kind 32, so no extra level counts twice.
			L = main != 0 && main != Slot ? FightField->Fighter(main).SkillLevelOf(SkillId, true) : otherRule();
		}
	} else {
		L = otherRule();
	}
	L += ExtraSkillLevel(SkillId);
	// Comes last because it discards the computed level. Keep lets a caller obtain that level
	// regardless of the field.
	if (!Keep && FightField != nullptr && (FightField->ViewOnly() || FightField->MapBattle())) L = r.Byte114 == 10 ? 10 : 20;
	return static_cast<std::uint8_t>(std::clamp(L, 0, 255));
}

std::uint8_t TFightHum::SkillAreaClass(std::uint16_t SkillId) const
{
	return SkillOrBlank(SkillId != 0 ? SkillId : ChosenSkill).Byte116;
}

// Area class 9 takes two passes, other classes one.
std::uint8_t TFightHum::AreaPassCount(std::uint16_t SkillId) const { return SkillAreaClass(SkillId) == 9 ? 2 : 1; }

// ---- The skill of an item command.

namespace {

std::uint16_t SkillOfItem(std::uint16_t ItemId, bool &HasSkill)
{
	HasSkill = false;
	if (ItemId == 0 || FightAuto == nullptr) return 0;
	const rItemRec *item = FightAuto->ItemRecord(ItemId);
	if (item == nullptr) return 0;
	// HasSkill separates an item without a skill from one whose skill cannot be used. Class 24
	// counts as having a skill even when its word is 0.
	if (item->Class != 24 && item->SkillWord == 0) return 0;
	HasSkill = true;
	const std::uint16_t skill = item->SkillWord;
	return FightAuto->SkillRecord(skill) != nullptr && FightAuto->SkillHasMotion(skill) ? skill : 0;
}

bool IsKnownItem(std::uint16_t ItemId) { return ItemId != 0 && FightAuto != nullptr && FightAuto->ItemRecord(ItemId) != nullptr; }

} // namespace

std::uint16_t TFightHum::ItemSkill(std::uint16_t ItemId) const
{
	if (ItemId == 0) ItemId = ChosenItem;
	if (!IsKnownItem(ItemId)) return 0;
	bool hasSkill = false;
	const std::uint16_t skill = SkillOfItem(ItemId, hasSkill);
	// Returned even when it is 0, so an item with an unusable skill does not reach the fallback.
	if (hasSkill) return skill;
	// For a valid slot the flag is read from the field's fighter, so a copied fighter object still
	// reports the field's state.
	const bool moved = FightField != nullptr && Slot < FieldSlots ? FightField->Fighter(Slot).Moved != 0 : Moved != 0;
	return moved ? 10001 : 60021;
}

std::uint16_t TFightHum::ItemSkillOrUse(std::uint16_t ItemId) const
{
	if (ItemId == 0) ItemId = ChosenItem;
	if (!IsKnownItem(ItemId)) return 0;
	bool hasSkill = false;
	const std::uint16_t skill = SkillOfItem(ItemId, hasSkill);
	if (hasSkill) return skill;
	// The fallback depends on Kind here, not on Moved as in ItemSkill.
	return Kind == 1 || Kind == 2 || Kind == 9 ? 10024 : 10025;
}

} // namespace orvel
