// Skill usability on the battle field (battle fighters): whether a skill has a target within
// reach (with the answer cache), the rule check of a fighter's skill, partner-calling skills,
// consumables, items on a cell and what the command bar may offer.
#include <algorithm>
#include <array>
#include <string_view>

#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "data/ItemRecord.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"

namespace orvel {

namespace {

constexpr std::uint16_t kOwnerSkill = 21087;
constexpr std::uint8_t kBattleItemKind = 8;
constexpr std::uint8_t kBagSlots = 50;

// For these use kinds SkillUsable ignores a remembered answer and searches the field again.
bool IsSearchedAlways(std::uint8_t UseKind) { return UseKind == 1 || UseKind == 2 || UseKind == 4 || UseKind == 5; }

// First and Last are both included. Items are tried in order, so an earlier one is used up before
// a later one is looked for.
struct GlazeRule {
	std::uint16_t First, Last;
	std::array<std::uint16_t, 3> Items;
	std::string_view Text;
};
constexpr GlazeRule kGlazeRules[] = {
	{ 12512, 12514, { 33039, 33037, 33034 }, "Cant use without water glaze" },
	{ 13512, 13514, { 33040, 33038, 33035 }, "Cant use without fire glaze" },
};

} // namespace

// Looks for one valid target within the skill's area, fighters first and then structures, and
// stops at the first. The answer is remembered per slot and skill.
bool TFightField::SkillUsable(std::int32_t Slot, std::uint16_t SkillId)
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr) return false;
	const rSkillRec *r = FightAuto->SkillRecord(SkillId);
	if (r == nullptr) return false;
	const TFightHum &a = Fighter(Slot);
	const std::uint8_t use = r->Byte29, kind = r->TargetKind;
	const std::int32_t level = a.SkillLevelOf(SkillId, false);
	// A held answer is returned without a search, except in a city war battle. SetActingSlot is
	// what empties the store when another fighter commands.
	if (!IsCityWarBattle() && !IsSearchedAlways(use) && LookupSkill(Slot, SkillId)) return SkillMemoUsable[SkillId] != 0;
	const std::int32_t index = host_.SkillIndexOfId(SkillId);
	const auto inArea = [&](GridCell c) {
		return IsCellInSkillArea(*this, a.BodySize, a.CellX, a.CellY, c.X, c.Y, SkillId, level);
	};
	const auto search = [&] {
		for (std::int32_t i = 1; i < FieldSlots; ++i) {
			const TFightHum &t = Fighter(i);
			if (t.Id == 0) continue;
			// This skill considers the fighter's owner only, and below it needs a valid target but
			// no reach.
			if (SkillId == kOwnerSkill && t.Id != a.OwnerId) continue;
			if (TFSkill::IsSkill14076Group(SkillId) && (t.Statuses[1].Code != 0 || t.Statuses[2].Code != 0 || t.Statuses[3].Code != 0))
				continue;
			if (!FightAuto->IsValidFighterTarget(kind, use, Slot, t.CellX, t.CellY, index)) continue;
			if (SkillId == kOwnerSkill) return true;
			// A large target counts when any cell it covers lies in the area, even if its own cell
			// does not.
			for (const GridCell c : FootprintCells({ t.CellX, t.CellY }, t.BodySize))
				if (inArea(c)) return true;
		}
		// This group works on fighters alone, so structures are never tried.
		if (TFSkill::IsSkill14076Group(SkillId)) return false;
		for (std::int32_t j = 1; j <= ElementCount && j < FieldElements; ++j) {
			const FieldElement &e = Elements[static_cast<std::size_t>(j)];
			if (e.Broken != 0 || e.Live == 0 || e.Solid != 0 || e.Footprint.empty()) continue;
			for (std::size_t n = 0; n < e.Footprint.size() && n < 30; ++n) {
				const GridCell c = e.Footprint[n];
				// The first cell that is not valid gives up this structure and moves on to the
				// next.
				if (!FightAuto->IsValidStructureTarget(kind, Slot, c.X, c.Y, index)) break;
				if (inArea(c)) return true;
			}
		}
		return false;
	};
	const bool usable = search();
	RememberSkill(Slot, SkillId, usable);
	return usable;
}

