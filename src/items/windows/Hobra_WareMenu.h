// The warehouse window `THobra_WareMenu` (item windows): the player's 50 warehouse things
// beside the 50 inventory things; cells are marked by clicks and moved all at once by
// the withdraw (23/35) and deposit (23/34) arrows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THobra_WareImage : public THobra_ItemImage {
public:
	using THobra_ItemImage::THobra_ItemImage;
	std::uint8_t Marked = 0;
	void Draw() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
};

class THobra_WareMenu : public TJarvo_Form {
public:
	static constexpr std::uint8_t kWareHolder = 8, kBagHolder = 9;

	THobra_WareMenu();
	~THobra_WareMenu() override;

	std::array<THobra_WareImage *, 51> WareCells {};
	std::array<THobra_WareImage *, 51> BagCells {};
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	TJarvo_FixedButton *WithdrawButton = nullptr, *DepositButton = nullptr;
	// Filled just before a move request and read by the send builder.
	std::vector<std::uint8_t> SlotList;

	void Open();
	void Toggle();
	void CloseClick();
	void WithdrawClick() { MoveMarked(false); }
	void DepositClick() { MoveMarked(true); }
	void ClearMarks();
	void Refill();

	void SetFontColor(TColor Color) override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Hide() override { TJarvo_Form::Hide(); }

private:
	void MoveMarked(bool deposit);
};

extern THobra_WareMenu *Hobra_WareMenu;

} // namespace orvel
