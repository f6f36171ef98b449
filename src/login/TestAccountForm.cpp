// The test-account password window.
#include "login/TestAccountForm.h"

#include "login/Jarvo_IDPassored.h"
#include "login/Jarvo_SelectCharacter.h"
#include "login/LoginDoor.h"
#include "login/LoginHost.h"
#include "login/LoginRoad.h"
#include "login/LoginState.h"
#include "net/MessageKinds.h"
#include "ui/Jarvo_UI_Combo.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel::login {

// Takes an event test account from the server's offer to character selection. RevTestAccount
// stores the name and shows the window, OkClick checks and sends the new password, and
// RevPasswordSet takes the account number and asks for the characters; CancelClick and RevRefusal
// are the ways out. NewPassword carries the typed text from OkClick to RevPasswordSet, because
// Hide empties the boxes in between. The second mode reuses the window with another pair of boxes,
// which CheckSecondPassword tests.
TWenki_ZabriAccChangePass *Wenki_ZabriAccChangePass = nullptr;

namespace {
constexpr std::size_t kCodeFieldLength = 10;
constexpr TColor kTestAccountText = 0xF0CAA6;
} // namespace

// The first failing test wins: "abc" with "abcd" is reported as a mismatch, "abc" twice as too
// short. Once the two are equal, testing one copy covers both.
PasswordCheck CheckTestPassword(std::string_view first, std::string_view again)
{
	if (HasNonAlphaNumChar(first)) return { false, "Incorrect pass", 3000 };
	if (first != again) return { false, "Pass not match", 2000 };
	if (first.size() < 4) return { false, "Password below 4 ch", 2000 };
	if (first.size() > 12) return { false, "Password exceed 12 chars", 2000 };
	return { true, {}, 0 };
}

// Works like CheckTestPassword with limits 6..10, and compares with the code field last.
// RevPasswordSet stores at most 10 characters there, so a 12-character password counts as the same
// when its first 10 are typed here.
PasswordCheck CheckSecondPasswordText(std::string_view first, std::string_view again, std::string_view code)
{
	if (HasNonAlphaNumChar(first)) return { false, "Incorrect pass", 3000 };
	if (first != again) return { false, "Pass not match", 2000 };
	if (first.size() < 6) return { false, "Pass below 6 chars", 2000 };
	if (first.size() > 10) return { false, "Pass exceeds 10 char", 2000 };
	if (first == code) return { false, "Can't use same pass", 2000 };
	return { true, {}, 0 };
}

TWenki_ZabriAccChangePass::TWenki_ZabriAccChangePass()
{
	ClassText = "TWenki_ZabriAccChangePass";
	PixelHitTest = false;
	Movable = false;
	SetPosition(0, 0);
	SetSize(800, LoginWindowHeight);
	// Both pairs are placed at the same two heights, 245 and 277; the mode methods show one pair
	// and hide the other.
	const auto makeBox = [this](std::int32_t top) {
		auto *box = Make<TJarvo_Editor>(this);
		box->Setup("Panel26", 403, top, 120, 15, true, 0, 0, 104, 21);
		box->SetBorder(1, 1, 1, 1);
		box->SetFontColor(0xFFFFFF);
		box->PasswordMode = true;
		// Also applies to the second-password boxes, whose lower limit of 10 is left to
		// CheckSecondPasswordText.
		box->SetMaxLength(12);
		return box;
	};
	for (std::size_t i = 0; i < 2; ++i) {
		PasswordBoxes[i] = makeBox(245 + 32 * static_cast<std::int32_t>(i));
		SecondBoxes[i] = makeBox(245 + 32 * static_cast<std::int32_t>(i));
	}
	PasswordBoxes[0]->OnEnter = [this] { PasswordBoxes[1]->TakeFocus(); };
	SecondBoxes[0]->OnEnter = [this] { SecondBoxes[1]->TakeFocus(); };
	OkButton = Make<TJarvo_FixedButton>(this);
	OkButton->Setup("Btn_ok_1", 325, 445, 88, 25);
	CancelButton = Make<TJarvo_FixedButton>(this);
	CancelButton->Setup("Btn_Cancel_1", 432, 445, 88, 25);
	// Needs the boxes and buttons made above, since it sets their visibility and handlers.
	SetPasswordMode();
	Visible = false;
	Wenki_ZabriAccChangePass = this;
}

TWenki_ZabriAccChangePass::~TWenki_ZabriAccChangePass()
{
	if (Wenki_ZabriAccChangePass == this) Wenki_ZabriAccChangePass = nullptr;
}

void TWenki_ZabriAccChangePass::SetPasswordMode()
{
	Mode = 1;
	Picture = UiPicIndex("Form_ZabriChgPass");
	for (std::size_t i = 0; i < 2; ++i) {
		PasswordBoxes[i]->Visible = true;
		SecondBoxes[i]->Visible = false;
	}
	// Installed on each switch, so handlers another user of the window put on the buttons are
	// replaced.
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton->OnMouseUp = [this] { CancelClick(); };
}

