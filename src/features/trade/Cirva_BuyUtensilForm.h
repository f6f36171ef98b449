// The utensil stall purchase window `TCirva_BuyUtensilForm` (trade, stalls, auctions and
// money): another player's one to three utensils (23/133), chosen one by one while their
// footprints fit the bag beside its own items and the goods chosen before, and bought with
// 23/68. The window's width follows the number of goods.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_Memo;
class TJarvo_panel;
class TStallUtensil;

namespace net {
class BodyReader;
}

// The 5 x 10 bag grid's taken cells (1..50) and the first start cell where a footprint of
// w x h cells fits, 0 when none does.
int FirstFreeFootprint(const std::array<std::uint8_t, 51> &cells, int w, int h);

class TCirva_BuyUtensilForm : public TJarvo_FixedForm {
public:
	TCirva_BuyUtensilForm();
	~TCirva_BuyUtensilForm() override;

	std::int32_t SellerId = 0;
	std::array<TStallUtensil *, 4> PositionImages {}; // 1..3
	std::array<TJarvo_Editor *, 4> PriceEditors {};
	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr, *BuyButton = nullptr;
	std::array<TJarvo_Memo *, 4> PositionMemos {};
	std::array<TJarvo_panel *, 4> PositionPanels {};
	std::int32_t ShownCount = 0;
	TJarvo_Editor *TotalEditor = nullptr, *GoldEditor = nullptr;
	std::array<std::uint8_t, 51> CellMap {};
	std::array<std::int32_t, 4> ReservedCells {};
	std::string BuyBody; // 23/68 as prepared by BuyClick
	std::string SellerTitle;
	bool ClickArmed = false;

	void Show() override;
	void Hide() override;
	void Draw() override;

	void RevStallGoods(net::BodyReader &body);
	void BuyClick();
	void CloseClick();
	void ItemMouseDown(int tag);
	void ItemClick(int tag);
	void ClearChoice();
	void MarkBagCells();
	void ResetForm();
	// The total the buy checks: each chosen price times its count, in 64 bits.
	std::int64_t ChoiceCost() const;

private:
	void ShowStallItem(std::uint16_t itemId, int count, int position, std::uint32_t useValue,
	    std::uint16_t extraWord, std::uint8_t wear);
	void MarkFootprint(std::uint16_t itemId, int start, bool set);
	void Layout(int goods);
};

extern TCirva_BuyUtensilForm *Cirva_BuyUtensilForm;

} // namespace orvel