// Tests one fixed target, the local player, who must be on the field with at least 1 HP. Unlike
// SkillUsable it measures to the player's own cell only and remembers nothing.
bool TFightField::PartnerCanGuardPlayer(std::int32_t Slot)
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr) return false;
	const rSkillRec *r = FightAuto->SkillRecord(kGuardSkill);
	if (r == nullptr) return false;
	const TFightHum &g = Fighter(Slot);
	const std::int32_t level = g.SkillLevelOf(kGuardSkill, false);
	const std::int32_t p = IndexOfPlayer(static_cast<std::int32_t>(FightAuto->PlayerId()));
	if (p == 0 || Fighter(p).Hp < 1) return false;
	const TFightHum &player = Fighter(p);
	if (!FightAuto->IsValidFighterTarget(r->TargetKind, r->Byte29, Slot, player.CellX, player.CellY, host_.SkillIndexOfId(kGuardSkill)))
		return false;
	return IsCellInSkillArea(*this, g.BodySize, g.CellX, g.CellY, player.CellX, player.CellY, kGuardSkill, level);
}

// Walks the bag, asks SkillUsable for each ready item's skill and stops at the first that works. A
// fighter on auto gets false at once.
bool TFightField::HasUsableBattleItem(std::int32_t Slot)
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr || IsFighterOnAuto(Slot) != 0) return false;
	TFightHum &f = Fighter(Slot);
	// The usability test reads the item as the fighter's chosen one; the fighter's own choice
	// comes back either way.
	const std::uint16_t chosen = f.ChosenItem;
	bool found = false;
	for (std::uint8_t s = 1; s <= kBagSlots && !found; ++s) {
		const std::uint16_t id = FightAuto->BagSlot(s).ItemId;
		const rItemRec *item = id != 0 ? FightAuto->ItemRecord(id) : nullptr;
		// Passed over are unknown items, those cooling down, those with the lowest bit of Flag128
		// set and those of another use kind.
		if (item == nullptr || FightAuto->IsItemCoolingDown(id) || (item->Flag128 & 1) != 0
		    || item->BattleUseKind() != kBattleItemKind)
			continue;
		const std::uint16_t skill = f.ItemSkillOrUse(id);
		f.ChosenItem = id;
		found = SkillUsable(Slot, skill);
	}
	f.ChosenItem = chosen;
	return found;
}

// Returns 0 when the skill may be used, 254 for no skill, 255 for no fighter or no fit partner,
// and otherwise the rule check's own reason. SkillId is set to 0 along with the 255s given here,
// so callers must read it again afterwards.
std::uint8_t TFightField::CheckFighterSkill(std::uint8_t Slot, std::uint16_t &SkillId, bool ShowNotices)
{
	if (SkillId == 0) return 254;
	if (Slot < 1 || Slot > 100 || Fighter(Slot).Id == 0 || FightAuto == nullptr) {
		SkillId = 0;
		return 255;
	}
	// A kind 32 fighter is judged by its main fighter when one is found, but the energy below is
	// still its own.
	std::int32_t m = Slot;
	if (Fighter(Slot).Kind == 32) {
		const std::int32_t main = FindMainFighter(Slot);
		if (main != 0) m = main;
	}
	// Capped before narrowing: 300 is passed as 255, where a bare cast would make it 44.
	const auto energy = static_cast<std::uint8_t>(std::min<std::uint16_t>(Fighter(Slot).Energy, 255));
	const std::uint8_t reason = FightAuto->CheckSkillUse(Fighter(m), SkillId, energy, ShowNotices);
	if (reason != 0) return reason;
	// The answer may be 256, which would turn into 0, a success, in the 8-bit result. Hence the
	// fixed 255.
	if (CheckPartnerSkillTarget(m, SkillId, ShowNotices) != 0) {
		SkillId = 0;
		return 255;
	}
	return 0;
}