// Leaves the button handlers alone: OK and Cancel keep running what was installed before until the
// caller sets its own.
void TWenki_ZabriAccChangePass::SetSecondPasswordMode()
{
	Mode = 0;
	Picture = UiPicIndex("Form_ZabriChgDark");
	for (std::size_t i = 0; i < 2; ++i) {
		PasswordBoxes[i]->Visible = false;
		SecondBoxes[i]->Visible = true;
	}
}

void TWenki_ZabriAccChangePass::Hide()
{
	// Empties the hidden pair too, so no typed password is left for the next showing.
	for (std::size_t i = 0; i < 2; ++i) {
		PasswordBoxes[i]->Clear();
		SecondBoxes[i]->Clear();
	}
	TJarvo_Form::Hide();
	// Lets the next showing send a cancel again.
	CancelSent = false;
}

void TWenki_ZabriAccChangePass::RevTestAccount(std::string_view payload)
{
	if (payload.size() < 2) return;
	// Byte 1 is the length of the name starting at byte 2. A length beyond the payload gives the
	// bytes that are there; an empty name leaves the window as it was.
	const std::size_t n = static_cast<std::uint8_t>(payload[1]);
	const std::string_view name = payload.substr(2, n);
	if (name.empty()) return;
	TestAccount = std::string(name);
	SetPasswordMode();
	Show();
	if (Jarvo_IDPassored != nullptr) Jarvo_IDPassored->ConnectStart = 0;
}

void TWenki_ZabriAccChangePass::OkClick()
{
	const PasswordCheck check = CheckTestPassword(PasswordBoxes[0]->Text, PasswordBoxes[1]->Text);
	if (!check.ok) {
		Host().Notice(check.notice, check.ms);
		return;
	}
	// Must be copied before Hide clears the boxes.
	NewPassword = PasswordBoxes[0]->Text;
	SendLogin(static_cast<std::uint8_t>(net::LoginSub::TestAccountPassword));
	Hide();
}

// The window stays open after the request, and the flag swallows further clicks until Hide resets
// it.
void TWenki_ZabriAccChangePass::CancelClick()
{
	if (CancelSent) return;
	CancelSent = true;
	SendLogin(static_cast<std::uint8_t>(net::LoginSub::TestAccountCancel));
}

void TWenki_ZabriAccChangePass::RevPasswordSet(std::string_view payload)
{
	if (payload.size() < 5) return;
	std::uint32_t number = 0;
	// Bytes 1..4 hold the number with the lowest byte first: 10 27 00 00 in hex gives 10000.
	for (std::size_t i = 0; i < 4; ++i)
		number |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(payload[1 + i])) << (8 * i);
	Player().AccountNo = static_cast<std::int32_t>(number);
	if (Jarvo_IDPassored != nullptr) {
		Jarvo_IDPassored->AccountBox->SetText(TestAccount);
		Jarvo_IDPassored->AccountBox->AddItem(TestAccount);
	}
	// A 12-character password is cut here: "abcdefghijkl" is stored as "abcdefghij".
	Player().CodeField = NewPassword.substr(0, kCodeFieldLength);
	SendLogin(static_cast<std::uint8_t>(net::LoginSub::ChooseCharacter), 1);
	if (Jarvo_SelectCharacter != nullptr) {
		Jarvo_SelectCharacter->EnteredSlot = 1;
		Jarvo_SelectCharacter->ClearAllSlots();
	}
	if (Jarvo_IDPassored != nullptr) Jarvo_IDPassored->ConnectStart = 0;
	Hide();
}

// Clears the player's numbers and brings the login window back before the notice. Any sub-code
// other than 102 and 103 gets the busy text.
void TWenki_ZabriAccChangePass::RevRefusal(std::uint8_t sub)
{
	Player().Id = 0;
	Player().AccountNo = 0;
	Hide();
	if (Jarvo_IDPassored != nullptr) Jarvo_IDPassored->Show();
	const std::string_view text = sub == 102 ? "Account cancel"
	    : sub == 103                         ? "Same IP can use 20accounts a day"
	                                         : "Server is busy";
	Host().Notice(text, 2000);
}

// Only checks and reports; the caller does the sending once this returns true.
bool TWenki_ZabriAccChangePass::CheckSecondPassword()
{
	const PasswordCheck check = CheckSecondPasswordText(SecondBoxes[0]->Text, SecondBoxes[1]->Text, Player().CodeField);
	if (!check.ok) Host().Notice(check.notice, check.ms);
	return check.ok;
}

void TWenki_ZabriAccChangePass::Draw()
{
	UiDrawPic(Picture, 202, 133);
	UiTextBox(250, 190, 0, kTestAccountText, 0xFFFFFF, 600, 20, "Zabri test account:" + TestAccount);
	UiTextBox(250, 210, 0, kTestAccountText, 0xFFFFFF, 600, 20, "Set a pass");
	UiTextBox(240, 405, 0, kTestAccountText, 0xFFFFFF, 600, 20, "Note: account will be deleted after Zabri event");
}

} // namespace orvel::login
