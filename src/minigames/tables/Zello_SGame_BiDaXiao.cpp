/*
 * Runs the big/small dice table as a small state machine kept in the global BiDaXiao record, which
 * the window's methods read and write and Draw paints from. Open copies the player's gold in and
 * starts phase 1, the phase in which a side or the stake box answers a click. ChooseSide passes
 * the stake through StakeCheck and sends it, and ShowThrow later takes the faces, result and money
 * from the server's body and moves to phase 5. Leave sets phase 11 and hides the window, except in
 * phases where the table holds the player. The record outlives the window, so dice positions and
 * faces carry over to the next opening.
 */
#include "minigames/tables/Zello_SGame_BiDaXiao.h"

#include <cstdio>
#include <cstdlib>

#include "minigames/tables/TableCommon.h"
#include "minigames/tables/Vantu_ShiBaDou.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"

namespace orvel {

TBiDaXiaoState BiDaXiao;
TZello_BackGround *BackGround = nullptr;
TZello_BiDaXiaoHelp *BiDaXiaoHelp = nullptr;

namespace bidaxiao {

namespace {

// Serves both as the overlap limit and as the push, so one push is enough to part a pair: equal X
// values end exactly 15 apart, which no longer counts as overlapping.
constexpr std::int32_t kApart = 15;
constexpr std::int32_t kBigSmallNoticeMs = 1000;
// Where the dice stand before the first throw.
constexpr std::array<DiePos, 4> kDiceStart { { { 0, 0 }, { 350, 250 }, { 400, 250 }, { 450, 250 } } };

} // namespace

// Changes X alone, and moves the second die of a pair away from the first. With the first at 400,
// a second at 410 goes to 425, while one at 400 or 395 goes left, to 385 or 380. Slot 0 is not a
// die and stays untouched.
void PushDiceApart(std::array<DiePos, 4> &dice)
{
	constexpr std::array<std::pair<int, int>, 4> kPairs { { { 1, 2 }, { 1, 3 }, { 2, 3 }, { 2, 1 } } };
	for (const auto &[a, b] : kPairs) {
		const DiePos &first = dice[static_cast<std::size_t>(a)];
		// A reference, so a later pair sees the place an earlier push gave this die.
		DiePos &second = dice[static_cast<std::size_t>(b)];
		if (std::abs(first.X - second.X) < kApart && std::abs(first.Y - second.Y) < kApart)
			second.X += second.X <= first.X ? -kApart : kApart;
	}
}

} // namespace bidaxiao

using namespace bidaxiao;
using namespace tables;

TZello_Readme::TZello_Readme()
{
	Visible = false;
	Setup("form_module", ScreenWidth - 400, ScreenHeight / 4, 400, 360, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	// Centred: 200 - 35 = 165 leaves 165 pixels on either side of the 70 wide button, and its
	// bottom edge at 350 stays 10 above the window's.
	CloseButton = TableButton(*this, "Btn_Close_1", 400 / 2 - 35, 360 - 35, 70, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	Memo = new TJarvo_Memo(this);
	Memo->SetBounds(30, 40, 340, 270);
	Memo->SetFontColor(0xFFFF);
	Memo->ReadOnly = true;
	auto *panel = new TJarvo_panel(this);
	panel->Setup("Panel10", 20, 35, 355, 270, true, 0, 0, 50, 50);
	panel->SetBorder(7, 7, 7, 7);
	auto *bar = new TJarvo_ScrollButton(this);
	// The rail starts at 375, where the panel ends (20 + 355), and shares the panel's top and
	// height; changing one means changing the other.
	bar->Setup("rail_H4", 400 - 25, 35, 9, 270, true, 0, 0, 13, 152);
	bar->SetThumbPicture("bar_h4", 0, 0, 100, 9);
	bar->SetCapSizes(9, 9);
	Memo->SetScrollBar(bar);
}

TZello_BiDaXiaoHelp::TZello_BiDaXiaoHelp()
{
	ClassText = "TZello_BiDaXiaoHelp";
	Memo->AddLine("About bets:\n1. Three dice used.\n2. Player bets total number being large or small.\n"
	              "3. Total of points: 3-10 small and 11-18 large.\n4. Min 10g and max 1000g.\n5. Odds are 1:1.\n"
	              "6. Can exit any time.");
	// The first instance claims the global pointer and a later one leaves it alone; the destructor
	// clears it only for the instance that holds it.
	if (BiDaXiaoHelp == nullptr) BiDaXiaoHelp = this;
}

TZello_BiDaXiaoHelp::~TZello_BiDaXiaoHelp()
{
	if (BiDaXiaoHelp == this) BiDaXiaoHelp = nullptr;
}

TZello_BackGround::TZello_BackGround()
{
	ClassText = "TZello_BackGround";
	Visible = false;
	Movable = false;
	ScreenRule = TFormScreenRule::FullScreen;
	Setup("", 0, 0, ScreenWidth, ScreenHeight);
	for (int i = 1; i <= 3; ++i) {
		// The division comes first, in whole numbers: a width of 800 gives 320, 480 and 640. Slot
		// 0 stays unused so that the indexes match the pictures and values in Draw.
		BoxX[static_cast<std::size_t>(i)] = ScreenWidth / 10 * (2 + 2 * i);
		BoxY[static_cast<std::size_t>(i)] = ScreenHeight - 80;
	}
	ReadmeButton = TableButton(*this, "btn_readme", 700, 20, 70, 25);
	ReadmeButton->OnMouseUp = [] {
		// Looked up at the click rather than captured, since the help window may be created after
		// this one or be gone already.
		if (BiDaXiaoHelp != nullptr) BiDaXiaoHelp->Show();
	};
	QuitButton = TableButton(*this, "btn_quit", 700, 55, 70, 25);
	QuitButton->OnMouseUp = [this] { Leave(); };
	// Lies over the second box, where Draw prints the stake, so it has to be made after the loop
	// that places the boxes.
	StakeBox = TableButton(*this, "", BoxX[2], BoxY[2], 120, 21);
	StakeBox->OnMouseUp = [this] { StakeBoxClick(); };
	BigButton = TableButton(*this, "BiDaXiao_Da", 90, 314, 248, 188);
	BigButton->OnMouseUp = [this] { ChooseSide(1); };
	SmallButton = TableButton(*this, "BiDaXiao_Xiao", 460, 314, 250, 188);
	SmallButton->OnMouseUp = [this] { ChooseSide(2); };
	PanelPic = TablePic("panel16");
	for (int i = 1; i <= 4; ++i)
		PricePics[static_cast<std::size_t>(i)] = TablePic("icon_price" + std::to_string(i));
	if (BackGround == nullptr) BackGround = this;
}

TZello_BackGround::~TZello_BackGround()
{
	if (BackGround == this) BackGround = nullptr;
}

void TZello_BackGround::Open()
{
	BiDaXiao.Cash = TablePlayerGold();
	BiDaXiao.Phase = 1;
	BiDaXiao.Changed = 1;
	// A first die at 0,0 means the dice were never placed. On later openings they stay where the
	// last throw left them.
	if (BiDaXiao.Die[1].X == 0 && BiDaXiao.Die[1].Y == 0) BiDaXiao.Die = kDiceStart;
	Show();
}

// Tests run in order and the first failure gives the notice. Both limits are inclusive, so 10 and
// 1000 pass.
bool TZello_BackGround::StakeCheck(std::int32_t amount)
{
	const char *refusal = nullptr;
	if (amount < kDiceMinBet || amount > kDiceMaxBet)
		refusal = "Reset the bet";
	else if (amount > BiDaXiao.Cash)
		refusal = "Low cash!";
	else if (std::int64_t { amount } + BiDaXiao.Cash > kDiceHeldCap)
		refusal = "Too many bet";
	if (refusal == nullptr) return true;
	TableNotice(refusal, kBigSmallNoticeMs);
	return false;
}

// Nothing else sends the bet: choosing a side bets the stake on it.
void TZello_BackGround::ChooseSide(std::uint8_t side)
{
	// The phase is tested first, so a click outside betting does nothing and shows no notice. Side
	// changes only once the stake has passed.
	if (BiDaXiao.Phase != 1 || !StakeCheck(BiDaXiao.Bet)) return;
	BiDaXiao.Side = side;
	TableSend(kBetKind, side, BiDaXiao.Bet);
}

void TZello_BackGround::Leave()
{
	// The shown throw (5) may be left: nothing else ends it, and the table would hold the
	// player for good.
	const std::uint8_t phase = BiDaXiao.Phase;
	if (phase == 4 || phase == 6 || phase == 7 || phase == 12) return;
	BiDaXiao.Phase = 11;
	BiDaXiao.Changed = 1;
	// The stake window is shared between games, so it is hidden only while it belongs to this one.
	if (StakesMoeny != nullptr && StakesMoeny->Owner == TStakesMoeny::For::BigSmall) StakesMoeny->Hide();
	Hide();
}

void TZello_BackGround::StakeBoxClick()
{
	if (BiDaXiao.Phase == 1 && StakesMoeny != nullptr) StakesMoeny->ToggleFor(TStakesMoeny::For::BigSmall);
}

// The body holds the faces at offsets 2 to 4, the result at 5 and the money at 6 to 9. The result
// is taken as sent, not worked out from Sum. The phase changes last, so a body that ends before
// the result byte raises RangeError and leaves the phase as it was.
void TZello_BackGround::ShowThrow(net::BodyReader &body)
{
	BiDaXiao.Sum = 0;
	PushDiceApart(BiDaXiao.Die);
	for (std::size_t i = 1; i <= 3; ++i) {
		BiDaXiao.Face[i] = body.U8(1 + i);
		BiDaXiao.Sum = static_cast<std::uint8_t>(BiDaXiao.Sum + BiDaXiao.Face[i]);
	}
	BiDaXiao.Result = body.U8(5);
	BiDaXiao.Money = body.I32(6);
	BiDaXiao.Phase = 5;
	BiDaXiao.Changed = 1;
}

void TZello_BackGround::Draw()
{
	TJarvo_Form::Draw();
	SendWindowToBack(*this);
	// The fallback equals the width given to StakeBox.
	const std::int32_t panelWidth = PanelPic >= 0 ? UiPicWidth(PanelPic) : 120;
	const std::int32_t iconWidth = PricePics[1] >= 0 ? UiPicWidth(PricePics[1]) : 0;
	// The leading 0 is filler that lines the values up with boxes 1 to 3.
	const std::array<std::int32_t, 4> values { 0, BiDaXiao.FirstBox, BiDaXiao.Bet, BiDaXiao.Cash };
	for (std::size_t i = 1; i <= 3; ++i) {
		UiDrawPic(PanelPic, BoxX[i], BoxY[i]);
		UiDrawPic(PricePics[i], BoxX[i] - iconWidth - 3, BoxY[i] + 2);
		UiDrawPic(PricePics[4], BoxX[i] + 3, BoxY[i] + 2);
		char text[32];
		// Pads on the left to about one character per nine pixels, which pushes the number to the
		// right: a width of 120 gives 13 characters, so 500 gets ten leading spaces.
		std::snprintf(text, sizeof text, "%*d", static_cast<int>(panelWidth / 9), static_cast<int>(values[i]));
		UiTextBox(BoxX[i] + 5, BoxY[i] + 2, 1, 0xFF0000, 0, panelWidth, 20, text);
	}
	// The dice: the face pictures of the light strip, and the faces as text.
	const std::int32_t strip = TablePic("L10252");
	// The strip holds six equal frames side by side, so face 4 starts three frames in. Without the
	// strip the width is 0 and the faces appear as text alone.
	const std::int32_t frame = strip >= 0 ? UiPicWidth(strip) / 6 : 0;
	for (std::size_t i = 1; i <= 3; ++i) {
		const DiePos &d = BiDaXiao.Die[i];
		const std::uint8_t face = BiDaXiao.Face[i];
		if (face >= 1 && face <= 6 && frame > 0) UiDrawPicPart(strip, d.X, d.Y, frame * (face - 1), 0, frame, UiPicHeight(strip));
		if (face != 0) UiTextBox(d.X + 8, d.Y + 40, 1, 0xFFFFFF, 0, 40, 16, std::to_string(face));
	}
}

std::string TZello_BackGround::Describe() const
{
	return "big-small phase " + std::to_string(BiDaXiao.Phase) + " side " + std::to_string(BiDaXiao.Side) + " bet "
	    + std::to_string(BiDaXiao.Bet) + " cash " + std::to_string(BiDaXiao.Cash) + " faces "
	    + std::to_string(BiDaXiao.Face[1]) + " " + std::to_string(BiDaXiao.Face[2]) + " "
	    + std::to_string(BiDaXiao.Face[3]) + " sum " + std::to_string(BiDaXiao.Sum) + " result "
	    + std::to_string(BiDaXiao.Result) + " money " + std::to_string(BiDaXiao.Money);
}

} // namespace orvel
