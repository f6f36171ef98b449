// The battle's reach, skill and automatic-play rules in the running client (client shell):
// their host over the data tables, the local player and its partners, the battle windows and
// the turn and command code of the battle.
#include "shell/ShellBattleCommand.h"

#include <vector>

#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "net/Kestu_Connect.h"
#include "rules/SkillUseCheck.h"
#include "rules/TCalculator.h"
#include "shell/ShellBattleField.h"
#include "shell/WindowDirectory.h"

namespace orvel {

namespace {

// Answers the questions of the battle's automatic play and carries out its orders, through one
// static host that InstallShellFightAuto puts into FightAuto. Questions are answered from the data
// tables, Player and its partners; orders go to the connection, FightField and FightManage. These
// globals are tested on each call, and a missing one gives 0, null or false, or drops the order.
// PartnerAt guards the partner reads by slot: it accepts 1 to PartnerSlotCount - 1 and gives null
// for other numbers and for empty slots, so callers need only test the pointer.
const TFollowNpc *PartnerAt(std::uint8_t Slot)
{
	if (Player == nullptr || Slot < 1 || Slot >= TBasePlayer::PartnerSlotCount) return nullptr;
	return Player->PartnerSlot[Slot].get();
}

class ShellFightAutoHost final : public FightAutoHost {
public:
	const rSkillRec *SkillRecord(std::uint16_t SkillId) const override
	{
		// IndexOfId gives 0 for an id the table lacks, so a caller can tell an unknown skill by
		// the null. The item and NPC lookups below keep the same rule. The record belongs to the
		// table; the caller must not free it.
		if (FSkill == nullptr || FSkill->IndexOfId(SkillId) == 0) return nullptr;
		return &FSkill->GetSkillRecord(SkillId);
	}
	const rItemRec *ItemRecord(std::uint16_t ItemId) const override
	{
		if (FItem == nullptr || FItem->IndexOfId(ItemId) == 0) return nullptr;
		return &FItem->GetItemRecord(ItemId);
	}
	const rNpcRec *NpcRecord(std::uint16_t NpcId) const override
	{
		if (FNpc == nullptr || FNpc->IndexOfId(NpcId) == 0) return nullptr;
		return &FNpc->GetNpcRecord(NpcId);
	}
	std::uint16_t SkillSpCost(std::uint16_t SkillId) const override
	{
		return FSkill != nullptr ? FSkill->GetSkillSpCost(SkillId) : 0;
	}
	bool SkillHasMotion(std::uint16_t SkillId) const override
	{
		// Asks the shell's field host, whose MotionIndex answers 0 for each skill, so this is
		// false until that host knows motions.
		return ShellFightFieldHost().MotionIndex(SkillId) > 0;
	}

	std::uint32_t PlayerId() const override { return Player != nullptr ? Player->Id : 0; }
	std::uint8_t BattleState() const override { return Player != nullptr ? Player->FightState : 0; }
	std::int32_t MapNo() const override { return Player != nullptr ? Player->MapNo : 0; }
	std::int32_t PlayerSp() const override { return Player != nullptr ? Player->Sp : 0; }
	std::uint8_t LearnedLevel(std::uint16_t SkillNo) const override
	{
		// SkillNo is used directly as an index, so numbers above 500 answer 0 instead of reading
		// LearnedSkills there.
		return Player != nullptr && SkillNo <= 500 ? Player->LearnedSkills[SkillNo][0] : 0;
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
		// The orvel:: is needed: inside the class the bare name finds this method, which takes no
		// arguments and hides the free function. The same holds for CheckSkillUse below.
		return Player != nullptr ? orvel::SpecialSkillId(Player->BodyType, Player->NpcLookByte) : 0;
	}
	bool MeetsJobStatRule(const TFightHum &F) const override
	{
		// Without a calculator the rule counts as not met.
		return Calculator != nullptr && Calculator->MeetsJobStatRule(HumanRuleView(F));
	}
	std::uint8_t CheckSkillUse(const TFightHum &F, std::uint16_t &SkillId, std::uint8_t Energy, bool Show) override
	{
		// SkillId goes on as a reference, so a change made by the check would reach the caller's
		// variable.
		return orvel::CheckSkillUse(HumanRuleView(F), SkillId, Energy, Show);
	}

