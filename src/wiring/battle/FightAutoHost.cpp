// What the battle's reach, skill and automatic-play rules ask of the running client (client
// shell): the tables, the local player and its partners, the bag and the worn pieces, the
// auto-play records and run state, and the connection.
#include "wiring/battle/FightAutoHost.h"

#include <vector>

#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/FightAutoHost.h"
#include "battle/FightFieldParts.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "battle/Zello_BattleMainForm.h"
#include "battle/Zello_BattleSkillForm.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "items/Hobra_Equip.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Zello_ItemGrid.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect.h"
#include "rules/SkillUseCheck.h"
#include "rules/TCalculator.h"
#include "shell/ItemShell.h"
#include "shell/ShellBattleField.h"
#include "shell/WindowDirectory.h"

namespace orvel {

namespace {

// Answers the battle rules' questions from the running client's global objects and passes their
// orders on to the windows, the battle field and the connection. One object without fields of its
// own does this: InstallShellBattleReach points FightAuto at it, and the rules then call it
// through the FightAutoHost interface. Globals are read again at the time of a call, so a table or
// player that appears later is picked up without a new install. Where a tested global is missing,
// lookups fall back to a neutral answer and orders do nothing. Partner questions share one lookup,
// so they agree on which partners count as present.
const TFollowNpc *PartnerIn(std::uint8_t Slot)
{
	// Slots count from 1 and index the array directly, so entry 0 is refused and the size is an
	// exclusive limit: with 5 entries, slots 1 to 4 pass.
	if (Player == nullptr || Slot < 1 || Slot >= Player->PartnerSlot.size()) return nullptr;
	const TFollowNpc *p = Player->PartnerSlot[Slot].get();
	// A partner object may exist while its in-use byte is 0; it is treated as absent, so callers
	// need only the one null test.
	return p != nullptr && p->PartnerInUse != 0 ? p : nullptr;
}

std::uint16_t ItemIn(const std::unique_ptr<TEquip> &Slot) { return Slot != nullptr ? Slot->ItemId : 0; }

class ShellReachHost final : public FightAutoHost {
public:
	// ---- Tables.
	const rSkillRec *SkillRecord(std::uint16_t SkillId) const override
	{
		// Index 0 means the id was not found, so the record at position 0 is never handed out.
		const std::uint16_t i = FSkill != nullptr ? FSkill->IndexOfId(SkillId) : 0;
		return i != 0 ? &FSkill->RecordAt(i) : nullptr;
	}
	const rItemRec *ItemRecord(std::uint16_t ItemId) const override
	{
		// The id is looked up before the record is fetched, so an unknown id gives null instead of
		// whatever GetItemRecord answers for it.
		if (FItem == nullptr || ItemId == 0 || FItem->IndexOfId(ItemId) == 0) return nullptr;
		return &FItem->GetItemRecord(ItemId);
	}
	const rNpcRec *NpcRecord(std::uint16_t NpcId) const override
	{
		if (FNpc == nullptr || NpcId == 0 || FNpc->IndexOfId(NpcId) == 0) return nullptr;
		return &FNpc->GetNpcRecord(NpcId);
	}
	// Takes a position in the table, not an NPC id as NpcRecord does. Only the table's existence
	// is tested here, so the caller has to keep Index in range.
	const rNpcRec *NpcRecordAt(std::uint16_t Index) const override { return FNpc != nullptr ? &FNpc->RecordAt(Index) : nullptr; }
	std::uint16_t SkillSpCost(std::uint16_t SkillId) const override
	{
		// Without the table the cost is the largest 16-bit value rather than 0, so a skill never
		// looks free just because its data is absent.
		return FSkill != nullptr ? FSkill->GetSkillSpCost(SkillId, 0) : 65535;
	}
	bool SkillHasMotion(std::uint16_t SkillId) const override
	{
		// The battle field host answers 0 both for an unknown motion and while the motion table
		// does not exist, so either case counts as no motion.
		return ShellFightFieldHost().MotionIndex(SkillId) != 0;
	}

