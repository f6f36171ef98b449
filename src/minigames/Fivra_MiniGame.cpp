// The minigames' start and explain windows.
#include "minigames/Fivra_MiniGame.h"

#include <vector>

#include "minigames/SportHost.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the two windows around a minigame: one offers start and leave before play, the other
// carries the exit button during it. Neither knows any game's rules; both look up the row
// registered under GameNo and take pictures, positions and texts from it. Clicks go back to
// SportManage, which acts on the game. Layout and SetExitButton therefore depend on GameNo, and a
// missing row leaves the window as it was.
TFivra_GameStartForm *Fivra_GameStartForm = nullptr;
TFivra_GameExplain *Fivra_GameExplain = nullptr;

namespace {

constexpr std::int32_t kTextLineHeight = 15;

// Gives null when there is no manager, so callers test the row before using it.
const SportRow *RowOf(std::uint8_t number)
{
	return SportManage != nullptr ? SportManage->Games().Find(number) : nullptr;
}

// May give null, and the result goes straight into a row's startLayout and startTexts, which must
// accept that.
TBaseSport *GameOf(std::uint8_t number) { return SportManage != nullptr ? SportManage->Game(number) : nullptr; }

// The tag is what ButtonClick later uses to tell the buttons apart. The handler holds a reference
// to the form, so the button must not outlive it.
TJarvo_FixedButton *StartFormButton(TFivra_GameStartForm &form, std::int32_t tag, std::string_view hint)
{
	auto *b = new TJarvo_FixedButton(&form);
	b->OnMouseUpTag = [&form](std::int32_t t) { form.ButtonClick(t); };
	b->Tag = tag;
	b->SetHint(hint);
	return b;
}

void SetupButton(TJarvo_GrBasic &b, std::string_view pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	b.Setup(pic, x, y, w, h);
}

// Turns an element's relative position into a screen position: a button at 144, 488 in a window at
// 215, 60 gives "359,548 56x20".
std::string Place(const TJarvo_GrBasic &e, std::int32_t left, std::int32_t top)
{
	return std::to_string(left + e.Left) + "," + std::to_string(top + e.Top) + " " + std::to_string(e.Width) + "x"
	    + std::to_string(e.Height);
}

std::string DescribeButton(std::string_view name, const TJarvo_GrBasic &b, const TJarvo_GrBasic &window)
{
	// An empty picture name becomes "-", which keeps the number of fields in the line constant.
	return " " + std::string(name) + " " + (b.PicName.empty() ? "-" : b.PicName) + " " + Place(b, window.Left, window.Top);
}

} // namespace

TFivra_GameStartForm::TFivra_GameStartForm()
{
	ClassText = "Fivra_GameStartForm";
	// Closable like any window, yet Escape never reaches it: while a game runs the main
	// window's key-down hands every key to the game (and swallows Escape for the table games).
	Movable = false;
	Visible = false;
	// These positions hold until Layout finds a row with its own look.
	Setup("MiniGame_Explan_Form", 215, 60, 409, 525);
	StartButton = StartFormButton(*this, 1, "Start");
	SetupButton(*StartButton, "btn_Start_1", 144, 488, 56, 20);
	LeaveButton = StartFormButton(*this, 2, "Close");
	SetupButton(*LeaveButton, "btn_Leave_1", 209, 488, 56, 20);
	CloseButton = StartFormButton(*this, 3, "Close");
	SetupButton(*CloseButton, "btn_close_s_1", 359, 26, 18, 18);
}

void TFivra_GameStartForm::Layout(std::uint8_t AGameNo)
{
	// Stored before the row is checked, so the buttons already act for the new number even if the
	// look stays unchanged.
	GameNo = AGameNo;
	const SportRow *row = RowOf(GameNo);
	if (row == nullptr) return;
	if (row->startWindowHidden) {
		// No hide event: the game starts without the window.
		Visible = false;
		return;
	}
	if (!row->startLayout) return;
	const std::optional<SportStartLayout> look = row->startLayout(GameOf(GameNo));
	if (!look) return;
	// Centring uses a fixed 388 by 512, not the layout's own size; an 800 by 600 screen gives 206,
	// 44.
	const std::int32_t left = look->Centred ? (ScreenWidth - 388) / 2 : look->Left;
	const std::int32_t top = look->Centred ? (ScreenHeight - 512) / 2 : look->Top;
	Setup(look->Picture, left, top, look->Width, look->Height);
	PictureName = look->Picture;
	// Start and leave share one top and one size, and only the cross has its own.
	SetupButton(*StartButton, look->StartPicture, look->StartLeft, look->ButtonTop, look->ButtonWidth, look->ButtonHeight);
	SetupButton(*LeaveButton, look->LeavePicture, look->LeaveLeft, look->ButtonTop, look->ButtonWidth, look->ButtonHeight);
	SetupButton(*CloseButton, look->CrossPicture, look->CrossLeft, look->CrossTop, look->CrossWidth, look->CrossHeight);
}

