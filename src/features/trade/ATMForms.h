// The house teller and the gold exchange (trade, stalls, auctions and money): the
// deposit window (pay in, take out), the transfer window with its receiver list, the
// points-for-gold exchange `TExchange` with its handling fee, and the server's answers of
// the teller (26/8 to 26/11) and the exchange (23/200 to 23/202).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// The one window of each class, kept by its constructor and cleared by its destructor.
class TATMDepositForm;
class TATMTransferForm;
class TATMSubForm;
class TExchange;
extern TATMDepositForm *ATMDepositForm;
extern TATMTransferForm *ATMTransferForm;
extern TATMSubForm *ATMSubForm;
extern TExchange *ExchangeForm;

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_SelectText;

namespace net {
class BodyReader;
}

class TATMDepositForm : public TJarvo_FixedForm {
public:
	explicit TATMDepositForm(TJarvo_GrBasic *AParent = nullptr);
	~TATMDepositForm() override
	{
		if (ATMDepositForm == this) ATMDepositForm = nullptr;
	}

	TJarvo_Editor *TakeOutEditor = nullptr;
	TJarvo_Editor *PayInEditor = nullptr;
	std::int32_t TellerAmount = 0; // read by the send builder for 29/3 and 29/4

	void Show() override;
	void Hide() override;
	void Draw() override;
	void PayInClick();
	void TakeOutClick();
};

class TATMTransferForm : public TJarvo_FixedForm {
public:
	explicit TATMTransferForm(TJarvo_GrBasic *AParent = nullptr);
	~TATMTransferForm() override
	{
		if (ATMTransferForm == this) ATMTransferForm = nullptr;
	}

	TJarvo_Editor *ReceiverEditor = nullptr;
	TJarvo_Editor *AmountEditor = nullptr;
	std::string TransferBody; // the fields of 29/5
	std::int32_t TransferAmount = 0;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void TransferClick();
	void TransferConfirmed();
	void TransferDeclined() { }
};

class TATMSubForm : public TJarvo_FixedForm {
public:
	explicit TATMSubForm(TJarvo_GrBasic *AParent = nullptr);
	~TATMSubForm() override
	{
		if (ATMSubForm == this) ATMSubForm = nullptr;
	}

	std::array<TJarvo_FixedButton *, 3> CheckButtons {}; // 1 friends, 2 guild members
	std::array<std::uint8_t, 3> CheckStates { 0, 1, 1 };
	TJarvo_SelectText *ReceiverList = nullptr;

	void Show() override;
	void Hide() override { TJarvo_FixedForm::Hide(); }
	void CheckClick(std::int32_t Tag);
	virtual void ReceiverChosen(std::int32_t Index);
	void RefreshList();
};

class TExchange : public TJarvo_FixedForm {
public:
	explicit TExchange(TJarvo_GrBasic *AParent = nullptr);
	~TExchange() override
	{
		if (ExchangeForm == this) ExchangeForm = nullptr;
	}

	TJarvo_Editor *PointsEditor = nullptr;
	std::int32_t ExchangeRate = 0;
	std::int32_t GoldToReceive = 0;
	std::int32_t FeeLabelPicture = -1;

	void Draw() override;
	void Hide() override;
	// The handling fee applies outside the own house and maps 10005 and 10080.
	bool FeeApplies() const;
	// The gold the typed points yield, with the fee taken when it applies.
	std::int64_t Yield(std::int64_t points) const;
	void ExchangeClick();
	void ExchangeConfirmed();
	void ExchangeDeclined();
	void RevExchangeRate(net::BodyReader &Body); // 23/200
	void RevExchangeDone(net::BodyReader &Body); // 23/201
	void RevTellerFee(net::BodyReader &Body); // 23/202
};

// The teller's answers: 26/10 sets the balance, 26/8 adds a transfer received (capped),
// 26/9 takes a transfer made, 26/11 is the receiver's full account.
void ReceiveTellerAnswer(net::BodyReader &Body);

} // namespace orvel
