// What the local player's walk requests, its state messages, the world announcements and
// the stall messages ask of the windows and managers around the characters (characters
// subsystem): the notice and dialogue boxes, the chat box, the stall, trade, bag, travel
// and career windows, the mall's switches and the event calendar. The shell installs one
// object answering from what exists; the defaults answer as if the window were absent.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

class WalkingHost {
public:
	virtual ~WalkingHost() = default;

	// ---- Boxes and the chat box.
	// The notice window (0 ms: until replaced).
	virtual void ShowNotice(std::string_view, std::uint32_t) = 0;
	// The dialogue box's text without buttons for a time.
	virtual void ShowDialogueText(std::string_view, std::uint32_t) = 0;
	// The dialogue box's question with OK and Cancel; OK runs the handler.
	virtual void AskDialogue(std::string_view, std::function<void()>) = 0;
	// A chat-box line from a speaker (0 the system) on a channel (0 system, 10 own notices).
	virtual void AddChatLine(std::uint32_t, std::string_view, std::uint8_t) = 0;
	// The chat input bar refuses the muted channels; the mail window's chat ban, set by a
	// ban and cleared when it is lifted.
	virtual void SetChatMuted() = 0;
	virtual void SetMailChatBanned(bool banned) = 0;

	// ---- Windows around walking.
	// The status window's inventory grid drops its lock 9 on a bag slot 1..50.
	virtual void ClearItemUseLock(std::uint8_t) = 0;
	virtual void ClosePiano() = 0;
	// Auto-play's walk-while-waiting option.
	virtual bool AutoWalkOption() const = 0;

	// ---- Stall windows.
	virtual void HideItemStallForm() = 0;
	virtual void HidePetStallForm() = 0;
	virtual void ResetPetStallForm() = 0;
	// The purchase windows showing a stall: the id of its seller, 0 while hidden.
	virtual std::uint32_t ItemStallBuyerShows() const = 0;
	virtual void HideItemStallBuyer() = 0;
	virtual std::uint32_t PetStallBuyerShows() const = 0;
	virtual void ClosePetStallBuyer() = 0;

	// ---- The bag's stall marks and price (slot 1..50), all cleared when the stall closes;
	// the replacement of one item number by another in the bag and stores (23/42).
	virtual void MarkBagSlotForSale(std::uint8_t, std::int32_t) = 0;
	virtual void ClearBagSaleMarks() = 0;
	virtual void ReplaceStoredItems(std::uint16_t, std::uint16_t) = 0;

	// ---- Player windows.
	// The bag window's extension level 1..5 and its pages laid out again.
	virtual void SetupPackLayout(std::uint8_t) = 0;
	// The windows that show the player refresh (the character and the status window).
	virtual void RefreshPlayerWindows() = 0;
	// The battle field's own hold mark, set when a field exists.
	virtual void SetBattleCommandLock(std::uint8_t) = 0;
	// The battle's current command fighter has acted; the next one is chosen.
	virtual void CommandFighterActed() = 0;
	// The partner and pet trade window trades this partner slot (0 when hidden).
	virtual std::uint8_t PartnerTradeSlot() const = 0;
	// The number of items lying on the map.
	virtual std::int32_t GroundItemCount() const = 0;
	// The bag's empty slots.
	virtual std::int32_t FreeBagSlots() const = 0;
	// The status window's pictures of the overlay bars' back and fill (-1 none).
	struct BarPictures {
		std::int32_t Back = -1;
		std::int32_t Fill = -1;
	};
	virtual BarPictures OverlayBarPictures() const = 0;
	// The equipment manager's pending slot and partner slot (0 the player) that the
	// discard and drop requests carry.
	virtual void SetPendingEquip(std::uint8_t, std::uint8_t) = 0;
	// The career window reset, mode 3, the page, shown.
	virtual void ShowCareerForm(std::uint8_t) = 0;

	// ---- Event switches.
	virtual void SetTrainingDiscount(bool) = 0;
	virtual void SetBagsDiscount(bool) = 0;
	// The event calendar's state character is '2'; its shown location.
	virtual bool EventCalendarShowsLocation() const = 0;
	virtual void SetEventCalendarLocation(std::int32_t) = 0;
	// The scene table's name of a scene id and a fixed action's text 1 or 2.
	virtual std::string SceneName(std::int32_t) const = 0;
	virtual std::string FixedActionText(std::uint16_t, std::uint8_t) const = 0;

	// ---- Travel windows.
	// The teleport window's second-phase option and destination, the navigation window's
	// second-phase and request-kind bytes.
	virtual std::uint8_t &TeleportPhaseTwo() = 0;
	virtual std::int32_t TeleportDestination() const = 0;
	std::uint8_t &GpsPhaseTwo();
	std::uint8_t &GpsRequestKind();
	// The teleport window's stored variant differs from the player's vehicle item's.
	virtual bool TeleportVariantDiffers() const = 0;

private:
	std::uint8_t gpsPhase_ = 0, gpsKind_ = 0;
};

WalkingHost &WalkingHosts();
// nullptr uninstalls it; the caller keeps ownership.
void SetWalkingHost(WalkingHost *host);
// What answers while none is installed (tests set a neutral one).
void SetWalkingHostFallback(WalkingHost *fallback);

} // namespace orvel
