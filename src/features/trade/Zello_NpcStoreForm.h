// The NPC store `TZello_NpcStoreForm` and the sell-to-NPC window `TZello_SaleToNpcForm`
// (trade, stalls, auctions and money). An NPC's event opens a store (equipment or goods)
// with its catalogue; the player fills a cart of ten entries and buys it (27/1), paying
// in units of item 30000 (item 30328 counts 50). The server opens a buyer (27/3 goods,
// 27/4 equipment) in which bag slots are marked (lock code 3) and sold whole (27/2).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "items/windows/Zello_ItemGridForm.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;
class TZello_ImgListItem;
class TFItem;

// The payment the bag holds: item 30000 counts 1, item 30328 counts 50.
std::int64_t StorePayment();
// A catalogue row's attribute line (the item's two effects, the level limit in an
// equipment store, else the record's description).
std::string StoreAttributeLine(const TFItem &items, std::uint16_t id, bool equipmentStore);

class TZello_NpcStoreForm : public TJarvo_FixedForm {
public:
	static constexpr std::uint16_t kCoin = 30000, kBar = 30328, kDiscountItem = 34205;

	TZello_NpcStoreForm();
	~TZello_NpcStoreForm() override;

	std::uint8_t StoreKind = 0; // 0 none, 1 equipment, 2 goods
	std::string PurchaseString; // 27/1 after kind and sub-code
	TZello_ImgListItem *CatalogueList = nullptr;
	std::array<THobra_EquipImage *, 11> CartIcons {};
	std::array<std::uint8_t, 11> CartRow {};
	std::array<std::uint16_t, 11> CatalogueIds {}; // not shown: the row's item, 1-based
	std::uint8_t CatalogueCount = 0;
	std::uint8_t CartCount = 0;
	TJarvo_FixedButton *OkButton = nullptr, *CloseButton = nullptr, *CloseSmallButton = nullptr;
	std::int64_t Total = 0; // 64 bits: ten slots of 50 at any price cannot wrap
	std::uint8_t CurrentRow = 0;
	std::uint8_t ListArmed = 0;
	std::int32_t EquipPicture = -1, GoodsPicture = -1;

	void SetStoreKind(std::uint8_t kind);
	void AddCatalogueItem(std::uint16_t id);
	void Show() override;
	void Hide() override;
	void ListMouseDown();
	void ListSelect(std::int32_t row, bool ctrl);
	void AddToCart(std::uint16_t id, int n);
	void CartRightMouseUp(int slot);
	void ResetCart();
	void BuyClick();
	void ClearCatalogue();
	void Draw() override;
	// The store an NPC's event opens: style 1 an equipment store, 3 a goods store.
	void OpenFromEvent(std::uint8_t style, std::span<const std::uint16_t> ids);
};

class TZello_SaleToNpcForm : public TZello_ItemGridForm {
public:
	static constexpr std::uint8_t kSaleLock = 3;

	TZello_SaleToNpcForm();
	~TZello_SaleToNpcForm() override;

	TJarvo_FixedButton *OkButton = nullptr, *CloseButton = nullptr, *CloseSmallButton = nullptr;
	std::uint8_t SaleKind = 0; // 0 equipment buyer, 1 goods buyer
	std::uint8_t MarkedCount = 0;
	std::string SaleString; // the whole body of 27/2

	void SetSaleKind(std::uint8_t kind);
	void Show() override;
	void Hide() override;
	void CellMouseUp(int slot);
	void CellRightMouseDown(int slot);
	void OkClick();
	void ReleaseSelection();
	void ResetSale();
	// The marked slots' count x sale price, summed in 64 bits.
	std::int64_t SaleValue() const;
	void Draw() override;

private:
	// A slot marked for sale (lock code 3) cannot be picked up; released, it can again.
	void SetMarked(int slot, bool marked);
};

extern TZello_NpcStoreForm *Zello_NpcStoreForm;
extern TZello_SaleToNpcForm *Zello_SaleToNpcForm;

} // namespace orvel
