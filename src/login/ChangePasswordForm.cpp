// The change-password window.
#include "login/ChangePasswordForm.h"

#include <string>

#include "hud/IngameWorld.h"
#include "login/LoginState.h"
#include "login/ReconnectRecord.h"
#include "net/BodyReader.h"
#include "net/MessageKinds.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::login {

// Checks six password boxes, asks for confirmation, sends the change and handles the server's
// answer. Submit passes the box texts through ChangePasswordRefusal and sends only after the
// player confirms. ReceivePasswordChange later shows the result and, on success, reads the new
// password back from the still existing window to store it with the reconnect record. The box
// contents therefore have to outlive the hiding of the window.
TJarvo_ChangePassWordForm *Jarvo_ChangePassWordForm = nullptr;

namespace {

constexpr std::uint8_t kChangePasswordKind = 35;
constexpr std::uint8_t kChangeChangeSub = 1;
constexpr std::int32_t kChangeNoticeMs = 2000;

bool ChangeLengthIn(const std::string &text, std::size_t low, std::size_t high)
{
	return text.size() >= low && text.size() <= high;
}

} // namespace

// Three outcomes: no value means the request may go on, an empty text means stop without a notice,
// and any other text is the notice to show. Index 0 is unused, so indices match the box numbers.
// The first failing check decides: new passwords that differ are reported before their length is
// looked at.
std::optional<std::string_view> ChangePasswordRefusal(const std::array<std::string, 7> &b)
{
	bool allEmpty = true;
	for (int k = 1; k <= 6; ++k)
		allEmpty = allEmpty && b[static_cast<std::size_t>(k)].empty();
	if (allEmpty) return std::string_view {};
	if (!ChangeLengthIn(b[1], 4, 12)) return "Old pass have to be 4-12 chars";
	if (b[2] != b[3]) return "Pass not match";
	if (!ChangeLengthIn(b[2], 4, 12)) return "New password must be 4-12 chars";
	if (!ChangeLengthIn(b[4], 6, 10)) return "Old del pass to be 6-12 char";
	if (b[5] != b[6]) return "Pass not match";
	if (!ChangeLengthIn(b[5], 6, 10)) return "Make new pass length 6 to 10";
	if (b[2] == b[5]) return "Can't use same pass";
	return std::nullopt;
}

// Codes 0 to 8 have a text. A higher code gives an empty one, for which ReceivePasswordChange
// shows no notice.
std::string_view ChangePasswordResultText(std::uint8_t result)
{
	constexpr std::string_view kTexts[]
	    = { "Fail to edit", "Updated ", "Pass error", "Del pass err", "Pass too short", "Can't modify password",
		      "Server is busy, try again", "Game and lock pass must be different", "Can't use same as security lock" };
	return result < std::size(kTexts) ? kTexts[result] : std::string_view {};
}

TJarvo_ChangePassWordForm::TJarvo_ChangePassWordForm()
    : TJarvo_FixedForm(nullptr)
{
	ClassText = "TJarvo_ChangePassWordForm";
	Setup("Form_ChangePassword_1", (ScreenWidth - 450) / 2, (ScreenHeight - 320) / 2, 450, 320);
	Visible = false;
	SpareBox = new TJarvo_Editor(this);
	SpareBox->Visible = false;
	auto button = [this](std::string_view pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
	                  TNotifyEvent click) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup(pic, x, y, w, h);
		b->OnMouseUp = std::move(click);
	};
	button("Btn_Close_s_1", 418, 23, 17, 17, [this] { Hide(); });
	button("Btn_OK_2", 142, 270, 67, 25, [this] { Submit(); });
	button("Btn_Cancel_s", 222, 270, 67, 25, [this] { Hide(); });
	for (std::uint8_t k = 1; k <= 6; ++k) {
		auto *box = new TJarvo_Editor(this);
		// Boxes stand 29 pixels apart, from 77 for the first to 222 for the sixth.
		box->Setup("", 95, 77 + 29 * (k - 1), 102, 12);
		HitByRectWithoutPicture(*box);
		box->SetFontColor(0xFFFFFF);
		box->PasswordMode = true;
		// The same upper limits that ChangePasswordRefusal checks: 12 for boxes 1 to 3, 10 for
		// boxes 4 to 6.
		box->SetMaxLength(k <= 3 ? 12 : 10);
		box->OnMouseDown = [this, k] { FocusBox(k); };
		box->OnEnter = [this, k] {
			if (k == 6) {
				Submit();
				FocusBox(1);
			} else {
				FocusBox(static_cast<std::uint8_t>(k + 1));
			}
		};
		Boxes[k] = box;
	}
	// The first window built takes the global pointer; a later one leaves it alone.
	if (Jarvo_ChangePassWordForm == nullptr) Jarvo_ChangePassWordForm = this;
}

