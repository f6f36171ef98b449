// The ranking and announcement windows.
#include "features/trade/Doska_ChartForms.h"

#include <stdexcept>

#include "features/trade/Doska_LeaveWordForm.h"
#include "features/trade/MoneyCommon.h"
#include "gfx/DigitFonts.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {

// Shows two framed boards, a scrolling ranking of roles and a scrolling announcement, each filled
// from a server message body. RevAllChartOrder turns packed records into rows of RankList, and
// Draw adds the rank numbers over them from the scroll position. RevAnnounceText keeps the text in
// AnnounceText, so the announcement can arrive before its window is shown. Both windows share
// BoardFrame and RailBar for their frame and scroll bar, and the first instance of each registers
// itself in its global pointer.
TDoska_ChartOrderForm *Doska_ChartOrderForm = nullptr;
TDoska_AnnounceForm *Doska_AnnounceForm = nullptr;

namespace {

// Centres the window by the screen size at construction: on a screen 1024 wide, a width of 294
// gives left 365.
void BoardFrame(TJarvo_Form &w, std::int32_t width, std::int32_t height)
{
	w.Setup("form_module", (ScreenWidth - width) / 2, (ScreenHeight - height) / 2, width, height, true, 0, 0, 200, 180);
	w.SetBorder(64, 38, 44, 14);
	// The whole frame takes the pointer, not only its drawn pixels.
	w.PixelHitTest = false;
	w.Visible = false;
}

TJarvo_ScrollButton *RailBar(TJarvo_GrBasic *parent, std::int32_t left, std::int32_t top, std::int32_t height)
{
	auto *bar = new TJarvo_ScrollButton(parent);
	bar->Setup("rail_H3", left, top, 20, height, true, 0, 0, 20, height);
	bar->SetThumbPicture("bar_H3", 0, 0, 20, 16);
	bar->SetCapSizes(16, 20);
	return bar;
}

} // namespace

// ---- The ranking.

TDoska_ChartOrderForm::TDoska_ChartOrderForm()
{
	ClassText = "TDoska_ChartOrderForm";
	BoardFrame(*this, 389, 400);
	RankList = new TDoska_RoleImgList(this);
	RankList->SetBounds(18, 42, 300, 337);
	RankList->FontColor = 0xC0C0C0;
	RankList->Outline = true;
	RankList->TextAlign = 2;
	RankList->RowHeight = 60;
	RankList->SetLineHeight(60);
	RankList->SetCellOptions(0, 0, 50);
	RankList->TextIndent = 105;
	// The figure stands right of the rank number, in a box wider than the picture column.
	RankList->FigureBoxWidth = 145;
	RankList->FigureBoxHeight = 60;
	RankList->SecondOffset = 23;
	RankList->SecondColor = 0x008000;
	RankScrollBar = RailBar(this, 18 + 300, 42, 337);
	RankList->SetScrollBar(RankScrollBar);
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 366, 5, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	CloseButton = MoneyButton(this, "Btn_Close_1", (389 - 70) / 2, 400 - 25 - 12, 70, 25);
	CloseButton->SetHint("[ESC]");
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	if (Doska_ChartOrderForm == nullptr) Doska_ChartOrderForm = this;
}

TDoska_ChartOrderForm::~TDoska_ChartOrderForm()
{
	if (Doska_ChartOrderForm == this) Doska_ChartOrderForm = nullptr;
}

// Each record has four bytes that are not read, a name length, the name, the level, two look bytes
// and two 32-bit look values, 16 bytes plus the name. With a 5-byte name the first record starts
// at 2 and the next at 2 + 21 = 23.
void TDoska_ChartOrderForm::RevAllChartOrder(net::BodyReader &body)
{
	RankList->Clear();
	std::size_t at = 2;
	try {
		while (at + 1 < body.Length()) {
			// The length byte must be inside the body before it is read, and only then can the
			// whole record be measured. A cut record ends the reading; rows added before it stay
			// in the list.
			if (at + 5 > body.Length()) throw std::out_of_range("record cut short");
			const std::size_t l = body.U8(at + 4);
			if (at + 16 + l > body.Length()) throw std::out_of_range("record cut short");
			const std::string name(body.Text(at + 5, l));
			const TRoleLook look { body.U8(at + 6 + l), body.U8(at + 7 + l), body.I32(at + 8 + l), body.I32(at + 12 + l) };
			RankList->AddRole(name, "Lv.", std::to_string(body.U8(at + 5 + l)), look);
			at += 16 + l;
		}
	} catch (const std::exception &e) {
		if (BoardHost *h = Board())
			h->DebugLine(std::string(e.what()) + "In <procedure TDoska_ChartOrderForm.RevAllChartOrder>");
	}
}

