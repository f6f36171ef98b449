// The ice box window (housing and furniture): `TMorla_IceBoxForm`, ten places for the
// player's food and drink. A bag item dropped on a cell goes in (62/52 operation 1), a
// right press on a cell takes it out (operation 2); the server's 62/57 fills the places.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TMorla_IceBoxForm : public TJarvo_FixedForm {
public:
	TMorla_IceBoxForm();
	~TMorla_IceBoxForm() override;

	void Show() override;
	void Refresh();
	void StoreFromInventory(int invSlot, int cell);
	void TakeOut(int cell);
	// The server's 62/57, from the sub-code on.
	void RevIceBox(std::string_view payload);

	TJarvo_FixedButton *CloseSmall = nullptr, *Close = nullptr;
	std::array<THobra_EquipImage *, 11> Cells {}; // 1..10
	std::int32_t UtensilId = 0;
	// The place and bag slot of the request being sent; 0 at all other times.
	std::int32_t Entry = 0, InvSlot = 0;

private:
	void SetCell(int cell, std::uint16_t item, std::uint8_t count);
};

extern TMorla_IceBoxForm *Morla_IceBoxForm;

// A furniture window's item cell: shows the item of that number and count (name as its
// text), or is cleared.
void ShowItemInCell(THobra_EquipImage &cell, std::uint16_t item, std::int32_t count);

} // namespace orvel
