// What the item-service windows need beyond the item windows' host (item services): the
// interserver flag, the partners and their worn items, and the place of the equipment
// window. The shell answers from the owning subsystems; tests use a fake.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

class TEquip;

// A partner of the player as the forging window sees it.
struct CraftPartner {
	bool Known = false; // its NPC id is in the NPC table
	bool Mercenary = false;
	bool InCage = false;
	std::string Name;
	std::uint8_t Potential = 0; // 0..10
	std::uint8_t Level = 0;
	std::uint8_t Element = 0;
	bool PotentialTradeFree = false; // the NPC record's byte 105 set: raising asks nothing
	// The five attribute values in the order the windows show them.
	std::array<std::int32_t, 5> Stats {};
};

struct WindowPlace {
	std::int32_t Left = 0, Top = 0, Width = 0;
};

class CraftingHost {
public:
	virtual ~CraftingHost() = default;
	virtual bool InterServer() const = 0;
	// The partner count and the active partner slot 1..10 of a partner number (0 none).
	virtual int PartnerCount() const = 0;
	virtual int PartnerSlotByNo(int partnerNo) const = 0;
	virtual CraftPartner Partner(int slot) const = 0;
	// The worn place 0..6 of the player (holder 0) or a partner slot 1..10; nullptr for none.
	virtual const TEquip *Worn(int holder, int position) const = 0;
	// The player's point balance (the vehicle repair's price).
	virtual std::int32_t PointBalance() const = 0;
	virtual std::uint8_t PlayerPotential() const = 0;
	virtual std::string PlayerName() const = 0;
	// A line of the chat box spoken by the player.
	virtual void ChatLine(std::string_view text) = 0;
	// A placed house utensil of that number is a washing machine.
	virtual bool UtensilIsWasher(int utensilNo) const = 0;
	// The status and equipment window's place.
	virtual WindowPlace EquipWindow() const = 0;
	// The forging window's first row: a copy of the player standing with its feet at the
	// screen point, drawn from its body type's head models (types 3 and 4 only).
	virtual void DrawPlayerFigure(std::int32_t x, std::int32_t y) = 0;
	// The potential recovery window's partner in slot 1..10, the window at the screen point
	// (left, top): a sprite partner (NPC type 11 or 12, word 122 clear) in motion 11 at
	// (153, 165), any other standing in motion 13 at (130, 165).
	virtual void DrawPartnerFigure(int slot, std::int32_t left, std::int32_t top) = 0;
};

void SetCraftingHost(CraftingHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
CraftingHost *CraftingHostOf();

} // namespace orvel
