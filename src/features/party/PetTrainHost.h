// What the training, fusion, potential and model change windows ask of the game beyond the
// partner windows' own host (party, partners and pets): the item use, the main interface,
// the neighbours they read by window name, the later sound, the status bars and the head
// portrait. The wiring answers it; tests fake it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace orvel {

class PetTrainHost {
public:
	virtual ~PetTrainHost() = default;

	// The inventory's item use (bag slot, count, partner number, direct-use flag, auto 0).
	virtual void UseItem(int slot, int count, int partnerNo, int mode) = 0;
	// Mode 1 brings the main interface back; mode 2 hides every window.
	virtual void ShowMainInterface(std::uint8_t mode) = 0;
	virtual void HideMinimapFrame() = 0;
	// The status and equipment window shown, and hidden.
	virtual bool EquipWindowShown() const = 0;

	// ---- Neighbours of other subsystems.
	virtual bool PartnerDead(int slot) const = 0;
	// The item is one of the NPC's built-in outfit items.
	virtual bool NativeOutfitItem(std::uint16_t npc, std::uint16_t item) const = 0;
	// The partner slots the pet stall's entries 1..3 offer, in order; 0 for an empty entry.
	virtual std::array<int, 3> PetStallSlots() const = 0;
	// The partner slot chosen to work a craft sequence, 0 none.
	virtual int CraftingPartnerSlot() const = 0;
	// The NPC id of the partner the partner trade window offers, 0 none.
	virtual std::uint32_t TradedPartnerNpc() const = 0;
	// The point-spending window: shown, its repeated run going, hidden, opened for a
	// character (partner slot, 0 the player) in a mode (2 potential).
	virtual bool PointSpendingShown() const = 0;
	virtual bool PointSpendingRuns() const = 0;
	virtual void HidePointSpending() = 0;
	virtual void OpenPointSpending(std::uint8_t partnerSlot, std::uint8_t mode) = 0;

	// ---- Sound, drawing.
	// A sound effect that plays delayMs later, on the main loop's timer.
	virtual void PlaySoundAfter(std::string_view file, std::uint32_t delayMs) = 0;
	// The main status bar drawn with value of maximum at a screen point.
	virtual void DrawBar(std::int32_t value, std::int32_t maximum, std::int32_t x, std::int32_t y) = 0;
	// The local player's head portrait at a screen point: a copy of the player on foot, the
	// head model of body type 3 or 4 in motion 0, frame 0; other body types draw nothing.
	virtual void DrawPlayerHead(std::int32_t x, std::int32_t y) = 0;
	// The head window showing an NPC's head with its name at a screen point.
	virtual void DrawHead(std::uint16_t npc, std::string_view name, std::int32_t x, std::int32_t y) = 0;
	// A timed question of the dialogue box Jarvo_TalkMsgFormPlus19 with OK and Cancel; Cancel
	// also when it hides.
	virtual void AskTimed(std::string_view text, std::int32_t ms, std::function<void()> ok, std::function<void()> cancel)
	    = 0;
};

void SetPetTrainHost(PetTrainHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
PetTrainHost *PetTrain();

} // namespace orvel
