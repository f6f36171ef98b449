// The minimap status icons, the town search window and the repair window's construction.
#include "features/battleorg/SmallStatusWindows.h"

#include "base/Installed.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows two clickable status icons beside the minimap and builds the town search window. The icons
// share a base class that draws them and tests clicks, while each subclass supplies its picture,
// its offset and the request a click sends. Server messages switch an icon through Active or show
// a notice with the days left. Pointer, frame position, notices and sending all go through the
// installed host, which must be set before an icon is drawn or clicked.
TAutoTeachInfo *AutoTeachInfo = nullptr;
TBlessingInfo *BlessingInfo = nullptr;

namespace {

base::Installed<SmallWindowsHost> gSmallHost { "SmallWindowsHost" };

// The string-table text "day", kept as the Big5 bytes the font draws.
constexpr std::string_view kDayText = "\xA4\xD1";
constexpr std::uint8_t kMinimapAlpha = 180;

std::uint8_t SmallBodyByte(std::string_view body, std::size_t at)
{
	// A byte beyond the end reads as 0, so a truncated message falls into the default case or
	// shows no days.
	return at < body.size() ? static_cast<std::uint8_t>(body[at]) : 0;
}

TJarvo_FixedButton *SmallButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	return b;
}

} // namespace

void SetSmallWindowsHost(SmallWindowsHost *host) { gSmallHost.Set(host); }
SmallWindowsHost *SmallWindows() { return &gSmallHost.Get(); }

// The picture name is kept as a pointer, not copied, so it must outlive the icon; the subclasses
// pass literals. The size stays zero until Draw gives the icon its place.
TMinimapStatusIcon::TMinimapStatusIcon(const char *className, const char *picture, std::int32_t dy)
    : picture_(picture)
    , dy_(dy)
{
	ClassText = className;
	Movable = false;
	EscapeCloses = false;
	PixelHitTest = false;
	Visible = false;
	Setup("", 0, 0, 0, 0);
}

TRect TMinimapStatusIcon::IconRect() const
{
	const TPoint f = gSmallHost.Get().MapFramePos();
	// With the frame at (800, 10) and dy 95, the icon covers x 750 to 790 and y 105 to 145, the
	// right and bottom edges excluded.
	return TRect { f.X - 50, f.Y + dy_, f.X - 10, f.Y + dy_ + 40 };
}

void TMinimapStatusIcon::Draw()
{
	TJarvo_FixedForm::Draw();
	if (!gSmallHost.Get().MapFrameVisible() || Active == 0) return;
	const TRect r = IconRect();
	const TPoint p = gSmallHost.Get().Pointer();
	const bool over = p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
	const std::int32_t pic = UiPicIndex(picture_);
	if (pic >= 0) {
		// The icon is opaque under the pointer and translucent otherwise; the translucent form
		// needs the picture cache and is skipped without it.
		if (over)
			UiDrawPic(pic, r.Left, r.Top);
		else if (TJarvo_CachePicDB *cache = GetPicCache())
			cache->DrawPicAlpha(pic, r.Left, r.Top, kMinimapAlpha);
	}
	// The form's own bounds are renewed on each visible draw, so that they follow the minimap
	// frame when it moves.
	Setup("", r.Left, r.Top, 40, 40);
}

void TMinimapStatusIcon::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
	// The bounds from the last draw remain after the frame hides or the icon turns inactive, so
	// both conditions are tested again before a request is sent.
	if (!gSmallHost.Get().MapFrameVisible() || Active == 0) return;
	const TRect r = IconRect();
	if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom) RequestInfo();
}

TAutoTeachInfo::TAutoTeachInfo()
    : TMinimapStatusIcon("TAutoTeachInfo", "Icon_AutoTeach", 95)
{
}

TAutoTeachInfo::~TAutoTeachInfo()
{
	if (AutoTeachInfo == this) AutoTeachInfo = nullptr;
}

