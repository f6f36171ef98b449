// The bank gold window `TMoneyAccountForm` (trade, stalls, auctions and money): gold moves
// between the purse and the bank, one unanswered request at a time (29/1 withdraw, 29/2
// deposit; the server's 29/7 and 29/8 free the buttons again).
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

class TMoneyAccountForm : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t kGoldCap = 9999999;

	explicit TMoneyAccountForm(TJarvo_GrBasic *AParent = nullptr);
	~TMoneyAccountForm() override;

	TJarvo_Editor *WithdrawEditor = nullptr, *DepositEditor = nullptr;
	TJarvo_FixedButton *WithdrawButton = nullptr, *DepositButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	std::int32_t RequestAmount = 0; // read by the send builder for 29/1 and 29/2
	std::string BankText, CarriedText;
	std::uint8_t WithdrawPending = 0, DepositPending = 0;

	void WithdrawClick();
	void DepositClick();
	void CloseClick();
	void RefreshAmounts();
	void Show() override;
	void Hide() override;
	void Draw() override;
};

extern TMoneyAccountForm *MoneyAccountForm;

// An amount box's number: digits only, 1..9,999,999; anything else reads as 0.
std::int32_t AccountAmountOf(std::string_view text);

} // namespace orvel
