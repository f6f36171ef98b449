// The automatic-play settings rules of a fighter (revive, own HP and SP, the skill rotation,
// two fixed skills), the bag item pick, the take-off of worn-out equipment and the
// once-per-battle remote preselection (battle fighters). The record is read by offset.
#include <algorithm>
#include <limits>

#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"
#include "data/ItemRecord.h"
#include "data/TFSkill.h"

namespace orvel {

namespace {

// Offsets of the settings record's fields the battle reads.
enum AutoSetOffset : std::size_t {
	// Byte positions in the record. Changing one changes which setting a rule reads, with no error
	// from the compiler.
	kFixedSkillsOn = 7,
	kRotationOn = 9,
	kSelfCareOn = 10,
	kReviveOn = 11,
	kRemoteLineFlag = 13,
	kFixedSkill1 = 16,
	kFixedSkill2 = 18,
	// Three two-byte skills lie at 22, 24 and 26, and their one-byte target choices at 28, 29 and
	// 30.
	kRotationSkill1 = 22,
	kRotationTarget1 = 28,
	kHpThreshold = 34,
	kSpThreshold = 38,
	kHpMethod = 46,
	kSpMethod = 47,
	kReviveMethod = 48,
	// The four-byte action ids begin at odd offsets (49, 53, 57), which is why they are put
	// together byte by byte.
	kHpActionId = 49,
	kSpActionId = 53,
	kReviveActionId = 57,
	kRemoteLineMode = 74,
};

constexpr std::uint32_t kRotationSteps = 3;
constexpr std::uint8_t kWornOut = 230;
constexpr std::uint8_t kFullWear = 250;

// Low byte first: the bytes 0x11 and 0x27 give 0x2711, which is 10001.
std::uint16_t U16At(const AutoPlaySetBytes &S, std::size_t At) { return static_cast<std::uint16_t>(S[At] | S[At + 1] << 8); }

std::uint32_t U32At(const AutoPlaySetBytes &S, std::size_t At)
{
	// Each byte is widened to unsigned before the shift, so a high top byte is not shifted into
	// the sign of an int.
	return static_cast<std::uint32_t>(S[At]) | static_cast<std::uint32_t>(S[At + 1]) << 8
	    | static_cast<std::uint32_t>(S[At + 2]) << 16 | static_cast<std::uint32_t>(S[At + 3]) << 24;
}

std::int32_t I32At(const AutoPlaySetBytes &S, std::size_t At) { return static_cast<std::int32_t>(U32At(S, At)); }

// The present partner fighter of an id and owner while the player is in a battle.
std::int32_t PartnerFighterSlot(const TFightField &F, std::uint32_t Id, std::uint32_t Owner)
{
	if (FightAuto == nullptr || FightAuto->BattleState() == 0) return 0;
	for (std::int32_t i = 1; i < FieldSlots; ++i) {
		const TFightHum &f = F.Fighter(i);
		// Hit points are not checked, so a fallen partner can be returned; the rotation rule tests
		// for that itself.
		if (f.Active != 0 && f.Id == Id && (f.Kind == 4 || f.Kind == 24) && f.OwnerId == Owner) return i;
	}
	return 0;
}

// The owner's living partner fighter nearest to the fighter in Slot (the lower slot on a tie).
std::int32_t NearestPartnerFighter(const TFightField &F, std::int32_t Slot, std::uint32_t Owner)
{
	if (FightAuto == nullptr || FightAuto->BattleState() == 0) return 0;
	const TFightHum &me = F.Fighter(Slot);
	std::int32_t best = 999999, slot = 0;
	for (std::int32_t i = 1; i < FieldSlots; ++i) {
		const TFightHum &f = F.Fighter(i);
		if (f.Active == 0 || (f.Kind != 4 && f.Kind != 24) || f.OwnerId != Owner || f.Hp <= 0) continue;
		const std::int32_t d = CellDistance(me.CellX, me.CellY, f.CellX, f.CellY);
		// The strict comparison keeps the earlier slot when distances are equal.
		if (d < best) {
			best = d;
			slot = i;
		}
	}
	return slot;
}

} // namespace

// Slot 0 stands for the acting fighter. A result of 0 means the fighter is not one of the player's
// partners, or is not in the list.
std::uint8_t TFightField::OwnPartnerListSlot(std::int32_t Slot) const
{
	if (Slot == 0) Slot = ActingSlot;
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr) return 0;
	const TFightHum &f = Fighter(Slot);
	if ((f.Kind != 4 && f.Kind != 24 && f.Kind != 32) || f.OwnerId != FightAuto->PlayerId()) return 0;
	return FightAuto->PartnerSlotById(f.Id);
}

