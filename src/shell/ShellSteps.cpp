// The hooks whose default is the shell's own routine: the main window's transitions, the
// in-game pass, the automatic item use, the ambience, the window handler's passes, the
// cursor, the minimap hiding, the notice box, the story screenshot and the return to login.
#include "shell/ShellHooks.h"

#include "features/travel/Fivra_MiniMapForm.h"
#include "platform/Platform.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WindowGroups.h"
#include "shell/WorldSession.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

void ShellHooks::SetTransition(int kind)
{
	if (Form1 != nullptr) Form1->SetTransition(static_cast<std::uint8_t>(kind));
}

bool ShellHooks::TransitionRunning() const { return Form1 != nullptr && Form1->TransKind != 0; }

void ShellHooks::Transition()
{
	if (Form1 != nullptr) Form1->Transition();
}

void ShellHooks::RestoreQuestionBox()
{
	if (TAllFormManager *manager = AllFormManager()) manager->RestoreQuestionBox();
}

// Every step of entering the world has run by now; only tests watch this mark.
void ShellHooks::EnterWorld() { }

// The return to the character list stops the positional sounds at once.
void ShellHooks::StopPositionalSounds() { UpdateAmbientSounds(-1, -1); }

// Read before each hide: a hide hands the active-window mark on.
void ShellHooks::HideMinimapWindows()
{
	// Their visible flags only: no window events.
	ClearMinimapWindows();
}

void ShellHooks::AutoItemStep()
{
	if (Form1 != nullptr) Form1->AutoItemStep();
}

void ShellHooks::ClearStopObject()
{
	if (TJarvo_HInputDevice *device = MainInputDevice()) device->ClearStopObject();
}

void ShellHooks::WindowsUpdate()
{
	if (TJarvo_UIHandler *handler = MainUIHandler()) handler->Update();
}

void ShellHooks::WindowsPaint()
{
	if (TJarvo_UIHandler *handler = MainUIHandler()) handler->Paint();
}

void ShellHooks::AboutSound()
{
	if (Form1 != nullptr) Form1->AboutSound();
}

void ShellHooks::CursorUpdate()
{
	if (Gormi_Cursor == nullptr) return;
	Gormi_Cursor->Update();
	if (Form1 != nullptr && Form1->MouseInfo)
		Gormi_Cursor->Draw(MainSurface(), Form1->MouseInfo->X, Form1->MouseInfo->Y);
}

std::uint32_t ShellHooks::LastInputTick() const { return Form1 != nullptr ? Form1->LastInputTick : 0; }

void ShellHooks::InGamePass(TForm1 &form) { form.InGamePass(); }

void ShellHooks::HideHudWindows()
{
	if (Form1 != nullptr) Form1->HideHudWindows();
}

void ShellHooks::StoryScreenshotStep()
{
	TJarvo_TalkMsgFormPlus *story = TalkBoxes().Story;
	if (story == nullptr || !story->PhotoRequested || Form1 == nullptr) return;
	story->PhotoRequested = false;
	Form1->GetPicAndSave2();
}

std::uint8_t ShellHooks::BrowserButtonState() const { return Form1 != nullptr ? Form1->BrowserBtnState : 0; }

void ShellHooks::ResetGameSession() { orvel::ResetGameSession(); }

void ShellHooks::ShowNotice(std::string_view text, int ms) { ShowNoticeText(text, ms); }

} // namespace orvel
