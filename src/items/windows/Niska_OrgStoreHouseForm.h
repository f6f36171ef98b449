// The guild storehouse window `TNiska_OrgStoreHouseForm` (item windows): inventory
// materials marked for donation (lock code 32) with the units they would add to the
// guild's three resources, the donation request (39/63) and the server's amounts,
// request end and notices (39/69, 39/70, 39/73).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "items/windows/Zello_ItemGridForm.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

namespace net {
class BodyReader;
}

// The resource group 1..3 of a material word, 0 for one that cannot be donated.
int MaterialGroup(int material);

class TNiska_OrgStoreHouseForm : public TZello_ItemGridForm {
public:
	static constexpr std::uint8_t kGuildLock = 32;
	static constexpr std::uint32_t kMinUnits = 10;

	TNiska_OrgStoreHouseForm();
	~TNiska_OrgStoreHouseForm() override;

	std::array<std::uint8_t, 51> DepositMarks {};
	TJarvo_FixedButton *DepositButton = nullptr, *CloseButton = nullptr, *CloseSmallButton = nullptr;
	std::array<TJarvo_Editor *, 3> AmountFields {};
	std::array<TJarvo_Editor *, 3> SelectedFields {};
	std::vector<std::uint8_t> RequestList;
	// Summed in 32 bits: fifty full stacks of a high grade pass 65,535 units.
	std::array<std::uint32_t, 3> Selected {};
	std::uint32_t Total = 0;
	// The guild's resource amounts of groups 1..3 (the player's, as 39/69 last gave them).
	std::array<std::uint32_t, 3> Amounts {};

	void ToggleDeposit(int slot);
	void UnselectDeposit(int slot);
	void UpdateSummary();
	void DepositClick();
	void ToggleVisible();
	void ClearSelection();

	void RevAmounts(net::BodyReader &body);
	void RevDepositDone();
	void RevNotice(net::BodyReader &body);

	void Draw() override;
	void Show() override;
	void Hide() override;

private:
	void ClearMarks();
};

extern TNiska_OrgStoreHouseForm *Niska_OrgStoreHouseForm;

} // namespace orvel