	// ---- The local player.
	std::uint32_t PlayerId() const override { return Player != nullptr ? Player->Id : 0; }
	std::uint8_t BattleState() const override { return LocalFightState(); }
	std::int32_t MapNo() const override { return Player != nullptr ? Player->MapNo : 0; }
	std::int32_t PlayerSp() const override { return Player != nullptr ? Player->Sp : 0; }
	std::uint8_t LearnedLevel(std::uint16_t SkillNo) const override
	{
		// SkillNo is the position in the learned list, the number SkillNoIfLearned returns, and
		// not a skill id. A number past the end reads as level 0, the same as not learned.
		return Player != nullptr && SkillNo < Player->LearnedSkills.size() ? Player->LearnedSkills[SkillNo][0] : 0;
	}
	std::uint16_t SkillNoIfLearned(std::uint16_t SkillId) const override
	{
		return Player != nullptr ? Player->SkillNoIfLearned(SkillId) : 0;
	}
	std::uint8_t EquipSkillLevel(std::uint8_t PartnerSlot, std::uint16_t SkillId) const override
	{
		return Player != nullptr ? Player->EquipSkillLevel(PartnerSlot, SkillId) : 0;
	}
	std::uint16_t SpecialSkillId() const override
	{
		// The namespace must be spelled out: inside the class the plain name finds this member,
		// which takes no arguments.
		return Player != nullptr ? orvel::SpecialSkillId(Player->BodyType, Player->NpcLookByte) : 0;
	}
	bool MeetsJobStatRule(const TFightHum &F) const override
	{
		// A missing calculator counts as a rule that is not met.
		return Calculator != nullptr && Calculator->MeetsJobStatRule(HumanRuleView(F));
	}
	std::uint8_t CheckSkillUse(const TFightHum &F, std::uint16_t &SkillId, std::uint8_t Energy, bool Show) override
	{
		// SkillId is a reference handed straight on, so the shared rule can change the caller's
		// skill id as well as return a result code.
		return orvel::CheckSkillUse(HumanRuleView(F), SkillId, Energy, Show);
	}

	// ---- Partners.
	std::uint8_t ActivePartnerSlot() const override { return Player != nullptr ? Player->ActivePartner : 0; }
	std::uint8_t PartnerSlotById(std::uint32_t Id) const override
	{
		return Player != nullptr ? Player->PartnerSlotById(Id) : 0;
	}
	std::uint8_t PartnerSlotByNo(std::uint8_t No) const override
	{
		return Player != nullptr ? Player->PartnerSlotByNo(No) : 0;
	}
	bool IsExtraBattlePartner(std::uint8_t Slot) const override
	{
		// The lookup gives an index where 0 means the slot is not among the extra partners.
		return Player != nullptr && Player->IndexOfExtraPartner(Slot) != 0;
	}
	std::uint32_t PartnerId(std::uint8_t Slot) const override
	{
		const TFollowNpc *p = PartnerIn(Slot);
		return p != nullptr ? p->Id : 0;
	}
	std::uint8_t PartnerSkillLevel(std::uint8_t Slot, std::uint8_t SkillSlot) const override
	{
		const TFollowNpc *p = PartnerIn(Slot);
		// SkillSlot indexes the array directly. A partner that is not in use and a slot past the
		// end both read as level 0.
		return p != nullptr && SkillSlot < p->SkillLearned.size() ? p->SkillLearned[SkillSlot] : 0;
	}
	std::uint16_t PartnerEquipItem(std::uint8_t Slot, std::uint8_t Position) const override
	{
		const TFollowNpc *p = PartnerIn(Slot);
		return p != nullptr && Position < p->EquipSlot.size() ? ItemIn(p->EquipSlot[Position]) : 0;
	}
	std::uint16_t PartnerLookItem(std::uint8_t Slot, std::uint8_t Position) const override
	{
		const TFollowNpc *p = PartnerIn(Slot);
		return p != nullptr && Position < p->LookSlot.size() ? ItemIn(p->LookSlot[Position]) : 0;
	}
	std::int32_t PartnerSp(std::uint8_t Slot) const override
	{
		const TFollowNpc *p = PartnerIn(Slot);
		return p != nullptr ? p->Sp : 0;
	}
	// The status window numbers its partners by their list slots.
	std::uint8_t PartnerEquipWindowNo(std::uint8_t Slot) const override { return Slot; }

