// The event reward claim window TZello_IdAndPwForm (login): the server opens it (21/1)
// with one of four claim kinds; the player types an account id and its password, which
// go to the server as 21/1 to 21/4, and the server's verdict comes back in 20/55.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {
class TJarvo_Editor;
class TJarvo_FixedButton;
} // namespace orvel

namespace orvel::login {

// The claim id: the account prefix, then a decimal number.
bool IsClaimAccount(std::string_view id, std::string_view prefix);

class TZello_IdAndPwForm : public TJarvo_FixedForm {
public:
	TZello_IdAndPwForm();
	~TZello_IdAndPwForm() override;

	void Show() override;

	// 21/1: the claim kind, then the window shows with empty fields.
	void OpenClaim(std::string_view payload);
	// Enter or Tab in a field: its checks for claim kinds 1 and 2, then the next field.
	void FieldEnter();
	void ClaimOk();
	// 20/55 with result kind 7: the verdict byte.
	void ShowClaimResult(std::uint8_t Result);

	std::uint8_t ClaimKind = 0;
	std::uint8_t CurrentField = 0;
	TJarvo_Editor *IdField = nullptr;
	TJarvo_Editor *PasswordField = nullptr;
	TJarvo_FixedButton *OkButton = nullptr;
	TJarvo_FixedButton *CancelButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr;
};

extern TZello_IdAndPwForm *Zello_IdAndPwForm;

} // namespace orvel::login
