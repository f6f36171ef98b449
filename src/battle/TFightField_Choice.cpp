// The skill and item choice of the fighter taking orders, the fighter look-ups and the two
// automatic orders with the two movement rules of automatic play (battle fighters).
#include <algorithm>

#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "data/ItemRecord.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"

namespace orvel {

namespace {

constexpr std::int32_t kLearnNoticeMs = 2000;
constexpr std::int32_t kItemNoticeMs = 1200;
constexpr std::uint16_t kChosenCloneSkill = 21018;

void SetCommandMode(std::uint8_t Mode)
{
	if (FightManage != nullptr) FightManage->CommandMode = Mode;
}

void ShowButtons(bool Shown)
{
	if (FightManage != nullptr) FightManage->Host().ShowCommandButtons(Shown);
}

bool IsCastleMapGuard(std::int32_t Map, const FieldElement &E)
{
	switch (Map) {
	case 10065: return E.Name == "21150";
	case 10066: return E.Name == "21090" || E.Name == "21010";
	case 10068: return E.Name == "21120";
	default: return false;
	}
}

} // namespace

TFightHum *TFightField::ActingFighter()
{
	return ActingSlot >= 1 && ActingSlot < FieldSlots ? &Fighter(ActingSlot) : nullptr;
}

// Stores the skill as the fighter's choice, then checks it and prepares cursor, reach and command
// windows. The refusals come after the choice is stored, so they leave ChosenSkill set and the
// cursor and buttons untouched.
void TFightField::ChooseSkill(std::uint16_t SkillId, bool ShowNotices, std::int32_t Slot)
{
	if (Slot == 0) Slot = ActingSlot;
	if (Slot < 1 || Slot > 100) return;
	TFightHum &f = Fighter(Slot);
	CheckFighterSkill(static_cast<std::uint8_t>(Slot), SkillId, ShowNotices);
	f.ChosenSkill = SkillId;
	f.ChosenItem = 0;
	SetCommandMode(0);
	// For a fighter of kind 1 the id 65535 stands for the special skill, so it is replaced before
	// the index and record are looked up.
	if (f.Kind == 1 && f.ChosenSkill == 65535 && FightAuto != nullptr) f.ChosenSkill = FightAuto->SpecialSkillId();
	const std::uint8_t partner = FightAuto == nullptr ? 0 : f.Kind == 4 ? FightAuto->ActivePartnerSlot() : f.Kind == 24 ? f.PartnerNo : 0;
	const std::int32_t index = host_.SkillIndexOfId(f.ChosenSkill);
	const rSkillRec *r = FightAuto != nullptr ? FightAuto->SkillRecord(f.ChosenSkill) : nullptr;
	// The record is null whenever FightAuto is, so the code after this return may use FightAuto
	// without a test of its own.
	if (index < 1 || index > 2000 || r == nullptr) {
		f.MoveMode = 0;
		return;
	}
	const std::uint16_t k = f.ChosenSkill;
	std::int32_t cursor = -1;
	if (r->Byte29 == 10 || r->Byte29 == 12) cursor = 0;
	else if (r->Byte29 == 11) cursor = 8;
	else if (k == kGuardSkill) cursor = 7;
	else if (r->Class == 0) cursor = 6;
	if (cursor < 0) {
		const bool partnerFighter = f.Kind == 4 || f.Kind == 24;
		if (Slot == 1 || !partnerFighter) {
			if (r->Key == 0) return;
			if (FightAuto->EquipSkillLevel(0, k) == 0 && FightAuto->LearnedLevel(r->Key) == 0) {
				host_.ShowNotice("Can't learn", kLearnNoticeMs);
				return;
			}
		} else if (FightAuto->EquipSkillLevel(partner, k) == 0) {
			const rNpcRec *npc = f.Id <= 65535 ? FightAuto->NpcRecord(static_cast<std::uint16_t>(f.Id)) : nullptr;
			// Counts the entries that are not k, so 6 is taken as not found, and a missing record
			// counts the same. If k fills one of six entries the count is 5 and the skill passes.
			const auto differ = npc == nullptr ? 6 : std::count_if(npc->Skills.begin(), npc->Skills.end(), [k](std::uint16_t s) { return s != k; });
			if (k == kChosenCloneSkill) {
				// This skill need not be in the list, but has its own limits on copies and side
				// size; it is refused without a notice.
				if (CountFighterCopies(Slot) > 1 || CountSideFighters(f.Side) >= 50 || f.TimedStatusCode[7] == 53) return;
			} else if (differ == 6) {
				host_.ShowNotice("Can't learn", kLearnNoticeMs);
				return;
			}
		}
		cursor = 7;
	}
	host_.SetBaseCursor(static_cast<std::uint8_t>(cursor));
	if (IsCityWarBattle() && f.Side != 2 && KeepWallUp()) f.BuildBuildingReach(false, 0, 0);
	const std::int32_t map = FightAuto->MapNo();
	if (f.Side != 2)
		for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
			const FieldElement &e = Elements[static_cast<std::size_t>(i)];
			if (e.Broken == 0 && e.Live != 0 && IsCastleMapGuard(map, e)) {
				f.BuildGuardReach(false, 0, 0);
				break;
			}
		}
	ShowButtons(false);
	FightAuto->HideChoiceWindows(!FightAuto->AutoPlayRunning());
}