	// ---- Bag and equipment.
	AutoItemSlot BagSlot(std::uint8_t Slot) const override
	{
		// Bag slots run from 1 to 50; any other number gets an empty answer before the bag list is
		// touched.
		if (Slot < 1 || Slot > 50) return {};
		const TThing &t = Items().Lists().Bag(Slot);
		return { t.ItemId, t.Count, t.Damage };
	}
	bool CanUseBagSlot(std::uint8_t Slot) override
	{
		TThingManage &things = Items().Things();
		// The lock is tested first, and 0 means not locked. A locked slot therefore never reaches
		// CanUseSlot.
		return things.CheckSlotLock(Slot, false, 0) == 0 && things.CanUseSlot(Slot);
	}
	std::uint8_t FindItemSlot(std::uint16_t ItemId) const override
	{
		return Items().Things().FindItemSlotAfter(ItemId, 0);
	}
	// The list of items that cannot be used now: the battle item search only tests it, and
	// no message or Part fills it (searched "cannot be used now", "cooling" and the battle
	// and item replies), so no item waits.
	bool IsItemCoolingDown(std::uint16_t) const override { return false; }
	AutoItemSlot EquipPiece(std::uint8_t Owner, std::uint8_t Position) const override
	{
		const TEquip *e = Items().WornItem(Owner, Position);
		// A worn piece has no count of its own, so it is reported as 1; an empty position gives a
		// default slot.
		return e != nullptr ? AutoItemSlot { e->ItemId, 1, e->Damage } : AutoItemSlot {};
	}
	void ShowEquipOwner(std::uint8_t WindowNo) override
	{
		// Only the number is written; the window is neither shown nor redrawn here. SendTakeOff
		// depends on this value, so this call has to come before it.
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->PartnerNo = WindowNo;
	}
	std::uint8_t FreeBagCellFor(std::uint16_t ItemId) override
	{
		const int cell = Items().TempGrid().FindFreeCell(ItemId);
		// The range is tested on the int before it is narrowed to a byte. Otherwise -1 would turn
		// into cell 255, and 257 into cell 1. 0 tells the caller that there is no usable cell.
		return cell >= 1 && cell <= 50 ? static_cast<std::uint8_t>(cell) : 0;
	}
	void SendTakeOff(std::uint8_t Owner, std::uint8_t Position, std::uint8_t Cell) override
	{
		// The take-off goes from whoever the status window shows (set just before).
		(void)Owner;
		Items().Equip().TakeOff(Position, Cell, 1);
	}

	// ---- Auto-play: the tool's run state and options as the player holds them.
	bool AutoPlayRunning() const override { return Player != nullptr && Player->AutoPlay.AutoPlayOn != 0; }
	bool RemoteControl() const override { return Player != nullptr && Player->RemoteControlActive(); }
	bool AutoTakeOff() const override { return Player != nullptr && Player->AutoPlay.AutoOptions[9] != 0; }
	bool TakeOffPending() const override { return Player != nullptr && Player->AutoPlay.AutoTakeOffDone != 0; }
	// Raises the same byte that TakeOffPending reads. Nothing in this class lowers it again, so
	// the pending state lasts until other code clears it.
	void SetTakeOffPending() override
	{
		if (Player != nullptr) Player->AutoPlay.AutoTakeOffDone = 1;
	}
	// The player's PartnersKeepNear switch: named only by the partners' automatic movement;
	// no auto-play window, start of auto-play or message sets it (searched "PartnersKeepNear",
	// "keep near" and the auto-play Parts), so it never holds.
	bool PartnersKeepNear() const override { return false; }
	// Half or more of the warehouse's 50 places hold items.
	bool WarehouseBusy() const override
	{
		// Places without an object and places with item id 0 both count as free. With 24 used
		// places the answer is false, with 25 it is true.
		int used = 0;
		for (int slot = 1; slot <= 50; ++slot)
			if (const TThing *t = Items().Lists().List(TThingList::Ware, slot); t != nullptr && t->ItemId != 0) ++used;
		return used >= 25;
	}
	AutoPlaySetBytes AutoPlaySetOf(std::uint8_t Slot) const override
	{
		if (Player == nullptr) return {};
		// Slot 0 is the player's own set and 1 to 10 are the partners' sets, indexed by slot.
		// Anything higher gives a default set.
		if (Slot == 0) return ToBytes(Player->OwnAutoPlaySet);
		return Slot <= 10 ? ToBytes(Player->PartnerAutoPlaySets[Slot]) : AutoPlaySetBytes {};
	}
	bool RotationPassesOver(std::uint8_t Member, std::int32_t Target) const override
	{
		// Member 0 uses list number 1 and the other members use 4. The target must fit a byte and
		// not be 0: 256 would otherwise narrow to 0, so such a target is reported as not passed
		// over.
		return Player != nullptr && Target >= 1 && Target <= 255
		    && Player->IsAutoTargetTaken(Member == 0 ? 1 : 4, static_cast<std::uint8_t>(Target), Member);
	}
	void RecordRotationTarget(std::uint8_t Member, std::int32_t Target) override
	{
		// Uses the same list number and the same target range as RotationPassesOver. Change both
		// together, or targets recorded here will not be found there.
		if (Player != nullptr && Target >= 1 && Target <= 255)
			Player->SetAutoTarget(Member == 0 ? 1 : 4, static_cast<std::uint8_t>(Target), Member);
	}
	void FillBattleSideBar() override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->FillBattleSideBar();
	}

