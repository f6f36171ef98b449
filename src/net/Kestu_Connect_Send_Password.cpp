// Password and security code messages (server protocol).
#include "net/Kestu_Connect_Send_Password.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

// Writes the password and security code bodies and queues the one chosen by the sub-code given to
// SendPassword. Texts go through Str8, which puts the length byte in front, so neighbouring texts
// can be told apart without separators. SendPassword fetches the texts from the password state
// source at the moment of sending and hands them straight to an encoder; it keeps no copy in the
// connection. Payment is the one request that needs no state.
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
	// The reward byte follows both texts, so its offset depends on their lengths.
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

// Sub-code 255 has no known body and sends nothing.
void TFConnect::SendPassword(std::uint8_t sub, std::int32_t param)
{
	using S = PasswordSub;
	const auto s = static_cast<S>(sub);
	// Called only by the cases that read fields; a null result leaves the request unsent.
	const auto state = [this] { return Source(sources_.password, MsgKind::Password); };
	switch (s) {
	case S::ChangePasswords:
		if (auto *st = state()) Queue(EncodeChangePasswords(st->ChangePasswordTexts()));
		return;
	case S::SecondPassword:
		// Param supplies the slot and keeps only its low byte, so 257 would be sent as 1. Both
		// texts are fetched as arguments of one call, and C++ does not fix which is fetched first,
		// so the two getters must not depend on each other's order.
		if (auto *st = state())
			Queue(EncodeSecondPassword(
			    static_cast<std::uint8_t>(param), st->SecondPasswordText1(), st->SecondPasswordText2()));
		return;
	case S::Refill:
		if (auto *st = state())
			Queue(EncodeRefill(st->RefillNumberText(), st->RefillPasswordText(), st->RefillRewardChoice()));
		return;
	case S::TradeLockSet:
		// The three single-code requests share one encoder; s carries the sub-code that tells them
		// apart.
		if (auto *st = state()) Queue(EncodeSecurityCode(s, st->TradeLockNewCode()));
		return;
	case S::TradeUnlock:
		if (auto *st = state()) Queue(EncodeSecurityCode(s, st->TradeUnlockCode()));
		return;
	case S::ExchangeLockChange:
		if (auto *st = state()) Queue(EncodeExchangeLockChange(st->ExchangeLockCode(), st->ExchangeLockNewCode()));
		return;
	case S::ExchangeLockCancel:
		if (auto *st = state()) Queue(EncodeSecurityCode(s, st->ExchangeCancelCode()));
		return;
	case S::Payment:
		Queue(EncodePayment());
		return;
	}
}

} // namespace orvel::net
