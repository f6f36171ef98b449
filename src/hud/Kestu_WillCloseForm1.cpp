// The disconnect window.
#include "hud/Kestu_WillCloseForm1.h"

#include "base/Log.h"
#include "hud/HudWindows.h"
#include "hud/HudWorld.h"

namespace orvel {

namespace {

// Shows why the connection ended and turns the player's answer into a return to the login, an
// update or an exit. ShowNotice, ShowConnectionLost and ShowText fill in the reason and open the
// window; Hide undoes what they changed in the text and frame. Draw also acts as a trigger,
// pressing the back button by itself when automatic reconnection applies.
constexpr std::uint32_t kExitDelayMs = 100;

void WillCloseButton(TJarvo_Button *b, std::string_view pic, std::int32_t x, std::int32_t y)
{
	b->Setup(pic, x, y, 67, 25, true, 0, 0, 67, 25);
}

} // namespace

TKestu_WillCloseForm1::TKestu_WillCloseForm1(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TKestu_WillCloseForm1";
	Visible = false;
	ReasonEditor = new TJarvo_Editor(this);
	ReasonEditor->Setup("editorBG", 10, 25, 180, 22, true, 0, 0, 50, 20);
	ReasonEditor->SetFontColor(0xFFFFFF);
	ReasonEditor->SetText(Hud().MainCaption());
	BackButton = new TJarvo_Button(this);
	WillCloseButton(BackButton, "Btn_PrePage_2", 102, 110);
	BackButton->OnMouseUp = [this] { BackToLoginClick(); };
	UpdateButton = new TJarvo_Button(this);
	// Takes the same place as BackButton, so the two must not be visible together.
	WillCloseButton(UpdateButton, "btn_Update", 102, 110);
	UpdateButton->OnMouseUp = [this] { UpdateClick(); };
	UpdateButton->Visible = false;
	ExitButton = new TJarvo_Button(this);
	WillCloseButton(ExitButton, "btn_exit_3", 32, 110);
	ExitButton->OnMouseUp = [this] { ExitClick(); };
	FinishButton = new TJarvo_Button(this);
	WillCloseButton(FinishButton, "Btn_Over", 60, 110);
	FinishButton->OnMouseUp = [this] { ExitClick(); };
	FinishButton->Visible = false;
	// Needs ReasonEditor to exist, as RestoreFrame writes to it without a null test.
	RestoreFrame();
	HudEnter(HudWindows().WillCloseForm, this);
}

TKestu_WillCloseForm1::~TKestu_WillCloseForm1() { HudLeave(HudWindows().WillCloseForm, this); }

// Puts back the bordered panel and the text field, both of which an AddressLocked notice replaces
// or hides.
void TKestu_WillCloseForm1::RestoreFrame()
{
	Setup("panel15", 300, 80, 200, 150, true, 0, 0, 50, 50);
	SetBorder(15, 15, 15, 15);
	ReasonEditor->Visible = true;
}

// Sets all four buttons each time, so none is left over from an earlier notice.
void TKestu_WillCloseForm1::SetButtons(bool back, bool update, bool exit, bool finish)
{
	BackButton->Visible = back;
	UpdateButton->Visible = update;
	ExitButton->Visible = exit;
	FinishButton->Visible = finish;
}

void TKestu_WillCloseForm1::ShowNotice(const net::DisconnectNotice &Notice)
{
	ReasonEditor->SetText(Notice.text);
	switch (Notice.buttons) {
	case net::DisconnectButtons::BackAndExit:
		SetButtons(true, false, true, false);
		break;
	case net::DisconnectButtons::UpdateAndExit:
		SetButtons(false, true, true, false);
		break;
	case net::DisconnectButtons::AddressLocked:
		// This picture fills the whole 200 by 150 window in place of the reason text. The change
		// lasts until Hide calls RestoreFrame.
		Setup("Form_IPLouckERR", 300, 80, 200, 150, true, 0, 0, 200, 150);
		ReasonEditor->Visible = false;
		SetButtons(false, false, false, true);
		break;
	case net::DisconnectButtons::FinishOnly:
		SetButtons(false, false, false, true);
		break;
	}
	Show();
}

void TKestu_WillCloseForm1::ShowConnectionLost(std::string_view Text)
{
	ReasonEditor->SetText(Text);
	SetButtons(true, false, true, false);
	Show();
}

// Hide does not reset the buttons, so after a FinishOnly notice a plain text still appears with
// the finish button alone.
void TKestu_WillCloseForm1::ShowText(std::string_view Text)
{
	ReasonEditor->SetText(Text);
	Show();
}

void TKestu_WillCloseForm1::Draw()
{
	TJarvo_panel::Draw();
	const HudWorld &hud = Hud();
	// BackToLoginClick hides the window, which makes Visible false and keeps the next frame from
	// starting the return again.
	if (Visible && hud.AutoReconnectArmed() && (hud.AutoPlayOn() || hud.AutoLogin())) BackToLoginClick();
}

void TKestu_WillCloseForm1::Hide()
{
	TJarvo_Form::Hide();
	ReasonEditor->SetText("");
	// The string belongs to someone else and the pointer may be null.
	if (DisconnectReason != nullptr) DisconnectReason->clear();
	RestoreFrame();
}

void TKestu_WillCloseForm1::BackToLoginClick()
{
	HudWorld &hud = Hud();
	Hide();
	// A click by hand takes this path too. The automatic login and the item slot are noted before
	// the session is reset; slot 0 means no item, and the resume slot is then left alone.
	if (hud.AutoReconnectArmed() && (hud.AutoPlayOn() || hud.AutoLogin())) {
		hud.SetAutoLogin();
		if (hud.AutoPlayItemSlot() != 0) hud.SetResumeItemSlot(hud.AutoPlayItemSlot());
	}
	hud.ResetGameSession();
	hud.ResetServerSwitch();
}

void TKestu_WillCloseForm1::ExitClick()
{
	Hide();
	Hud().CloseMainWindowAfter(kExitDelayMs, true);
}

// The updater is started first, since the last call ends this program.
void TKestu_WillCloseForm1::UpdateClick()
{
	HudWorld &hud = Hud();
	// A missing updater tells the player nothing: the program ends all the same.
	if (!hud.StartUpdater()) base::LogWarn("the updater did not start; the program closes anyway");
	hud.CloseOtherInstances();
	hud.CloseMainWindowAfter(0, false);
}

} // namespace orvel