	// ---- The battle command bar's answers.
	std::uint8_t AutoMode(std::int32_t Slot) const override
	{
		return Zello_BattleMainForm != nullptr ? Zello_BattleMainForm->IsFighterOnAuto(Slot) : 0;
	}
	std::int32_t AutoSetting(std::int32_t Slot, std::uint8_t N) const override
	{
		return Zello_BattleMainForm != nullptr
		    ? static_cast<std::int32_t>(Zello_BattleMainForm->GetFighterAutoSetting(Slot, N))
		    : 0;
	}
	std::uint16_t BarSkill(std::uint8_t Kind, std::uint32_t Id, std::uint8_t Position) const override
	{
		// Without the skill window the answer is 10001, not the 0 that most lookups here use, so a
		// test for 0 does not catch this case.
		return Zello_BattleSkillForm != nullptr ? Zello_BattleSkillForm->GetSlotSkill(Kind, Id, Position) : 10001;
	}
	void HideChoiceWindows(bool AlsoSkillWindows) override
	{
		// The battle skill window is always on the list, the other two only on request. Hide is
		// called just for windows that are visible.
		std::vector<const char *> names { "Zello_BattleSkillForm" };
		if (AlsoSkillWindows) names.insert(names.end(), { "Zello_SkillForm", "Zello_SkillRecordForm" });
		for (const char *name : names)
			if (Windows().Visible(name)) Windows().Hide(name);
	}
	std::int32_t CommandBarSlot() const override
	{
		return Zello_BattleMainForm != nullptr ? Zello_BattleMainForm->CommandSlot : 0;
	}
	void ShowFighterCommands(std::int32_t Slot) override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ShowFighterCommands(Slot);
	}

	// ---- The turn and command code's operations.
	void SendCommand(std::uint8_t Sub) override
	{
		// Only the message numbers are passed, no slot, cell or skill. The field host's
		// SendFighterWait sends the same message with Sub 5.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(50, Sub, 0);
	}
	void DoCommand(std::int32_t Slot) override
	{
		// Slot 0 is accepted here, while FindRemoteLineTarget takes slots from 1 up; the upper
		// limit of 100 is the same.
		if (FightField != nullptr && Slot >= 0 && Slot <= 100) FightField->Fighter(Slot).DoCommand();
	}
	void MoveCommandFighter(std::int32_t, GridCell To) override
	{
		// The slot argument is ignored: the manager moves the fighter it holds as the command
		// fighter, whichever slot the caller names.
		if (FightManage != nullptr) FightManage->MoveCommandFighter(true, To.X, To.Y);
	}
	std::int32_t Status13703Tier(const TFightHum &F) const override { return F.Status13703Tier(); }
	std::int32_t MoveBonus(const TFightHum &F) const override { return F.MoveBonus(); }
	std::int32_t CheckPartnerReady(
	    std::uint32_t Owner, std::uint32_t Partner, bool Show, std::int32_t Slot, bool CheckCommanded) override
	{
		return FightField != nullptr ? FightField->CheckPartnerReady(Owner, Partner, Show, Slot, CheckCommanded) : 0;
	}
	bool IsPartnerWithinReach(std::uint32_t Owner, std::int32_t Slot, bool Show) override
	{
		return FightField != nullptr && FightField->IsPartnerWithinReach(Owner, Slot, Show);
	}
	bool IsValidFighterTarget(std::uint8_t TargetKind, std::uint8_t UseKind, std::int32_t Slot, std::int32_t X,
	    std::int32_t Y, std::int32_t SkillIndex) override
	{
		return FightField != nullptr && FightField->IsValidFighterTarget(TargetKind, UseKind, Slot, X, Y, SkillIndex);
	}
	bool IsValidStructureTarget(
	    std::uint8_t TargetKind, std::int32_t Slot, std::int32_t X, std::int32_t Y, std::int32_t SkillIndex) override
	{
		return FightField != nullptr && FightField->IsValidStructureTarget(TargetKind, Slot, X, Y, SkillIndex);
	}
	std::int32_t FindRemoteLineTarget(const std::int32_t *Slots, std::int32_t Count) override
	{
		// 0 stands for no target, so a missing field, a null array and an empty count all end the
		// same way.
		if (FightField == nullptr || Slots == nullptr || Count <= 0) return 0;
		std::vector<std::uint8_t> candidates;
		// Slots outside 1 to 100 are dropped without an error and the rest keep their order: 0, 7,
		// 101, 12 becomes 7, 12. The limit also makes each slot fit the byte it is stored in.
		for (std::int32_t i = 0; i < Count; ++i)
			if (Slots[i] >= 1 && Slots[i] <= 100) candidates.push_back(static_cast<std::uint8_t>(Slots[i]));
		return FightField->FindRemoteLineTarget(candidates);
	}
};

// FightAuto keeps only the address, so the object must live as long as the program; that is why it
// is static and not made inside the install function.
ShellReachHost gReachHost;

} // namespace

// Calling this again just stores the same address.
void InstallShellBattleReach() { FightAuto = &gReachHost; }

} // namespace orvel
