// The gift window for pets (party, partners and pets): lists the player's pets and gives
// the gift item of a bag slot to the chosen pet that dislikes the player (23/15).
#pragma once

#include <cstdint>

#include "features/party/Wenki_SummonFNpcForm.h"

namespace orvel {

class TPetGiftForm final : public TPartnerPickForm {
public:
	explicit TPetGiftForm(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t GiftItemSlot = 0; // bag slot 1..50 of the gift, 0 none
	std::int32_t GiftPartnerSlot = 0; // partner slot kept for the confirmation
	std::uint8_t Raised = 0;

	void Show() override;
	void Hide() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void RefreshList();
	// Moves the gift mark (bag cell state 20) to the slot, or clears it for 0.
	void MarkGiftItem(std::int32_t Slot);
	void GiftSelected(std::int32_t Index);
	void ConfirmGift();
};

extern TPetGiftForm *PetGiftForm;

} // namespace orvel