	std::uint8_t ActivePartnerSlot() const override { return Player != nullptr ? Player->ActivePartner : 0; }
	std::uint8_t PartnerSlotById(std::uint32_t Id) const override
	{
		return Player != nullptr ? Player->PartnerSlotById(Id) : 0;
	}
	std::uint8_t PartnerSlotByNo(std::uint8_t No) const override
	{
		// PartnerNo is the partner's own number, not its slot: if slot 3 holds the partner
		// numbered 5, asking for 5 gives 3. The lowest matching slot wins, and 0 can mean "none"
		// because slots start at 1.
		for (std::uint8_t s = 1; s < TBasePlayer::PartnerSlotCount; ++s)
			if (const TFollowNpc *p = PartnerAt(s); p != nullptr && p->PartnerNo == No) return s;
		return 0;
	}
	// The extra battle partners come with the battle organisation's rows.
	bool IsExtraBattlePartner(std::uint8_t) const override { return false; }
	std::uint32_t PartnerId(std::uint8_t Slot) const override
	{
		const TFollowNpc *p = PartnerAt(Slot);
		return p != nullptr ? p->Id : 0;
	}
	std::uint8_t PartnerSkillLevel(std::uint8_t Slot, std::uint8_t SkillSlot) const override
	{
		const TFollowNpc *p = PartnerAt(Slot);
		// Skill slots run from 1 to 6; 0 and anything above 6 count as not learned.
		return p != nullptr && SkillSlot >= 1 && SkillSlot <= 6 ? p->SkillLearned[SkillSlot] : 0;
	}
	std::uint16_t PartnerEquipItem(std::uint8_t Slot, std::uint8_t Position) const override
	{
		const TFollowNpc *p = PartnerAt(Slot);
		// The order matters: the partner, then the range, then the piece itself, each test making
		// the next one valid. Positions start at 0, unlike partner slots. An item id of 0 means
		// nothing is worn there.
		if (p == nullptr || Position >= THuman::EquipSlotCount || !p->EquipSlot[Position]) return 0;
		return p->EquipSlot[Position]->ItemId;
	}
	std::uint16_t PartnerLookItem(std::uint8_t Slot, std::uint8_t Position) const override
	{
		const TFollowNpc *p = PartnerAt(Slot);
		// Same tests as for the equipment, but against LookSlotCount, since the looks are a
		// separate array with its own size.
		if (p == nullptr || Position >= THuman::LookSlotCount || !p->LookSlot[Position]) return 0;
		return p->LookSlot[Position]->ItemId;
	}
	std::int32_t PartnerSp(std::uint8_t Slot) const override
	{
		const TFollowNpc *p = PartnerAt(Slot);
		return p != nullptr ? p->Sp : 0;
	}
	std::uint8_t PartnerEquipWindowNo(std::uint8_t Slot) const override { return Slot; }

	// The bag and the worn pieces come with the item windows' battle use; until then the
	// automatic play finds nothing to use or take off.
	AutoItemSlot BagSlot(std::uint8_t) const override { return {}; }
	bool CanUseBagSlot(std::uint8_t) override { return false; }
	std::uint8_t FindItemSlot(std::uint16_t) const override { return 0; }
	AutoItemSlot EquipPiece(std::uint8_t, std::uint8_t) const override { return {}; }
	void ShowEquipOwner(std::uint8_t) override { }
	std::uint8_t FreeBagCellFor(std::uint16_t) override { return 0; }
	void SendTakeOff(std::uint8_t, std::uint8_t, std::uint8_t) override { }

