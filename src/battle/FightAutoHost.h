// What the battle's reach, skill and automatic-play rules ask of the client around the
// battle library (battle fighters): the tables, the local player (learned skills,
// partners, bag, equipment, auto-play records and flags), the battle windows, and the
// turn and command operations that pass command on and send the orders. The shell
// implements it over the real objects; tests use a small fake.
#pragma once

#include <cstdint>

#include "actors/AutoPlaySet.h"
#include "world/CellGrid.h"

namespace orvel {

struct rSkillRec;
struct rItemRec;
struct rNpcRec;
class TFightHum;

// One bag slot or one worn piece as the rules read it.
struct AutoItemSlot {
	std::uint16_t ItemId = 0;
	std::uint8_t Count = 0;
	std::uint8_t Wear = 0; // 250 fully worn
};

class FightAutoHost {
public:
	virtual ~FightAutoHost() = default;

	// ---- Tables (null for an id the table does not hold).
	virtual const rSkillRec *SkillRecord(std::uint16_t SkillId) const = 0;
	virtual const rItemRec *ItemRecord(std::uint16_t ItemId) const = 0;
	virtual const rNpcRec *NpcRecord(std::uint16_t NpcId) const = 0;
	// The record at a table index; 0 and indexes past the table give the blank record 0.
	virtual const rNpcRec *NpcRecordAt(std::uint16_t Index) const = 0;
	virtual std::uint16_t SkillSpCost(std::uint16_t SkillId) const = 0;
	// The skill's motion entry exists (1..the motion count).
	virtual bool SkillHasMotion(std::uint16_t SkillId) const = 0;

	// ---- The local player.
	virtual std::uint32_t PlayerId() const = 0;
	virtual std::uint8_t BattleState() const = 0; // 0 not in a battle, 4 watching
	virtual std::int32_t MapNo() const = 0;
	virtual std::int32_t PlayerSp() const = 0;
	// The learned level of skill number 1..500 (0 not learned); the number of a learned skill.
	virtual std::uint8_t LearnedLevel(std::uint16_t SkillNo) const = 0;
	virtual std::uint16_t SkillNoIfLearned(std::uint16_t SkillId) const = 0;
	// The level a skill is granted by what the player (0) or partner slot 1..10 wears.
	virtual std::uint8_t EquipSkillLevel(std::uint8_t PartnerSlot, std::uint16_t SkillId) const = 0;
	// The character's special skill of its body type and look.
	virtual std::uint16_t SpecialSkillId() const = 0;
	// The job-stat rule and the skill-use rules for the fighter's character.
	virtual bool MeetsJobStatRule(const TFightHum &F) const = 0;
	virtual std::uint8_t CheckSkillUse(const TFightHum &F, std::uint16_t &SkillId, std::uint8_t Energy, bool Show) = 0;

	// ---- Partners (list slots 1..10; 0 none).
	virtual std::uint8_t ActivePartnerSlot() const = 0;
	virtual std::uint8_t PartnerSlotById(std::uint32_t Id) const = 0;
	virtual std::uint8_t PartnerSlotByNo(std::uint8_t No) const = 0;
	virtual bool IsExtraBattlePartner(std::uint8_t Slot) const = 0;
	virtual std::uint32_t PartnerId(std::uint8_t Slot) const = 0; // its NPC id, 0 none
	// The partner's learned level of its NPC skill slot 1..6.
	virtual std::uint8_t PartnerSkillLevel(std::uint8_t Slot, std::uint8_t SkillSlot) const = 0;
	virtual std::uint16_t PartnerEquipItem(std::uint8_t Slot, std::uint8_t Position) const = 0; // 7..11
	virtual std::uint16_t PartnerLookItem(std::uint8_t Slot, std::uint8_t Position) const = 0; // 1..6
	virtual std::int32_t PartnerSp(std::uint8_t Slot) const = 0;
	virtual std::uint8_t PartnerEquipWindowNo(std::uint8_t Slot) const = 0;

