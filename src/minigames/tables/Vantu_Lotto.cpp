/*
 * Runs the lotto from two global records: received messages write into Lotto and LottoMachine, and
 * the two windows draw from them. Messages therefore count even while no window is shown. A
 * purchase takes two steps: BuyTicket checks the pick and sends a request, and the pick becomes a
 * stored ticket only when the answer arrives. Tickets, numbers, balls and prize classes are
 * counted from 1, with element 0 of their arrays left unused.
 */
#include "minigames/tables/Vantu_Lotto.h"

#include <algorithm>
#include <cmath>

#include "minigames/tables/TableCommon.h"
#include "minigames/tables/TableGameHost.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

TLottoState Lotto;
TLottoMachineState LottoMachine;
// Null until the first window of the class is constructed, and again after that one is destroyed.
TLottoMain *LottoMain = nullptr;
TLottoMachineMain *LottoMachineMain = nullptr;

using namespace lotto;
using namespace tables;

namespace {

constexpr std::int32_t kLottoNoticeMs = 1200, kLottoLongNoticeMs = 2200;
constexpr std::int32_t kTicketPrice = 100;
constexpr double kBallSpeed = 0.2; // pixels per millisecond
constexpr std::int32_t kBallFromX = 200, kBallFromY = 190, kBallToX = 415, kBallToY = 275;
// The texts stand clear of the status panel and its numbers down the left edge: the tickets
// in a column beside them, the balls and prize classes under the ball's tray.
constexpr std::int32_t kTicketTextX = 200, kTicketTextY = 80, kBallTextX = 315, kBallTextY = 315, kTextStep = 18;
// The drawn balls follow "Balls:" (six characters of 8 pixels), each number centred on its ball.
constexpr std::int32_t kBallRowIndent = 52, kBallCaptionW = 8;

// Indexed directly by the reason byte of 61/5, which counts from 1; the null only fills place 0. A
// new text needs the range check in Receive widened too.
constexpr const char *kLottoReasons[] = { nullptr, "Time to redeem from 20:00 to 18:00 next day", "Too much money",
	"Didn't win lottery", "No gifts this period", "Blessing is over, come again!",
	"No more rolls. Wait for the next draw", "Place bet on ticket of prev draw", "Wait for maintenance of machine",
	"Reissue tomorrow" };

void LottoSystemLine(std::string_view text)
{
	TableGameHostOf()->AddSystemLine(text);
}

TJarvo_FixedButton *LottoButton(TJarvo_GrBasic &parent, std::string_view pic, std::int32_t x, std::int32_t y)
{
	TJarvo_FixedButton *button = TableButton(parent, pic, x, y, 90, 30);
	button->SetFontColor(0xFFFFFF);
	return button;
}

void PurchaseAnswer(std::uint8_t code)
{
	switch (code) {
	case 1:
		TableNotice("Blessing is over, come again!", kLottoNoticeMs);
		Lotto.Over = 1;
		return;
	case 2:
		TableNotice("Bet failed", kLottoNoticeMs);
		return;
	case 3:
		Lotto.PickCount = 0;
		// At 20 tickets the count goes to 21 and stays there; 21 is past the array's last index,
		// so the next line stores nothing.
		Lotto.TicketCount = static_cast<std::uint8_t>(std::min(Lotto.TicketCount + 1, kLottoTickets + 1));
		if (Lotto.TicketCount <= kLottoTickets) Lotto.Ticket[Lotto.TicketCount] = Lotto.Pick;
		// The pick may be emptied only after it has been copied into the ticket list.
		Lotto.Pick = {};
		TableNotice("Bet success. Good luck!", kLottoNoticeMs);
		return;
	default:
		return;
	}
}

void PrizeClass(net::BodyReader &body)
{
	const std::uint8_t k = body.U8(2);
	// The class byte becomes an array index below, so values outside 1 to 5 are dropped.
	if (k < 1 || k > 5) return;
	TLottoPrizeClass &c = LottoMachine.Class[k];
	c.Winners = body.I32(3);
	c.Prize = body.I32(7);
	// Added as unsigned numbers, because an overflowing signed addition would be undefined
	// behaviour.
	LottoMachine.Total = static_cast<std::int32_t>(static_cast<std::uint32_t>(LottoMachine.Total) + static_cast<std::uint32_t>(c.Prize));
	// Whole-number division drops the remainder: a prize of 1000 for 3 winners shows 333 each.
	// With no winners the share is 0 and nothing is divided.
	LottoMachine.PerWinner[k] = c.Winners >= 1 ? c.Prize / c.Winners : 0;
}

void DrawBalls(net::BodyReader &body)
{
	for (std::size_t i = 1; i <= kLottoBalls; ++i) {
		const std::size_t at = 1 + i;
		// Ball 1 sits at offset 2 and ball 6 at offset 7. When the body ends early, the remaining
		// places keep their earlier numbers, as does a place whose number is outside 1 to 42.
		if (at >= body.Length()) break;
		const std::uint8_t ball = body.U8(at);
		if (ball >= 1 && ball <= kLottoHighest) LottoMachine.Ball[i] = ball;
	}
	// Restarts the rolling ball, which the machine window places by the time passed since this
	// moment.
	LottoMachine.BallStart = TableNow();
	LottoMachine.DrawFlag1 = LottoMachine.DrawFlag2 = 1;
	LottoMachine.DrawMark = 100;
}

// Places not yet filled are written as 0, so an empty pick reads "0 0 0 0 0".
std::string LottoNumbersText(const LottoTicket &t)
{
	std::string out;
	for (std::size_t i = 1; i <= kLottoNumbers; ++i)
		out += (i > 1 ? " " : "") + std::to_string(t[i]);
	return out;
}

} // namespace

