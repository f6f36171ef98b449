// The cut scene's leave window.
#include "features/events/TLeaveCGForm.h"

#include "features/events/Yorva_AVG.h"

namespace orvel {

TLeaveCGForm *LeaveCGForm = nullptr;

TLeaveCGForm::TLeaveCGForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TLeaveCGForm";
	Setup("", 0, 0, 800, 600);
	EscapeCloses = false;
	// Without a picture the window takes no clicks of its own: the lumps under it get them.
	LeaveButton = new TJarvo_Button(this);
	LeaveButton->Setup("btn_leave_2", 700, 583, 88, 25, true, 0, 0, 88, 25);
	LeaveButton->SetCaption("");
	LeaveButton->SetFontColor(0);
	LeaveButton->OnMouseUp = [] {
		if (AvgManage != nullptr) AvgManage->LeaveCG();
	};
}

TLeaveCGForm::~TLeaveCGForm()
{
	if (LeaveCGForm == this) LeaveCGForm = nullptr;
}

void TLeaveCGForm::Paint(TJarvo_HInputDevice &Input)
{
	const bool waits = AvgManage != nullptr && AvgManage->Active() && AvgManage->CgOn() && AvgManage->IsCgIdle();
	Visible = waits;
	if (waits) TJarvo_Form::Paint(Input);
}

} // namespace orvel
