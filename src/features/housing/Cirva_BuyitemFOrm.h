// The purchase window of goods sold from furniture (housing and furniture):
// `TCirva_BuyitemFOrm` takes a quantity of one good of exhibit furniture (Mode 0), a
// vending machine (Mode 1) or a stall case (Mode 2), checks gold and bag space and sends
// the purchase request. The server answers through the furniture messages.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TStallInFurItem;

class TCirva_BuyitemFOrm : public TJarvo_FixedForm {
public:
	TCirva_BuyitemFOrm();
	~TCirva_BuyitemFOrm() override;

	void Show() override;
	void Draw() override;
	// The typed quantity put within the good's limits.
	void ClampQuantity();
	void OkClick();

	TJarvo_FixedButton *Close = nullptr, *OK = nullptr;
	std::string ItemName;
	std::uint16_t UtensilId = 0;
	std::uint16_t ItemNo = 0;
	std::uint8_t SellerSlot = 0;
	std::uint8_t Available = 0;
	std::int32_t UnitPrice = 0;
	std::uint8_t Place = 0;
	std::uint8_t GoodNo = 0;
	TJarvo_Editor *Quantity = nullptr;
	std::uint8_t Mode = 0;

private:
	// The good the window sells, looked up by the furniture and its place.
	const TStallInFurItem *Goods() const;
};

extern TCirva_BuyitemFOrm *Cirva_BuyitemFOrm;

} // namespace orvel
