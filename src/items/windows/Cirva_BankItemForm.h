// The item bank window `TCirva_BankItemForm` (item windows): the inventory on the right,
// the bank's 50 cells on the left; inventory items are marked for deposit (30/2) and bank
// items for withdrawal (30/1), each mark carrying lock code 5 until the server's answer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "items/windows/Zello_ItemGridForm.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

class TCirva_BankItemForm : public TZello_ItemGridForm {
public:
	static constexpr std::uint8_t kMarkLock = 5;

	TCirva_BankItemForm();
	~TCirva_BankItemForm() override;

	std::array<THobra_EquipImage *, 51> BankCells {};
	std::array<std::uint8_t, 51> DepositMarks {};
	std::array<std::uint8_t, 51> WithdrawMarks {};
	TJarvo_FixedButton *DepositButton = nullptr, *WithdrawButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	TZello_ItemGrid BankGrid;
	TJarvo_panel *FramePanel = nullptr;
	std::uint8_t WithdrawPending = 0, DepositPending = 0;
	// The slot numbers of the request being sent, ascending.
	std::vector<std::uint8_t> RequestList;

	void ToggleDeposit(int slot);
	void UnselectDeposit(int slot);
	void ToggleWithdraw(int slot);
	void UnselectWithdraw(int slot);
	void DepositClick();
	void WithdrawClick();
	// The server's 30/6 and 30/7.
	void WithdrawDone();
	void DepositDone();

	void Show() override;
	void Hide() override;
	void RefreshCells() override;
	void RefreshBankCells();

private:
	void ClearDepositMarks();
	void ClearWithdrawMarks();
};

extern TCirva_BankItemForm *Cirva_BankItemForm;

} // namespace orvel