void TAutoTeachInfo::RequestInfo()
{
	// A click only asks the server; Active is left as it is.
	gSmallHost.Get().Send(94, 28, 0);
}

void TAutoTeachInfo::HandleAutoTeachMessage(std::string_view body)
{
	// Byte 0 is the sub-code and byte 1 selects the action: 1 shows the icon, 2 reports the days
	// in byte 2, 3 removes it.
	switch (SmallBodyByte(body, 1)) {
	case 1:
		Active = 1;
		break;
	case 2:
		if (const std::uint8_t days = SmallBodyByte(body, 2); days > 0)
			gSmallHost.Get().Notice("Days remain: #r" + std::to_string(days) + "/#r" + std::string(kDayText), 1500);
		break;
	case 3:
		Active = 0;
		break;
	default:
		break;
	}
}

TBlessingInfo::TBlessingInfo()
    : TMinimapStatusIcon("TBlessingInfo", "Icon_Blessing", 52)
{
}

TBlessingInfo::~TBlessingInfo()
{
	if (BlessingInfo == this) BlessingInfo = nullptr;
}

void TBlessingInfo::RequestInfo()
{
	gSmallHost.Get().Send(94, 22, 0);
}

void TBlessingInfo::HandleMessage(std::string_view body)
{
	// The notice box pairs a mark only with a closing mark of the same letter case, so each
	// label's count is closed in its own case: otherwise "#R" and "/#r" show as text.
	struct Label {
		const char *open;
		const char *close;
	};
	static constexpr Label kLabels[] = { { "End summer #r", "/#r" }, { "X-mas blessing#R", "/#R" },
		{ "Happy Summer#R ", "/#R" }, { "End of Year #R", "/#R" } };
	switch (SmallBodyByte(body, 1)) {
	case 1:
		Active = 1;
		break;
	case 2:
		// Bytes 2 to 5 hold one day count per label, in table order, and each nonzero count gets
		// its own notice. Counts 0, 3, 0, 0 give a single notice, "X-mas blessing" with 3 days.
		for (std::size_t i = 0; i < 4; ++i)
			if (const std::uint8_t days = SmallBodyByte(body, 2 + i); days != 0)
				gSmallHost.Get().Notice(
				    kLabels[i].open + std::to_string(days) + kLabels[i].close + std::string(kDayText), 1500);
		break;
	case 3:
		Active = 0;
		break;
	case 4:
		// Byte 2 must be 1 to 4, the same range as the four labels; other values are ignored.
		if (const std::uint8_t n = SmallBodyByte(body, 2); n >= 1 && n <= 4)
			gSmallHost.Get().Notice("Already applied", 1500);
		break;
	default:
		break;
	}
}

TTownAutoSearch::TTownAutoSearch()
{
	ClassText = "TTownAutoSearch";
	// Centred once, from the screen size at construction: at 800 x 600 the corner is (256, 131).
	Setup("Form_Computer_1", (ScreenWidth - 287) / 2, (ScreenHeight - 338) / 2, 287, 338);
	Visible = false;
	SmallButton(this, "Btn_Close_S_1", 254, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	SmallButton(this, "Btn_Close_2", 108, 308, 67, 25)->OnMouseUp = [this] { Hide(); };
	SmallButton(this, "Btn_OK_2", 39, 308, 67, 25);
	SmallButton(this, "Btn_STOP_1", 177, 308, 67, 25);
	for (std::int32_t i = 0; i < 5; ++i) {
		auto *box = Make<TJarvo_Editor>(this);
		// The five boxes stand 34 pixels apart, from y 96 down to 232.
		box->Setup("", 234, 96 + 34 * i, 56, 20);
		box->CharFilter = 1;
		box->MaxLength = 2;
		// The two-character limit is made up of a length and a separate switch, and both are set
		// here.
		box->MaxLengthOn = true;
		box->PasteAllowed = true;
		box->PixelHitTest = false;
		box->FontColor = 0;
		box->SetText("0");
	}
}

} // namespace orvel
