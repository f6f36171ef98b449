// The consignment sale window `THobra_SaleMenu` (trade, stalls, auctions and money): the
// bag beside the sale box (10 cells) and their two gold amounts. Ticked items move between
// the two (23/40, 23/41), typed gold moves likewise (26/3, 26/4), and the box is put up for
// web sale (23/44) or its entries managed (23/42). The server decides every change.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

// A consignment cell: the item icon with a tick drawn as a green veil.
class THobra_SaleCell : public THobra_EquipImage {
public:
	using THobra_EquipImage::THobra_EquipImage;
	std::uint8_t Ticked = 0;
	void Draw() override;
};

class THobra_SaleMenu : public TJarvo_Form {
public:
	THobra_SaleMenu();
	~THobra_SaleMenu() override;

	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	TJarvo_FixedButton *GoldToBoxButton = nullptr, *GoldFromBoxButton = nullptr;
	TJarvo_FixedButton *ItemsToBoxButton = nullptr, *ItemsFromBoxButton = nullptr;
	TJarvo_FixedButton *BoxAmountUp = nullptr, *BoxAmountDown = nullptr;
	TJarvo_FixedButton *GoldAmountUp = nullptr, *GoldAmountDown = nullptr;
	TJarvo_FixedButton *SaleLinkButton = nullptr, *SaleManageButton = nullptr, *SendSaleButton = nullptr;
	TJarvo_Editor *BoxAmountEditor = nullptr, *GoldAmountEditor = nullptr;
	std::array<THobra_SaleCell *, 51> BagCells {};
	std::array<THobra_SaleCell *, 11> BoxCells {};
	std::vector<std::uint8_t> Selection;

	void CloseClick();
	void GoldToBoxClick();
	void GoldFromBoxClick();
	void ItemsToBoxClick();
	void ItemsFromBoxClick();
	void BoxAmountUpClick();
	void BoxAmountDownClick();
	void GoldAmountUpClick();
	void GoldAmountDownClick();
	void SaleManageClick();
	void SendSaleClick();
	void TickBagCell(int cell);
	void TickBoxCell(int cell);
	void RevWebsiteResult(net::BodyReader &body); // 23/67
	void RefreshCells();

	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
	void SetFontColor(TColor color) override;

private:
	// The level and pending checks every sending button makes first.
	bool MaySend();
	void MoveItems(const std::array<THobra_SaleCell *, 51> &cells, int count, std::uint8_t sub);
	void MoveGold(TJarvo_Editor *editor, std::uint8_t sub);
};

extern THobra_SaleMenu *Hobra_SaleMenu;

// The player's consignment request byte: 0 idle, 1 sale, 2 sale list, 3 web collection
// pending; only the server's 23/65 clears it.
std::uint8_t &SaleRequestByte();

} // namespace orvel