	// ---- Bag and equipment.
	virtual AutoItemSlot BagSlot(std::uint8_t Slot) const = 0; // 1..50
	// The slot is not locked and may be used now (its own notice when a weekly limit holds).
	virtual bool CanUseBagSlot(std::uint8_t Slot) = 0;
	virtual std::uint8_t FindItemSlot(std::uint16_t ItemId) const = 0; // 0 none
	// The item is on the list of items that cannot be used now.
	virtual bool IsItemCoolingDown(std::uint16_t ItemId) const = 0;
	// The piece worn at a position 0..6 by the player (owner 0) or partner slot 1..10.
	virtual AutoItemSlot EquipPiece(std::uint8_t Owner, std::uint8_t Position) const = 0;
	// The status and equipment window shows the owner (0, or the partner's window number);
	// the first free bag cell for the item in its grid (0 none).
	virtual void ShowEquipOwner(std::uint8_t WindowNo) = 0;
	virtual std::uint8_t FreeBagCellFor(std::uint16_t ItemId) = 0;
	virtual void SendTakeOff(std::uint8_t Owner, std::uint8_t Position, std::uint8_t Cell) = 0;

	// ---- Auto-play.
	virtual bool AutoPlayRunning() const = 0;
	virtual bool RemoteControl() const = 0;
	virtual bool AutoTakeOff() const = 0;
	virtual bool TakeOffPending() const = 0;
	virtual void SetTakeOffPending() = 0;
	virtual bool PartnersKeepNear() const = 0;
	virtual bool WarehouseBusy() const = 0;
	// The record of the player (0) or a partner list slot 1..10, as its 75 bytes.
	virtual AutoPlaySetBytes AutoPlaySetOf(std::uint8_t Slot) const = 0;
	// The player's target rotation for the member of a record slot (0 the player, else the
	// partner list slot): whether another member holds the target already, and its record.
	virtual bool RotationPassesOver(std::uint8_t Member, std::int32_t Target) const = 0;
	virtual void RecordRotationTarget(std::uint8_t Member, std::int32_t Target) = 0;
	virtual void FillBattleSideBar() = 0;

	// ---- Battle windows.
	// The fighter's automatic mode (0 off, 3 plain, 5 with the record) and its entry's
	// settings 1..5.
	virtual std::uint8_t AutoMode(std::int32_t Slot) const = 0;
	virtual std::int32_t AutoSetting(std::int32_t Slot, std::uint8_t N) const = 0;
	// The skill bar's skill at position 1..5 for a fighter kind and id (10001 empty).
	virtual std::uint16_t BarSkill(std::uint8_t Kind, std::uint32_t Id, std::uint8_t Position) const = 0;
	// Hides the battle skill window, and with AlsoSkillWindows the skill and skill record
	// windows, where shown.
	virtual void HideChoiceWindows(bool AlsoSkillWindows) = 0;
	// The command bar's shown slot, and showing it for another.
	virtual std::int32_t CommandBarSlot() const = 0;
	virtual void ShowFighterCommands(std::int32_t Slot) = 0;

	// ---- The turn and command code's operations.
	// Sends the acting fighter's command 50/1 (skill), 50/2 (item) or its move 50/3.
	virtual void SendCommand(std::uint8_t Sub) = 0;
	// The fighter's own command check and send (the command on its target).
	virtual void DoCommand(std::int32_t Slot) = 0;
	// The move order of the acting fighter to a cell (sets Moved and WalkPending).
	virtual void MoveCommandFighter(std::int32_t Slot, GridCell To) = 0;
	// The fighter's status-13703 tier (0..3) and its equipment move bonus.
	virtual std::int32_t Status13703Tier(const TFightHum &F) const = 0;
	virtual std::int32_t MoveBonus(const TFightHum &F) const = 0;
	// The partner that can act (its slot, 0 with its notice) and whether it is within reach.
	virtual std::int32_t CheckPartnerReady(std::uint32_t Owner, std::uint32_t Partner, bool Show, std::int32_t Slot,
	    bool CheckCommanded) = 0;
	virtual bool IsPartnerWithinReach(std::uint32_t Owner, std::int32_t Slot, bool Show) = 0;
	// The click's target tests of a skill record index on the fighter or structure of a cell.
	virtual bool IsValidFighterTarget(std::uint8_t TargetKind, std::uint8_t UseKind, std::int32_t Slot, std::int32_t X,
	    std::int32_t Y, std::int32_t SkillIndex) = 0;
	virtual bool IsValidStructureTarget(
	    std::uint8_t TargetKind, std::int32_t Slot, std::int32_t X, std::int32_t Y, std::int32_t SkillIndex) = 0;
	// The remote line target among the candidate slots (0 none).
	virtual std::int32_t FindRemoteLineTarget(const std::int32_t *Slots, std::int32_t Count) = 0;
};

// The host of the running client; the shell sets it at start-up (tests set their fake).
extern FightAutoHost *FightAuto;

} // namespace orvel
