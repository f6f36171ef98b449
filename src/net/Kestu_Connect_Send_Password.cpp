// Password and security code messages (server protocol).
#include "net/Kestu_Connect_Send_Password.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

std::string EncodeChangePasswords(const std::array<std::string, 4> &codes)
{
	auto w = StartBody(MsgKind::Password, PasswordSub::ChangePasswords);
	for (const auto &code : codes)
		Str8(w, code);
	return w.Take();
}

std::string EncodeSecondPassword(std::uint8_t slot, std::string_view first, std::string_view second)
{
	auto w = StartBody(MsgKind::Password, PasswordSub::SecondPassword);
	w.U8(slot);
	Str8(w, first);
	return Str8(w, second).Take();
}

std::string EncodeRefill(std::string_view number, std::string_view password, std::uint8_t reward)
{
	auto w = StartBody(MsgKind::Password, PasswordSub::Refill);
	Str8(w, number);
	Str8(w, password);
	return w.U8(reward).Take();
}

std::string EncodeSecurityCode(PasswordSub sub, std::string_view code)
{
	auto w = StartBody(MsgKind::Password, sub);
	return Str8(w, code).Take();
}

std::string EncodeExchangeLockChange(std::string_view code, std::string_view newCode)
{
	auto w = StartBody(MsgKind::Password, PasswordSub::ExchangeLockChange);
	Str8(w, code);
	return Str8(w, newCode).Take();
}

std::string EncodePayment() { return HeaderOnly(MsgKind::Password, PasswordSub::Payment); }

void TFConnect::SendPassword(std::uint8_t sub, std::int32_t param)
{
	using S = PasswordSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	case S::Payment:
		Queue(EncodePayment());
		return;
	case S::ChangePasswords:
	case S::SecondPassword:
	case S::Refill:
	case S::TradeLockSet:
	case S::TradeUnlock:
	case S::ExchangeLockChange:
	case S::ExchangeLockCancel:
		break;
	default:
		return;
	}
	auto *state = Source(sources_.password, MsgKind::Password);
	if (state == nullptr) return;
	switch (s) {
	case S::ChangePasswords:
		Queue(EncodeChangePasswords(state->ChangePasswordTexts()));
		break;
	case S::SecondPassword:
		Queue(EncodeSecondPassword(
		    static_cast<std::uint8_t>(param), state->SecondPasswordText1(), state->SecondPasswordText2()));
		break;
	case S::Refill:
		Queue(EncodeRefill(state->RefillNumberText(), state->RefillPasswordText(), state->RefillRewardChoice()));
		break;
	case S::TradeLockSet:
		Queue(EncodeSecurityCode(s, state->TradeLockNewCode()));
		break;
	case S::TradeUnlock:
		Queue(EncodeSecurityCode(s, state->TradeUnlockCode()));
		break;
	case S::ExchangeLockChange:
		Queue(EncodeExchangeLockChange(state->ExchangeLockCode(), state->ExchangeLockNewCode()));
		break;
	case S::ExchangeLockCancel:
		Queue(EncodeSecurityCode(s, state->ExchangeCancelCode()));
		break;
	default:
		break;
	}
}

} // namespace orvel::net
