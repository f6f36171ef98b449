// The test-account password window TWenki_ZabriAccChangePass (login): an event test
// account's new password typed twice (63/101) or the account given up (63/102); a second
// mode checks a second password for the creation window. It also handles the server's
// three login refusals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {
class TJarvo_Editor;
class TJarvo_FixedButton;
} // namespace orvel

namespace orvel::login {

struct PasswordCheck {
	bool ok = false;
	std::string_view notice;
	int ms = 0;
};
// The new test-account password's checks, in order.
PasswordCheck CheckTestPassword(std::string_view first, std::string_view again);
// The second password's checks; Code is the player's code field.
PasswordCheck CheckSecondPasswordText(std::string_view first, std::string_view again, std::string_view code);

class TWenki_ZabriAccChangePass : public TJarvo_Form {
public:
	TWenki_ZabriAccChangePass();
	~TWenki_ZabriAccChangePass() override;

	void Hide() override;
	void Draw() override;

	void RevTestAccount(std::string_view payload); // 63/100
	void RevPasswordSet(std::string_view payload); // 63/101
	// 63/102, 63/103 and 63/104.
	void RevRefusal(std::uint8_t sub);
	void OkClick();
	void CancelClick();
	void SetPasswordMode();
	void SetSecondPasswordMode();
	bool CheckSecondPassword();

	std::array<TJarvo_Editor *, 2> PasswordBoxes {};
	std::array<TJarvo_Editor *, 2> SecondBoxes {};
	TJarvo_FixedButton *OkButton = nullptr;
	TJarvo_FixedButton *CancelButton = nullptr;
	std::int32_t Picture = -1;
	std::string TestAccount;
	std::uint8_t Mode = 1;
	std::string NewPassword;
	bool CancelSent = false;
};

extern TWenki_ZabriAccChangePass *Wenki_ZabriAccChangePass;

} // namespace orvel::login
