// The consignment sale window `THobra_SaleMenu` (trade, stalls, auctions and money): the
// bag beside the sale box (10 cells) and their two gold amounts. Ticked items move between
// the two (23/40, 23/41), typed gold moves likewise (26/3, 26/4), and the box is put up for
// web sale (23/44) or its entries managed (23/42). The server decides every change.
#pragma once

#include <array>
#include <cstdint>
#include <string>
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

// The web sale listing `THobra_SaleNetMenu`: the sale box's entries at the web service
// (23/63), of which ticked ones not on sale are taken back with an amount (23/43).
class THobra_SaleNetMenu : public TJarvo_Form {
public:
	// A row's tick box: 0 not ticked, 1 ticked, 2 on sale, 3 in competition.
	enum : std::uint8_t { kUnticked = 0, kTicked = 1, kOnSale = 2, kCompeting = 3 };

	THobra_SaleNetMenu();
	~THobra_SaleNetMenu() override;

	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	TJarvo_FixedButton *AmountUp = nullptr, *AmountDown = nullptr, *GetButton = nullptr;
	TJarvo_Editor *AmountEditor = nullptr;
	// Plain item icons: a bag cell's icon draws nothing without an item, so no tick box
	// would show.
	std::array<THobra_ItemImage *, 11> ItemIcons {};
	std::array<THobra_ItemImage *, 11> TickBoxes {};
	std::array<std::uint8_t, 11> TickState {};
	std::int32_t ListedAmount = 0;
	std::string Request; // 23/43 after kind and sub-code
	std::int32_t ForSalePicture = -1, CompetePicture = -1;
	std::int32_t CheckPicture = -1, UncheckPicture = -1;

	void RevWebList(net::BodyReader &body); // 23/63
	void Tick(int row);
	void GetClick();
	void AmountUpClick();
	void AmountDownClick();
	void ClearRows();
	void ClearRow(int row);
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
	void SetFontColor(TColor color) override;

private:
	void SetTick(int row, std::uint8_t state);
};

extern THobra_SaleMenu *Hobra_SaleMenu;
extern THobra_SaleNetMenu *Hobra_SaleNetMenu;

// The player's consignment request byte: 0 idle, 1 sale, 2 sale list, 3 web collection
// pending; only the server's 23/65 clears it, and a renewed local player starts at 0.
std::uint8_t &SaleRequestByte();

} // namespace orvel
