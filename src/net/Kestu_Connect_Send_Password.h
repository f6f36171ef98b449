// Password and security code messages (kind 35; server protocol): body encoders
// and the client state their builder reads. Every text travels as typed, after
// one length byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

std::string EncodeChangePasswords(const std::array<std::string, 4> &codes);
std::string EncodeSecondPassword(std::uint8_t slot, std::string_view first, std::string_view second);
std::string EncodeRefill(std::string_view number, std::string_view password, std::uint8_t reward);
// Sub-codes 5, 6 and 8 carry one code.
std::string EncodeSecurityCode(PasswordSub sub, std::string_view code);
std::string EncodeExchangeLockChange(std::string_view code, std::string_view newCode);
std::string EncodePayment();

class PasswordSendState {
public:
	virtual ~PasswordSendState() = default;
	// TJarvo_ChangePassWordForm's four code editors, in order.
	virtual std::array<std::string, 4> ChangePasswordTexts() = 0;
	// TZello_InputPwAndDarkPw's two editors.
	virtual std::string SecondPasswordText1() = 0;
	virtual std::string SecondPasswordText2() = 0;
	// TJarvo_ReFillForm.
	virtual std::string RefillNumberText() = 0;
	virtual std::string RefillPasswordText() = 0;
	virtual std::uint8_t RefillRewardChoice() = 0;
	virtual std::string TradeLockNewCode() = 0; // TDrobi_SaveTradePassSetForm
	virtual std::string TradeUnlockCode() = 0; // TDrobi_SaveTradeUnLockForm
	virtual std::string ExchangeLockCode() = 0; // TExchangeLockChangForm, first editor
	virtual std::string ExchangeLockNewCode() = 0; // its second editor
	virtual std::string ExchangeCancelCode() = 0; // TExchangeLockCancelForm
};

} // namespace orvel::net