void TFightField::CancelSkillChoice()
{
	host_.SetBaseCursor(0);
	if (FightManage == nullptr || FightManage->CommandMode == 0) ChooseSkill(0, true, 0);
	if (FightAuto == nullptr || FightAuto->BattleState() == 4) return;
	if (FightAuto->CommandBarSlot() != ActingSlot) FightAuto->ShowFighterCommands(ActingSlot);
}

// Runs through the refusals and stores the item only when none applies and there is an acting
// fighter; a refusal shows its notice and leaves the former choice as it was.
void TFightField::ChooseItem(std::uint16_t ItemId, std::int32_t BagSlot)
{
	if (ItemId < 1 || BagSlot < 1 || BagSlot > 50 || FightAuto == nullptr) return;
	const rItemRec *item = FightAuto->ItemRecord(ItemId);
	if (item == nullptr) return;
	const auto refuse = [&](std::string_view Text, std::int32_t Ms) { host_.ShowNotice(Text, Ms); };
	const AutoItemSlot bag = FightAuto->BagSlot(static_cast<std::uint8_t>(BagSlot));
	if (bag.ItemId == ItemId && bag.Count == 0) return refuse("Not enough items", kItemNoticeMs);
	if (item->SubKind == 127 || item->SubKind == 128) return refuse("Can't use here", kItemNoticeMs);
	if (item->Class == 24) {
		const std::uint16_t skill = item->SkillWord;
		if (FightAuto->SkillRecord(skill) == nullptr || !FightAuto->SkillHasMotion(skill))
			return refuse("Unavailable", kItemNoticeMs);
	} else {
		if (item->Kind != 8) return refuse("Unavailable", kItemNoticeMs);
		if (ItemId == 34026 || ItemId == 34029 || ItemId == 34168) return refuse("Can't use here", kItemNoticeMs);
		if (item->EffectKind[0] == 0) return refuse("Unavailable", kItemNoticeMs);
	}
	if (TFightHum *a = ActingFighter()) {
		const std::int32_t map = FightAuto->MapNo();
		if (IsInProtectionArea(a->CellX, a->CellY)) return refuse("Can't use, safe area", 2000);
		if (ItemId == 33036 && map != 10065 && map != 10066 && map != 10068) return refuse("Can't use here", kItemNoticeMs);
		a->ChosenItem = ItemId;
		a->ChosenItemSlot = static_cast<std::uint8_t>(BagSlot);
		// A fighter holds either an item or a skill; ChooseSkill clears the item in the same way.
		a->ChosenSkill = 0;
		host_.SetBaseCursor(7);
		SetCommandMode(0);
	}
	if (const TFightHum *a = ActingFighter(); a != nullptr && a->ChosenItem != 0) ShowButtons(false);
}

std::int32_t TFightField::IndexOfPlayer(std::int32_t Id) const
{
	if (host_.PlayerBattleState() == 0) return 0;
	for (std::int32_t i = 1; i < FieldSlots; ++i) {
		const TFightHum &f = Fighter(i);
		if (f.Active != 0 && f.Id == static_cast<std::uint32_t>(Id) && (f.Kind == 1 || f.Kind == 2)) return i;
	}
	return 0;
}

// Gives the slot of the Nth living fighter over two columns, 4 then 3 in mode 1 and 1 then 2 in
// mode 2, from y 1 up. With fewer than N it gives the last one found, or 0: N = 3 with two living
// gives the second.
std::int32_t TFightField::FindColumnFighter(std::uint8_t Mode, std::int32_t N) const
{
	if (Mode != 1 && Mode != 2) return 0;
	const std::int32_t columns[2] = { Mode == 1 ? 4 : 1, Mode == 1 ? 3 : 2 };
	std::int32_t count = 0, last = 0;
	for (const std::int32_t x : columns)
		for (std::int32_t y = 1; y <= 100; ++y) {
			const rFightCell &c = Cells.At(x, y);
			if (c.OccupantId == 0 || c.OccupantSlot == 0 || c.OccupantSlot >= FieldSlots) continue;
			if (Fighter(c.OccupantSlot).Hp == 0) continue;
			last = c.OccupantSlot;
			if (++count == N) return last;
		}
	return last;
}

