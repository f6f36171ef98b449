// The oven and the beer barrel (housing and furniture): `TOvenForm` and `TBeerForm` take
// up to five ingredients from the bag, add up their strength into a count of products
// and send them (23/164 for the oven, 23/130 for the barrel). The bag slots an ingredient
// came from carry the window's lock code while it lies in a cell.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// What tells the oven from the beer barrel.
struct BrewKind {
	const char *ClassName, *Picture, *CellName;
	std::uint8_t HolderKind;
	std::uint16_t FurnitureItem;
	std::uint8_t LockCode;
	std::uint16_t HalfEffect; // the effect kind counted at half strength
	std::int32_t StrengthPerProduct;
	std::uint16_t Product;
	std::uint8_t SendSub;
	bool Oven; // notes and sends the piece in use, and releases the slots on OK
};

class TBrewForm : public TJarvo_FixedForm {
public:
	explicit TBrewForm(const BrewKind &kind);

	void Show() override;
	void Hide() override;
	void Draw() override;
	void AddIngredient(int slot);
	void RemoveCell(int cell);
	void ClearCells();
	void UpdateTotals();
	// The bag has room for Count of the item: each empty slot takes 50, a slot of the item
	// what it lacks of 50.
	bool HasRoomFor(std::uint16_t itemId, std::int32_t count) const;
	void OKClick();
	const BrewKind &Kind() const { return kind_; }

	std::uint8_t PieceSlot = 0;
	std::array<THobra_EquipImage *, 6> Cells {}; // 1..5
	TJarvo_Editor *Total1 = nullptr, *Total2 = nullptr, *Products = nullptr;
	TJarvo_FixedButton *CloseSmall = nullptr, *OkButton = nullptr, *Close = nullptr;
	std::string Request;
	std::array<std::uint8_t, 6> CellSlot {}; // 1..5
	std::int32_t ProductIcon = -1;
	std::uint16_t PieceInUse = 0;

private:
	void ReleaseSlot(std::uint8_t slot, bool onlyOwnCode);
	const BrewKind &kind_;
};

class TOvenForm final : public TBrewForm {
public:
	TOvenForm();
	~TOvenForm() override;
};

class TBeerForm final : public TBrewForm {
public:
	TBeerForm();
	~TBeerForm() override;
};

extern TOvenForm *OvenForm;
extern TBeerForm *BeerForm;

} // namespace orvel