// Only notes the first usable bag slot holding the item; the use itself is sent later by
// AutoUseItemOnTarget.
bool TFightField::AutoPickBagItem(std::uint16_t ItemId, std::int32_t Slot)
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr || ItemId == 0 || FightAuto->ItemRecord(ItemId) == nullptr) return false;
	for (std::uint8_t b = 1; b <= 50; ++b) {
		const AutoItemSlot s = FightAuto->BagSlot(b);
		if (s.ItemId != ItemId || s.Count == 0 || !FightAuto->CanUseBagSlot(b)) continue;
		Fighter(Slot).ChosenItem = ItemId;
		Fighter(Slot).ChosenItemSlot = b;
		return true;
	}
	return false;
}

// Tries the rules in a fixed order and returns at the first that commits, so revival comes before
// self-care and self-care before the skills. Nothing is sent here: the outcome is left in
// ChosenItem, ChosenSkill and AutoTarget.
void TFightField::ApplyAutoPlaySet(const AutoPlaySetBytes &Set, std::int32_t Slot)
{
	if (Slot == 0) Slot = ActingSlot;
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr || !FightAuto->AutoPlayRunning() || !FightAuto->RemoteControl()) return;
	TFightHum &a = Fighter(Slot);
	// A rule commits when its item was picked or its skill was accepted.
	const auto commitSkill = [&](std::uint16_t Skill, std::int32_t Target) {
		ChooseSkill(Skill, false, Slot);
		if (a.ChosenSkill == 0) return false;
		const rSkillRec *r = FightAuto->SkillRecord(Skill);
		// Only these target kinds take the rule's target; for the others AutoTarget stays as it
		// was.
		if (r != nullptr && (r->TargetKind == 1 || r->TargetKind == 3 || r->TargetKind == 5))
			a.AutoTarget = static_cast<std::uint32_t>(Target);
		return true;
	};
	const auto commitAction = [&](std::uint8_t Method, std::uint32_t Action, std::int32_t Target) {
		// Refused before narrowing, since 65537 would otherwise turn into id 1.
		if (Action > 65535) return false;
		const auto id = static_cast<std::uint16_t>(Action);
		// Method 1 means an item from the bag; any other method treats the id as a skill.
		if (Method == 1) {
			if (!AutoPickBagItem(id, Slot)) return false;
			a.AutoTarget = static_cast<std::uint32_t>(Target);
			return true;
		}
		return commitSkill(id, Target);
	};
	// 1: revive a fallen ally.
	if (Set[kReviveOn] != 0 && U32At(Set, kReviveActionId) != 0 && Set[kReviveMethod] != 0) {
		const std::int32_t own = IndexOfPlayer(static_cast<std::int32_t>(FightAuto->PlayerId()));
		// Without a fighter of the player's own on the field, side 2 is assumed.
		const std::uint8_t side = own != 0 && Fighter(own).Side == 1 ? 1 : 2;
		const std::uint32_t action = U32At(Set, kReviveActionId);
		const bool item = Set[kReviveMethod] == 1;
		const std::int32_t t = FindSideFighter(side, 1, 3, item, static_cast<std::uint16_t>(action));
		// Items and action 60041 skip the skill check; any other skill has to pass it for this
		// target.
		if (t != 0 && (item || action == 60041 || IsAutoSkillAllowed(static_cast<std::uint16_t>(action), Slot, t))
		    && commitAction(Set[kReviveMethod], action, t))
			return;
	}
	// 2 and 3: the fighter's own HP and SP.
	if (Set[kSelfCareOn] != 0) {
		// Low means strictly below both the maximum and the threshold: with a threshold of 500 and
		// a maximum of 800, 499 triggers and 500 does not. A fighter at 0 is left to the revive
		// rule.
		const bool hpLow = a.Hp < a.MaxHp && a.Hp != 0 && a.Hp < I32At(Set, kHpThreshold);
		if (U32At(Set, kHpActionId) != 0 && Set[kHpMethod] != 0 && hpLow && commitAction(Set[kHpMethod], U32At(Set, kHpActionId), Slot))
			return;
		const bool spLow = a.Hp > 0 && a.Sp < a.MaxSp && a.Sp < I32At(Set, kSpThreshold);
		if (U32At(Set, kSpActionId) != 0 && Set[kSpMethod] != 0 && spLow && commitAction(Set[kSpMethod], U32At(Set, kSpActionId), Slot))
			return;
	}
	// 4: the rotation, once per turn, never wound back.
	if (Set[kRotationOn] != 0) {
		std::uint8_t owner = 0;
		// The player's own fighter uses rotation entry 0, partners their list slot 1 to 10.
		// Leaving here also skips the fixed skills.
		if (a.Kind != 1 && (owner = OwnPartnerListSlot(Slot)) == 0) return;
		if (owner > 10) return;
		std::uint32_t &i = RotationIndex[owner];
		std::uint8_t &hold = RotationHold[owner];
		bool committed = false;
		for (std::uint32_t attempt = 0; attempt < kRotationSteps && !committed; ++attempt) {
			// While hold is 0 a refused step moves on to the next: from index 0, step 1 refused
			// and step 2 accepted leaves the index at 2. Once hold is set the same step is
			// retried. An index of 4 means all three steps are used up.
			if (hold == 0 && i <= kRotationSteps) ++i;
			if (i == 0 || i > kRotationSteps) break;
			const std::uint16_t skill = U16At(Set, kRotationSkill1 + 2 * (i - 1));
			// An empty step ends the search, so steps after it are not looked at.
			if (skill == 0) break;
			std::int32_t t = 0;
			switch (Set[kRotationTarget1 + (i - 1)]) {
			case 2: t = IndexOfPlayer(static_cast<std::int32_t>(FightAuto->PlayerId())); break;
			case 3:
				// For the player's fighter choice 3 is the nearest living partner; for a partner
				// it is the fighter with its own id.
				t = a.Kind == 1 ? NearestPartnerFighter(*this, Slot, FightAuto->PlayerId())
				                : PartnerFighterSlot(*this, a.Id, FightAuto->PlayerId());
				break;
			default: break;
			}
			// A fallen target is dropped, and the skill is then judged as having no target.
			if (t != 0 && Fighter(t).Hp <= 0) t = 0;
			if (!IsAutoSkillAllowed(skill, Slot, t)) continue;
			ChooseSkill(skill, false, Slot);
			if (a.ChosenSkill == 0) continue;
			if (t != 0) a.AutoTarget = static_cast<std::uint32_t>(t);
			committed = true;
		}
		// Set even when no step committed, so later calls do not advance the index while it stays
		// set.
		hold = 1;
		if (committed) return;
	}
	// 5: the two fixed skills.
	if (Set[kFixedSkillsOn] != 0)
		for (const std::size_t at : { std::size_t { kFixedSkill1 }, std::size_t { kFixedSkill2 } }) {
			ChooseSkill(U16At(Set, at), false, Slot);
			if (a.ChosenSkill != 0) return;
		}
}

