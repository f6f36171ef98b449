// Login, account and keep-alive messages (server protocol).
#include "net/Kestu_Connect_Send_Login.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"
#include "net/SendRandom.h"
#include "platform/Files.h"

namespace orvel::net {

namespace {

// Builds and queues the login messages and encodes the keep-alive. SendLogin picks a path by
// sub-code; the two login paths read the account window, reset the player's account fields, add
// the scrambled item-table size and queue the encoded body. The account number stored by an
// ordinary login is read again when a second character is chosen, so the paths share state through
// LoginSendState. The encoders themselves work only on their arguments.
constexpr std::string_view kLoginItemTable = "Data\\Item.Dat";

// An empty rest counts as 0; digits only, and the value must fit 32 bits.
std::int32_t LoginAccountNumber(std::string_view rest)
{
	// Kept in 64 bits and tested after each digit, so the value cannot overflow before it is
	// rejected: "2147483647" is accepted, "2147483648" gives 0.
	std::int64_t value = 0;
	for (char c : rest) {
		if (c < '0' || c > '9') return 0;
		value = value * 10 + (c - '0');
		if (value > 2147483647) return 0;
	}
	return static_cast<std::int32_t>(value);
}

// The size text's length, its key, then the scrambled characters.
void LoginAppendSizeText(base::ByteWriter &w, std::string_view sizeText, std::uint8_t key)
{
	// The length is written as one byte, so the text is cut to 255 to keep length and content in
	// step.
	sizeText = sizeText.substr(0, 255);
	w.U8(static_cast<std::uint8_t>(sizeText.size())).U8(key).Bytes(sizeText);
}

} // namespace

// "ab1234" gives "ab" and 1234; "ab12x" gives "ab" and 0. A one-character account is dropped whole
// in favor of two blanks.
AccountSplit SplitAccount(std::string_view account)
{
	if (account.size() < 2) return { "  ", 0 };
	return { std::string(account.substr(0, 2)), LoginAccountNumber(account.substr(2)) };
}

std::string ScrambleSizeText(std::int32_t itemFileSize, std::uint8_t key)
{
	// A negative size is sent as "0". With size 1200 and key 5 the digits turn into "4755";
	// applying the same key again restores them.
	std::string text = std::to_string(itemFileSize < 0 ? 0 : itemFileSize);
	for (char &c : text)
		c = static_cast<char>(static_cast<std::uint8_t>(c) ^ key);
	return text;
}

std::string EncodeLogin(const LoginRequest &request)
{
	auto w = StartBody(MsgKind::Login, LoginSub::Login);
	const std::string_view password = std::string_view(request.password).substr(0, 255);
	std::string prefix = request.prefix;
	// Pads a short prefix and cuts a long one, because no length is written for it and the fields
	// behind it would shift.
	prefix.resize(2, ' ');
	// The password's length leads the body, but its bytes follow only after the number, prefix and
	// version word.
	w.U8(static_cast<std::uint8_t>(password.size())).I32(request.accountNumber).Bytes(prefix).U16(kClientVersionWord);
	w.Bytes(password);
	LoginAppendSizeText(w, request.sizeText, request.sizeKey);
	return w.Take();
}

// Carries the account as text instead of the number and prefix of the ordinary login; the version
// word comes after both texts.
std::string EncodeFullAccountLogin(const FullAccountLoginRequest &request)
{
	auto w = StartBody(MsgKind::Login, LoginSub::FullAccountLogin);
	Str8(w, request.account);
	Str8(w, request.password);
	w.U16(kClientVersionWord);
	LoginAppendSizeText(w, request.sizeText, request.sizeKey);
	return w.Take();
}

std::string EncodeChooseCharacter(std::uint8_t slot)
{
	return StartBody(MsgKind::Login, LoginSub::ChooseCharacter).U8(slot).Take();
}

std::string EncodeTestAccountPassword(std::string_view newPassword)
{
	auto w = StartBody(MsgKind::Login, LoginSub::TestAccountPassword);
	return Str8(w, newPassword).Take();
}

std::string EncodeLoginHeader(std::uint8_t sub) { return HeaderOnly(MsgKind::Login, sub); }

// Has a kind but no sub-code, unlike the login messages.
std::string EncodeKeepAlive() { return StartBody(MsgKind::KeepAlive).Take(); }

// Sub-code 100 has no known body and sends nothing.
void TFConnect::SendLogin(std::uint8_t sub, std::int32_t param)
{
	// There is no default case, so an unlisted sub-code falls through and queues nothing. Only
	// ChooseCharacter uses param.
	switch (static_cast<LoginSub>(sub)) {
	case LoginSub::BackToAccount:
	case LoginSub::BackFromCreation:
	case LoginSub::TestAccountCancel:
		Queue(EncodeLoginHeader(sub));
		return;
	case LoginSub::Login:
		SendAccountLogin();
		return;
	case LoginSub::FullAccountLogin:
		SendFullAccountLogin();
		return;
	case LoginSub::ChooseCharacter:
		SendChooseCharacter(param);
		return;
	case LoginSub::TestAccountPassword:
		if (auto *state = Source(sources_.login, MsgKind::Login))
			Queue(EncodeTestAccountPassword(state->NewTestPassword()));
		return;
	}
}

// The size text and its key; empty with key 0 when the item table is missing.
std::pair<std::string, std::uint8_t> TFConnect::LoginSizeText(LoginSendState &state)
{
	if (!platform::GameFileExists(kLoginItemTable)) return { std::string(), 0 };
	// The key is returned with the text because both go into the body; a text paired with another
	// key could not be restored.
	const std::uint8_t key = random_.Below(254);
	return { ScrambleSizeText(state.ItemFileSize(), key), key };
}

// Puts the player's account fields back to a fresh login before the body is built.
void TFConnect::ResetLoginAccount(LoginSendState &state, std::string_view account)
{
	// Must run before the caller stores a new number, which this would overwrite with 0.
	state.SetAccountNo(0);
	state.SetSecondPass(defaultSecondPass_);
	state.SetAccount(account);
}

void TFConnect::SendAccountLogin()
{
	auto *state = Source(sources_.login, MsgKind::Login);
	if (state == nullptr) return;
	const std::string account = state->AccountText();
	ResetLoginAccount(*state, account);
	const AccountSplit split = SplitAccount(account);
	// Set after the reset, so the split number remains for the staff check in SendChooseCharacter.
	// A full-account login does not set it and leaves 0.
	state->SetAccountNo(split.number);
	LoginRequest request;
	request.password = state->PasswordText();
	request.accountNumber = split.number;
	request.prefix = split.prefix;
	std::tie(request.sizeText, request.sizeKey) = LoginSizeText(*state);
	Queue(EncodeLogin(request));
}

void TFConnect::SendFullAccountLogin()
{
	auto *state = Source(sources_.login, MsgKind::Login);
	if (state == nullptr) return;
	FullAccountLoginRequest request;
	request.account = state->AccountText();
	ResetLoginAccount(*state, request.account);
	request.password = state->PasswordText();
	std::tie(request.sizeText, request.sizeKey) = LoginSizeText(*state);
	Queue(EncodeFullAccountLogin(request));
}

void TFConnect::SendChooseCharacter(std::int32_t param)
{
	if (param == 2) {
		// A game-master account may not sign in a second character; the
		// character window tells the player.
		auto *state = Source(sources_.login, MsgKind::Login);
		// Without a login state the account number cannot be checked, so choice 2 is not sent.
		// Other values skip this test and need no state.
		if (state == nullptr || IsStaffNumber(state->AccountNo())) return;
	}
	Queue(EncodeChooseCharacter(static_cast<std::uint8_t>(param)));
}

} // namespace orvel::net
