// The event reward claim window.
#include "login/ClaimForm.h"

#include <charconv>

#include "login/Jarvo_IDPassored.h"
#include "login/LoginHost.h"
#include "net/Kestu_Connect.h"
#include "net/MessageKinds.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::login {

// Drives a two-field prompt whose position is kept in CurrentField. OpenClaim stores the claim
// kind and shows the window with both fields emptied; Enter or Tab runs FieldEnter, which checks
// the current field, steps CurrentField on and ends in ClaimOk. ClaimOk sends the kind as the
// message's sub number and leaves the window open, and ShowClaimResult later closes it or lets the
// player try again.
TZello_IdAndPwForm *Zello_IdAndPwForm = nullptr;

namespace {

constexpr int kClaimNoticeMs = 1500;
constexpr std::uint8_t kClaimKindByte = 21;

TJarvo_Editor *MakeClaimField(TJarvo_GrBasic *parent, std::int32_t top, std::int32_t tag)
{
	auto *field = Make<TJarvo_Editor>(parent);
	field->Setup("", 150, top, 136, 12);
	HitByRectWithoutPicture(*field);
	field->SetFontColor(0xFFFFFF);
	field->SetCharFilter(2);
	field->SetMaxLength(16);
	field->Tag = tag;
	return field;
}

} // namespace

bool IsClaimAccount(std::string_view id, std::string_view prefix)
{
	// The id must be longer than the prefix and from_chars must consume the whole rest: with
	// prefix "ab", "ab12" passes, while "ab", "ab12x" and a number too large for 32 bits are
	// refused.
	if (id.size() <= prefix.size() || id.substr(0, prefix.size()) != prefix) return false;
	std::int32_t number = 0;
	const std::string_view rest = id.substr(prefix.size());
	const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
	return ec == std::errc() && ptr == rest.data() + rest.size();
}

TZello_IdAndPwForm::TZello_IdAndPwForm()
{
	ClassText = "TZello_IdAndPwForm";
	Setup("Form_ZabriFill", (800 - 313) / 2, (600 - 227) / 2, 313, 227);
	PixelHitTest = false;
	IdField = MakeClaimField(this, 92, 1);
	IdField->ClassText = "IDField"; // letters are upper-cased as they are typed
	PasswordField = MakeClaimField(this, 136, 2);
	PasswordField->PasswordMode = true;
	for (TJarvo_Editor *field : { IdField, PasswordField }) {
		// A click sets CurrentField to the field's tag, 1 or 2, so the next Enter checks the field
		// that was clicked.
		field->OnMouseDownTag = [this](std::int32_t tag) { CurrentField = static_cast<std::uint8_t>(tag); };
		field->OnEnter = [this] { FieldEnter(); };
		field->OnTab = [this] { FieldEnter(); };
	}
	OkButton = Make<TJarvo_FixedButton>(this);
	OkButton->Setup("Btn_Ok_s", 86, 198, 67, 25);
	OkButton->OnMouseUp = [this] { ClaimOk(); };
	CancelButton = Make<TJarvo_FixedButton>(this);
	CancelButton->Setup("Btn_Cancel_s", 166, 195, 67, 25);
	CancelButton->OnMouseUp = [this] { Hide(); };
	CloseButton = Make<TJarvo_FixedButton>(this);
	CloseButton->Setup("Btn_Close_s_1", 291, 23, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
	Visible = false;
	Zello_IdAndPwForm = this;
}

TZello_IdAndPwForm::~TZello_IdAndPwForm()
{
	if (Zello_IdAndPwForm == this) Zello_IdAndPwForm = nullptr;
}

void TZello_IdAndPwForm::Show()
{
	TJarvo_FixedForm::Show();
	IdField->Clear();
	PasswordField->Clear();
}

void TZello_IdAndPwForm::OpenClaim(std::string_view payload)
{
	// The kind is the second byte, so a shorter payload is dropped before payload[1] is read.
	if (payload.size() < 2) return;
	ClaimKind = static_cast<std::uint8_t>(payload[1]);
	Show();
}

void TZello_IdAndPwForm::FieldEnter()
{
	// Kinds 3 and 4 skip these checks. A refused field is emptied and CurrentField stays, so the
	// same field is asked again.
	if (ClaimKind == 1 || ClaimKind == 2) {
		if (CurrentField == 1 && !IsClaimAccount(IdField->Text, AccountPrefixSetting())) {
			Host().Notice("Wrong account", kClaimNoticeMs);
			IdField->Clear();
			return;
		}
		if (CurrentField == 2) {
			const std::size_t n = PasswordField->Text.size();
			const std::string_view refusal = n == 0 ? "Enter pass"
			    : n < 4                             ? "Pass too short"
			    : n > 12                            ? "Password exceed 12 chars"
			                                        : "";
			if (!refusal.empty()) {
				Host().Notice(refusal, kClaimNoticeMs);
				PasswordField->Clear();
				return;
			}
		}
	}
	++CurrentField;
	if (CurrentField == 1) IdField->TakeFocus();
	if (CurrentField == 2) PasswordField->TakeFocus();
	if (CurrentField == 3) ClaimOk();
}

void TZello_IdAndPwForm::ClaimOk()
{
	if (ClaimKind < 1 || ClaimKind > 4) return;
	const std::string prefix = AccountPrefixSetting();
	// The OK button comes here without FieldEnter, so the prefix is tested here too. The separate
	// empty test matters when the prefix itself is empty, since the comparison then passes for any
	// text.
	if (IdField->Text.substr(0, prefix.size()) != prefix || IdField->Text.empty()) {
		Host().Notice("Wrong account", kClaimNoticeMs);
		IdField->Clear();
		return;
	}
	if (PasswordField->Text.empty()) {
		Host().Notice("Enter pass", kClaimNoticeMs);
		IdField->Clear();
		return;
	}
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kClaimKindByte, ClaimKind, 0);
}

void TZello_IdAndPwForm::ShowClaimResult(std::uint8_t Result)
{
	constexpr std::string_view kResults[] = { "", "Zabri event incomplete", "Redeemed prizes", "Wrong account",
		"Wrong pass", "Account not listed for reward" };
	if (Result > 5) return;
	if (!kResults[Result].empty()) Host().Notice(kResults[Result], kClaimNoticeMs);
	// Results 0 to 2 end the claim; 3 to 5 leave the window up for another try.
	if (Result <= 2) Hide();
}

} // namespace orvel::login