void lotto::ReceiveTicket(
    net::BodyReader &body, std::array<LottoTicket, kLottoTickets + 1> &tickets, std::uint8_t &count, std::uint8_t &state)
{
	// The count stops one past the last ticket: wrapping to 0 would write outside the list.
	count = static_cast<std::uint8_t>(std::min(count + 1, kLottoTickets + 1));
	if (count > kLottoTickets) return;
	// The ticket has been counted by now, so a message without data still takes up a place.
	if (body.Length() <= 2) return;
	state = body.U8(2);
	for (std::size_t i = 1; i <= kLottoNumbers; ++i) {
		// The state is at offset 2 and the numbers at 3 to 7: for the first ticket, offset 3 goes
		// to tickets[1][1].
		const std::size_t at = 2 + i;
		if (at >= body.Length()) break;
		tickets[count][i] = body.U8(at);
	}
}

// ---- The ticket window. ----

TLottoMain::TLottoMain()
{
	ClassText = "TLottoMain";
	Visible = false;
	Movable = false;
	ScreenRule = TFormScreenRule::FullScreen;
	Setup("", 0, 0, ScreenWidth, ScreenHeight);
	BuyButton = LottoButton(*this, "Btn_Makebet", 430, 480);
	BuyButton->OnMouseUp = [this] { BuyTicket(); };
	QuickButton = LottoButton(*this, "Btn_Sel", 430, 450);
	QuickButton->OnMouseUp = [this] { QuickPick(); };
	ClearButton = LottoButton(*this, "Btn_ClearN", 430, 400);
	ClearButton->OnMouseUp = [this] { ClearPick(); };
	// No lottery help window exists: its button has nothing to show.
	HelpButton = LottoButton(*this, "Btn_LHelp", 580, 480);
	ExitButton = LottoButton(*this, "Btn_Lexit", 680, 480);
	// The leave message is sent by this button, not by Hide, so closing the window with its hot
	// key does not send it.
	ExitButton->OnMouseUp = [this] {
		TableSendLeave();
		Hide();
	};
	// The first window keeps the global pointer; a second one does not replace it, and the
	// destructor clears it only for its owner.
	if (LottoMain == nullptr) LottoMain = this;
}

TLottoMain::~TLottoMain()
{
	if (LottoMain == this) LottoMain = nullptr;
}

void TLottoMain::Hide()
{
	// Read before the base call changes it, so that hiding a window already hidden gives no
	// notice.
	const bool was = Visible;
	TJarvo_Form::Hide();
	if (was) TableNotice("Thanks!", kLottoNoticeMs);
}