	// The auto-play window's switches come with its battle settings.
	bool AutoPlayRunning() const override { return false; }
	bool RemoteControl() const override { return false; }
	bool AutoTakeOff() const override { return false; }
	bool TakeOffPending() const override { return takeOffPending_; }
	void SetTakeOffPending() override { takeOffPending_ = true; }
	bool PartnersKeepNear() const override { return false; }
	bool WarehouseBusy() const override { return false; }
	AutoPlaySetBytes AutoPlaySetOf(std::uint8_t) const override { return {}; }
	bool RotationPassesOver(std::int32_t) const override { return false; }
	void RecordRotationTarget(std::int32_t) override { }
	void FillBattleSideBar() override { }

	// The command bar's automatic modes come with the battle command interface.
	std::uint8_t AutoMode(std::int32_t) const override { return 0; }
	std::int32_t AutoSetting(std::int32_t, std::uint8_t) const override { return 0; }
	std::uint16_t BarSkill(std::uint8_t, std::uint32_t, std::uint8_t) const override { return 10001; }
	// The battle skill window is hidden in either case; the skill and skill record windows only
	// when AlsoSkillWindows is set. Windows that are not shown are left alone.
	void HideChoiceWindows(bool AlsoSkillWindows) override
	{
		if (Windows().Visible("Zello_BattleSkillForm")) Windows().Hide("Zello_BattleSkillForm");
		if (!AlsoSkillWindows) return;
		if (Windows().Visible("Zello_SkillForm")) Windows().Hide("Zello_SkillForm");
		if (Windows().Visible("Zello_SkillRecordForm")) Windows().Hide("Zello_SkillRecordForm");
	}
	// The bar's slot is taken from the field's acting slot, so both change together; 0 when there
	// is no field.
	std::int32_t CommandBarSlot() const override { return FightField != nullptr ? FightField->ActingSlot : 0; }
	void ShowFighterCommands(std::int32_t) override { }

	void SendCommand(std::uint8_t Sub) override
	{
		// Uses message kind 50, the one the field host's SendFighterWait sends with sub-code 5;
		// here the caller chooses the sub-code. Without a connection the command is dropped.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(50, Sub, 0);
	}
	void DoCommand(std::int32_t Slot) override
	{
		// The range is tested before Fighter is called; slots outside 0 to 100 are ignored without
		// a message.
		if (FightField != nullptr && Slot >= 0 && Slot <= 100) FightField->Fighter(Slot).DoCommand();
	}
	void MoveCommandFighter(std::int32_t, GridCell To) override
	{
		// The slot argument is not used: the manager is given only the target cell.
		if (FightManage != nullptr) FightManage->MoveCommandFighter(true, To.X, To.Y);
	}
	std::int32_t Status13703Tier(const TFightHum &F) const override { return F.Status13703Tier(); }
	std::int32_t MoveBonus(const TFightHum &F) const override { return F.MoveBonus(); }
	std::int32_t CheckPartnerReady(
	    std::uint32_t Owner, std::uint32_t Partner, bool Show, std::int32_t Slot, bool CheckCommanded) override
	{
		// Without a field this answers 0, as the reach and target checks below answer false.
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
		// Slots is a bare pointer with a separate count, so both are checked before the loop reads
		// through it.
		if (FightField == nullptr || Slots == nullptr || Count <= 0) return 0;
		std::vector<std::uint8_t> candidates;
		// Slots outside 1 to 100 are dropped before the cast to one byte, which would otherwise
		// turn 257 into slot 1. The order is kept: { 0, 5, 257, 12 } becomes { 5, 12 }.
		for (std::int32_t i = 0; i < Count; ++i)
			if (Slots[i] >= 1 && Slots[i] <= 100) candidates.push_back(static_cast<std::uint8_t>(Slots[i]));
		// The list may be empty by now; the field is still asked and its answer returned.
		return FightField->FindRemoteLineTarget(candidates);
	}

private:
	bool takeOffPending_ = false;
};

ShellFightAutoHost gFightAutoHost;

} // namespace

// FightAuto holds a plain pointer to the static host, so nobody has to free it, and installing
// again sets the same address.
void InstallShellFightAuto() { FightAuto = &gFightAutoHost; }

} // namespace orvel
