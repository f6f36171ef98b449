// The account and password window TJarvo_IDPassored (login): the account box with its
// recent accounts, the password box, the save-account box and the log-in, back and
// account-page buttons; the local checks of the account, the login request, the recent
// logins file and the automatic login of a reconnection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/HeldPicIndex.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {
class TWenki_ComboBox;
class TJarvo_Editor;
class TJarvo_FixedButton;
} // namespace orvel

namespace orvel::login {

// The two capital letters every numbered account starts with: the setting
// ORVEL_ACCOUNT_PREFIX when it holds two capital letters, else "OR".
inline constexpr const char *AccountPrefixVariable = "ORVEL_ACCOUNT_PREFIX";
std::string AccountPrefixSetting();

// The numbered account's checks: the text with every O after the prefix made a 0, or
// nothing when the account is refused ("Wrong account").
std::optional<std::string> CheckNumberedAccount(std::string_view account, std::string_view prefix);
// The plain-name account's checks: 4 to 12 letters and digits.
bool CheckPlainAccount(std::string_view account);
// Letters and digits only, after upper-casing.
bool HasNonAlphaNumChar(std::string_view text);

// The recent logins file's lines: at most the five newest names.
std::string RecentLoginsText(const std::vector<std::string> &names);

class TJarvo_IDPassored : public TJarvo_Form {
public:
	TJarvo_IDPassored();
	~TJarvo_IDPassored() override;

	void Show() override;
	void Hide() override;
	void Draw() override;

	// The log-in button: checks the inputs and sends 63/1 (63/4 in plain-name mode).
	void Login();
	void LoginWithAccountName();
	void AccountEntered();
	// The back button, and the end of a connection time-out: back to the server list.
	void OnConnectTimeout();
	void ToggleSaveAccount();
	// The account list's row-delete question. Nothing calls it: the combo box has no
	// row-delete event and no input is named to raise one (searched the combo box, its
	// list and the window's handlers).
	void AskDeleteRecord(std::int32_t Row);
	void DeleteRecord();
	void SaveRecentLogins();
	void LoadRecentLogins();
	void AutoLoginFromRecord();
	void OpenAccountSite();

	TWenki_ComboBox *AccountBox = nullptr;
	TJarvo_Editor *PasswordBox = nullptr;
	TJarvo_FixedButton *SaveBox = nullptr;
	TJarvo_FixedButton *LoginButton = nullptr;
	TJarvo_FixedButton *BackButton = nullptr;
	TJarvo_FixedButton *ApplyButton = nullptr;
	bool OpeningDone = false;
	std::uint8_t OpeningStep = 0;
	std::uint32_t OpeningTime = 0;
	std::uint32_t ConnectStart = 0; // tick count of the login sent; 0 none waiting
	std::string RememberedPassword;
	std::string RememberedAccount;
	std::uint8_t AutoLogin = 0;
	std::uint8_t SaveAccount = 1;
	std::int32_t RowToDelete = -1;

private:
	void SetWidgetsVisible(bool visible);
	// Sends the login and waits for its answer.
	void SendAndWait(std::uint8_t sub);
	void RefuseAccount();

	// The window's pictures, drawn every frame.
	HeldPicIndex openingPic_ { "LoginAnime_02" }, formPic_ { "Form_IDPassword_1" }, saveIconPic_ { "Icon_SaveAcc" };
};

extern TJarvo_IDPassored *Jarvo_IDPassored;

// Copies the pending return's account and password into the boxes and logs in.
void LoginWithReturnAccount();

} // namespace orvel::login
