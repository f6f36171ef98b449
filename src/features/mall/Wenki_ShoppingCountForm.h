// The mall's quantity window (item mall): how many units of an offer to buy with points,
// kept within the offer's limits, with the price total, the bonus points earned and the
// points still missing to the next bonus step; OK puts the offer into the cart and starts
// the purchase.
#pragma once

#include <cstdint>

#include "features/mall/Morla_Shop.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

class TWenki_ShoppingCountForm final : public TJarvo_Form {
public:
	TWenki_ShoppingCountForm();
	~TWenki_ShoppingCountForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr, *OkButton = nullptr, *MaxButton = nullptr;
	TJarvo_Editor *CountEditor = nullptr;
	std::int32_t Quantity = 0;
	MallOffer CountOffer;

	void Open(const MallOffer &Offer);
	void Hide() override;
	void Draw() override;
	void OkClick();
	// Sets the quantity to the largest the server allows (the index item window's answer).
	void MaxClick();
	// The quantity the editor shows after the clamps, their notices shown.
	std::int32_t ClampedQuantity();
};

extern TWenki_ShoppingCountForm *Wenki_ShoppingCountForm;

} // namespace orvel
