// The replenish button strip and the character message pop-up.
#include "items/windows/Tuskel_BtnForm.h"

#include "items/windows/ItemWindowHost.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows a small strip of buttons at a given point and hands the chosen action to the item window
// host, and separately draws a panel of text lines. Mode decides which buttons the strip shows and
// what a replenish click requests, so it must be set before ShowAt and stay unchanged until the
// click.
TTuskel_BtnForm *Tuskel_BtnForm = nullptr;

namespace {

TJarvo_FixedButton *StripButton(TJarvo_GrBasic *parent, const char *pic)
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, 0, 0, 88, 25, true, 0, 0, 88, 25);
	b->ReleaseSound = false; // the click sounds on the press
	return b;
}

} // namespace

TTuskel_BtnForm::TTuskel_BtnForm()
{
	ClassText = "TTuskel_BtnForm";
	Setup("", 0, 0, 0, 0);
	Visible = false;
	ReplenishButton = StripButton(this, "Btn_ReplenishBottle");
	ReplenishButton->OnMouseUp = [this] { ReplenishClick(); };
	CancelButton = StripButton(this, "Btn_Cancel_1");
	CancelButton->OnMouseUp = [this] { CancelClick(); };
	ShareButton = StripButton(this, "Btn_ToShare");
	// Unlike the replenish click, this one does not hide the strip itself.
	ShareButton->OnMouseUp = [] {
		if (ItemWindowHost *h = ItemWindows().Host) h->HandTo(ItemHandOff::ShareButtons, 0, 0);
	};
}

TTuskel_BtnForm::~TTuskel_BtnForm()
{
	// The test keeps the global intact when it already points to another strip.
	if (Tuskel_BtnForm == this) Tuskel_BtnForm = nullptr;
}

void TTuskel_BtnForm::ShowAt(std::int32_t X, std::int32_t Y)
{
	CancelButton->SetPosition(X + 10, Y + 5);
	// The buttons stack upward in steps of 25. With Y = 200, mode 2 puts replenish at 155, share
	// at 180 and cancel at 205, while mode 1 puts replenish at 180. Another mode moves only the
	// cancel button.
	if (Mode == 1) {
		ReplenishButton->Setup("Btn_ReplenishBottle", X + 10, Y - 20, 88, 25, true, 0, 0, 88, 25);
		ShareButton->Visible = false;
	} else if (Mode == 2) {
		ReplenishButton->Setup("Btn_ReplenishMemHdd", X + 10, Y - 45, 88, 25, true, 0, 0, 88, 25);
		ShareButton->Setup("Btn_ToShare", X + 10, Y - 20, 88, 25, true, 0, 0, 88, 25);
		ShareButton->Visible = true;
	}
	TJarvo_FixedForm::Show();
}

void TTuskel_BtnForm::ReplenishClick()
{
	if (ItemWindowHost *h = ItemWindows().Host) {
		if (Mode == 1) h->HandTo(ItemHandOff::MagicBottleRefill, 0, 0);
		if (Mode == 2) h->HandTo(ItemHandOff::MemoryDriveRefill, 0, 0);
	}
	Hide();
}

TLorvi_PopHumanInfoForm::TLorvi_PopHumanInfoForm()
{
	ClassText = "TLorvi_PopHumanInfoForm";
	Setup("panel4", 0, 0, 200, 150, true, 0, 0, 50, 50);
	SetBorder(15, 15, 15, 15);
	SetHint("Char message");
	Visible = false;
}

void TLorvi_PopHumanInfoForm::Hide()
{
	TJarvo_Form::Hide();
	// The lines last for one showing, so they must be filled again before the next.
	Lines.clear();
}

void TLorvi_PopHumanInfoForm::Draw()
{
	TJarvo_Form::Draw();
	const TColor colour = Highlight != 0 ? 0x1594FF : 0x00FFFF;
	for (std::size_t i = 0; i < Lines.size(); ++i)
		UiTextBox(Left + 10, Top + 10 + 20 * static_cast<std::int32_t>(i), 2, colour, FontColor, 130, 20, Lines[i]);
}

} // namespace orvel
