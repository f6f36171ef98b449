// Worn items (item model): the request fields of `TEquipManage` that the send builder
// reads for the equip and take-off requests; `TEquip`, one worn item instance, is the
// characters' own (actors/TEquip.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "actors/TEquip.h"

namespace orvel {

namespace net {
class BodyReader;
}

class TFItem;
class TThing;
class TPlayerItems;
class ItemHost;
class ItemPlayerState;
class EquipHost;
struct EquipPartner;

// A bag item as it is worn at a place: its instance fields and set membership.
TEquip WornCopyOf(const TThing &thing, int place);
// A worn-item record of the replies, its fields from ItemId to ModelItemId, at offset at.
TEquip ReadWornRecord(const net::BodyReader &body, std::size_t at);

// The equip requests of the equipment window, after their client-side refusals, and the
// server's equipment replies; the request fields are what the send builder reads.
class TEquipManage {
public:
	TEquipManage() = default;
	TEquipManage(const TFItem *items, TPlayerItems &lists, ItemHost &host, ItemPlayerState &player, EquipHost &equip)
	    : items_(items)
	    , lists_(&lists)
	    , host_(&host)
	    , player_(&player)
	    , equip_(&equip)
	{
	}
	void SetItemTable(const TFItem *items) { items_ = items; }

	std::uint8_t PartnerSlot = 0;
	std::int32_t BagSlot = 0;
	std::int32_t Position = 0;
	std::uint8_t SlotA = 0;
	std::uint8_t SlotB = 0;
	std::int32_t PendingBagSlot = 0;
	std::uint8_t TakeOffFlag = 0;

	// ---- Requests.
	void Equip(int BagSlot);
	void TakeOff(int Position, int BagSlot, std::uint8_t Flag);
	// The same for a named holder, whatever the equipment window shows: 0 the player,
	// 1..10 a partner slot.
	void TakeOffFrom(int Holder, int Position, int BagSlot, std::uint8_t Flag);
	void EquipMech(int BagSlot, bool Confirmed);
	void MechConfirmOk() { EquipMech(PendingBagSlot, true); }
	void MechConfirmCancel() { }
	void TakeOffRobotPart(int Slot, int BagSlot);
	void TakeOffExtra(int Slot, int BagSlot, std::uint8_t SubSlot)
	{
		SlotA = SubSlot;
		TakeOffRobotPart(Slot, BagSlot);
		SlotA = 0;
	}
	void EquipExtra(int BagSlot, std::uint8_t SubSlot);
	void MoveExtra(std::uint8_t FromSub, std::uint8_t ToSub);
	// Getting rid of a worn item of the character the equipment window shows.
	void DropWorn(int Position);
	void DiscardWorn(int Position);
	void DropRobotItem(int Slot, std::uint8_t SubSlot);
	void DiscardRobotItem(int Slot, std::uint8_t SubSlot);
	// Player suitability by the record's body byte, its partner-only word and the job suits.
	bool SuitsPlayer(std::uint16_t itemId, bool jobSuitRule = true) const;
	// 0 suits, 1 "Not suitable", 2 "Can't change equips".
	int PartnerSuitability(std::uint16_t itemId, const EquipPartner &partner) const;

	// ---- Replies (kinds 23 and 94); offsets count from the kind byte.
	void RevWornList(net::BodyReader &body);
	void RevRobotList(net::BodyReader &body);
	void RevTakeOff(net::BodyReader &body, bool store);
	void RevRobotTakeOff(net::BodyReader &body);
	void RevPartnerTakeOff(net::BodyReader &body, bool store);
	void RevPartnerRobotTakeOff(net::BodyReader &body);
	void RevRemove(net::BodyReader &body, bool partner, bool robot);
	void RevClear(net::BodyReader &body, bool robot);
	void RevSwapRobot(net::BodyReader &body, bool partner);
	// The player or a partner wears a bag item: 23/17 and 23/23 worn items, 23/205 and 23/206
	// robot parts, 23/217 and 23/219 extra items into a robot slot.
	void RevWearBagItem(net::BodyReader &body, bool partner, bool robot, bool intoSlot);

	// ---- Wear and breakage of worn items (kind 23).
	void RevEquipDamage(net::BodyReader &body, bool partner, bool robot);
	void RevEquipBroken(net::BodyReader &body, bool robot);
	void RevClearPartnerEquip(net::BodyReader &body, bool robot);
	void RevForgeFailed(net::BodyReader &body);
	void RevUpgradeFailed(net::BodyReader &body);
	// 23/140 with 1, places 2 and 3: wear of a worn item.
	void SetWornDamage(int holder, int position, std::uint8_t damage);
	// 23/140 with 2, places 2 and 3: a worn item wore out; with a new id the holder wears
	// that one, worn down.
	void WornRanOut(int holder, int position, std::uint16_t newId);

private:
	// Holder -1: the one the equipment window shows.
	void TakeOffOf(int Holder, int Position, int BagSlot, std::uint8_t Flag);
	bool FollowCheck();
	// False when the turn ends the request.
	bool BattleTurn(bool playerRequest, bool checkMoved = true);
	bool Ready() const { return items_ != nullptr && equip_ != nullptr; }
	void Refuse(std::string_view text, int ms = 2000);
	// The tactics-bag and changeover-family steps of an extra item for a wearer's slots 7..11.
	bool ExtraFamilyAllowed(int holder, std::uint16_t itemId, std::uint8_t bagRow);
	std::string HolderName(int holder) const;
	void PutInBag(const TEquip &item, int bagSlot, bool withAttrH, bool grid);
	// One piece of the bag slot worn in place of what the place held; nothing for an item
	// of another kind.
	void WearFromBag(int holder, int bagSlot, int offSlot, int robotSlot, bool partner, bool robot, bool intoSlot,
	    bool report);

	const TFItem *items_ = nullptr;
	TPlayerItems *lists_ = nullptr;
	ItemHost *host_ = nullptr;
	ItemPlayerState *player_ = nullptr;
	EquipHost *equip_ = nullptr;
};

// The offset of a robot part drawn on a robot body, by motion 0..87 and frame 0..3; the
// pair and each of its two halves.
std::pair<std::int32_t, std::int32_t> RobotPartOffset(
    const TFItem *items, std::uint16_t BodyItemId, std::uint16_t PartItemId, int Motion, int Frame);
std::int32_t RobotPartOffsetX(
    const TFItem *items, std::uint16_t BodyItemId, std::uint16_t PartItemId, int Motion, int Frame);
std::int32_t RobotPartOffsetY(
    const TFItem *items, std::uint16_t BodyItemId, std::uint16_t PartItemId, int Motion, int Frame);

} // namespace orvel
