// The start window's stand-in.
#include "minigames/GameStartStandIn.h"

#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_Button.h"

namespace orvel {

TSportStartStandIn *Fivra_GameStartForm = nullptr;

namespace {

TJarvo_Button *StandInButton(TJarvo_GrBasic *owner, std::int32_t x, std::string_view caption)
{
	auto *b = new TJarvo_Button(owner);
	b->Setup("btn_module_2", x, 60, 75, 20, true, 0, 0, 75, 20);
	b->SetCaption(caption);
	return b;
}

} // namespace

TSportStartStandIn::TSportStartStandIn()
{
	ClassText = "Fivra_GameStartForm";
	Setup("Form_GameStart", 275, 230, 250, 100);
	Movable = false;
	Visible = false;
	StartButton = StandInButton(this, 30, "Start");
	StartButton->OnMouseUp = [this] { StartClick(); };
	LeaveButton = StandInButton(this, 145, "Leave");
	LeaveButton->OnMouseUp = [this] { LeaveClick(); };
}

void TSportStartStandIn::StartClick()
{
	if (SportManage != nullptr) SportManage->StartButton(GameNumber);
	Hide();
}

void TSportStartStandIn::LeaveClick()
{
	if (SportManage != nullptr) SportManage->LeaveButton(GameNumber);
	Hide();
}

} // namespace orvel