void TDoska_ChartOrderForm::Show()
{
	TJarvo_Form::Show();
	// Bar and list are both set to the top, so a reopened ranking starts at rank 1.
	RankScrollBar->SetPosition(0);
	RankList->SetTopIndex(0);
}

// Colour 0 selects the plain look: no outline and darker text. Any other colour brings the outline
// and brighter rows. The base call comes first because the tests read the FontColor it leaves.
void TDoska_ChartOrderForm::SetFontColor(TColor Color)
{
	TJarvo_Form::SetFontColor(Color);
	RankList->NameColor = FontColor;
	RankList->Outline = FontColor != 0;
	RankList->SecondColor = FontColor != 0 ? 0x00FF00 : 0x008000;
	RankList->FontColor = FontColor != 0 ? 0xC0C0C0 : 0x808080;
}

void TDoska_ChartOrderForm::Draw()
{
	TJarvo_Form::Draw();
	const std::int32_t top = RankList->TopIndex;
	// Only whole rows get a number: 337 / 60 gives 5. The 60 must stay equal to the list's
	// RowHeight, or numbers and rows drift apart.
	const std::int32_t shown = RankList->Height / 60;
	for (std::int32_t i = 0; i < shown && top + i < RankList->GetCount(); ++i) {
		// Ranks follow the scroll position, not the record: with TopIndex 10 the first visible row
		// is numbered 11.
		const std::int32_t rank = top + i + 1;
		DrawNumber(Left + 25, Top + (i + 1) * 60, rank, RankStyle(rank), 11, false, false);
	}
}

// ---- The announcement.

TDoska_AnnounceForm::TDoska_AnnounceForm()
{
	ClassText = "TDoska_AnnounceForm";
	BoardFrame(*this, 294, 303);
	TextPanel = MoneyPicture(this, "panel10", 22, 42, 244, 217);
	TextPanel->SetBorder(7, 7, 7, 7);
	TextMemo = new TJarvo_Memo(TextPanel);
	TextMemo->SetBounds(6, 4, 240, 217);
	// The memo is a child of the panel, while its scroll bar sits on the form at 22 + 244, just
	// right of the panel.
	TextMemo->FontColor = 0xFFFFFF;
	TextMemo->TextStyle = 0; // plain, not the memo's outlined default
	TextMemo->ReadOnly = true;
	TextScrollBar = RailBar(this, 22 + 244, 42, 217);
	TextMemo->SetScrollBar(TextScrollBar);
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 271, 5, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	CloseButton = MoneyButton(this, "Btn_Close_1", (294 - 70) / 2, 303 - 25 - 12, 70, 25);
	CloseButton->SetHint("[ESC]");
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	if (Doska_AnnounceForm == nullptr) Doska_AnnounceForm = this;
}

TDoska_AnnounceForm::~TDoska_AnnounceForm()
{
	if (Doska_AnnounceForm == this) Doska_AnnounceForm = nullptr;
}

void TDoska_AnnounceForm::Show()
{
	TJarvo_Form::Show();
	ShowAnnounceText();
}

// Runs on showing and on arrival, so an open window changes at once. The old text is cleared first
// because AddLine appends.
void TDoska_AnnounceForm::ShowAnnounceText()
{
	TextScrollBar->SetPosition(0);
	TextMemo->Clear(false);
	TextMemo->AddLine(AnnounceText);
}

void TDoska_AnnounceForm::RevAnnounceText(net::BodyReader &body)
{
	AnnounceText = std::string(body.TextToEnd(2));
	ShowAnnounceText();
}

void TDoska_AnnounceForm::CloseClick()
{
	if (BoardHost *h = Board()) h->HoldEvents();
	Hide();
}

} // namespace orvel
