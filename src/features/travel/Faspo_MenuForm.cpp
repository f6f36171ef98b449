// The stage module test panel with its stack of recorded positions, the help-mode overlay
// and the loading window.
#include <charconv>

#include "features/travel/Faspo_StageForm.h"
#include "ui/UiServices.h"

namespace orvel {

// Drives a stage module by hand, covers the screen during help mode and animates a loading
// picture. The panel's buttons mostly send an 88 message with a fixed sub-code; places travel
// separately, through the Positions stack, so a position must be pushed before the 88/2 that uses
// it. Leaving help mode ends it locally and then tells the server. The loading window has no timer
// of its own: each Draw compares the host's clock with the last change and cuts the next frame
// from the picture.
TFaspo_MenuForm *Faspo_MenuForm = nullptr;
TFaspo_HelpModeForm *Faspo_HelpModeForm = nullptr;
TFaspo_LoadingForm *Faspo_LoadingForm = nullptr;

namespace {

constexpr TColor kPanelWhite = 0xFFFFFF;

void PanelSend(std::uint8_t sub)
{
	if (Travel() != nullptr) Travel()->Send(88, sub, 0);
}

// The flag chooses whether the action runs on the press or on the release. Only one of the two
// handlers is filled, and the action is moved into it.
TJarvo_Button *PanelButton(TJarvo_GrBasic *owner, const char *caption, std::int32_t x, std::int32_t y, bool onPress,
    std::function<void()> action)
{
	auto *b = new TJarvo_Button(owner);
	b->Setup("btn_module_2", x, y, 75, 20, true, 0, 0, 75, 20);
	b->SetCaption(caption);
	b->SetFontColor(kPanelWhite);
	(onPress ? b->OnMouseDown : b->OnMouseUp) = std::move(action);
	return b;
}

} // namespace

// ---- TFaspo_Stack

bool TFaspo_Stack::Push(std::int32_t Map, std::uint16_t X, std::uint16_t Y)
{
	nodes_.push_back({ Map, X, Y });
	return true;
}

// An empty stack yields a default node, which a caller cannot tell from a recorded one by the
// return value alone. The top is copied first because pop_back destroys the element.
TFaspo_Stack::Node TFaspo_Stack::Pop()
{
	if (nodes_.empty()) return {};
	const Node top = nodes_.back();
	nodes_.pop_back();
	return top;
}

// ---- TFaspo_MenuForm

TFaspo_MenuForm::TFaspo_MenuForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TFaspo_MenuForm";
	Setup("form_module_1", 230, 233, 320, 240, true, 0, 0, 223, 223);
	SetBorder(75, 90, 53, 80);
	EscapeCloses = false;
	CloseButton = new TJarvo_FixedButton(this);
	CloseButton->Setup("Btn_Close_s_1", Width - 50, 25, 17, 17, true, 0, 0, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
	IndexField = new TJarvo_Editor(this);
	IndexField->Setup("editorBG", 110, 65, 70, 20, true, 0, 0, 50, 20);
	IndexField->SetFontColor(kPanelWhite);
	IndexField->SetText("NPCIDX");
	// A press empties the field, taking away the starting text, which TeleportClick would reject
	// as not being a number.
	IndexField->OnMouseDown = [this] { IndexField->Clear(); };
	TeleportButton = PanelButton(this, "Teleport", 185, 65, true, [this] { TeleportClick(); });
	EnterButton = PanelButton(this, "Enter", 25, 55, true, [] { PanelSend(1); });
	SuccessButton = PanelButton(this, "Success", 25, 80, false, [] { PanelSend(4); });
	FailureButton = PanelButton(this, "failure", 25, 105, false, [] { PanelSend(3); });
	ClearRecordButton = PanelButton(this, "Clear record", 25, 130, false, [] { PanelSend(5); });
	// Sends the same 88/5 as "Clear record" first and 88/6 after it, in that order.
	EndReturnButton = PanelButton(this, "End Return", 25, 155, false, [] {
		PanelSend(5);
		PanelSend(6);
	});
	// Works as a pair with "Return 2": this pushes the present place and 88/2 takes the newest one
	// off, so places come back last in, first out.
	Record2Button = PanelButton(this, "Record 2", 110, 105, true, [this] { RecordPosition(); });
	Return2Button = PanelButton(this, "Return 2", 110, 145, true, [] { PanelSend(2); });
	TopButton = PanelButton(this, "Top", 185, 145, true, [] {
		if (Travel() != nullptr) Travel()->WalkToPointer();
	});
}

TFaspo_MenuForm::~TFaspo_MenuForm()
{
	if (Faspo_MenuForm == this) Faspo_MenuForm = nullptr;
}

void TFaspo_MenuForm::RecordPosition()
{
	TravelHost *host = Travel();
	if (host == nullptr) return;
	const TravelPlayerFacts p = host->PlayerFacts();
	// The stack stores 16-bit coordinates, so a position keeps its value only between 0 and
	// 65,535.
	Positions.Push(p.mapNo, static_cast<std::uint16_t>(p.x), static_cast<std::uint16_t>(p.y));
}

void TFaspo_MenuForm::TeleportClick()
{
	TravelHost *host = Travel();
	const std::string &text = IndexField->Text;
	if (host == nullptr || text.empty()) return;
	std::int32_t slot = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), slot);
	// The whole text must be a number: "12a" parses as 12 but stops before the end and is refused,
	// as are "101", an empty start such as " 5" and a number too large for 32 bits.
	if (ec != std::errc {} || end != text.data() + text.size() || slot < 1 || slot > 100) return;
	std::int32_t x = 0, y = 0;
	if (!host->MapNpcPosition(slot, x, y)) return;
	const TravelPlayerFacts p = host->PlayerFacts();
	// Returning here, before the push, means no node is left on the stack without a request to use
	// it up.
	if (p.x == x && p.y == y) return;
	// 88/2 takes the node off the stack again: the request names the NPC's place.
	Positions.Push(p.mapNo, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
	host->Send(88, 2, 0);
}

