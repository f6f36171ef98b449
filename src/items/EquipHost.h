// What the equipment requests and replies need of the characters, the battle field and
// the equipment window (item model): the worn sets of the player and its partners, their
// looks and change reports, the acting fighter's turn and the facts the equip rules test.
#pragma once

#include <cstdint>

namespace orvel {

class TEquip;

// A partner as the equip rules see it.
struct EquipPartner {
	bool Exists = false; // an NPC id the NPC table knows
	std::uint32_t NpcId = 0;
	std::uint8_t Level = 0;
	std::uint8_t Model = 0; // NPC record byte 35
	std::uint8_t Race = 0; // NPC record byte 89
	std::uint8_t Element = 0;
	bool Mercenary = false;
	bool InCage = false;
	bool OnSale = false;
	bool BeingTraded = false;
	bool IsClone = false; // its fighter is a clone (kind 32)
	bool IsPet = false; // a pet kind of NPC (PetKindOfNpcId not 0)
};

// The acting fighter of a battle turn.
struct EquipFighter {
	bool Exists = false;
	bool WaitsNextTurn = false;
	bool CommandGiven = false;
	bool Moved = false;
};

class EquipHost {
public:
	virtual ~EquipHost() = default;
	// Holder 0 the player, 1..10 a partner slot; nullptr for an empty holder or place.
	virtual TEquip *Worn(int holder, int position) = 0;
	virtual TEquip *Robot(int holder, int slot) = 0;
	// The server's worn lists: the item goes to its kind's place (robot slot -1) or the slot
	// given; report: the character tells what putting it on did.
	virtual void SetLookItem(int holder, const TEquip &item, bool report) = 0;
	virtual void SetEquipItem(int holder, const TEquip &item, int slot, bool report) = 0;
	virtual void SwapRobotSlots(int holder, int a, int b) = 0;
	// The character's look after an item left a worn place or robot slot: removed by the
	// server, taken off into the bag or the store (those judge the item's look item), or
	// sent back to the bag for a bag item worn in its place (the item's Position names it).
	enum class LeftFor { Removed, Bag, Store, Swapped };
	virtual void RefreshLook(int holder, const TEquip &item, bool robot, LeftFor reason) = 0;
	// The character's fighter follows the emptied place while a battle runs.
	virtual void MirrorToFighter(int holder, bool robot, int index) = 0;
	// The holder's fighter marks a worn place (robot false) or robot slot broken, with its item.
	virtual void MarkFighterBroken(int holder, bool robot, int index, std::uint16_t itemId) = 0;
	// The chat report of a change (mode 2 removed; store for a move to the store).
	virtual void ReportChange(int holder, std::uint16_t itemId, bool store) = 0;
	// The player's report of the bonus a partner's accessory gives with the partner's back
	// item (mode 1 put on, 2 taken off); only the active partner's is shown.
	virtual void ReportPartnerAccessory(int partnerSlot, std::uint16_t itemId, std::uint8_t mode) = 0;
	virtual void ShowStatusCharacter() = 0;
	virtual void RobotBodyIconShown() = 0;
	virtual void ClearAutoTakeOffFlags() = 0;
	// The mount the player rides copies the partner again when it stands for that partner.
	virtual void RecopyMount(int holder) = 0;
	// What of the player's look the sky map's music follows: bit 0 robot form or flying,
	// bit 1 item 25041 worn; and that music started again, on the sky map only.
	virtual std::uint8_t PlayerFlightLook() const = 0;
	virtual void RestartSkyMapMusic() = 0;
	// The seven attribute values of the character copied for the change report.
	virtual void SaveAttributes(int holder) = 0;

	// Facts of the equip rules.
	virtual int BattleState() const = 0;
	virtual int ShownPartnerNo() const = 0;
	virtual int ActingPartnerNo() const = 0;
	virtual int PartnerSlotByNo(int partnerNo) const = 0;
	virtual EquipPartner EquipPartnerAt(int slot) const = 0;
	virtual bool PreviewIsPet() const = 0;
	virtual bool Collecting() const = 0;
	virtual std::uint8_t PlayerLevel() const = 0;
	virtual std::uint8_t PlayerBodyType() const = 0;
	virtual std::uint8_t PlayerElement() const = 0;
	virtual bool BattleFieldExists() const = 0;
	virtual EquipFighter ActingFighter() const = 0;
	// Marks the acting fighter's command given and moves the turn on.
	virtual void UseFighterTurn() = 0;
	virtual void HideEquipWindow() = 0;

	// The equip check of the player and game rules (holder 0 the player, 1..10 a partner
	// slot); it shows its own refusal when asked.
	virtual bool CanEquip(int holder, std::uint16_t itemId, bool showMessage) const = 0;
	// The item in entry 1..5 of the player's tactics-bag content row 1..6; 0 for none.
	virtual std::uint16_t TacticsBagContent(int row, int entry) const = 0;
	// The local player's rules for getting rid of a worn item (partner number 0 the player,
	// 1..10 the partner shown): worn places 0..6 and robot slots 0..12.
	virtual void DropWornItem(int position, int partnerNo) = 0;
	virtual void DiscardWornItem(int position, int partnerNo) = 0;
	virtual void DropRobotItem(int slot, int partnerNo, int subSlot) = 0;
	virtual void DiscardRobotItem(int slot, int partnerNo, int subSlot) = 0;
};

} // namespace orvel