void TLottoMain::BuyTicket()
{
	const char *refusal = nullptr;
	// The first refusal that applies is the one shown, so lack of gold hides the others: 99 is
	// refused here, 100 goes on to the next test.
	if (TablePlayerGold() < kTicketPrice)
		refusal = "Not enough money!";
	else if (Lotto.TicketState == 2)
		refusal = "Place bet on ticket of prev draw";
	else if (Lotto.TicketCount >= kLottoTickets)
		refusal = "Max limit, can't buy more!";
	else if (Lotto.PickCount < kLottoNumbers)
		refusal = "Wrong number, try again";
	if (refusal != nullptr) return TableNotice(refusal, kLottoNoticeMs);
	// Nothing is stored or paid here; the pick stays as it is until PurchaseAnswer gets code 3.
	if (Lotto.PickCount != 0) TableSend(kLottoKind, 1);
}

void TLottoMain::QuickPick()
{
	ClearPick();
	int picked = 1;
	while (picked <= kLottoNumbers) {
		const auto r = static_cast<std::uint8_t>(TableRandom(kLottoHighest) + 1);
		// Searches only the places already filled, 1 to picked - 1. A repeated number is drawn
		// again without moving on; with 42 numbers for 5 places a free one is always left.
		if (std::find(Lotto.Pick.begin() + 1, Lotto.Pick.begin() + picked, r) != Lotto.Pick.begin() + picked) continue;
		Lotto.Pick[static_cast<std::size_t>(picked++)] = r;
	}
	Lotto.PickCount = kLottoNumbers;
}

void TLottoMain::ClearPick()
{
	Lotto.Pick = {};
	Lotto.PickCount = 0;
}

void TLottoMain::Draw()
{
	TJarvo_Form::Draw();
	SendWindowToBack(*this);
	// The pick and the tickets of this draw as text.
	UiTextBox(430, 370, 1, 0xFFFFFF, 0, 300, 16, "Pick: " + LottoNumbersText(Lotto.Pick));
	// The count can stand at 21 while the last ticket has index 20, so it is capped before the
	// loop.
	const int shown = std::min<int>(Lotto.TicketCount, kLottoTickets);
	for (int t = 1; t <= shown; ++t)
		UiTextBox(kTicketTextX, kTicketTextY + kTextStep * t, 1, 0xFFFFFF, 0, 300, 16,
		    "Ticket " + std::to_string(t) + ": " + LottoNumbersText(Lotto.Ticket[static_cast<std::size_t>(t)]));
}

std::string TLottoMain::Describe() const
{
	// The count is written uncapped, so it can say 21 above a list of 20 tickets.
	std::string out = "lotto pick " + LottoNumbersText(Lotto.Pick) + " picked " + std::to_string(Lotto.PickCount) + " tickets "
	    + std::to_string(Lotto.TicketCount) + " pool " + std::to_string(Lotto.Pool);
	const int shown = std::min<int>(Lotto.TicketCount, kLottoTickets);
	for (int t = 1; t <= shown; ++t)
		out += "\n ticket " + std::to_string(t) + " " + LottoNumbersText(Lotto.Ticket[static_cast<std::size_t>(t)]);
	return out;
}

// Static and shared by both windows: 1 to 3 write to the player's record, 7 to 9 to the machine's,
// and the rest only show text. The payload starts at offset 2.
void TLottoMain::Receive(net::BodyReader &body)
{
	switch (body.SubCode()) {
	case 1:
		return ReceiveTicket(body, Lotto.Ticket, Lotto.TicketCount, Lotto.TicketState);
	case 2:
		Lotto.Pool = body.I32(2);
		return;
	case 3:
		return PurchaseAnswer(body.U8(2));
	case 4:
		return LottoSystemLine("Lottery has been drawn!");
	case 5: {
		const std::uint8_t reason = body.U8(2);
		// Keeps the index inside kLottoReasons and off its null entry.
		if (reason < 1 || reason > 9) return;
		return TableNotice(kLottoReasons[reason], reason == 1 ? kLottoLongNoticeMs : kLottoNoticeMs);
	}
	case 7:
		return ReceiveTicket(body, LottoMachine.Ticket, LottoMachine.TicketCount, LottoMachine.TicketState);
	case 8:
		return PrizeClass(body);
	case 9:
		return DrawBalls(body);
	case 10:
		return LottoSystemLine("Congrats to winners: " + std::string(body.TextToEnd(2)));
	default:
		return;
	}
}