// ---- TFaspo_HelpModeForm

TFaspo_HelpModeForm::TFaspo_HelpModeForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TFaspo_HelpModeForm";
	Setup("", 0, 0, 800, 600);
	EscapeCloses = false;
	// Without a picture the overlay takes no clicks of its own: the story's pick areas on
	// the map under it get them.
	LeaveButton = new TJarvo_Button(this);
	LeaveButton->Setup("btn_leave_2", 740, 550, 88, 25, true, 0, 0, 88, 25);
	LeaveButton->SetFontColor(0);
	LeaveButton->OnMouseDown = [this] { LeaveClick(); };
}

TFaspo_HelpModeForm::~TFaspo_HelpModeForm()
{
	if (Faspo_HelpModeForm == this) Faspo_HelpModeForm = nullptr;
}

// The overlay is hidden before the host is looked up, so it closes even when there is no host to
// tell.
void TFaspo_HelpModeForm::LeaveClick()
{
	Visible = false;
	TravelHost *host = Travel();
	if (host == nullptr) return;
	host->EndHelpMode();
	host->Send(88, 8, 0);
}

// ---- TFaspo_LoadingForm

TFaspo_LoadingForm::TFaspo_LoadingForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TFaspo_LoadingForm";
	Movable = false;
	// Must come before Setup, which uses the position and frame size worked out here.
	Measure();
	Frame = 0;
	FrameTime = 0;
	Setup("LoadingPic", HomeLeft, HomeTop, FrameWidth, FrameHeight, true, 0, 0, FrameWidth, FrameHeight);
}

void TFaspo_LoadingForm::Measure()
{
	// Four frames stacked one above the other, centred on the screen.
	Picture = UiPicIndex("LoadingPic");
	FrameWidth = UiPicWidth(Picture);
	// A picture 400 high gives frames of 100. A 200 wide frame on an 800 wide screen then starts
	// at x 300.
	FrameHeight = UiPicHeight(Picture) / 4;
	const std::int32_t w = MainSurface().Usable() ? MainSurface().Width : ScreenWidth;
	const std::int32_t h = MainSurface().Usable() ? MainSurface().Height : ScreenHeight;
	HomeLeft = (w - FrameWidth) / 2;
	HomeTop = (h - FrameHeight) / 2;
}

TFaspo_LoadingForm::~TFaspo_LoadingForm()
{
	if (Faspo_LoadingForm == this) Faspo_LoadingForm = nullptr;
}

void TFaspo_LoadingForm::Show()
{
	// The picture may not have been known yet when the window was made.
	if (Picture == -1) Measure();
	TJarvo_Form::Show();
	// Starting the clock now gives the current frame its full time. Frame is not reset, so the
	// animation goes on from where it stopped.
	FrameTime = Travel() != nullptr ? Travel()->Now() : 0;
}

void TFaspo_LoadingForm::Draw()
{
	TJarvo_Form::Draw();
	if (!Visible) return;
	const double now = Travel() != nullptr ? Travel()->Now() : 0;
	// One draw advances at most one frame: after a gap of 200 the picture moves on by one, not
	// four. Without a host the clock reads 0 and the frame stands still.
	if (now - FrameTime >= 50) {
		++Frame;
		FrameTime = now;
	}
	if (Frame > 3) Frame = 0;
	SetActive(true);
	// The frame is chosen by the source's top edge: frame 2 of height 100 is cut from 200. The
	// call also puts the window back at its centred place on each draw.
	Setup("LoadingPic", HomeLeft, HomeTop, FrameWidth, FrameHeight, true, 0, Frame * FrameHeight, FrameWidth,
	    FrameHeight);
}

} // namespace orvel