// Works out once which skill each of the player's fighters would use and stores it in
// RemoteSkills. The choices are then cleared so that they do not count as real ones when the
// fighter acts.
void TFightField::PreselectRemoteCommands()
{
	if (!MapBattle() || RemotePreselected != 0 || FightAuto == nullptr) return;
	const std::uint32_t player = FightAuto->PlayerId();
	const auto preselect = [&](std::int32_t Slot, std::uint8_t K) {
		if (Slot < 1 || Slot > 100) return;
		const AutoPlaySetBytes set = FightAuto->AutoPlaySetOf(K);
		ApplyAutoPlaySet(set, Slot);
		// One record with this setting is enough to turn the rule on for the whole field;
		// AutoActOnTarget reads it.
		if (set[kRemoteLineFlag] != 0 && set[kRemoteLineMode] == 3) RemoteLineRule = 1;
		TFightHum &f = Fighter(Slot);
		// When a rule picked an item, RemoteSkills keeps its former value for this entry.
		if (f.ChosenItem == 0) {
			AutoChooseAttack(Slot, true);
			RemoteSkills[K] = f.ChosenSkill;
			f.ChosenSkill = 0;
		}
		f.ChosenItem = 0;
		f.ChosenItemSlot = 0;
	};
	// Entry 0 is the player. A fighter that is not on the field comes back as slot 0, which
	// preselect ignores.
	preselect(IndexOfPlayer(static_cast<std::int32_t>(player)), 0);
	if (const std::uint8_t p = FightAuto->ActivePartnerSlot(); p >= 1 && p <= 10)
		preselect(PartnerFighterSlot(*this, FightAuto->PartnerId(p), player), p);
	for (std::uint8_t m = 1; m <= 10; ++m) {
		// The number m only finds the partner; its list slot n selects the settings and the
		// RemoteSkills entry.
		const std::uint8_t n = FightAuto->PartnerSlotByNo(m);
		if (n >= 1 && n <= 10 && FightAuto->IsExtraBattlePartner(n)) preselect(PartnerFighterSlot(*this, FightAuto->PartnerId(n), player), n);
	}
	RemotePreselected = 1;
}

