// What the battle test windows and the item test windows need of the rest of the client
// (developer tools): the running battle field and its fighters, the inventory and its
// cell icons, sending, the notice window, sounds and the pointer. Fighter slots are
// 0..100 and bag slots 0..50; the host passes over any other slot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvel {

class FightTestHost {
public:
	virtual ~FightTestHost() = default;

	// ---- Sending through the send builder, the notice window, effect sounds.
	virtual void Send(std::uint8_t kind, std::uint8_t sub) = 0;
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	// A file under the program's directory, played once on a free effect channel.
	virtual void PlaySound(std::string_view file) = 0;
	virtual std::int32_t SurfaceWidth() const = 0;
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;
	// The developer rule of a test window's opener for the local player.
	virtual bool DebugRuleHolds(std::uint8_t rule) const = 0;
	virtual std::uint32_t LocalPlayerId() const = 0;

	// ---- The running battle field; every fighter operation does nothing outside a battle.
	virtual bool BattleRunning() const = 0;
	virtual void NewRound() = 0;
	// A slot's running skill action counts as finished (nothing when it plays none).
	virtual void FinishSkillAction(std::int32_t slot) = 0;
	// The fighter takes the action code keeping its facing.
	virtual void SetFighterPose(std::int32_t slot, std::uint8_t action) = 0;
	// The fighter's action code; nothing outside a battle.
	virtual std::optional<std::uint8_t> FighterAction(std::int32_t slot) const = 0;
	virtual void SetMoveStyle(std::int32_t slot, std::uint8_t style) = 0;
	// The special state: 0 and 1 are only written, 2..7 start from their beginning.
	virtual void StartFighterState(std::int32_t slot, std::uint8_t state) = 0;
	// The slot whose command is being entered, -1 when there is none.
	virtual std::int32_t ActingSlot() const = 0;
	virtual void SetChosenSkill(std::int32_t slot, std::uint16_t skill) = 0;
	// The fighter plays its chosen skill against the target when it has hit points.
	virtual void StartSkillAction(std::int32_t slot, std::int32_t target) = 0;
	virtual void ToggleShake() = 0;

	// ---- The inventory.
	virtual void UseItem(std::int32_t slot) = 0;
	virtual std::uint16_t BagItem(std::int32_t slot) const = 0;
	// The pair of a bag slot's item and of its cell icon in the equipment window.
	virtual void SetItemPair(std::int32_t slot, std::uint8_t pair) = 0;
	// Both pairs of a bag slot, the item's and its icon's (for the state dump).
	virtual std::pair<std::uint8_t, std::uint8_t> ItemPair(std::int32_t slot) const = 0;
	// Empty for a number the item table lacks.
	virtual std::string ItemName(std::uint16_t id) const = 0;
	// The first slot holding the item anywhere (1..50 the inventory, above the bags), 0 for none.
	virtual std::int32_t FindItemSlot(std::uint16_t id) const = 0;
	// One piece of an inventory slot's item goes through the inventory's drop.
	virtual void DropOne(std::int32_t slot) = 0;
};

// The installed host, never null: a call with none installed is a wiring fault that shows.
FightTestHost *FightTest();
void SetFightTestHost(FightTestHost *host);

} // namespace orvel
