// The rename window: its layout, the checks of a new name, the request and the answers.
#include "features/skills/ChangeRoleName.h"

#include <exception>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/skills/SkillsHost.h"
#include "ui/UiServices.h"

namespace orvel {

// Takes a new role name from the editor, checks it locally, asks for confirmation and sends the
// rename request. RenameCardAnswer opens the window, and RenameResult closes it only when the
// server accepts. The name lives in the editor alone: OkClick and SendRename each read it from
// there, so both run the same check through RefusalOf. Drawing rebuilds the old name and both
// figures from the player each time.
TChangeRoleName *ChangeRoleName = nullptr;

namespace {

constexpr std::uint8_t kRenameKind = 10, kRenameSub = 3;

void RenameNotice(std::string_view Text)
{
	SkillsHostOf()->Notice(Text, 2000);
}

} // namespace

void ShowNameChanged() { RenameNotice("Name changed"); }

// A result of 1 without a window does nothing, and values other than 1 and 2 are ignored.
void RenameCardAnswer(std::uint8_t Result)
{
	if (Result == 1 && ChangeRoleName != nullptr) ChangeRoleName->Show();
	if (Result == 2) ShowNameChanged();
}

TChangeRoleName::TChangeRoleName()
{
	ClassText = "TChangeRoleName";
	Setup("Form_ChangeRoleName", (ScreenWidth - 394) / 2, (ScreenHeight - 434) / 2, 394, 434);
	Visible = false;
	RulesList = new TJarvo_SelectText(this);
	RulesList->SetLineHeight(20);
	RulesList->SetBounds(67, 320, 275, 60);
	for (const char *rule : { "Don't use indecent names", "Don't use already existing name", "Don't use similar looking names" })
		RulesList->AddItem(rule);
	NameMemo = new TJarvo_Memo(this);
	NameMemo->SetBounds(169, 242, 110, 22);
	NameMemo->SetFontColor(0xFFFFFF);
	NameEditor = new TJarvo_Editor(this);
	NameEditor->Setup("Panel27", 169, 268, 110, 22);
	NameEditor->SetBorder(2, 2, 2, 2);
	NameEditor->SetFontColor(0xFFFFFF);
	// The same limit as in RefusalOf, so the two have to change together.
	NameEditor->SetMaxLength(kRoleNameMaxBytes);
	NameEditor->Caption = "";
	NameEditor->ClassText = "CreateRoleName";
	const auto button = [this](const char *pic, std::int32_t x) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup(pic, x, 405, 88, 25, true, 0, 0, 88, 25);
		return b;
	};
	OkButton = button("btn_ok_1", 99);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = button("Btn_Cancel_1", 206);
	CancelButton->OnMouseUp = [this] { CancelClick(); };
	Figure = std::make_unique<THuman>(-1);
	Portrait = std::make_unique<THuman>(0);
	if (ChangeRoleName == nullptr) ChangeRoleName = this;
}

TChangeRoleName::~TChangeRoleName()
{
	if (ChangeRoleName == this) ChangeRoleName = nullptr;
}

void TChangeRoleName::Show() { TJarvo_Form::Show(); }

void TChangeRoleName::Hide()
{
	TJarvo_Form::Hide();
	// Empties the editor with the window, so a finished rename leaves no text for the next one.
	NameEditor->SetText("");
}

void TChangeRoleName::Paint(TJarvo_HInputDevice &Input)
{
	if (Visible) TJarvo_Form::Paint(Input);
}

void TChangeRoleName::Draw()
{
	TJarvo_Form::Draw();
	// Cleared before the player check, so no old name stays when there is no player, and the line
	// added below does not pile up draw after draw.
	NameMemo->Clear(false);
	if (Player == nullptr) return;
	NameMemo->AddLine(Player->Name);
	ScreenOrigin = GetScreenPos();
	// The copy is renewed on each draw, so the window's own position and pose have to be set after
	// it.
	Figure->CopyFromPlayer();
	Figure->MapObjectCode = -2;
	Figure->ScreenX = ScreenOrigin.X + 293;
	Figure->ScreenY = ScreenOrigin.Y + 176;
	Figure->ActionCode = 8;
	Figure->Motion = 11;
	Figure->PictureFormA = 0;
	Figure->PictureFormB = 0;
	Figure->DrawWindowFigure();
	// Starts from the finished figure and then gets its own place, motion and frame, without
	// changing the figure already drawn.
	Portrait->CopyFrom(*Figure);
	Portrait->ScreenX = ScreenOrigin.X + 115;
	Portrait->ScreenY = ScreenOrigin.Y + 150;
	Portrait->MapObjectCode = -2;
	Portrait->Motion = 0;
	Portrait->FrameNo = 48;
	// The image is only shown: a failure drawing it leaves the window as it is.
	try {
		SkillsHostOf()->DrawRoleImage(*Portrait, Portrait->ScreenX, Portrait->ScreenY);
	} catch (const std::exception &) {
	}
}

// Returns the first reason that applies. A name of 10 bytes passes the length check and one of 11
// does not; the host's two word checks must both accept it.
std::string TChangeRoleName::RefusalOf(std::string_view Name) const
{
	if (Name.empty()) return "No name";
	// Counted in bytes as the editor stores the name: a Big5 character counts two.
	if (static_cast<std::int32_t>(Name.size()) > kRoleNameMaxBytes) return "Name is too long";
	const SkillsHost *host = SkillsHostOf();
	if ((!host->IsNameAllowed(Name) || !host->HasNoAccountWord(Name))) return "Don't swear!";
	return {};
}

void TChangeRoleName::OkClick()
{
	const std::string name = NameEditor->Text;
	if (const std::string refusal = RefusalOf(name); !refusal.empty()) return RenameNotice(refusal);
	SkillsHost *host = SkillsHostOf();
	host->Ask("Change name to #R" + name + "/#R" + " ?", [this] { SendRename(); }, [] { }, false);
}

void TChangeRoleName::CancelClick() { Visible = false; }

void TChangeRoleName::SendRename()
{
	// The editor may have changed while the question was shown.
	if (const std::string refusal = RefusalOf(NameEditor->Text); !refusal.empty()) return RenameNotice(refusal);
	// The window stays open after sending, so a name the server refuses can be corrected and sent
	// again.
	SkillsHostOf()->Send(kRenameKind, kRenameSub);
}

// The second byte holds the result. Bodies shorter than two bytes and unknown results change
// nothing.
void TChangeRoleName::RenameResult(std::string_view Payload)
{
	if (Payload.size() < 2) return;
	switch (static_cast<std::uint8_t>(Payload[1])) {
	case 0:
		ShowNameChanged();
		Hide();
		SkillsHostOf()->HideWindowOfClass("TJarvo_EquipForm2");
		break;
	case 1: RenameNotice("Name in use, enter another!"); break;
	case 2: RenameNotice("Illegal name, enter another!"); break;
	default: break;
	}
}

} // namespace orvel
