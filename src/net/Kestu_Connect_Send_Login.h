// Login, account and keep-alive messages (kinds 63 and 201; server protocol):
// their body encoders, the account and size-text rules, and the client state
// their builder reads and updates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel::net {

// The client's version word carried by both logins.
inline constexpr std::uint16_t kClientVersionWord = 1407;

// The account text split for the ordinary login: a two-byte prefix (two blanks
// when the text is shorter) and the rest as a decimal number (0 when the rest is
// not a valid 32-bit number; an empty rest is 0).
struct AccountSplit {
	std::string prefix;
	std::int32_t number = 0;
};
AccountSplit SplitAccount(std::string_view account);

// The item table's size in decimal, every character exclusive-or the key.
std::string ScrambleSizeText(std::int32_t itemFileSize, std::uint8_t key);

// The ordinary login (sub-code 1).
struct LoginRequest {
	std::string password;
	std::int32_t accountNumber = 0;
	std::string prefix; // exactly two bytes on the wire
	std::string sizeText;
	std::uint8_t sizeKey = 0;
};
std::string EncodeLogin(const LoginRequest &request);

// The full-account login (sub-code 4).
struct FullAccountLoginRequest {
	std::string account;
	std::string password;
	std::string sizeText;
	std::uint8_t sizeKey = 0;
};
std::string EncodeFullAccountLogin(const FullAccountLoginRequest &request);

std::string EncodeChooseCharacter(std::uint8_t slot);
std::string EncodeTestAccountPassword(std::string_view newPassword);
// Sub-codes 0, 3 and 102 carry nothing after the header.
std::string EncodeLoginHeader(std::uint8_t sub);
std::string EncodeKeepAlive();

class LoginSendState {
public:
	virtual ~LoginSendState() = default;
	// Texts of the account window's account and password editors.
	virtual std::string AccountText() = 0;
	virtual std::string PasswordText() = 0;
	// Text of the test-account window's new-password editor.
	virtual std::string NewTestPassword() = 0;
	// The size of "Data\Item.Dat" recorded when the item table was read.
	virtual std::int32_t ItemFileSize() = 0;
	// The local player's account fields.
	virtual std::int32_t AccountNo() = 0;
	virtual void SetAccountNo(std::int32_t value) = 0;
	virtual void SetAccount(std::string_view account) = 0;
	virtual void SetSecondPass(std::string_view secondPass) = 0;
};

} // namespace orvel::net
