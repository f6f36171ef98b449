// What the placed utensils' clicks, drags and drops ask of the local player and of the
// house windows (item model): the player's place, gold, seat, bath, team,
// riding and crafting state, the other players' seats, the utensil use of the player, and
// the furniture windows opened by class name with the piece's furniture index.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel {

class UtensilPerson {
public:
	virtual ~UtensilPerson() = default;
	virtual std::int32_t MapX() const = 0;
	virtual std::int32_t MapY() const = 0;
	virtual std::int32_t Gold() const = 0;
	// The furniture index of the piece the player sits in (0 none) and the seat 1..2.
	virtual std::uint16_t SeatPiece() const = 0;
	virtual std::uint8_t Seat() const = 0;
	// The piece the player bathes in (0 none).
	virtual std::uint16_t BathPiece() const = 0;
	// The seats the other players on the map take: furniture index and seat.
	virtual std::vector<std::pair<std::uint16_t, std::uint8_t>> OthersSeated() const = 0;
	// Any of the player's item, pet and utensil stalls is open.
	virtual bool StallOpen() const = 0;
	// The partner slot of the pet the player rides (0: no riding pet).
	virtual std::uint8_t RidingPetSlot() const = 0;
	// The pet status window orders the partner of the slot to rest (the bath's riding pet).
	virtual void OrderPetRest(std::uint8_t slot) = 0;
	// The furniture index of the piece a player on the map sits in (0 none or not on the map).
	virtual std::uint16_t SeatPieceOf(std::int32_t playerId) const = 0;
	virtual int TeamState() const = 0; // 2: following a leader
	virtual bool Riding() const = 0;
	virtual bool Walking() const = 0;
	virtual bool PerformingAction() const = 0;
	// The kind of the map by the player's id (105..107 take no piece menu).
	virtual int MapKind() const = 0;
	virtual bool CraftSettingUp() const = 0;
	virtual bool CraftRunning() const = 0;
	virtual bool CraftPartnerAssigned() const = 0;
	virtual bool MaidBusy() const = 0;
	// The maid's talk in the second talk box, when shown, ends: the box hides, she is free.
	virtual void EndMaidTalk() = 0;
	// The item action is locked now (its own text shown).
	virtual bool ItemActionLocked(int action) = 0;
	virtual bool PianoPlaying() const = 0;
	// The main window's auto-play runs the game unattended (hanging mode).
	virtual bool Unattended() const = 0;
	virtual void SetPianoPlaying(bool on) = 0;
	// TPlayer.UseUtensil: the player takes the seat of the piece.
	virtual bool UseUtensil(std::uint16_t furIndex, std::uint8_t seat) = 0;
	// A house window shown for a piece (0: not tied to a piece); hidden by name.
	virtual void ShowHouseWindow(std::string_view className, std::uint16_t furIndex) = 0;
	virtual void HideHouseWindow(std::string_view className) = 0;
	virtual void PlaySound(std::string_view file) = 0;
	virtual void StopMusic() = 0;
	// The map view origin and the pointer in screen pixels.
	virtual std::int32_t ViewLeft() const = 0;
	virtual std::int32_t ViewTop() const = 0;
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;
};

} // namespace orvel
