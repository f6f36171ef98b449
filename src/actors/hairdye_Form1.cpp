// The hair and skin colour window.
#include "actors/hairdye_Form1.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "gfx/DigitFonts.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player try three colour digits of hair or skin on a copy of the figure. The opener sets
// DyeMode before Show, which copies the player and loads the digits into ColourValue. The plus and
// minus buttons change ColourValue, ApplyValues writes it into SmallFigure, and Draw paints that
// figure or a portrait fed from it. The player's own figure is not written here. OkClick raises
// Sending around its request, and HairDyeSending reads that flag through this pointer.
Thairdye_Form1 *hairdye_Form1 = nullptr;

namespace {

TJarvo_Button *MakeButton(Thairdye_Form1 *owner, const char *picture, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::int32_t pw, std::int32_t ph)
{
	auto *b = new TJarvo_Button(owner);
	b->Setup(picture, x, y, w, h, true, 0, 0, pw, ph);
	return b;
}

} // namespace

Thairdye_Form1::Thairdye_Form1()
{
	ClassText = "Thairdye_Form1";
	Setup("form_module", 400, 100, 250, 400, true, 0, 0, 200, 180);
	BorderLeft = 100;
	BorderTop = 100;
	BorderRight = 44;
	BorderBottom = 14;
	Visible = false;
	OkButton = MakeButton(this, "btn_ok_1", 50, 350, 70, 25, 70, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = MakeButton(this, "btn_cancel", 140, 350, 70, 25, 70, 25);
	CancelButton->OnMouseUp = [this] { CloseClick(); };
	// Reads Width, so the form's Setup has to come first.
	CloseButton = MakeButton(this, "Btn_Close_s_1", Width - 23, 5, 17, 17, 17, 17);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	// The starting picture matches Zoomed, which begins as 1; ZoomClick swaps the two together.
	ZoomButton = MakeButton(this, "btn_ZoomOut", 90, 205, 70, 25, 70, 25);
	ZoomButton->OnMouseUp = [this] { ZoomClick(); };
	// Rows count from 1 and entry 0 of the arrays stays unused. The buttons lie at y 235, 265 and
	// 295, and the bars use pictures icon_05 to icon_07.
	for (int row = 1; row <= 3; ++row) {
		const std::int32_t y = 235 + 30 * (row - 1);
		MinusButtons[static_cast<std::size_t>(row)] = MakeButton(this, "btn_050", 43, y, 70, 25, 20, 21);
		MinusButtons[static_cast<std::size_t>(row)]->OnMouseUp = [this, row] { ValueDownClick(row); };
		PlusButtons[static_cast<std::size_t>(row)] = MakeButton(this, "btn_051", 192, y, 70, 25, 20, 21);
		PlusButtons[static_cast<std::size_t>(row)]->OnMouseUp = [this, row] { ValueUpClick(row); };
		BarPics[static_cast<std::size_t>(row)] = UiPicIndex("icon_0" + std::to_string(4 + row));
	}
	// Entry 0 keeps its -1, so a figure with element 0 gets no icon.
	for (int n = 1; n <= 4; ++n)
		ElementIcons[static_cast<std::size_t>(n)] = UiPicIndex("btn_Element" + std::to_string(n));
	LevelIcon = UiPicIndex("Icon_LV");
	RailPic = UiPicIndex("form_NewRole_2");
	SmallFigure = std::make_unique<THuman>(-2);
	SmallFigure->Motion = 4;
	SmallFigure->BodyType = 1;
	PortraitFigure = std::make_unique<THuman>(-2);
	hairdye_Form1 = this;
}

Thairdye_Form1::~Thairdye_Form1()
{
	// Cleared only if it still points here, so destroying an older window does not drop a newer
	// one.
	if (hairdye_Form1 == this) hairdye_Form1 = nullptr;
}

void Thairdye_Form1::Show()
{
	TJarvo_Form::Show();
	SmallFigure->CopyFromPlayer();
	// The preview copy leaves the element out; the window shows the player's element icon.
	if (Player != nullptr) SmallFigure->Element = Player->Element;
	// In another mode the title and the values stay as they were.
	if (DyeMode != DyeModeHair && DyeMode != DyeModeSkin) return;
	TitleIcon = UiPicIndex(DyeMode == DyeModeHair ? "hair" : "derma");
	// Rows map to consecutive digits: row 2 is digit 4 for hair and 7 for skin. Reopening the
	// window replaces values tried earlier.
	for (std::size_t row = 1; row <= 3; ++row)
		ColourValue[row] = SmallFigure->PartColour2[FirstDigit() + row - 1];
}

void Thairdye_Form1::OkClick()
{
	// The request is built while the window says it is sending: with an empty body.
	Sending = 1;
	// Without a connection nothing is sent, yet the window still hides.
	if (net::FConnect != nullptr) net::FConnect->SendMessage(23, 38, 0);
	Sending = 0;
	Hide();
}

void Thairdye_Form1::CloseClick() { Hide(); }

void Thairdye_Form1::ValueDownClick(int row)
{
	if (row < 1 || row > 3) return;
	std::int32_t &v = ColourValue[static_cast<std::size_t>(row)];
	v -= 1;
	// Stops at 0: from 0 the step gives -1, which is set back.
	if (v < 1) v = 0;
	ApplyValues();
}

void Thairdye_Form1::ValueUpClick(int row)
{
	if (row < 1 || row > 3) return;
	std::int32_t &v = ColourValue[static_cast<std::size_t>(row)];
	v += 1;
	// Stops at 9, so the value stays one digit and fits the byte ApplyValues casts it to.
	if (v >= 9) v = 9;
	ApplyValues();
}

void Thairdye_Form1::ApplyValues()
{
	if (DyeMode != DyeModeHair && DyeMode != DyeModeSkin) return;
	for (std::size_t row = 1; row <= 3; ++row)
		SmallFigure->PartColour2[FirstDigit() + row - 1] = static_cast<std::uint8_t>(ColourValue[row]);
}

void Thairdye_Form1::ZoomClick()
{
	Zoomed = Zoomed != 0 ? 0 : 1;
	// Setup is given the whole geometry again, so these numbers have to match the constructor's.
	ZoomButton->Setup(Zoomed == 0 ? "btn_ZoomIn" : "btn_ZoomOut", 90, 205, 70, 25, true, 0, 0, 70, 25);
}

bool Thairdye_Form1::TurnDue(std::uint32_t ms)
{
	const std::uint32_t now = platform::TickCount();
	// The first call is due at once, since TurnTime holds no real turn yet. After that exactly ms
	// is still too early: with 200, a turn needs at least 201.
	if (TurnedOnce && platform::TicksSince(now, TurnTime) <= ms) return false;
	TurnedOnce = true;
	TurnTime = now;
	return true;
}

void Thairdye_Form1::Draw()
{
	TJarvo_Form::Draw();
	const std::int32_t L = Left, T = Top;
	THuman &small = *SmallFigure;
	UiTextBox(L + 20, T + 40, 0, FontColor, 0, 150, 20, small.Name);
	UiDrawPic(LevelIcon, L + 20, T + 66);
	DrawNumber(L + 40, T + 66, small.Level, 6, 0, false, false);
	// The bound is tested before the index because the array has five entries, 0 to 4.
	if (small.Element <= 4 && ElementIcons[small.Element] != -1)
		UiDrawPicPart(ElementIcons[small.Element], L + 165, T + 64, 0, 56, 28, 28);
	if (Zoomed != 0) {
		THuman &portrait = *PortraitFigure;
		portrait.ScreenX = L + 125;
		portrait.ScreenY = T + 160;
		// Copied on each draw, so a changed digit shows in the portrait at once.
		portrait.PartColour2 = small.PartColour2;
		portrait.NpcLookByte = small.NpcLookByte;
		portrait.BodyType = small.BodyType;
		// Only body types 3 and 4 have a portrait set; for others nothing is drawn. Type 3 with
		// look byte 2 gives action 4603, type 4 gives 5603.
		const char *set = portrait.BodyType == 3 ? "004f" : portrait.BodyType == 4 ? "005f" : nullptr;
		const std::int32_t action = (portrait.BodyType == 3 ? 4601 : 5601) + small.NpcLookByte;
		if (set != nullptr)
			if (Trole_show *show = RoleShowForPicNo(action, set))
				show->Draw(action, portrait.FacedMotion(0), portrait.FrameCount, portrait.FrameNo, portrait, 0, 255, 1,
				    255, 0, false, 0, 0);
	} else {
		// The figure turns only under the pointer, counting down from 4 to 0 and then on from 7.
		// PointerOver is tested first, so TurnDue does not restart the time while the pointer is
		// elsewhere.
		if (small.PointerOver != 0 && TurnDue(200))
			small.Motion = static_cast<std::uint8_t>(small.Motion == 0 ? 7 : small.Motion - 1);
		small.ScreenX = L + 120;
		small.ScreenY = T + 160;
		small.MapX = small.ScreenX;
		small.MapY = small.ScreenY;
		small.DrawFigure(0, 1, 0, 255);
	}
	for (std::size_t row = 1; row <= 3; ++row) {
		const std::int32_t dy = 30 * static_cast<std::int32_t>(row - 1);
		UiDrawPicPart(RailPic, L + 69, T + 236 + dy, 79, 122, 117, 24);
		// The bar is cut to the value: 5 gives 5 * 108 / 9 + 1 = 61 pixels.
		UiDrawPicPart(BarPics[row], L + 72, T + 240 + dy, 0, 0, BarWidth(ColourValue[row]), 16);
	}
}

bool HairDyeSending() { return hairdye_Form1 != nullptr && hairdye_Form1->Sending != 0; }

} // namespace orvel
