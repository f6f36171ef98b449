// The stall case window (housing and furniture): `TMorla_StallCaseForm`, the house owner's
// display case of one kind of food or drink, up to 250 pieces at one unit price. It only
// sends requests (62/58); the server's 62/58 answers change the player's stall entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TMorla_StallCaseForm : public TJarvo_FixedForm {
public:
	TMorla_StallCaseForm();
	~TMorla_StallCaseForm() override;

	void Init();
	void Show() override;
	void Hide() override;
	void Draw() override;
	// The entry's count spread over the cells, 50 pieces a cell.
	void Refresh();
	void AddFromInventory(int invSlot) { Offer(invSlot, false, 0); }
	void Offer(int invSlot, bool withPrice, std::int32_t price);
	void ChangePrice(std::int32_t newPrice);
	void TakeBack(int cell);
	void SetPriceClick();
	// The server's 62/58, from the sub-code on.
	void RevStallCase(std::string_view payload);

	TJarvo_FixedButton *CloseSmall = nullptr, *Close = nullptr, *SetPrice = nullptr;
	std::array<THobra_EquipImage *, 6> Cells {}; // 1..5
	std::int32_t UtensilId = 0;
	std::int32_t Entry = 0;
	std::uint16_t ItemNo = 0;
	std::int32_t UnitPrice = 0;
	// The body of the next 62/58 after its operation byte; empty between requests.
	std::string RequestText;

private:
	void SendOp(std::uint8_t op, std::string body);
	void ClearCell(int cell);
};

extern TMorla_StallCaseForm *Morla_StallCaseForm;

} // namespace orvel