// Returns true only when a take-off order was sent, which ends the caller's frame. Owner 0 is the
// player, 1 to 10 a partner of the list.
bool TFightField::AutoTakeOffWorn(std::uint8_t Position, std::int32_t Slot)
{
	if (FightAuto == nullptr || !FightAuto->AutoPlayRunning() || !FightAuto->AutoTakeOff() || FightAuto->TakeOffPending())
		return false;
	if (Slot < 1 || Slot > 100 || Position > 6) return false;
	const TFightHum &a = Fighter(Slot);
	std::uint8_t owner = 0;
	if (a.Kind == 4 || a.Kind == 24) {
		if (a.OwnerId != FightAuto->PlayerId()) return false;
		for (std::uint8_t n = 1; n <= 10 && owner == 0; ++n)
			if (FightAuto->PartnerId(n) == a.Id) owner = n;
		if (owner == 0) return false;
	} else if (a.Kind != 1) {
		return false;
	}
	const AutoItemSlot piece = FightAuto->EquipPiece(owner, Position);
	if (piece.ItemId == 0) return false;
	const rItemRec *item = FightAuto->ItemRecord(piece.ItemId);
	// A piece without an item record counts as 0 uses and falls under the plain wear limit.
	const std::uint16_t uses = item != nullptr ? item->UseCount : 0;
	// A use count above the full wear would wear nothing per use: the plain wear rule judges it.
	const bool worn = uses != 0 && uses <= kFullWear ? (kFullWear - piece.Wear) / (kFullWear / uses) < 3 : piece.Wear >= kWornOut;
	// Wear grows toward 250 and a piece is worn with fewer than 3 uses left. With 50 uses each
	// costs 5: wear 236 leaves 14 / 5 = 2 and comes off, wear 235 leaves 3 and stays on.
	if (!worn) return false;
	FightAuto->ShowEquipOwner(owner == 0 ? 0 : FightAuto->PartnerEquipWindowNo(owner));
	const std::uint8_t cell = FightAuto->FreeBagCellFor(piece.ItemId);
	// Having no free bag cell stops the order only while the warehouse is busy; otherwise it goes
	// out with cell 0.
	if (cell == 0 && FightAuto->WarehouseBusy()) return false;
	// Marks the order as pending, which keeps RunAutoPlay and this method from sending another
	// until the mark is cleared.
	FightAuto->SetTakeOffPending();
	FightAuto->SendTakeOff(owner, Position, cell);
	return true;
}

} // namespace orvel