// Returns 0 when the skill calls no partner or the commanding fighter is not of kind 1, 255 when
// the partner is not ready and 256 when it is out of reach. The caller in question is the acting
// fighter; Slot is only checked for being positive.
std::int32_t TFightField::CheckPartnerSkillTarget(std::int32_t Slot, std::uint16_t SkillId, bool ShowNotices)
{
	if (Slot < 1 || FightAuto == nullptr) return 0;
	const rSkillRec *r = FightAuto->SkillRecord(SkillId);
	const TFightHum *acting = ActingFighter();
	const std::uint16_t partner = r != nullptr ? r->Word56 : 0;
	if (acting == nullptr || acting->Kind != 1 || partner == 0) return 0;
	std::int32_t p = 0;
	for (std::int32_t i = 1; i < FieldSlots && p == 0; ++i) {
		const TFightHum &f = Fighter(i);
		if (f.Id != 0 && f.Active != 0 && (f.Kind == 4 || f.Kind == 24) && f.OwnerId == acting->Id && f.Id == partner) p = i;
	}
	// p is still 0 here when the partner is not on the field.
	if (FightAuto->CheckPartnerReady(acting->Id, partner, ShowNotices, p, true) == 0) return 255;
	return FightAuto->IsPartnerWithinReach(acting->Id, p, ShowNotices) ? 0 : 256;
}

// Returns 0 when the skill needs no glaze or one was found, and 1 when it is refused. Skill 12513,
// for example, looks for 33039, then 33037, then 33034.
std::uint8_t TFightField::CheckSkillConsumable(std::uint16_t SkillId, bool ShowNotices)
{
	TFightHum *acting = ActingFighter();
	// Cleared first, so that a slot found for an earlier skill does not linger.
	if (acting != nullptr) acting->ConsumableSlot = 0;
	const GlazeRule *rule = nullptr;
	for (const GlazeRule &g : kGlazeRules)
		if (SkillId >= g.First && SkillId <= g.Last) rule = &g;
	if (rule == nullptr || FightAuto == nullptr) return 0;
	for (const std::uint16_t item : rule->Items)
		if (const std::uint8_t slot = FightAuto->FindItemSlot(item); slot != 0) {
			if (acting != nullptr) acting->ConsumableSlot = slot;
			return 0;
		}
	if (ShowNotices) host_.ShowNotice(rule->Text, 2000);
	// A refusal withdraws the choice and brings the buttons back even when no notice is wanted.
	CancelSkillChoice();
	if (FightManage != nullptr) FightManage->Host().ShowCommandButtons(true);
	return 1;
}

// Item sub-kind 118 wants a target without HP, the others one with HP. Both refuse a DeadPose
// other than 0, and a refusal always shows its notice.
bool TFightField::CheckItemTarget(std::uint16_t ItemId, std::int32_t X, std::int32_t Y)
{
	const rItemRec *item = FightAuto != nullptr && ItemId != 0 ? FightAuto->ItemRecord(ItemId) : nullptr;
	if (item == nullptr) return false;
	const TFightHum &t = Fighter(GetCellFighter(X, Y));
	if (item->SubKind == 118) {
		if (t.Hp < 1 && t.DeadPose == 0) return true;
		host_.ShowNotice("Can use only on dead", 1200);
		return false;
	}
	if (t.Hp > 0 && t.DeadPose == 0) return true;
	host_.ShowNotice("Can't use on dead", 1200);
	return false;
}

bool TFightField::CanOfferSkill(std::uint16_t SkillId)
{
	const TFightHum *a = ActingFighter();
	const rSkillRec *r = FightAuto != nullptr ? FightAuto->SkillRecord(SkillId) : nullptr;
	if (a == nullptr || r == nullptr) return false;
	if (r->Class == 0) return true;
	const std::uint16_t cost = FightAuto->SkillSpCost(SkillId);
	if (a->Kind == 1) {
		// Class 8 skills are offered without having been learned, but their cost still counts.
		if (r->Class != 8 && FightAuto->SkillNoIfLearned(SkillId) == 0) return false;
		return cost <= FightAuto->PlayerSp();
	}
	if (a->Kind == 4 || a->Kind == 24) {
		const std::uint8_t p = FightAuto->PartnerSlotById(a->Id);
		if (p == 0) return false;
		// The id is tested against 65535 before narrowing, so a larger one finds no record instead
		// of a wrong one.
		const std::uint32_t npcId = FightAuto->PartnerId(p);
		const rNpcRec *npc = npcId <= 65535 ? FightAuto->NpcRecord(static_cast<std::uint16_t>(npcId)) : nullptr;
		if (npc == nullptr || std::find(npc->Skills.begin(), npc->Skills.end(), SkillId) == npc->Skills.end()) return false;
		return cost <= FightAuto->PartnerSp(p);
	}
	// Kind 32 is offered any known skill without a look at its cost; the remaining kinds are
	// offered class 0 skills only.
	return a->Kind == 32;
}

} // namespace orvel