// ---- The ball machine. ----

TLottoMachineMain::TLottoMachineMain()
{
	ClassText = "TLottoMachineMain";
	Visible = false;
	Movable = false;
	ScreenRule = TFormScreenRule::FullScreen;
	Setup("", 0, 0, ScreenWidth, ScreenHeight);
	ExitButton = LottoButton(*this, "Btn_Lexit", 680, 480);
	ExitButton->OnMouseUp = [this] {
		TableSendLeave();
		Hide();
	};
	// Follows the same first-window rule as the ticket window.
	if (LottoMachineMain == nullptr) LottoMachineMain = this;
}

TLottoMachineMain::~TLottoMachineMain()
{
	if (LottoMachineMain == this) LottoMachineMain = nullptr;
}

void TLottoMachineMain::Hide()
{
	const bool was = Visible;
	TJarvo_Form::Hide();
	if (was) TableNotice("Thanks!", kLottoNoticeMs);
}

void TLottoMachineMain::Draw()
{
	TJarvo_Form::Draw();
	SendWindowToBack(*this);
	// The drawn balls in a row, each the ball's picture with its number on it.
	UiTextBox(kBallTextX, kBallTextY, 1, 0xFFFFFF, 0, 400, 16, "Balls:");
	const std::int32_t ball = TablePic("Lottosball");
	// At least 16 pixels, room for two digits, so the numbers stay apart even with a very narrow
	// picture.
	const std::int32_t size = std::max(kBallCaptionW * 2, UiPicWidth(ball));
	for (std::size_t i = 1; i <= kLottoBalls; ++i) {
		if (LottoMachine.Ball[i] == 0) continue;
		// The place follows from the ball's index, so a missing ball leaves a gap. At size 16 the
		// step is 20: ball 1 is at 367, ball 2 at 387.
		const std::int32_t x = kBallTextX + kBallRowIndent + static_cast<std::int32_t>(i - 1) * (size + 4);
		const std::string number = std::to_string(LottoMachine.Ball[i]);
		UiDrawPic(ball, x, kBallTextY - 2);
		// Centres the number: at size 16 a single digit moves 4 pixels right, two digits do not
		// move.
		UiTextBox(x + (size - kBallCaptionW * static_cast<std::int32_t>(number.size())) / 2, kBallTextY, 0, 0x000000, 0,
		    size, 16, number);
	}
	for (std::size_t k = 1; k <= 5; ++k)
		UiTextBox(kBallTextX, kBallTextY + 2 + kTextStep * static_cast<std::int32_t>(k), 1, 0xFFFFFF, 0, 400, 16,
		    "Class " + std::to_string(k) + ": " + std::to_string(LottoMachine.Class[k].Winners) + " winners, "
		        + std::to_string(LottoMachine.PerWinner[k]) + " each");
	// The rolling ball, from the machine's mouth towards the tray.
	if (LottoMachine.BallStart >= 0) {
		const double dx = kBallToX - kBallFromX, dy = kBallToY - kBallFromY;
		const double length = std::max(1.0, std::sqrt(dx * dx + dy * dy));
		// The path is about 231 pixels, so the ball rolls for about 1156 ms; after 578 ms t is 0.5
		// and it is at 307, 232. The cap of 1 then leaves it lying at the tray until the next
		// draw.
		const double t = std::min(1.0, (TableNow() - LottoMachine.BallStart) * kBallSpeed / length);
		UiDrawPic(TablePic("Lottosball"), kBallFromX + static_cast<std::int32_t>(dx * t),
		    kBallFromY + static_cast<std::int32_t>(dy * t));
	}
}

std::string TLottoMachineMain::Describe() const
{
	std::string out = "lotto-machine balls";
	// Writes all six places, with 0 for a ball not yet drawn.
	for (std::size_t i = 1; i <= kLottoBalls; ++i)
		out += " " + std::to_string(LottoMachine.Ball[i]);
	out += " total " + std::to_string(LottoMachine.Total) + " tickets " + std::to_string(LottoMachine.TicketCount);
	return out;
}

} // namespace orvel