// Gives the slot of the Nth fighter of a side that counts under Mode: 0 living, 1 wounded, 2 short
// of Sp, 3 fallen. If fewer than N count, the last of them is given, or 0.
std::int32_t TFightField::FindSideFighter(
    std::uint8_t Side, std::int32_t N, std::uint8_t Mode, bool ItemFlag, std::uint16_t ActionId) const
{
	if ((Side != 1 && Side != 2) || Mode > 3) return 0;
	const TFightHum *acting = ActingSlot >= 1 && ActingSlot < FieldSlots ? &Fighter(ActingSlot) : nullptr;
	const bool reviveKind = BattleKind == 3 || BattleKind == 4 || BattleKind == 8 || BattleKind == 9 || BattleKind == 14
	    || BattleKind == 15;
	const bool reviveException = !ItemFlag && ActionId == 21008 && acting != nullptr && acting->Id == 12017
	    && acting->Kind != 1 && acting->Kind != 2;
	std::int32_t lowHp = 65535, lowSp = 65535, count = 0, last = 0;
	for (std::int32_t i = 1; i < FieldSlots; ++i) {
		const TFightHum &f = Fighter(i);
		// An empty slot keeps no fighter to heal or revive, whatever side it last held.
		if (f.Id == 0 || f.Side != Side) continue;
		bool counts = false;
		switch (Mode) {
		case 0: counts = f.Hp != 0; break;
		case 1:
			// A fighter counts only with a lower Hp than those counted before. Wounded fighters
			// with 80, 50, 60 and 30 count at 80, 50 and 30, so N = 2 gives the second and a large
			// N the weakest. A skill also passes over those whose StatusSkills already hold it; an
			// item does not.
			counts = f.Hp != 0 && f.Hp < lowHp && f.Hp < f.MaxHp
			    && (ItemFlag || std::find(f.StatusSkills.begin(), f.StatusSkills.end(), ActionId) == f.StatusSkills.end());
			if (counts) lowHp = f.Hp;
			break;
		case 2:
			counts = f.Hp > 0 && f.Sp < lowSp && f.Sp < f.MaxSp && (ItemFlag || ActionId != 15075 || i != ActingSlot);
			if (counts) lowSp = f.Sp;
			break;
		// In the battle kinds of reviveKind a fallen fighter with ReviveLimited set does not
		// count, except for the fighter and skill of reviveException.
		default: counts = f.Hp == 0 && !(reviveKind && f.ReviveLimited != 0 && !reviveException); break;
		}
		if (!counts) continue;
		last = i;
		if (++count == N) return i;
	}
	return last;
}

namespace {

// Sends the order for Slot and moves on to the next fighter. The cell is kept in the command
// fields only around SendCommand, and the chosen skill and item are cleared after it, so they are
// still set while the order goes out.
void SendAutoOrder(TFightField &Field, FightFieldHost &Host, std::int32_t Slot, std::uint8_t Sub, std::int32_t X, std::int32_t Y)
{
	if (Slot < 1 || Slot > 100) return;
	TFightHum &f = Field.Fighter(Slot);
	f.Commanded = 1;
	// The value is limited before the cast to a byte, so 300 becomes 255 and -1 becomes 0 instead
	// of wrapping.
	Field.CommandCellX = static_cast<std::uint8_t>(std::clamp(X, 0, 255));
	Field.CommandCellY = static_cast<std::uint8_t>(std::clamp(Y, 0, 255));
	if (FightAuto != nullptr) FightAuto->SendCommand(Sub);
	Field.CommandCellX = 0;
	Field.CommandCellY = 0;
	Host.PlaySound("sound\\wav0151.wav");
	ShowButtons(false);
	Host.SetBaseCursor(0);
	f.ChosenSkill = 0;
	f.ChosenItem = 0;
	Field.SelectNextCommandFighter(false);
}

} // namespace

void TFightField::SendAutoSkill(std::int32_t Slot, std::uint16_t, std::int32_t X, std::int32_t Y)
{
	SendAutoOrder(*this, host_, Slot, 1, X, Y);
}

void TFightField::SendAutoItem(std::int32_t Slot, std::uint16_t, std::int32_t X, std::int32_t Y)
{
	SendAutoOrder(*this, host_, Slot, 2, X, Y);
}

// Tells whether an automatic partner stays where it is. AutoKeepNearPlayer is asked first; after
// that AutoMovement 3 uses up the move by setting Moved and MoveDone. Once Moved is set this
// second rule gives false.
bool TFightField::AutoPartnerHoldsPlace(std::int32_t Slot)
{
	if (Slot < 1 || Slot > 100) return false;
	TFightHum &f = Fighter(Slot);
	if (f.Kind != 4 && f.Kind != 24) return false;
	if (AutoKeepNearPlayer(Slot)) return true;
	if (f.AutoMovement != 3 || f.Moved != 0) return false;
	f.Moved = 1;
	f.MoveDone = 1;
	return true;
}

// The same rule for a fighter of kind 1, where AutoMovement 2 is the value that holds the place.
bool TFightField::AutoPlayerHoldsPlace(std::int32_t Slot)
{
	if (Slot < 1 || Slot > 100) return false;
	TFightHum &f = Fighter(Slot);
	if (f.Kind != 1 || f.AutoMovement != 2 || f.Moved != 0) return false;
	f.Moved = 1;
	f.MoveDone = 1;
	return true;
}

} // namespace orvel
