// Using EXP share cards (party, partners and pets): one card on the partner the equipment
// window shows (23/162), or a whole stack from a popup at the pointer (23/173), neither
// lifting the partner above the player's total level nor past level 195's total EXP; the
// server's result is a notice (88/30, selector 12).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

// The EXP a card item gives, 0 for other items.
std::int64_t ShareCardExp(std::uint16_t item);
// One of the three level tests fails for the partner in the slot receiving the amount;
// shows "Can't exceed your LV" when so.
bool CardWouldPassPlayerLevel(std::uint8_t partnerSlot, std::int64_t amount);

// The controller of one card's use: never shown, its state lives from the item use to the
// request.
class TNpcExpCardForm final : public TJarvo_FixedForm {
public:
	static constexpr std::uint8_t CardInUseLockState = 23;

	explicit TNpcExpCardForm(TJarvo_GrBasic *AParent = nullptr);

	std::uint8_t CardSlot = 0;
	std::uint8_t PartnerIdx = 0;
	std::uint8_t RaisedOnce = 0;
	std::string Request; // card slot, partner slot

	void Paint(TJarvo_HInputDevice &Input) override;
	void Hide() override;
	void UseCard(std::uint8_t Slot);
	// 88/30 with selector 12: the EXP a partner got from a card.
	static void ShowCardResult(std::string_view Payload);
};

// The popup of two buttons that uses a whole stack.
class TShareCard_BtnForm final : public TJarvo_FixedForm {
public:
	explicit TShareCard_BtnForm(TJarvo_GrBasic *AParent = nullptr);

	TJarvo_FixedButton *AllButton = nullptr;
	TJarvo_FixedButton *CancelButton = nullptr;
	std::uint8_t ItemMode = 0;
	std::uint8_t CardSlot = 0;
	std::string Request; // card slot, partner slot

	void Show() override;
	// The item grid's action on a card cell: the popup at the pointer.
	void OpenAt(std::uint8_t Slot, TPoint Pointer);
	void CancelClick() { Hide(); }
	// A press on the game surface closes the popup, unless it presses the popup's own button.
	void HideUnlessPressed();
	void UseAllCards();
};

extern TNpcExpCardForm *NpcExpCardForm;
extern TShareCard_BtnForm *ShareCard_BtnForm;

} // namespace orvel
