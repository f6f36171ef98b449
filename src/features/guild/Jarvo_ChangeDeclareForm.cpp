// The guild declaration window.
#include "features/guild/Jarvo_ChangeDeclareForm.h"

#include <algorithm>

#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyForm.h"

namespace orvel {

// Lets the player edit the guild declaration and passes on a declaration that has changed. Show
// copies the current text from the army window into the memo, and OkClick hides the window and
// sends the request. The request call carries no text, which stays in the memo and is read through
// DeclarationText. RevDeclaration handles the other direction and hands a received text to the
// army window and the host, from where the next Show picks it up.
TJarvo_ChangeDeclareForm *Jarvo_ChangeDeclareForm = nullptr;

namespace {
constexpr std::int32_t kDeclarationLimit = 200;
}

void THobra_ModifyMemo::CharInput(std::uint16_t Code)
{
	TJarvo_Memo::CharInput(Code);
	// Tested after the base class has handled the character, so the notice comes with the one that
	// brings the text to 200, and again with each later input while the text is that long.
	if (FullText.size() >= static_cast<std::size_t>(kDeclarationLimit))
		if (GuildHost *h = GuildWindowHost()) h->Notice("Timed out", 1200);
}

TJarvo_ChangeDeclareForm::TJarvo_ChangeDeclareForm()
{
	ClassText = "TJarvo_ChangeDeclareForm";
	Setup("Form_EditRule_1", 510, 50, 334, 421, true, 0, 0, 334, 421);
	PixelHitTest = false;
	HoverHighlight = false;
	Visible = false;
	MemoPanel = Make<TJarvo_panel>(this);
	MemoPanel->Setup("", 23, 73, 296, 309);
	MemoPanel->HoverHighlight = false;
	DeclarationMemo = Make<THobra_ModifyMemo>(MemoPanel);
	DeclarationMemo->SetBounds(4, 4, 296, 309);
	DeclarationMemo->FontColor = 0x00FFFF;
	DeclarationMemo->FontColor2 = 0;
	DeclarationMemo->TextStyle = 0;
	DeclarationMemo->MaxChars = kDeclarationLimit;
	DeclarationScroll = Make<TJarvo_ScrollButton>(this);
	DeclarationScroll->Setup("", 301, 80, 15, 265, true, 0, 0, 15, 265);
	DeclarationScroll->SetThumbPicture("bar_H4", 0, 0, 9, 21);
	DeclarationScroll->SetCapSizes(10, 16);
	DeclarationScroll->Visible = false;
	DeclarationMemo->SetScrollBar(DeclarationScroll);
	ArrowUpButton = GuildButton(this, "Btn_ArrowUp_1", 300, 59, 17, 17);
	ArrowUpButton->Visible = false;
	ArrowDownButton = GuildButton(this, "Btn_ArrowDn_1", 300, 350, 17, 17);
	ArrowDownButton->Visible = false;
	CloseSmallButton = GuildButton(this, "Btn_Close_s_1", 312, 23, 17, 17);
	CloseSmallButton->ReleaseSound = true;
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	OkButton = GuildButton(this, "btn_ok_s", 95, 392, 67, 25);
	OkButton->FontColor = 0xFFFFFF;
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = GuildButton(this, "Btn_Cancel_s", 177, 392, 67, 25);
	CancelButton->FontColor = 0xFFFFFF;
	CancelButton->OnMouseUp = [this] { Hide(); };
}

TJarvo_ChangeDeclareForm::~TJarvo_ChangeDeclareForm()
{
	// Clears the global only if it points to this window, so destroying another instance leaves
	// the registered one reachable.
	if (Jarvo_ChangeDeclareForm == this) Jarvo_ChangeDeclareForm = nullptr;
}

void TJarvo_ChangeDeclareForm::SetFontColor(TColor Color)
{
	TJarvo_Form::SetFontColor(Color);
	TextStyle = GuildTextStyle(Color);
}

void TJarvo_ChangeDeclareForm::Show()
{
	// The memo is emptied first because AddLine appends; otherwise the text of the last opening
	// would stay in front.
	DeclarationMemo->Clear(false);
	const THobra_OrganManage *m = GuildManager();
	if (m != nullptr && m->Windows.Army != nullptr) DeclarationMemo->AddLine(m->Windows.Army->DeclarationText());
	// Starts the view at the first line, wherever it was scrolled before.
	DeclarationMemo->TopLine = 0;
	TJarvo_Form::Show();
}

std::string TJarvo_ChangeDeclareForm::DeclarationText() const { return DeclarationMemo->FullText; }

// The add-line's carriage return is text too: after Show even an empty declaration goes out.
void TJarvo_ChangeDeclareForm::OkClick()
{
	if (DeclarationText().empty()) return;
	Hide();
	if (GuildHost *h = GuildWindowHost()) h->Send(kGuildKind, 9);
}

void TJarvo_ChangeDeclareForm::RevDeclaration(std::string_view Text)
{
	const THobra_OrganManage *m = GuildManager();
	// Army window and host are served independently, so either may be absent without keeping the
	// text from the other.
	if (m != nullptr && m->Windows.Army != nullptr) m->Windows.Army->SetDeclaration(Text);
	if (GuildHost *h = GuildWindowHost()) h->SetSocialDeclaration(Text);
}

} // namespace orvel
