// The mall's item information window (item mall): one featured offer of the front page as a
// single cell with a buy and a gift button; showing it asks the server for the largest
// quantity the player may buy (75/12).
#pragma once

#include <cstdint>
#include <string_view>

#include "features/mall/Morla_Shop.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

class TWenki_ShoppingIndexItemForm final : public TJarvo_FixedForm {
public:
	TWenki_ShoppingIndexItemForm();
	~TWenki_ShoppingIndexItemForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr, *BuyButton = nullptr, *GiftButton = nullptr;
	MallOffer Entry;
	std::int32_t MaxQuantity = 10;

	void SetEntry(const MallOffer &AEntry) { Entry = AEntry; }
	void Show() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void BuyClick();
	void GiftClick();
	// A release while shown: the item picture asks for the offer's contents or details.
	void ClickItemPicture();
	void ReceiveMaxQuantity(std::string_view Payload); // 75/12
	void ReceiveOfferReplaced(); // 75/13

private:
	void DrawInfo();
};

extern TWenki_ShoppingIndexItemForm *Wenki_ShoppingIndexItemForm;

} // namespace orvel
