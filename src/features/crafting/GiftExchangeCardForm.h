// The gift card exchange window `TGiftExchangeCardForm` (item services): a card of the bag
// (item class 40) shows its gift options, four to a page; one ticked option and the
// exchange button, after a question, ask the server to exchange one card (23/190). The
// server's 23/108 keeps the card table, opens the window and reports the exchange.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/crafting/GiftCardTable.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TFItem;
class TJarvo_FixedButton;
class TJarvo_ItemImage;

namespace net {
class BodyReader;
}

namespace giftcard {
// The free cells an option needs: stacks of 50 for a stackable item, one per piece for a
// one-cell item, 0 (it cannot be exchanged) otherwise.
int CellsNeeded(const TFItem &items, std::uint16_t itemId, int total);
// The question before an exchange.
std::string ExchangeQuestion(const std::string &name, int count);
} // namespace giftcard

class TGiftExchangeCardForm : public TJarvo_Form {
public:
	TGiftExchangeCardForm();
	~TGiftExchangeCardForm() override;

	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr, *ExchangeButton = nullptr;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	std::array<TJarvo_ItemImage *, 5> OptionIcons {}; // 1..4
	std::array<TJarvo_FixedButton *, 5> OptionChecks {}; // 1..4
	GiftItemData Card;
	GiftCardTable Table;
	std::int32_t CheckedPic = -1, UncheckedPic = -1, MarkPic = -1;
	std::uint16_t CardSlot = 0;
	std::int32_t Page = 1;
	std::uint8_t Selected = 0;
	std::string Request;

	void OpenCard(int Slot, bool FromServer);
	void ResetCard();
	void RefreshPage();
	void PrevPage();
	void NextPage();
	void CheckClick(int Tag);
	void ExchangeClick();
	void ConfirmExchange();
	void CancelExchange() { }
	// 23/108, the body after its kind byte.
	void RevGiftCard(net::BodyReader &body);

	void Show() override;
	void Hide() override { TJarvo_Form::Hide(); }
	void Draw() override;
	int Pages() const { return (Card.OptionCount + 3) / 4; }
	std::string Describe() const;

private:
	bool CardStillThere() const;
	// Mode 1's missing cards asked for (90/1); the server answers with mode 2.
	void AskMissingCards(const std::vector<std::uint16_t> &missing);
};

extern TGiftExchangeCardForm *GiftExchangeCardForm;

} // namespace orvel
