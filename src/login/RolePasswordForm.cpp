// The role password and second password window.
#include "login/RolePasswordForm.h"

#include "login/Jarvo_IDPassored.h"
#include "login/LoginDoor.h"
#include "login/LoginHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel::login {

// Runs a four-field password window that walks the fields by Enter or Tab and checks the entries
// locally. The window builds itself hidden and registers in this pointer. An opener calls SetMode
// or ShowForDeletion, which set the picture and the button handlers, and Show then empties the
// fields. NextField moves the focus and, after the last field, fires whatever OK handler is
// installed. Validate passes the four texts to CheckRolePasswords, and the passwords are then read
// from the first field of each pair.
TZello_InputPwAndDarkPw *Zello_InputPwAndDarkPw = nullptr;

namespace {
struct RoleFieldSpec {
	std::int32_t top, maxLength;
};
// In the order role, role again, second, second again. The length limits 12 and 10 match the upper
// bounds CheckRolePasswords applies.
constexpr RoleFieldSpec kRoleFields[] = { { 254, 12 }, { 286, 12 }, { 330, 10 }, { 362, 10 } };
} // namespace

// The order decides which notice is given: "abc" with "abd" returns 1 for the mismatch, not 3 for
// the length. Lengths are tested on one copy of each pair because the two are known to be equal by
// then.
RolePasswordCheck CheckRolePasswords(
    std::string_view role, std::string_view roleAgain, std::string_view second, std::string_view secondAgain)
{
	if (HasNonAlphaNumChar(role) || HasNonAlphaNumChar(second)) return { 5, "Incorrect pass", 3000 };
	if (role != roleAgain) return { 1, "Pass not match", 2000 };
	if (second != secondAgain) return { 2, "Pass not match", 2000 };
	if (role.size() < 4) return { 3, "Password below 4 ch", 2000 };
	if (second.size() < 6) return { 4, "Pass below 6 chars", 2000 };
	if (role.size() >= 13) return { 3, "Password exceed 12 chars", 2000 };
	if (second.size() >= 11) return { 4, "Pass exceeds 10 char", 2000 };
	if (role == second) return { 5, "Can't use same pass", 2000 };
	return {};
}

TZello_InputPwAndDarkPw::TZello_InputPwAndDarkPw()
{
	ClassText = "TZello_InputPwAndDarkPw";
	PixelHitTest = false;
	SetPosition(0, 0);
	SetSize(800, LoginWindowHeight);
	Movable = false;
	Background = UiPicIndex("Form_InputPw_1");
	for (std::size_t i = 0; i < Fields.size(); ++i) {
		auto *field = Make<TJarvo_Editor>(this);
		field->Setup("Panel26", 317, kRoleFields[i].top, 104, 14, true, 0, 0, 104, 14);
		field->SetBorder(1, 1, 1, 1);
		field->SetFontColor(0xFFFFFF);
		field->PasswordMode = true;
		field->SetMaxLength(kRoleFields[i].maxLength);
		// Tags run 1..4 so that 0 in CurrentField can mean that no field is current.
		field->Tag = static_cast<std::int32_t>(i) + 1;
		field->OnMouseDownTag = [this](std::int32_t tag) { CurrentField = static_cast<std::uint8_t>(tag); };
		field->OnEnter = [this] { NextField(); };
		field->OnTab = [this] { NextField(); };
		Fields[i] = field;
	}
	OkButton = Make<TJarvo_FixedButton>(this);
	OkButton->Setup("btn_ok_1", 433, 454, 88, 25);
	BackButton = Make<TJarvo_FixedButton>(this);
	BackButton->Setup("Btn_Cacnel_1", 325, 454, 88, 25);
	Visible = false;
	Zello_InputPwAndDarkPw = this;
}

TZello_InputPwAndDarkPw::~TZello_InputPwAndDarkPw()
{
	// A window registered later keeps its entry when an older one is destroyed.
	if (Zello_InputPwAndDarkPw == this) Zello_InputPwAndDarkPw = nullptr;
}

void TZello_InputPwAndDarkPw::SetMode(std::uint8_t Mode)
{
	if (Mode != 1 && Mode != 2) return;
	Background = UiPicIndex(Mode == 1 ? "Form_InputPw_1" : "Form_InputPw_2");
	OkButton->Setup("Btn_Ok_1", 433, 454, 88, 25);
	// Drops the previous opener's handler, so one opener's OK cannot run for the next.
	OkButton->OnMouseUp = nullptr;
	BackButton->Setup(Mode == 1 ? "Btn_Prev_L" : "Btn_Cancel_1", 325, 454, 88, 25);
	BackButton->OnMouseUp = [this] { Hide(); };
}

void TZello_InputPwAndDarkPw::ShowForDeletion(TNotifyEvent onOk, TNotifyEvent onCancel)
{
	// Must come before the two assignments, since SetMode replaces both handlers.
	SetMode(2);
	OkButton->OnMouseUp = std::move(onOk);
	BackButton->OnMouseUp = std::move(onCancel);
	Show();
}

int TZello_InputPwAndDarkPw::Validate(bool showNotices)
{
	const RolePasswordCheck check
	    = CheckRolePasswords(Fields[0]->Text, Fields[1]->Text, Fields[2]->Text, Fields[3]->Text);
	if (check.code != 0 && showNotices) Host().Notice(check.notice, check.ms);
	return check.code;
}

void TZello_InputPwAndDarkPw::NextField()
{
	// From 0 the step goes to field 1; from 4 it reaches 5, which resets the walk and acts as a
	// press of OK.
	++CurrentField;
	if (CurrentField >= 1 && CurrentField <= 4) {
		Fields[CurrentField - 1]->TakeFocus();
		return;
	}
	CurrentField = 0;
	FireCopy(OkButton->OnMouseUp);
}

void TZello_InputPwAndDarkPw::ClearFields()
{
	for (TJarvo_Editor *field : Fields)
		field->Clear();
}

// The view refers to the field's own text, so copy it before ClearFields or Show empties the
// field.
std::string_view TZello_InputPwAndDarkPw::RolePassword() const { return Fields[0]->Text; }
std::string_view TZello_InputPwAndDarkPw::SecondPassword() const { return Fields[2]->Text; }

void TZello_InputPwAndDarkPw::Show()
{
	ClearFields();
	TJarvo_FixedForm::Show();
}

void TZello_InputPwAndDarkPw::Hide() { TJarvo_FixedForm::Hide(); }

void TZello_InputPwAndDarkPw::Draw() { UiDrawPic(Background, 0, 50); }

} // namespace orvel::login