TJarvo_ChangePassWordForm::~TJarvo_ChangePassWordForm()
{
	if (Jarvo_ChangePassWordForm == this) Jarvo_ChangePassWordForm = nullptr;
}

// Old entries are wiped on opening and not in Hide, because box 2 is still read when the server's
// answer arrives after the window has closed.
void TJarvo_ChangePassWordForm::Show()
{
	TJarvo_FixedForm::Show();
	for (std::size_t k = 1; k <= 6; ++k)
		Boxes[k]->Clear();
}

void TJarvo_ChangePassWordForm::FocusBox(std::uint8_t index)
{
	if (index < 1 || index > 6) return;
	FocusIndex = index;
	Boxes[index]->TakeFocus();
}

std::array<std::string, 7> TJarvo_ChangePassWordForm::Texts() const
{
	std::array<std::string, 7> texts;
	for (std::size_t k = 1; k <= 6; ++k)
		texts[k] = Boxes[k]->Text;
	return texts;
}

std::array<std::string, 4> TJarvo_ChangePassWordForm::RequestTexts() const
{
	// Boxes 3 and 6 are left out: they repeat 2 and 5, and Submit has already compared them.
	return { Boxes[1]->Text, Boxes[2]->Text, Boxes[4]->Text, Boxes[5]->Text };
}

std::string TJarvo_ChangePassWordForm::NewRolePassword() const { return Boxes[2]->Text; }

void TJarvo_ChangePassWordForm::Submit()
{
	IngameWorld &game = Ingame();
	if (const std::optional<std::string_view> refusal = ChangePasswordRefusal(Texts())) {
		if (!refusal->empty()) game.ShowNotice(*refusal, kChangeNoticeMs);
		return;
	}
	// Kept by value for both answers, so the transition is set to 2 exactly when it was set to 1
	// here, even if StateSet changes while the question is open.
	const bool special = game.Player().StateSet;
	if (!special) game.SetTransition(1);
	game.Ask(
	    "Change passwords?",
	    [this, special] {
		    Ingame().Send(kChangePasswordKind, kChangeChangeSub);
		    if (!special) Ingame().SetTransition(2);
		    Hide();
	    },
	    [special] {
		    if (!special) Ingame().SetTransition(2);
	    });
}

void UpdateConnectPassword(std::int32_t id, std::string_view newPassword)
{
	const std::optional<ReconnectRecord> record = ReadReconnectRecord(id);
	if (!record) return;
	SystemFormState &form = SystemForm();
	// The three numbers are converted before any field is written, so a bad record leaves the
	// form's saved values as they were.
	const std::optional<std::uint8_t> group = RecordByte(record->groupRow);
	const std::optional<std::uint8_t> server = RecordByte(record->serverRow);
	const std::optional<std::uint8_t> slot = RecordByte(record->slot);
	// A line that is not a number ends the update, as the reader's conversion error would.
	if (!group || !server || !slot) return;
	form.SavedGroupRow = *group;
	form.SavedServerRow = *server;
	form.SavedAccount = record->account;
	form.SavedCharacterSlot = *slot;
	form.SavedPassword = std::string(newPassword);
	// Gets only the id, so the saved fields have to be complete before this call.
	SaveConnectFile(id);
}

void ReceivePasswordChange(std::string_view payload)
{
	const net::BodyReader body(kChangePasswordKind, payload);
	const std::uint8_t result = body.U8(2);
	IngameWorld &game = Ingame();
	if (const std::string_view text = ChangePasswordResultText(result); !text.empty())
		game.ShowNotice(text, kChangeNoticeMs);
	// Only result 1 touches stored data; with other codes the saved password stays.
	if (result == 1) {
		game.ResetLockCode();
		if (Jarvo_ChangePassWordForm != nullptr)
			UpdateConnectPassword(game.Player().Id, Jarvo_ChangePassWordForm->NewRolePassword());
	}
}

} // namespace orvel::login
