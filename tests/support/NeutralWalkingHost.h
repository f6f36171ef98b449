// Neutral answers of WalkingHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "actors/WalkingHost.h"

namespace orvel::test {

// Gives walking code a host whose commands do nothing and whose queries return fixed values,
// mostly zero, false or empty. The teleport phase is its one piece of state, handed out by
// reference. Including the header also registers a single shared instance as the fallback host
// during static initialization, so a test needs no setup call.
class NeutralWalkingHost : public WalkingHost {
public:
	void ShowNotice(std::string_view, std::uint32_t) override { }
	void ShowDialogueText(std::string_view, std::uint32_t) override { }
	// The callback is dropped, so whatever waits for the player's answer never runs.
	void AskDialogue(std::string_view, std::function<void()>) override { }
	void AddChatLine(std::uint32_t, std::string_view, std::uint8_t) override { }
	void SetChatMuted() override { }
	void SetMailChatBanned(bool) override { }
	void ClearItemUseLock(std::uint8_t) override { }
	void ClosePiano() override { }
	bool AutoWalkOption() const override { return false; }
	void HideItemStallForm() override { }
	void HidePetStallForm() override { }
	void ResetPetStallForm() override { }
	std::uint32_t ItemStallBuyerShows() const override { return 0; }
	void HideItemStallBuyer() override { }
	std::uint32_t PetStallBuyerShows() const override { return 0; }
	void ClosePetStallBuyer() override { }
	void MarkBagSlotForSale(std::uint8_t, std::int32_t) override { }
	void ClearBagSaleMarks() override { }
	void ReplaceStoredItems(std::uint16_t, std::uint16_t) override { }
	void SetupPackLayout(std::uint8_t) override { }
	void RefreshPlayerWindows() override { }
	void SetBattleCommandLock(std::uint8_t) override { }
	void CommandFighterActed() override { }
	std::uint8_t PartnerTradeSlot() const override { return 0; }
	std::int32_t GroundItemCount() const override { return 0; }
	// Reads as a full bag; a test that hands out items has to override it.
	std::int32_t FreeBagSlots() const override { return 0; }
	BarPictures OverlayBarPictures() const override { return {}; }
	void SetPendingEquip(std::uint8_t, std::uint8_t) override { }
	void ShowCareerForm(std::uint8_t) override { }
	void SetTrainingDiscount(bool) override { }
	void SetBagsDiscount(bool) override { }
	bool EventCalendarShowsLocation() const override { return false; }
	void SetEventCalendarLocation(std::int32_t) override { }
	std::string SceneName(std::int32_t) const override { return {}; }
	std::string FixedActionText(std::uint16_t, std::uint8_t) const override { return {}; }
	// The caller writes through this reference, so it must name a member that outlives the call.
	// On the shared instance, a value written by one test is still there for the next.
	std::uint8_t &TeleportPhaseTwo() override { return teleportPhase_; }
	std::int32_t TeleportDestination() const override { return 0; }
	bool TeleportVariantDiffers() const override { return true; }

private:
	std::uint8_t teleportPhase_ = 0;
};

inline NeutralWalkingHost &TheNeutralWalkingHost()
{
	// Built on first use, so the address is valid however early the initializer below asks for it.
	static NeutralWalkingHost neutral;
	return neutral;
}
// The comma expression makes the registration run as the variable is initialized; true is merely
// its value. Being inline, it is one variable for the whole program, however many sources include
// the header.
inline const bool kNeutralWalkingHostInstalled = (SetWalkingHostFallback(&TheNeutralWalkingHost()), true);

} // namespace orvel::test
