/*
 * Runs the client side of a three-dice game played against the house for a stake. The stake
 * prompt, the rules window and the full-screen table are separate windows joined by one global
 * record, ShiBaDou. A confirmed stake lands in Bet, the dice button asks the server for a throw,
 * and the static receivers write the answers back: the turn, then the dice, then the outcome. The
 * turn has to arrive before the dice, because ShowThrow files them under the current Turn. Draw
 * and Describe read the record and change none of it.
 */
#include "minigames/tables/Vantu_ShiBaDou.h"

#include <algorithm>
#include <optional>

#include "minigames/tables/TableCommon.h"
#include "minigames/tables/Zello_SGame_BiDaXiao.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"

namespace orvel {

TShiBaDouState ShiBaDou;
TShiBaDoMain *ShiBaDoMain = nullptr;
TStakesMoeny *StakesMoeny = nullptr;
TVantu_ShiBaDouHelp *ShiBaDouHelp = nullptr;

using namespace shibadou;
using namespace tables;

namespace {

constexpr std::int32_t kShiBaDouNoticeMs = 1200;
constexpr std::uint8_t kDiceCursor = 8;
// Where the dice are thrown to and how far they scatter: nothing else sets them.
constexpr std::array<std::int32_t, 4> kDiceBaseX { 0, 350, 400, 450 }, kDiceBaseY { 0, 300, 300, 300 };
constexpr std::uint8_t kDiceJitter = 10;

// One draw picks the direction and a second the distance, so a base of 350 with an offset of 7
// ends at 357 or 343. A Jitter of 0 skips the second draw and gives the base back unchanged.
std::int32_t Jittered(std::int32_t v)
{
	const std::uint8_t jitter = ShiBaDou.Jitter;
	const bool up = TableRandom(100) < 50;
	const std::int32_t offset = jitter == 0 ? 0 : TableRandom(jitter);
	return up ? v + offset : v - offset;
}

void ShowDiceButton(bool shown)
{
	if (ShiBaDoMain != nullptr) ShiBaDoMain->DiceButton->SetVisible(shown);
}

} // namespace

// ---- The stake prompt. ----

TStakesMoeny::TStakesMoeny()
{
	ClassText = "TStakesMoeny";
	Setup("Form_ThrowMoney", 300, 400, 200, 90);
	Visible = false;
	BtnOk->OnMouseUp = [this] { StakeOk(); };
	if (StakesMoeny == nullptr) StakesMoeny = this;
}

TStakesMoeny::~TStakesMoeny()
{
	if (StakesMoeny == this) StakesMoeny = nullptr;
}

void TStakesMoeny::Show()
{
	THobra_ThrowMoenyMenu::Show();
	if (!Visible) return;
	SetPosition(300, 400);
	AmountEdit->Text = "100";
}

void TStakesMoeny::Hide() { TJarvo_Form::Hide(); }

// A visible prompt is closed whichever table asks, and Owner then keeps its old value. On opening,
// Owner is set first, since StakeOk later uses it to decide where the amount goes.
void TStakesMoeny::ToggleFor(For owner)
{
	if (Visible) return Hide();
	Owner = owner;
	Show();
}

// Text that does not parse becomes 0 and the prompt stays open for another try. An amount refused
// by the limits or by the player's gold gives a notice, closes the prompt and leaves the earlier
// Bet in force.
void TStakesMoeny::StakeOk()
{
	const std::int32_t gold = TablePlayerGold();
	if (Owner == For::ShiBaDou && gold < kShiBaDouMinGold) return;
	const std::optional<std::int64_t> amount = ParseGoldAmount(AmountEdit->Text);
	if (!amount) {
		AmountEdit->Text = "0";
		return;
	}
	// Amounts beyond the held cap are cut to 10000000, one above it: an entry of 5000000000 then
	// fits 32 bits and still reads as too large.
	if (Owner == For::BigSmall) {
		// The table checks the stake when a side is chosen.
		BiDaXiao.Bet = static_cast<std::int32_t>(std::min<std::int64_t>(*amount, kShiBaDouHeldCap + 1));
	} else if (*amount < kShiBaDouMinBet) {
		TableNotice("Min bet is " + std::to_string(kShiBaDouMinBet) + "Gold", kShiBaDouNoticeMs);
	} else if (*amount > kShiBaDouMaxBet) {
		TableNotice("Max bet is " + std::to_string(kShiBaDouMaxBet) + "Gold", kShiBaDouNoticeMs);
	} else if (*amount > gold) {
		TableNotice("Not enough money!", kShiBaDouNoticeMs);
	} else {
		ShiBaDou.Bet = static_cast<std::int32_t>(*amount);
	}
	Hide();
}

// ---- The rules window. ----

TVantu_ShiBaDouHelp::TVantu_ShiBaDouHelp()
{
	ClassText = "TVantu_ShiBaDouHelp";
	Visible = false;
	Setup("form_module", 0, 0, 450, 300, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	HelpIcon = TablePic("icon_HELP");
	Memo = new TJarvo_Memo(this);
	Memo->SetBounds(25, 40, 400, 200);
	Memo->SetFontColor(0xFFFF);
	Memo->ReadOnly = true;
	auto *bar = new TJarvo_ScrollButton(this);
	bar->Setup("rail_H4", 450 - 25, 35, 9, 205, true, 0, 0, 13, 152);
	bar->SetThumbPicture("bar_H4", 0, 0, 100, 9);
	bar->SetCapSizes(9, 9);
	Memo->SetScrollBar(bar);
	auto *panel = new TJarvo_panel(this);
	panel->Setup("panel10", 20, 35, 400, 205, true, 0, 0, 50, 50);
	panel->SetBorder(7, 7, 7, 7);
	OkButton = TableButton(*this, "btn_ok_1", 190, 250, 70, 25);
	OkButton->OnMouseUp = [this] { Hide(); };
	CloseButton = TableButton(*this, "Btn_Close_s_1", 450 - 23, 5, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
	Memo->Clear(false);
	Memo->AddLine("Rules of dice roll:\n1. Game has 3 dice.\n2. Roll dice until 2 dice has same points and larger than "
	              "3rd.\n3. Bets from 100g to 10,000g\n4. Player can change bet\n5. Player roll first. Dealer later.\n"
	              "6. Most points win\n7. Odds are 1:1. Same color is 1:3\n8. If same score dealer win\n"
	              "9. Can leave before roll.");
	if (ShiBaDouHelp == nullptr) ShiBaDouHelp = this;
}

TVantu_ShiBaDouHelp::~TVantu_ShiBaDouHelp()
{
	if (ShiBaDouHelp == this) ShiBaDouHelp = nullptr;
}

void TVantu_ShiBaDouHelp::Draw()
{
	TJarvo_Form::Draw();
	if (Visible) UiDrawPic(HelpIcon, GetScreenPos().X, GetScreenPos().Y);
}

// ---- The table. ----

TShiBaDoMain::TShiBaDoMain()
{
	ClassText = "TShiBaDoMain";
	Visible = false;
	Movable = false;
	ScreenRule = TFormScreenRule::FullScreen;
	Setup("", 0, 0, ScreenWidth, ScreenHeight);
	ReadmeButton = TableButton(*this, "btn_readme", 700, 10, 70, 25);
	ReadmeButton->SetFontColor(0xFFFFFF);
	ReadmeButton->OnMouseUp = [] {
		if (ShiBaDouHelp != nullptr) ShiBaDouHelp->ToggleVisible();
	};
	QuitButton = TableButton(*this, "btn_quit", 700, 50, 70, 25);
	QuitButton->OnMouseUp = [this] { Leave(); };
	DiceButton = TableButton(*this, "Btn_TDice1", 620, 430, 36, 42);
	DiceButton->CursorKind = kDiceCursor;
	DiceButton->OnMouseUp = [this] { Throw(); };
	StakeBox = TableButton(*this, "", 440, 500, 120, 25);
	StakeBox->SetFontColor(0xFFFFFF);
	StakeBox->OnMouseUp = [this] { StakeBoxClick(); };
	for (int i = 1; i <= 4; ++i)
		PricePics[static_cast<std::size_t>(i)] = TablePic("Icon_Price" + std::to_string(i));
	PanelPic = TablePic("panel16");
	// Dice are numbered 1 to 3, so slot 0 is a filler: die 1 aims at 350,300, die 2 at 400,300 and
	// die 3 at 450,300. ShowThrow scatters around these points; without this step all three would
	// start from 0,0.
	ShiBaDou.BaseX = kDiceBaseX;
	ShiBaDou.BaseY = kDiceBaseY;
	ShiBaDou.Jitter = kDiceJitter;
	if (ShiBaDoMain == nullptr) ShiBaDoMain = this;
}

TShiBaDoMain::~TShiBaDoMain()
{
	if (ShiBaDoMain == this) ShiBaDoMain = nullptr;
}

// ShowThrow hides the dice button and the outcome brings it back. Reopening the table has to do so
// as well, or a round left halfway would leave no way to throw.
void TShiBaDoMain::Show()
{
	TJarvo_Form::Show();
	DiceButton->SetVisible(true);
}

// Sends the request only on the player's turn, which is Turn 2. The gold tests apply to the
// opening throw of a round; while Rolled is 1 they are skipped and just the stake range is tested.
// No dice are set here: they arrive through ShowThrow.
void TShiBaDoMain::Throw()
{
	if (ShiBaDou.Turn != 2) return;
	const std::int64_t gold = TablePlayerGold();
	if (ShiBaDou.Rolled == 0) {
		// The last test keeps room for the largest win, four stakes: with a stake of 10000,
		// holding 9959999 gold is refused because the sum reaches the cap, and 9959998 passes.
		const char *refusal = nullptr;
		if (gold < kShiBaDouMinGold)
			refusal = "Not enough money!";
		else if (gold < ShiBaDou.Bet)
			refusal = "Not enough gold! Stop!";
		else if (gold + 4 * std::int64_t { ShiBaDou.Bet } >= kShiBaDouHeldCap)
			refusal = "Money exceeds max";
		if (refusal != nullptr) return TableNotice(refusal, kShiBaDouNoticeMs);
	}
	if (ShiBaDou.Bet < kShiBaDouMinBet || ShiBaDou.Bet > kShiBaDouMaxBet) return TableNotice("Bet again", kShiBaDouNoticeMs);
	TableSend(kShiBaDouKind, 1);
	ShiBaDou.PlayerDone = 0;
	if (StakesMoeny != nullptr && StakesMoeny->Owner == TStakesMoeny::For::ShiBaDou) StakesMoeny->Hide();
}

// Nothing else closes the table: leaving closes it after the result goes out.
void TShiBaDoMain::Leave()
{
	TableSendLeave();
	TableNotice("Thanks!", kShiBaDouNoticeMs);
	if (StakesMoeny != nullptr && StakesMoeny->Owner == TStakesMoeny::For::ShiBaDou) StakesMoeny->Hide();
	Hide();
}

void TShiBaDoMain::StakeBoxClick()
{
	if (ShiBaDou.Rolled == 0 && StakesMoeny != nullptr) StakesMoeny->ToggleFor(TStakesMoeny::For::ShiBaDou);
}

void TShiBaDoMain::ReceiveTurn(net::BodyReader &body)
{
	const std::uint8_t turn = body.U8(2);
	if (turn == 1 || turn == 2) ShiBaDou.Turn = turn;
}

void TShiBaDoMain::ShowThrow(net::BodyReader &body)
{
	// Side still names the previous thrower here, so this must run before it is overwritten: a
	// player throw followed by the house's turn marks the player as done.
	if (ShiBaDou.Side == 2 && ShiBaDou.Turn == 1) ShiBaDou.PlayerDone = 1;
	ShowDiceButton(false);
	ShiBaDou.Side = ShiBaDou.Turn;
	TThrow &side = ShiBaDou.Throw[std::min<std::size_t>(ShiBaDou.Side, 2)];
	for (std::size_t i = 1; i <= 3; ++i) {
		// The faces are in bytes 2 to 4 and the score in byte 5. A value out of range ends the
		// message before Rolled, the positions and the notices are touched.
		const std::uint8_t face = body.U8(1 + i);
		if (face < 1 || face > 6) return;
		side.Face[i] = face;
	}
	const std::uint8_t score = body.U8(5);
	if (score >= 8) return;
	side.Score = score;
	ShiBaDou.Seven = ShiBaDou.Throw[2].Score == 7 ? 1 : 0;
	if (ShiBaDou.Side == 1) TableNotice("CPU throw!", kShiBaDouNoticeMs);
	if (ShiBaDou.Side == 2) TableNotice("Player roll", kShiBaDouNoticeMs);
	ShiBaDou.Rolled = 1;
	ShiBaDou.Outcome = 0;
	ShiBaDou.Win = 0;
	ShiBaDou.Spare1 = ShiBaDou.Spare2 = 0;
	// The landing points are drawn once per throw and stored; drawing them anew in Draw would make
	// the dice jump on each frame.
	for (std::size_t i = 1; i <= 3; ++i) {
		ShiBaDou.DieMark[i] = 0;
		ShiBaDou.DieX[i] = Jittered(ShiBaDou.BaseX[i]);
		ShiBaDou.DieY[i] = Jittered(ShiBaDou.BaseY[i]);
	}
}

// The factor table turns the code into a result: a stake of 500 gives -500 for code 1, 1000 for
// code 2 and 2000 for code 3. Win is computed only while Rolled is 1, so a repeated outcome
// message does not change it.
void TShiBaDoMain::ReceiveOutcome(net::BodyReader &body)
{
	const std::uint8_t code = body.U8(2);
	if (code < 1 || code > 3) return;
	ShiBaDou.Outcome = code;
	if (ShiBaDou.Rolled == 1) {
		constexpr std::array<std::int32_t, 4> kTimes { 0, -1, 2, 4 };
		ShiBaDou.Win = static_cast<std::int32_t>(std::int64_t { ShiBaDou.Bet } * kTimes[code]);
	}
	ShiBaDou.Rolled = 0;
	ShiBaDou.Spare1 = ShiBaDou.Spare2 = 0;
	ShowDiceButton(true);
}

void TShiBaDoMain::Draw()
{
	TJarvo_Form::Draw();
	SendWindowToBack(*this);
	for (std::int32_t i = 1; i <= 3; ++i) {
		const std::int32_t l = 180 * (i - 1);
		UiDrawPic(PricePics[static_cast<std::size_t>(i)], 220 + l, 503);
		UiDrawPic(PanelPic, 258 + l, 500);
		UiDrawPic(PricePics[4], 260 + l, 505);
	}
	const std::array<std::pair<std::int32_t, std::int32_t>, 3> values {
		{ { ShiBaDou.Win, 364 }, { ShiBaDou.Bet, 545 }, { ShiBaDou.Third, 726 } }
	};
	// Numbers are right-aligned by counting 8 pixels a character, sign included: -500 is 32 wide,
	// so against the edge 364 it starts at 332.
	for (const auto &[value, edge] : values) {
		const std::string text = std::to_string(value);
		const std::int32_t w = 8 * static_cast<std::int32_t>(text.size());
		UiTextBox(edge - w, 503, 1, FontColor, 0, w, 12, text);
	}
	// The dice of the last throw where they landed, and both sides' throws as text.
	const TThrow &shown = ShiBaDou.Throw[std::min<std::size_t>(ShiBaDou.Side, 2)];
	for (std::size_t i = 1; i <= 3; ++i)
		if (shown.Face[i] != 0)
			UiTextBox(ShiBaDou.DieX[i], ShiBaDou.DieY[i], 1, 0xFFFFFF, 0, 40, 16, std::to_string(shown.Face[i]));
	for (std::size_t s = 1; s <= 2; ++s) {
		const TThrow &t = ShiBaDou.Throw[s];
		if (t.Face[1] == 0) continue;
		UiTextBox(40, 380 + 20 * static_cast<std::int32_t>(s), 1, 0xFFFFFF, 0, 300, 16,
		    std::string(s == 1 ? "Dealer " : "Player ") + std::to_string(t.Face[1]) + " " + std::to_string(t.Face[2]) + " "
		        + std::to_string(t.Face[3]) + " : " + std::to_string(t.Score));
	}
}

std::string TShiBaDoMain::Describe() const
{
	const auto side = [](std::size_t s) {
		const TThrow &t = ShiBaDou.Throw[s];
		return std::to_string(t.Face[1]) + " " + std::to_string(t.Face[2]) + " " + std::to_string(t.Face[3]) + " score "
		    + std::to_string(t.Score);
	};
	return "shibadou turn " + std::to_string(ShiBaDou.Turn) + " bet " + std::to_string(ShiBaDou.Bet) + " rolled "
	    + std::to_string(ShiBaDou.Rolled) + " outcome " + std::to_string(ShiBaDou.Outcome) + " win "
	    + std::to_string(ShiBaDou.Win) + " dealer " + side(1) + " player " + side(2)
	    + (DiceButton->Visible ? " dice" : "");
}

} // namespace orvel
