// What the item-use rules read of the player, its partners and pets, the map and the
// windows (item model). The shell answers from the subsystems that own these facts;
// tests answer with a fake.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// A partner of the player as the use rules see it.
struct UsePartner {
	std::uint32_t NpcId = 0;
	std::string Name;
	std::int32_t Hp = 0, MaxHp = 0;
	std::int32_t Sp = 0, MaxSp = 0;
	int Lives = 0;
	std::uint8_t ItemUseFlag = 1; // 0 for a quest companion
	bool Mercenary = false;
	bool SpecialPet = false; // NPC record byte 105 and fixed list B: fatigue of its own
	std::uint8_t OwnFatigue = 0;
	int PetKind = 0; // 0 for no pet kind
	std::uint16_t ChangedLook = 0;
	int NpcType = 0;
	std::uint8_t MaidCounters[5] {};
};

// The tool windows an item hands itself to; each takes the slot (and a mode) and shows itself.
enum class ItemToolWindow : std::uint8_t {
	PetChoose,
	Repair,
	Transform,
	EquipCellUse,
	Gps,
	MagicBottle,
	PetEgg,
	MagicSpar,
	SkillTreeView,
	EquipRestore,
	ElementChange,
	GemPliers,
	Forage,
	JobMirror,
	HouseShape,
	MagicMap,
	NpcExpCard,
	PartnerBody,
	GpsRecord,
	PhotoBook,
	Balance,
	GuideBook,
	HouseShapeAsk,
	ExchangeExp,
	RedExchangeExp,
	PetTicket,
};

class ItemUseState {
public:
	virtual ~ItemUseState() = default;
	// The active partner slot 1..10 of a partner number, 0 for none.
	virtual int PartnerSlotByNo(int partnerNo) const = 0;
	virtual UsePartner Partner(int slot) const = 0;
	// A care value 1..6 of the player's record for a pet kind 1..9.
	virtual int PetCare(int petKind, int field) const = 0;
	virtual std::int32_t Hp() const = 0;
	virtual std::int32_t MaxHp() const = 0;
	virtual std::int32_t Sp() const = 0;
	virtual std::int32_t MaxSp() const = 0;
	virtual std::int32_t Gold() const = 0;
	// The stat pill counters: 0 attack, 1 defence, 2 magic attack, 3 magic defence, 4 speed.
	virtual int StatPill(int stat) const = 0;
	virtual int BonusMinutes() const = 0;
	virtual int TeamState() const = 0;
	virtual bool SameTypeEffect() const = 0;
	virtual bool LanternOn() const = 0;
	virtual bool IslandTraining() const = 0;
	virtual bool HotSpringBagUsed() const = 0;
	virtual bool CityAttacked() const = 0;
	virtual bool IsCityMap() const = 0;
	virtual bool IsCastleEditMap() const = 0;
	virtual bool IsTrainingAreaMap() const = 0;
	virtual bool HasMiningSpot() const = 0;
	virtual bool InterServerLink() const = 0;
	virtual bool HasBuildingKind149() const = 0;
	// The equipment window's shown partner (0 the player) and the partner EXP check.
	virtual int ShownPartnerNo() const = 0;
	virtual bool PartnerExpItemFits(int slot) const = 0;
	// The equipment window's request slot (23/96).
	virtual void SetEquipRequestSlot(int slot) = 0;
	// Hands the slot to a tool window; false when that window refuses or does not exist.
	virtual bool OpenToolWindow(ItemToolWindow window, int slot, int mode) = 0;
	// The tool window lets go of its tool, which ran out of uses (the repair window and the
	// gem pliers).
	virtual void CloseToolWindow(ItemToolWindow window) = 0;
};

} // namespace orvel