void TFivra_GameStartForm::Draw()
{
	// The base draws the window first, so that the texts and pictures below land on top of it.
	TJarvo_Form::Draw();
	SportHost *host = SportHostOf();
	host->HideGameWindows();
	for (const PrintedText &text : PrintedTexts(host->HalfPriceFlags())) {
		const SportStartText &look = text.Look;
		if (!text.Picture.empty())
			UiDrawPic(UiPicIndex(text.Picture), text.X, text.Y);
		else
			UiTextBox(text.X, text.Y, look.Style, look.Colour, look.Colour2, look.BoxWidth, kTextLineHeight, text.Text);
	}
}

// Draw and Describe both use this list, so the description reports the same texts and places that
// are drawn.
std::vector<TFivra_GameStartForm::PrintedText> TFivra_GameStartForm::PrintedTexts(std::uint8_t halfPriceFlags) const
{
	std::vector<PrintedText> printed;
	const SportRow *row = RowOf(GameNo);
	if (row == nullptr || !row->startTexts) return printed;
	for (const SportStartText &text : row->startTexts(GameOf(GameNo))) {
		// A picture takes precedence: when one is named, Text stays empty and no price text is
		// built.
		PrintedText p { .Text = text.Picture.empty() ? SportPriceText(text, halfPriceFlags) : std::string {},
			.Picture = text.Picture,
			.X = text.WindowRelative ? Left + text.X : text.X,
			.Y = text.WindowRelative ? Top + text.Y : text.Y,
			.Look = text };
		printed.push_back(std::move(p));
	}
	return printed;
}

// Leave and the cross do the same thing, and other tags do nothing. The window hides only when the
// manager reports that it acted, so a refused start leaves it open.
void TFivra_GameStartForm::ButtonClick(std::int32_t ATag)
{
	if (SportManage == nullptr) return;
	bool acted = false;
	if (ATag == 1)
		acted = SportManage->StartButton(GameNo);
	else if (ATag == 2 || ATag == 3)
		acted = SportManage->LeaveButton(GameNo);
	if (acted) Hide();
}

std::string TFivra_GameStartForm::Describe() const
{
	std::string line = "start-window " + std::to_string(GameNo) + " " + PictureName + " " + Place(*this, 0, 0)
	    + DescribeButton("start", *StartButton, *this) + DescribeButton("leave", *LeaveButton, *this)
	    + DescribeButton("cross", *CloseButton, *this);
	const SportHost *host = SportHostOf();
	for (const PrintedText &text : PrintedTexts(host->HalfPriceFlags()))
		line += " text " + (text.Picture.empty() ? "\"" + text.Text + "\"" : text.Picture) + " "
		    + std::to_string(text.X) + "," + std::to_string(text.Y);
	return line;
}

TFivra_GameExplain::TFivra_GameExplain()
{
	ClassText = "Fivra_GameExplain";
	Visible = false;
	ExitButton = new TJarvo_Button(this);
	ExitButton->Setup("Btn_Leave_1", 750, 120, 56, 20, true, 0, 0, 56, 20);
	ExitButton->OnMouseUp = [this] { ExitClick(); };
	ExitButton->FocusCandidate = false;
	ExitButton->ReleaseSound = true;
}

void TFivra_GameExplain::SetExitButton()
{
	const SportRow *row = RowOf(GameNo);
	if (row == nullptr || !row->exitButton) return;
	const std::int32_t pic = UiPicIndex(row->exitButton->Picture);
	const std::int32_t w = pic >= 0 ? UiPicWidth(pic) : 0;
	// The picture stacks three button images, so one is a third of the height: 60 gives 20. A
	// picture that is not found gives a button of size 0 by 0.
	const std::int32_t h = pic >= 0 ? UiPicHeight(pic) / 3 : 0;
	ExitButton->Setup(row->exitButton->Picture, row->exitButton->Left, row->exitButton->Top, w, h, true, 0, 0, w, h);
}

void TFivra_GameExplain::ExitClick()
{
	const SportRow *row = RowOf(GameNo);
	// A row can only come from an existing manager, so this test also covers the use of
	// SportManage below.
	if (row == nullptr || !row->exit) return;
	// Hidden before the manager runs the game's exit, unless the row asks for the window to stay.
	if (!row->exitKeepsExplain) Hide();
	SportManage->ExitButton(GameNo);
}

std::string TFivra_GameExplain::Describe() const
{
	return "explain-window " + std::to_string(GameNo) + DescribeButton("exit", *ExitButton, *this);
}

} // namespace orvel
