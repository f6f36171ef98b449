/*
 * Runs the client side of a four-seat piece game, from the waiting window to the settled gold. One
 * global record, ZMChessGame, holds the game's state: server messages enter through its Receive
 * methods, while the windows draw from it and turn clicks into short outgoing messages. A hand
 * starts in ReceiveCourse, wins add result pages and book gold into Change, EndHands reveals the
 * pieces and opens the result window, and SettleClick pays Change out. Seats, pieces, buttons and
 * pages count from 1, and seat 0 means nobody.
 */
#include "minigames/tables/ZMChess.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "gfx/DigitFonts.h"
#include "minigames/ServerGameHost.h"
#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"
#include "minigames/tables/TableCommon.h"
#include "minigames/tables/TableGameHost.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/UiServices.h"

namespace orvel {

TZMChessGame ZMChessGame;
TZello_ZMChessBackGrd *ZMChessBackGrd = nullptr;
TZello_ZMChessResult *ZMChessResult = nullptr;
TZello_ZMChessWait *ZMChessWait = nullptr;
TZello_SGHelp *SGHelp = nullptr;

using namespace zmchess;
using namespace tables;

namespace {

constexpr std::int32_t kChessNoticeMs = 1500;
constexpr std::int32_t kEffectMs = 1000;
constexpr const char *kChessSound = "Sound\\SEB0010.wav";
constexpr std::int32_t kResultW = 330, kResultH = 310, kWaitW = 250, kWaitH = 75;
constexpr std::uint8_t kPageDigits = 6; // the page indicator's digit style
// Its cells: 12 pixels a digit, the step the indicator's places leave for each.
constexpr std::uint8_t kPageDigitCells = 2;
constexpr std::int32_t kPieceSize = 62;
// The board's portrait among the figures the server games draw by slot.
constexpr int kPortraitSlot = 400;

std::size_t ChessAt(int i) { return static_cast<std::size_t>(i); }

// A byte of the body that must lie in lo..hi: outside it the message ends here.
std::uint8_t ChessByte(net::BodyReader &body, std::size_t offset, int lo, int hi, std::string_view what)
{
	return static_cast<std::uint8_t>(net::CheckRange(body.U8(offset), lo, hi, what));
}

// Gives the picture's number as decimal text, because a result cell keeps it in Text; the result
// window's Draw turns it back with atoi when Kind is 1.
std::string BingoIndex(int n)
{
	return std::to_string(TablePic("ZMC_Bingo" + std::to_string(n)));
}

TJarvo_FixedButton *ResultButton(TJarvo_GrBasic &parent, std::string_view pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	return TableButton(parent, pic, x, y, w, h);
}

// The counts of the four seats at offsets from..from + 3.
void ReadSeatCounts(net::BodyReader &body, std::size_t from, std::array<std::uint8_t, 5> &counts)
{
	// Seat s sits at from + s - 1. Starting at 4, the counts fill bytes 4 to 7, which is why
	// callers that need a piece read it from byte 8.
	for (int s = 1; s <= kChessSeats; ++s)
		counts[ChessAt(s)] = ChessByte(body, from + ChessAt(s) - 1, 0, kChessHand, "count");
}

std::string PaddedAmount(const char *format, std::int32_t value)
{
	char text[32];
	std::snprintf(text, sizeof text, format, std::to_string(value).c_str());
	return text;
}

} // namespace

// ---- Board buttons. ----

void TZello_SGBtn::Setup(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    std::int32_t srcLeft, std::int32_t srcTop, std::int32_t srcRight, std::int32_t srcBottom)
{
	// -1 marks a button without a picture, which Paint skips. Width and Height must be set before
	// MoveTo, since that derives Bounds from them.
	Picture = picture.empty() ? -1 : TablePic(picture);
	Width = w;
	Height = h;
	SrcRect = { srcLeft, srcTop, srcRight, srcBottom };
	MoveTo(x, y);
}

void TZello_SGBtn::MoveTo(std::int32_t x, std::int32_t y)
{
	X = x;
	Y = y;
	Bounds = { X, Y, X + Width, Y + Height };
}

// Picks the part of the sheet to draw, whose states lie below one another. Mode 1 takes row 1 at
// rest, 2 under the mouse and 3 when pressed; mode 2 stays on row 1 and moves the button instead;
// other modes use Row. In a picture with rows 90 high, row 3 starts 180 pixels down.
TZello_SGBtn::Frame TZello_SGBtn::CurrentFrame() const
{
	std::int32_t dx = 0, dy = 0;
	std::uint8_t row = Row;
	if (Mode == 1) row = Pressed != 0 ? 3 : (Hover != 0 ? 2 : 1);
	if (Mode == 2) {
		row = 1;
		if (Hover != 0) {
			dx = HoverX;
			dy = HoverY;
		}
	}
	const std::int32_t shift = (row - 1) * Height;
	SGRect src { SrcRect.Left, SrcRect.Top + shift, SrcRect.Right, SrcRect.Bottom + shift };
	// A set AltRect replaces the row choice entirely, but the hover shift still applies; the hand
	// pieces rely on both.
	if (!AltRect.Empty()) src = AltRect;
	return { src, X + dx, Y + dy };
}

void TZello_SGBtn::Paint() const
{
	if (Enabled == 0 || Picture == -1) return;
	const Frame f = CurrentFrame();
	UiDrawPicPart(Picture, f.X, f.Y, f.Src.Left, f.Src.Top, f.Src.Right - f.Src.Left, f.Src.Bottom - f.Src.Top);
}

// ---- Result pages. ----

void TZello_Line::Place(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	X = x;
	Y = y;
	Width = w;
	Height = h;
	const std::int32_t quarter = w / 4;
	Cols[1] = { x, y, quarter * 2, h, 2, 1, {}, 1, 0 };
	Cols[2] = { x + quarter * 2, y, quarter, h, 2, 1, {}, 1, 0 };
	Cols[3] = { x + quarter * 3, y, quarter, h, 2, 3, {}, 1, 0 };
}

TZello_Page::TZello_Page(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t lineHeight)
    : X(x)
    , Y(y)
    , Width(w)
    , Height(h)
    , LineHeight(lineHeight)
{
	for (int i = 1; i <= kChessLines; ++i)
		Lines[ChessAt(i)].Place(x, y + (i - 1) * lineHeight, w, lineHeight);
}

void TZello_Page::ClearTexts()
{
	for (TZello_Line &line : Lines)
		for (TZello_Col &col : line.Cols)
			col.Text.clear();
}

// ---- The game's record. ----

void TZMChessGame::Reset()
{
	TurnCue = 0;
	WallCount = 32;
	DiscardCount = 0;
	Banker = 0;
	TurnMark = 0;
	PrevTurn = 0;
	Changed = 0;
	DiscardTime = 0;
	EffectState = 0;
	// The seat outlives the hand, so it is carried over the rebuilt Player. Names, gold, stake and
	// Turn are not touched either, as the same players go on to the next hand.
	const std::int32_t seat = Player.Seat;
	Player = TZello_ZMChessPlayer {};
	Player.Seat = seat;
	Discards = {};
	Counts = {};
	Change = {};
	SeatTime = {};
	WinKinds = {};
}

// Slot 0 stays unused: the count rises first and then names the slot. A full list drops the new
// effect. ShowWin passes a start of 0, and the time is filled in later by EndHands or Foul.
void TZMChessGame::AddEffect(std::uint8_t kind, std::uint8_t seat, double start, std::int32_t ms)
{
	if (EffectCount >= kChessEffects) return;
	Effects[++EffectCount] = { kind, seat, start, ms };
}

// Builds the message in OutText before TableSend and empties it afterwards. Action 5 adds the hand
// position, so throwing piece 3 gives the bytes 5 and 3; action 8 adds three patterns, the meld
// and the pair, and does not count as the last action.
void TZMChessGame::SendAction(std::uint8_t action)
{
	if (action != 8) Player.LastAction = action;
	OutText.assign(1, static_cast<char>(action));
	if (action == 5) OutText.push_back(static_cast<char>(Player.DiscardIndex));
	if (action == 8) {
		for (std::size_t i = 1; i <= 3; ++i)
			OutText.push_back(static_cast<char>(Player.WinPatterns[i]));
		OutText.push_back(static_cast<char>(Player.Meld));
		OutText.push_back(static_cast<char>(Player.Pair));
	}
	TableSend(kChessKind, 1);
	OutText.clear();
}

std::string TZMChessGame::TakeOutText() { return std::exchange(OutText, {}); }

void TZMChessGame::TurnChanged()
{
	// Callers must put the old Turn into PrevTurn and set the new one first. Both seats get a time
	// stamp, the one that finished and the one that starts; a message that repeats the turn
	// changes no stamp.
	if (PrevTurn != Turn) {
		if (PrevTurn <= kChessSeats) SeatTime[PrevTurn] = TableNow();
		if (Turn <= kChessSeats) SeatTime[Turn] = TableNow();
		TurnMark = 1;
		if (Turn == OwnSeat()) {
			TurnCueTime = TableNow();
			TurnCue = 7;
		}
	}
	// Cleared even when the turn stays the same; this is what ends the effect of a pass, which
	// UpdateButtons reads from LastAction 4.
	Player.LastAction = 0;
	Player.DiscardIndex = 0;
}

// Mirrors the hand into the own row of Shown, which ShowOwnHand reads, so the two are called in
// this order after a change to the hand.
void TZMChessGame::CopyOwnHand()
{
	const int own = OwnSeat();
	if (own < 1 || own > kChessSeats) return;
	for (int i = 1; i <= kChessHand; ++i)
		Shown[ChessAt(own)][ChessAt(i)] = Player.Hand[ChessAt(i)];
}

void TZMChessGame::ShowOwnHand()
{
	const int own = OwnSeat();
	if (ZMChessBackGrd == nullptr || own < 1 || own > kChessSeats) return;
	for (int i = 1; i <= kChessHand; ++i) {
		TZello_SGBtn &b = ZMChessBackGrd->PieceButton[ChessAt(i)];
		// A code is colour times ten plus kind: 23 is colour 2, kind 3, cut from 124,62 to 186,124
		// on the sheet. Code 0 or a code outside the sheet clears AltRect, and the button falls
		// back to its plain source.
		b.Code = Shown[ChessAt(own)][ChessAt(i)];
		// The piece sheet holds the kinds across and the colours down.
		const int c = b.Code / 10, k = b.Code % 10;
		if (c >= 1 && c <= 2 && k >= 1 && k <= 7)
			b.AltRect = { (k - 1) * kPieceSize, (c - 1) * kPieceSize, k * kPieceSize, c * kPieceSize };
		else
			b.AltRect = {};
	}
}

void TZMChessGame::UpdateButtons()
{
	// Offers are worked out only while a turn message was the last course message; in the other
	// phases this returns and the buttons keep their state. ButtonState 1 means offered and 2 not
	// offered.
	if (LastCode != 3) return;
	TZello_ZMChessBackGrd *board = ZMChessBackGrd;
	for (int i = 1; i <= 5; ++i) {
		if (board != nullptr) board->ActionButton[ChessAt(i)].Enabled = 0;
		Player.ButtonState[ChessAt(i)] = 2;
	}
	// LastAction 4 is a pass: the win test is then skipped, so a declined win does not block the
	// other buttons. Without this the refused offer would return with the next message and
	// withhold the discard.
	if (Player.LastAction != 4) {
		Player.WinPatterns = {};
		Player.Meld = Player.Pair = 0;
		// Evaluate gets the newest discard and fills WinPatterns; a first entry other than 0 is a
		// win, which offers button 2 (win) and button 4 (pass).
		Evaluate(Player, DiscardCount, Discards[std::min<std::size_t>(DiscardCount, kChessDiscards)], WallCount, Banker, Turn);
		if (Player.WinPatterns[1] != 0) {
			Player.ButtonState[2] = Player.ButtonState[4] = 1;
			TableSound(kChessSound);
		}
	}
	// With no win on offer the hand size decides. Five pieces call for a discard. Four on the own
	// turn allow a draw, plus taking when a discard lies open and was not passed; with four, an
	// empty wall or someone else's turn offers nothing.
	bool offer = true;
	if (Player.ButtonState[2] != 1) {
		if (Player.Count == 5) {
			Player.ButtonState[5] = 1;
		} else if (Player.Count != 4 || Turn != OwnSeat() || WallCount == 0) {
			offer = false;
		} else if (DiscardCount > 0 && Player.LastAction != 4) {
			Player.ButtonState[1] = Player.ButtonState[3] = 1;
		} else {
			Player.ButtonState[3] = 1;
		}
	}
	if (!offer || board == nullptr) return;
	// All five buttons are enabled here, even those not offered, which are drawn in the fixed row
	// 3. That is why the click handlers test ButtonState as well as Enabled.
	for (int i = 1; i <= 5; ++i) {
		TZello_SGBtn &b = board->ActionButton[ChessAt(i)];
		b.Enabled = 1;
		if (Player.ButtonState[ChessAt(i)] == 2) {
			b.Mode = 0;
			b.Row = 3;
		} else {
			b.Mode = 1;
		}
	}
}

void TZMChessGame::SeatPortrait(int seat)
{
	PortraitId = seat >= 1 && seat <= kChessSeats ? Ids[ChessAt(seat)] : 0;
}

void TZMChessGame::SeatList(net::BodyReader &body)
{
	const ServerGameHost *h = ServerGameHostOf();
	const TableGameHost *t = TableGameHostOf();
	const int own = ChessByte(body, 3, 1, kChessSeats, "own seat");
	Player.Seat = own;
	Ids[ChessAt(own)] = h->PlayerId();
	Names[ChessAt(own)] = h->PlayerName();
	Gold[ChessAt(own)] = h->PlayerGold();
	++JoinedCount;
	std::size_t at = 4;
	// Each entry takes 9 bytes: the seat, four bytes of id and four of gold. The first has them at
	// 4, 5 and 9, and the second starts at 13; a message that ends sooner just lists fewer
	// players.
	for (int entry = 0; entry < kChessSeats; ++entry, at += 9) {
		if (at >= body.Length()) break;
		const std::uint8_t seat = body.U8(at);
		if (seat < 1 || seat > kChessSeats) return; // the message ends without the buttons
		Ids[seat] = body.U32(at + 1);
		Gold[seat] = body.I32(at + 5);
		Names[seat] = t->MapCharacterName(Ids[seat]);
		SeatPortrait(seat);
		if (Names[seat].empty()) Names[seat] = "Player " + std::to_string(seat);
		Joined[seat] = 1;
		++JoinedCount;
	}
	// Nothing else shows the waiting window: it stands while seats are free.
	if (ZMChessWait != nullptr && JoinedCount < kChessSeats) ZMChessWait->Show();
	UpdateButtons();
}

void TZMChessGame::ReceiveOwn(net::BodyReader &body)
{
	const std::uint8_t code = body.U8(2);
	const auto own = [this] { return static_cast<std::size_t>(net::CheckRange(OwnSeat(), 1, kChessSeats, "own seat")); };
	// Shared by codes 1, 3 and 7, which differ in byte 3: the discard count for code 1, the wall
	// count for the others. The new piece goes to the position equal to the new count, so with a
	// count of 5 it lands in Hand[5].
	const auto tookPiece = [&](std::uint8_t &countField, int hi) {
		countField = ChessByte(body, 3, 0, hi, "count");
		ReadSeatCounts(body, 4, Counts);
		Player.Count = Counts[own()];
		const std::uint8_t piece = body.U8(8);
		if (Player.Count >= 1) Player.Hand[Player.Count] = piece;
		CopyOwnHand();
		ShowOwnHand();
		TurnCueTime = TableNow();
		TurnCue = 7;
	};
	switch (code) {
	case 1:
		tookPiece(DiscardCount, kChessDiscards);
		break;
	case 2: {
		const int giver = ChessByte(body, 3, 0, kChessSeats, "giver");
		if (ZMChessResult != nullptr) {
			// AddPage does nothing when the pages are full, so the count is compared to avoid
			// writing this win over an earlier one's page.
			const std::int32_t before = ZMChessResult->PageCount;
			ZMChessResult->AddPage();
			if (ZMChessResult->PageCount > before) ShowWin(ZMChessResult->PageCount, OwnSeat(), giver, body);
			ZMChessResult->CurrentPage = 1;
		}
		break;
	}
	case 3:
		tookPiece(WallCount, kChessDiscards);
		break;
	case 4:
		Player.WinPatterns = {};
		Player.Meld = Player.Pair = 0;
		break;
	case 5: {
		DiscardCount = ChessByte(body, 3, 0, kChessDiscards, "discard count");
		ReadSeatCounts(body, 4, Counts);
		Player.Count = Counts[own()];
		const std::uint8_t piece = body.U8(8);
		const std::uint8_t next = ChessByte(body, 9, 0, kChessSeats, "turn");
		const std::uint8_t position = ChessByte(body, 10, 0, kChessHand, "hand position");
		Discards[DiscardCount] = piece;
		Player.DiscardIndex = position;
		Player.Hand[position] = 0;
		// The board is refreshed before the sort, so the pieces stay where they were with a gap at
		// the thrown one; the sorted order appears with the next copy.
		CopyOwnHand();
		ShowOwnHand();
		SortHand(Player.Hand);
		DiscardTime = TableNow();
		PrevTurn = Turn;
		Turn = next;
		TurnChanged();
		TableSound(kChessSound);
		break;
	}
	case 7:
		tookPiece(WallCount, kChessDiscards);
		if (Player.Count >= 1 && ZMChessBackGrd != nullptr) ZMChessBackGrd->PieceButton[Player.Count].Enabled = 1;
		TableSound(kChessSound);
		break;
	case 9:
		Player.Seat = ChessByte(body, 3, 0, kChessSeats, "seat");
		break;
	case 11:
		return SeatList(body);
	default:
		break;
	}
	// After the own discard the turn has passed on, so the action buttons are switched off instead
	// of being worked out anew.
	if (code == 5) {
		if (ZMChessBackGrd != nullptr)
			for (int i = 1; i <= 4; ++i)
				ZMChessBackGrd->ActionButton[ChessAt(i)].Enabled = 0;
	} else {
		UpdateButtons();
	}
}

void TZMChessGame::ReceiveOther(net::BodyReader &body)
{
	const std::uint8_t code = body.U8(2);
	switch (code) {
	case 1:
		DiscardCount = ChessByte(body, 3, 0, kChessDiscards, "discard count");
		ReadSeatCounts(body, 4, Counts);
		// The message does not name the piece to this client; slot 5 of the player on turn gets 1
		// as a sign that a fifth piece is there.
		if (Turn >= 1 && Turn <= kChessSeats) Shown[Turn][5] = 1;
		break;
	case 2: {
		const int winner = ChessByte(body, 3, 1, kChessSeats, "winner");
		const int giver = ChessByte(body, 4, 0, kChessSeats, "giver");
		if (ZMChessResult != nullptr) {
			const std::int32_t before = ZMChessResult->PageCount;
			ZMChessResult->AddPage();
			if (ZMChessResult->PageCount > before) ShowWin(ZMChessResult->PageCount, winner, giver, body);
			ZMChessResult->CurrentPage = 1;
		}
		break;
	}
	case 3:
		WallCount = ChessByte(body, 3, 0, kChessDiscards, "wall");
		ReadSeatCounts(body, 4, Counts);
		if (Turn >= 1 && Turn <= kChessSeats) Shown[Turn][5] = 1;
		for (int i = 1; i <= 5; ++i) {
			if (ZMChessBackGrd != nullptr) ZMChessBackGrd->ActionButton[ChessAt(i)].Enabled = 0;
			Player.ButtonState[ChessAt(i)] = 2;
		}
		break;
	case 5: {
		DiscardCount = ChessByte(body, 3, 0, kChessDiscards, "discard count");
		ReadSeatCounts(body, 4, Counts);
		if (OwnSeat() >= 1 && OwnSeat() <= kChessSeats) Player.Count = Counts[ChessAt(OwnSeat())];
		Discards[DiscardCount] = body.U8(8);
		const std::uint8_t next = ChessByte(body, 9, 0, kChessSeats, "turn");
		DiscardTime = TableNow();
		PrevTurn = Turn;
		Turn = next;
		if (PrevTurn <= kChessSeats) Shown[PrevTurn][std::min<std::size_t>(TurnMark, kChessHand)] = 0;
		TurnChanged();
		TableSound(kChessSound);
		break;
	}
	case 7:
		WallCount = ChessByte(body, 3, 0, kChessDiscards, "wall");
		for (int s = 1; s <= kChessSeats; ++s) {
			Counts[ChessAt(s)] = ChessByte(body, 3 + ChessAt(s), 0, kChessHand, "count");
			// On the deal the other hands are filled with marks, one at the position equal to the
			// count; the own row is left to ReceiveOwn.
			if (s != OwnSeat() && Counts[ChessAt(s)] != 0) Shown[ChessAt(s)][Counts[ChessAt(s)]] = 1;
		}
		TableSound(kChessSound);
		break;
	case 9: {
		const int seat = ChessByte(body, 3, 1, kChessSeats, "seat");
		Ids[ChessAt(seat)] = body.U32(4);
		Gold[ChessAt(seat)] = body.I32(8);
		const TableGameHost *t = TableGameHostOf();
		Names[ChessAt(seat)] = t->MapCharacterName(Ids[ChessAt(seat)]);
		if (Names[ChessAt(seat)].empty()) Names[ChessAt(seat)] = "Player " + std::to_string(seat);
		SeatPortrait(seat);
		Joined[ChessAt(seat)] = 1;
		TableNotice(Names[ChessAt(seat)] + "joined", kChessNoticeMs);
		++JoinedCount;
		break;
	}
	case 10: {
		const int seat = ChessByte(body, 3, 1, kChessSeats, "seat");
		Joined[ChessAt(seat)] = 2;
		TableNotice(Names[ChessAt(seat)] + "Leave game", kChessNoticeMs);
		if (JoinedCount > 0) --JoinedCount;
		break;
	}
	default:
		break;
	}
	if (code == 5 || code == 7) UpdateButtons();
}

void TZMChessGame::ReceiveCourse(net::BodyReader &body)
{
	const std::uint8_t code = body.U8(2);
	switch (code) {
	case 1:
	case 7: {
		// Codes 1 and 7 both start a hand, and 7 also clears the record. The banker is read first
		// so that a bad byte ends the message before anything changes, and stored after Reset,
		// which would zero it.
		const std::uint8_t banker = ChessByte(body, 3, 0, kChessSeats, "banker");
		ResultShown = 0;
		if (code == 7) Reset();
		if (ZMChessResult != nullptr) ZMChessResult->SetMode(1);
		Banker = banker;
		EffectCount = 1;
		Effects[1] = { 1, 0, TableNow(), kEffectMs };
		if (ZMChessBackGrd != nullptr) {
			ZMChessBackGrd->Hide();
			ZMChessBackGrd->Show();
		}
		if (ZMChessWait != nullptr) ZMChessWait->Hide();
		for (int s = 1; s <= kChessSeats; ++s)
			Shown[ChessAt(s)] = {};
		break;
	}
	case 3:
		PrevTurn = Turn;
		Turn = ChessByte(body, 3, 0, kChessSeats, "turn");
		TurnChanged();
		if (Turn == OwnSeat()) {
			TurnCueTime = TableNow();
			TurnCue = 7;
		}
		break;
	case 5:
	case 6:
		EndHands(code, body);
		break;
	case 8: {
		const std::uint8_t seat = body.U8(3);
		if (seat < 1 || seat > kChessSeats || seat == OwnSeat()) return;
		Foul(body);
		break;
	}
	case 2:
	case 4:
		break;
	default:
		return;
	}
	// A code other than 3 thereby stops UpdateButtons from offering actions until the next turn
	// message.
	LastCode = code;
	Changed = 1;
}

void TZMChessGame::ReceiveRegistration(net::BodyReader &body)
{
	static constexpr std::pair<std::uint8_t, const char *> kAnswers[] = { { 1, "Reg. success" }, { 2, "Registered" },
		{ 3, "In game" }, { 4, "Not enough gold. Min is 30g" }, { 5, "Gold at max" }, { 6, "Chess suspended" },
		{ 11, "Team should be 4" }, { 12, "Teammate already registered" }, { 13, "Teammate already in game" },
		{ 14, "Teammate has low cash. Min is 30 gold" }, { 15, "Teammate has max cash" }, { 16, "Can't join team" },
		{ 255, "Reg. failed" } };
	const std::uint8_t code = body.U8(2);
	for (const auto &[answer, text] : kAnswers)
		if (answer == code) return TableNotice(text, kChessNoticeMs);
}

void TZMChessGame::ShowWin(int page, int winner, int giver, net::BodyReader &body)
{
	TZello_ZMChessResult *result = ZMChessResult;
	if (result == nullptr || page < 1 || page > result->PageCount || !result->Pages[ChessAt(page)]) return;
	if (winner < 1 || winner > kChessSeats || giver < 0 || giver > kChessSeats) return;
	TZello_Page &p = *result->Pages[ChessAt(page)];
	int line = 1;
	p.Lines[1].Cols[3].Kind = 1;
	TZello_ZMChessResult::SetLine(p, Names[ChessAt(winner)], "", line, BingoIndex(6));
	AddEffect(giver == 0 ? 2 : 5, static_cast<std::uint8_t>(winner), 0, kEffectMs);
	if (giver != 0) {
		line = 2;
		p.Lines[2].Cols[3].Kind = 1;
		TZello_ZMChessResult::SetLine(p, Names[ChessAt(giver)], "", line, BingoIndex(7));
		AddEffect(3, static_cast<std::uint8_t>(giver), 0, kEffectMs);
	}
	++line; // left empty
	ChessPatterns patterns {};
	// For the own win the patterns are those Evaluate found; for another player's they follow the
	// giver in bytes 5 to 7, and a shorter message leaves the rest 0.
	if (winner == OwnSeat()) {
		patterns = Player.WinPatterns;
	} else {
		for (std::size_t i = 1; i <= 3; ++i)
			if (4 + i < body.Length()) patterns[i] = body.U8(4 + i);
	}
	// EffectState tells the own player's part: 3 for a self-drawn win (giver 0), 4 for a win off a
	// discard, 2 for paying. When it is not 2, a second or third win page in the same hand
	// replaces it with 5 or 6.
	if (winner == OwnSeat())
		EffectState = giver == 0 ? 3 : 4;
	else if (giver == OwnSeat() || giver == 0)
		EffectState = 2;
	if (EffectState != 2 && page == 2) EffectState = 5;
	if (EffectState != 2 && page == 3) EffectState = 6;
	WinKinds[ChessAt(winner)] = patterns;
	for (std::size_t i = 1; i <= 3 && patterns[i] != 0; ++i) {
		// Pattern 4 does not move to a new line: as the first pattern it takes the line left empty
		// above.
		if (patterns[i] != 4) ++line;
		if (line >= 1 && line <= kChessLines) {
			TZello_Col &col = p.Lines[ChessAt(line)].Cols[1];
			col.Kind = 1;
			col.Text = BingoIndex(patterns[i]);
		}
		if (patterns[i] == 5) p.Lines[1].Cols[3].Text = BingoIndex(5);
	}
	SettleWin(winner, giver, patterns, Stake, Change);
	const std::int32_t amount = Points(patterns) * Stake;
	p.Lines[giver == 0 ? 9 : 10].Cols[1].Text = "(" + PaddedAmount("%10s", amount) + "gold";
	if (giver == 0) p.Lines[10].Cols[1].Text = "Money" + PaddedAmount("%8s", SelfDrawFee(Stake)) + "gold";
}

void TZMChessGame::Foul(net::BodyReader &body)
{
	const int seat = body.U8(3);
	TZello_ZMChessResult *result = ZMChessResult;
	if (result != nullptr) {
		result->AddPage();
		result->CurrentPage = 1;
		if (result->PageCount >= 1 && result->Pages[ChessAt(result->PageCount)])
			result->Pages[ChessAt(result->PageCount)]->Lines[1].Cols[1].Text = Names[ChessAt(seat)] + " illegal";
	}
	SettleFoul(seat, Stake, Change);
	for (int e = 1; e <= kChessEffects; ++e)
		Effects[ChessAt(e)].Start = TableNow();
	if (ZMChessBackGrd != nullptr)
		for (int i = 1; i <= 4; ++i)
			ZMChessBackGrd->ActionButton[ChessAt(i)].Enabled = 0;
	// Each seat sends a count and then that many pieces, so offsets depend on what went before:
	// with 4 pieces for seat 1 in bytes 5 to 8, seat 2's count is byte 9.
	std::size_t at = 4;
	for (int s = 1; s <= kChessSeats; ++s) {
		const std::uint8_t n = ChessByte(body, at++, 0, kChessHand, "count");
		Counts[ChessAt(s)] = n;
		for (int i = 1; i <= n; ++i)
			Shown[ChessAt(s)][ChessAt(i)] = body.U8(at++);
	}
	FillResults();
}

void TZMChessGame::EndHands(std::uint8_t code, net::BodyReader &body)
{
	for (int s = 1; s <= kChessSeats; ++s)
		Shown[ChessAt(s)] = {};
	// Code 5 writes the summary from Change, so the win messages must have been handled before it.
	// Code 6 writes none and replaces the queued effects by a single one.
	if (code == 5) FillResults();
	if (code == 6) {
		EffectCount = 1;
		Effects[1] = { 4, 0, TableNow(), kEffectMs };
		EffectState = 7;
	}
	// Starts the effects that ShowWin queued with time 0, so that they run from the moment the
	// hands open.
	for (int e = 1; e <= kChessEffects; ++e)
		Effects[ChessAt(e)].Start = TableNow();
	if (ZMChessBackGrd != nullptr)
		for (int i = 1; i <= 4; ++i)
			ZMChessBackGrd->ActionButton[ChessAt(i)].Enabled = 0;
	std::size_t at = 3;
	for (int s = 1; s <= kChessSeats; ++s) {
		const std::uint8_t n = ChessByte(body, at++, 0, kChessHand, "count");
		Counts[ChessAt(s)] = n;
		const bool own = s == OwnSeat();
		for (int i = 1; i <= n; ++i) {
			const std::uint8_t piece = body.U8(at++);
			(own ? Player.Hand[ChessAt(i)] : Shown[ChessAt(s)][ChessAt(i)]) = piece;
		}
		// A winner whose first pattern is 6 is completed with the last discard, shown as the fifth
		// piece, so a count of 4 becomes 5.
		if (WinKinds[ChessAt(s)][1] == 6) {
			(own ? Player.Hand[5] : Shown[ChessAt(s)][5]) = Discards[DiscardCount];
			Counts[ChessAt(s)] = 5;
		}
	}
	CopyOwnHand();
	ShowOwnHand();
	TableSound(kChessSound);
	// Nothing else opens the result window: the end of a game shows it.
	if (ZMChessResult != nullptr) {
		if (ZMChessResult->PageCount >= 1) ZMChessResult->CurrentPage = 1;
		ZMChessResult->Show();
	}
}

void TZMChessGame::FillResults()
{
	if (ZMChessResult == nullptr || !ZMChessResult->Summary) return;
	TZello_Page &summary = *ZMChessResult->Summary;
	int line = 1;
	const auto put = [&](int seat, std::string_view middle, std::int32_t value) {
		if (line > kChessLines) return;
		TZello_Line &l = summary.Lines[ChessAt(line)];
		l.Cols[2].HAlign = 3;
		l.Cols[3].HAlign = 3;
		l.Cols[3].Kind = 2;
		TZello_ZMChessResult::SetLine(summary, Names[ChessAt(seat)], middle, line++, std::to_string(value));
	};
	// Winners come first, then losers, then after an empty line the new totals.
	for (int s = 1; s <= kChessSeats; ++s)
		if (Change[ChessAt(s)] > 0) put(s, "Won", Change[ChessAt(s)]);
	for (int s = 1; s <= kChessSeats; ++s)
		if (Change[ChessAt(s)] < 0) put(s, "lost", Change[ChessAt(s)]);
	++line;
	// A negative Gold is treated as no figure and skipped. The sum is made unsigned so that an
	// overflow wraps instead of being undefined; 1000 and a change of -300 still give 700.
	for (int s = 1; s <= kChessSeats; ++s)
		if (Gold[ChessAt(s)] >= 0)
			put(s, ":", static_cast<std::int32_t>(static_cast<std::uint32_t>(Gold[ChessAt(s)]) + static_cast<std::uint32_t>(Change[ChessAt(s)])));
}

void TZMChessGame::ActionClick(int action)
{
	if (ZMChessBackGrd == nullptr || action < 1 || action > 4) return;
	if (ZMChessBackGrd->ActionButton[ChessAt(action)].Enabled != 0 && Player.ButtonState[ChessAt(action)] != 2)
		SendAction(static_cast<std::uint8_t>(action));
}

void TZMChessGame::DiscardClick()
{
	TZello_ZMChessBackGrd *board = ZMChessBackGrd;
	if (board == nullptr || board->ActionButton[5].Enabled == 0 || Player.ButtonState[5] == 2) return;
	// The hovered piece button gives the hand position. After taking a discard (LastAction 1) the
	// taken piece, in position 5, may not be thrown straight back, nor may one with the same code:
	// with 23 taken, another 23 is refused too.
	for (int i = 1; i <= kChessHand; ++i) {
		if (board->PieceButton[ChessAt(i)].Hover == 0) continue;
		const std::uint8_t piece = Player.Hand[ChessAt(i)], taken = Player.Hand[5];
		if (Player.LastAction == 1 && (i == 5 || (piece / 10 == taken / 10 && piece % 10 == taken % 10))) return;
		Player.DiscardIndex = static_cast<std::uint8_t>(i);
	}
	SendAction(5);
}

void TZMChessGame::ContinueClick()
{
	TableSend(kChessKind, 2);
	if (ZMChessResult != nullptr) {
		ZMChessResult->ClearPages();
		ZMChessResult->Hide();
	}
	ResultShown = 1;
}

// The local seat's change goes through the gold routines with their notice.
void TZMChessGame::SettleClick()
{
	if (ZMChessResult != nullptr) ZMChessResult->SetMode(2);
	const int own = OwnSeat();
	if (own >= 1 && own <= kChessSeats && Change[ChessAt(own)] != 0)
		TableGameHostOf()->ChangePlayerGold(Change[ChessAt(own)]);
	// Cleared so that a second click pays nothing. The summary already holds its figures as text
	// and is not affected.
	Change = {};
}

// ---- The board. ----

TZello_ZMChessBackGrd::TZello_ZMChessBackGrd()
{
	ClassText = "TZello_ZMChessBackGrd";
	Visible = false;
	Movable = false;
	ScreenRule = TFormScreenRule::FullScreen;
	Setup("", 0, 0, ScreenWidth, ScreenHeight);
	PiecePic = TablePic("ZMC_Piece");
	StatusPic = TablePic("ZMC_Status");
	for (int i = 1; i <= 7; ++i)
		BingoPics[ChessAt(i)] = TablePic("ZMC_Bingo" + std::to_string(i));
	for (int i = 1; i <= 6; ++i)
		EffectPics[ChessAt(i)] = TablePic("ZMC_Eff" + std::to_string(i));
	// The pieces stand 62 pixels apart, and the fifth is moved 31 further so that it stands alone:
	// piece 4 starts at 408, piece 5 at 501. HoverY lifts a piece by 15 under the mouse.
	for (int i = 1; i <= kChessHand; ++i) {
		TZello_SGBtn &b = PieceButton[ChessAt(i)];
		b.Setup("ZMC_Piece", 160 + kPieceSize * i + (i == 5 ? 31 : 0), 460, kPieceSize, kPieceSize, 0, 0, kPieceSize,
		    kPieceSize);
		b.Mode = 2;
		b.HoverY = -15;
		b.OnClick = [] { ZMChessGame.DiscardClick(); };
	}
	constexpr std::array<std::array<std::int32_t, 3>, 5> kActions { { { 0, 0, 0 }, { 255, 72, 0 }, { 327, 68, 0 },
		{ 395, 72, 0 }, { 473, 78, 0 } } };
	for (int i = 1; i <= 4; ++i) {
		TZello_SGBtn &b = ActionButton[ChessAt(i)];
		const std::int32_t x = kActions[ChessAt(i)][0], w = kActions[ChessAt(i)][1];
		b.Setup("ZMC_Btn" + std::to_string(i), x, 370, w, 90, 0, 0, w, 90);
		b.Enabled = 0;
		b.OnClick = [i] { ZMChessGame.ActionClick(i); };
	}
	// Button 5 has no picture and no place on the board: it only carries the Enabled flag that
	// DiscardClick tests together with ButtonState, and the clicks come from the pieces.
	ActionButton[5].Setup("", 0, 0, 0, 0, 0, 0, 0, 0);
	ActionButton[5].Enabled = 0;
	HelpButton.Setup("btn_readme", 720, 100, 70, 25, 0, 0, 70, 25);
	HelpButton.OnClick = [] {
		if (SGHelp != nullptr) SGHelp->Show();
	};
	// The first instance claims the global pointer, and a destructor clears it only for the object
	// it names, so a second window cannot cut off the first.
	if (ZMChessBackGrd == nullptr) ZMChessBackGrd = this;
}

TZello_ZMChessBackGrd::~TZello_ZMChessBackGrd()
{
	if (ZMChessBackGrd == this) ZMChessBackGrd = nullptr;
}

template <class F> void TZello_ZMChessBackGrd::ForEachButton(F f)
{
	for (int i = 1; i <= kChessHand; ++i)
		f(PieceButton[ChessAt(i)]);
	for (int i = 1; i <= 4; ++i)
		f(ActionButton[ChessAt(i)]);
	f(HelpButton);
}

void TZello_ZMChessBackGrd::Open(std::int32_t stake)
{
	ZMChessGame.Stake = stake;
	Show();
}

void TZello_ZMChessBackGrd::Show()
{
	TJarvo_Form::Show();
	// ResetButtons sets BoardPic to -1, so the picture must be looked up after it.
	ResetButtons();
	BoardPic = SportFindJpgPic(*SportHostOf(), "ZMChess");
	if (ZMChessResult != nullptr) ZMChessResult->ClearPages();
}

void TZello_ZMChessBackGrd::ResetButtons()
{
	for (int i = 1; i <= kChessHand; ++i) {
		PieceButton[ChessAt(i)].Code = 0;
		PieceButton[ChessAt(i)].AltRect = {};
	}
	for (int i = 1; i <= 5; ++i)
		ActionButton[ChessAt(i)].Enabled = 0;
	BoardPic = -1;
}

void TZello_ZMChessBackGrd::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Form::Paint(Input);
	if (!Visible) return;
	ForEachButton([&Input](TZello_SGBtn &b) {
		b.Hover = b.Contains(Input.X, Input.Y) ? 1 : 0;
		if (b.Hover == 0) b.Pressed = 0;
	});
}

// The form fills the screen but reports a hit only over an enabled button, so the rest of the
// board does not count as under the mouse.
bool TZello_ZMChessBackGrd::PtIn(std::int32_t X, std::int32_t Y)
{
	bool over = false;
	ForEachButton([&](const TZello_SGBtn &b) { over = over || (b.Enabled != 0 && b.Contains(X, Y)); });
	return Visible && over;
}

void TZello_ZMChessBackGrd::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseDown(Shift, X, Y);
	ForEachButton([X, Y](TZello_SGBtn &b) {
		if (b.Enabled != 0 && b.Contains(X, Y)) b.Pressed = 1;
	});
}

void TZello_ZMChessBackGrd::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseUp(Shift, X, Y);
	// A click needs press and release on the same enabled button. Its handler runs after the loop,
	// once the presses are cleared, so that whatever it triggers finds no button half handled.
	std::function<void()> click;
	ForEachButton([X, Y, &click](TZello_SGBtn &b) {
		if (b.Pressed != 0 && b.Enabled != 0 && b.Contains(X, Y) && b.OnClick) click = b.OnClick;
		b.Pressed = 0;
	});
	if (click) click();
}

void TZello_ZMChessBackGrd::Draw()
{
	TJarvo_Form::Draw();
	if (!Visible) return;
	SportHostOf()->DrawJpgPic(BoardPic, 0, 0);
	const TZMChessGame &g = ZMChessGame;
	// The seats, the wall and the discard row as text; the own hand on the piece buttons.
	for (int s = 1; s <= kChessSeats; ++s) {
		std::string row = (s == g.Banker ? "* " : "") + g.Names[ChessAt(s)] + " " + std::to_string(g.Gold[ChessAt(s)]) + "g";
		for (int i = 1; i <= kChessHand; ++i)
			if (g.Shown[ChessAt(s)][ChessAt(i)] != 0 && s != g.OwnSeat()) row += " " + std::to_string(g.Shown[ChessAt(s)][ChessAt(i)]);
		UiTextBox(20, 20 + 20 * s, 1, s == g.Turn ? 0x00FFFF : 0xFFFFFF, 0, 400, 16, row);
	}
	std::string discards = "Wall " + std::to_string(g.WallCount) + "  Discards:";
	for (int i = 1; i <= std::min<int>(g.DiscardCount, kChessDiscards); ++i)
		discards += " " + std::to_string(g.Discards[ChessAt(i)]);
	UiTextBox(20, 140, 1, 0xFFFFFF, 0, 600, 16, discards);
	constexpr const char *kActionNames[] = { "", "Take", "Win", "Draw", "Pass" };
	for (int i = 1; i <= 4; ++i) {
		const TZello_SGBtn &b = ActionButton[ChessAt(i)];
		b.Paint();
		if (b.Enabled != 0 && g.Player.ButtonState[ChessAt(i)] == 1) UiTextBox(b.X + 8, b.Y + 36, 1, 0x00FFFF, 0, b.Width, 16, kActionNames[i]);
	}
	for (int i = 1; i <= kChessHand; ++i) {
		const TZello_SGBtn &b = PieceButton[ChessAt(i)];
		b.Paint();
		if (b.Code != 0) {
			// Using the frame rather than X and Y lets the number rise with the hovered piece.
			const TZello_SGBtn::Frame f = b.CurrentFrame();
			UiTextBox(f.X + 20, f.Y + 22, 1, 0xFFFFFF, 0, 40, 16, std::to_string(b.Code));
		}
	}
	HelpButton.Paint();
	if (ServerGameHost *h = ServerGameHostOf(); g.PortraitId != 0)
		h->DrawPlayerPortrait(kPortraitSlot, g.PortraitId, 700, 200, 0);
}

std::string TZello_ZMChessBackGrd::Describe() const
{
	const TZMChessGame &g = ZMChessGame;
	std::string out = "zmchess seat " + std::to_string(g.OwnSeat()) + " banker " + std::to_string(g.Banker) + " turn "
	    + std::to_string(g.Turn) + " wall " + std::to_string(g.WallCount) + " discards "
	    + std::to_string(g.DiscardCount) + " stake " + std::to_string(g.Stake) + " joined "
	    + std::to_string(g.JoinedCount) + " last " + std::to_string(g.LastCode) + "\n hand";
	for (int i = 1; i <= kChessHand; ++i)
		out += " " + std::to_string(g.Player.Hand[ChessAt(i)]);
	// The offered actions: take, win, draw, pass, discard.
	out += "\n buttons";
	for (int i = 1; i <= 5; ++i)
		out += ActionButton[ChessAt(i)].Enabled != 0 && g.Player.ButtonState[ChessAt(i)] == 1 ? " 1" : " 0";
	for (int s = 1; s <= kChessSeats; ++s)
		out += "\n seat " + std::to_string(s) + " [" + g.Names[ChessAt(s)] + "] gold " + std::to_string(g.Gold[ChessAt(s)])
		    + " change " + std::to_string(g.Change[ChessAt(s)]);
	return out;
}

// ---- The result window. ----

TZello_ZMChessResult::TZello_ZMChessResult()
{
	ClassText = "TZello_ZMChessResult";
	Visible = false;
	Setup("panel21", (ScreenWidth - kResultW) / 2, (ScreenHeight - kResultH) / 2, kResultW, kResultH, true, 0, 0, 50, 50);
	SetBorder(5, 5, 5, 5);
	Summary = std::make_unique<TZello_Page>(20, 20, 290, 250, 24);
	PrevButton = ResultButton(*this, "Arrow_L2", kResultW / 2 - 56, kResultH - 40, 27, 19);
	PrevButton->OnMouseUp = [this] { PreviousPage(); };
	NextButton = ResultButton(*this, "Arrow_R2", kResultW / 2 + 31, kResultH - 40, 27, 19);
	NextButton->OnMouseUp = [this] { NextPage(); };
	SettleButton = ResultButton(*this, "btn_GetBill", kResultW / 4 * 3 - 10, kResultH - 43, 70, 25);
	SettleButton->OnMouseUp = [] { ZMChessGame.SettleClick(); };
	QuitButton = ResultButton(*this, "btn_WantQuit", kResultW / 2 - 110, kResultH - 43, 70, 25);
	QuitButton->OnMouseUp = [this] { Close(); };
	ContinueButton = ResultButton(*this, "btn_WantConti", kResultW / 2 + 40, kResultH - 43, 70, 25);
	ContinueButton->OnMouseUp = [] { ZMChessGame.ContinueClick(); };
	// Must follow the creation of all five buttons, which SetMode uses without a null test.
	SetMode(1);
	if (ZMChessResult == nullptr) ZMChessResult = this;
}

TZello_ZMChessResult::~TZello_ZMChessResult()
{
	if (ZMChessResult == this) ZMChessResult = nullptr;
}

void TZello_ZMChessResult::AddPage()
{
	if (PageCount >= kChessPages) return;
	Pages[ChessAt(PageCount + 1)] = std::make_unique<TZello_Page>(20, 20, 290, 270, 24);
	++PageCount;
}

bool TZello_ZMChessResult::SetLine(
    TZello_Page &page, std::string_view text1, std::string_view text2, int lineNo, std::string_view text3)
{
	if (lineNo < 1 || lineNo > kChessLines) return false;
	TZello_Line &line = page.Lines[ChessAt(lineNo)];
	line.Cols[1].Text = text1;
	line.Cols[2].Text = text2;
	line.Cols[3].Text = text3;
	return true;
}

void TZello_ZMChessResult::ClearPages()
{
	// Summary is built once and only emptied, while the win pages are destroyed. CurrentPage keeps
	// its value, so readers test it against PageCount.
	if (Summary) Summary->ClearTexts();
	for (int i = PageCount; i >= 1; --i)
		Pages[ChessAt(i)].reset();
	PageCount = 0;
}

void TZello_ZMChessResult::SetMode(std::uint8_t mode)
{
	const bool paged = mode == 1;
	Mode = mode;
	PrevButton->SetVisible(paged);
	NextButton->SetVisible(paged);
	SettleButton->SetVisible(paged);
	QuitButton->SetVisible(!paged);
	ContinueButton->SetVisible(!paged);
}

void TZello_ZMChessResult::NextPage()
{
	if (PageCount >= 2 && CurrentPage < PageCount) ++CurrentPage;
}

void TZello_ZMChessResult::PreviousPage()
{
	if (PageCount >= 2 && CurrentPage >= 2) --CurrentPage;
}

void TZello_ZMChessResult::Close()
{
	ClearPages();
	Hide();
}

void TZello_ZMChessResult::Hide()
{
	TJarvo_Form::Hide();
	// Only the field changes here; the buttons follow when ReceiveCourse calls SetMode(1) for the
	// next hand.
	Mode = 1;
}

void TZello_ZMChessResult::Draw()
{
	TJarvo_Form::Draw();
	if (!Visible) return;
	const TPoint at = GetScreenPos();
	const TZello_Page *page = nullptr;
	if (Mode == 1) {
		const std::int32_t cx = at.X + kResultW / 2, ny = at.Y + PrevButton->Top + 3;
		const std::string current = std::to_string(CurrentPage);
		UiTextBox(cx - 3, ny, 1, FontColor, 0, 100, 16, "/");
		// The current page is placed left of the slash by its length at 12 pixels a digit: page 2
		// starts 18 pixels left of the centre, page 10 would start 30 left.
		DrawNumber(cx - (static_cast<std::int32_t>(current.size()) * 12 + 6), ny, CurrentPage, kPageDigits, kPageDigitCells,
		    false, false);
		DrawNumber(cx + 11, ny, PageCount, kPageDigits, kPageDigitCells, false, false);
		if (CurrentPage >= 1 && CurrentPage <= PageCount) page = Pages[ChessAt(CurrentPage)].get();
	} else {
		page = Summary.get();
	}
	if (page == nullptr) return;
	for (int l = 1; l <= kChessLines; ++l) {
		const TZello_Line &line = page->Lines[ChessAt(l)];
		if (line.Visible == 0) continue;
		for (int c = 1; c <= 3; ++c) {
			const TZello_Col &col = line.Cols[ChessAt(c)];
			if (col.Text.empty() || col.Visible == 0) continue;
			std::int32_t x = at.X + col.X, y = at.Y + col.Y, w = 0, h = 0, pic = -1;
			if (col.Kind == 1) {
				pic = std::atoi(col.Text.c_str());
				w = UiPicWidth(pic);
				h = UiPicHeight(pic);
			} else {
				// Text is measured at 7 pixels a character: Won is 21 wide and, right-aligned in a
				// 72 pixel column, starts 51 pixels in.
				w = 7 * static_cast<std::int32_t>(col.Text.size());
				h = 15;
			}
			// The window's size decides whether the cell is aligned; the column's how far.
			if (Width > w) x += col.HAlign == 2 ? (col.Width - w) / 2 : (col.HAlign == 3 ? col.Width - w : 0);
			if (Height > h) y += col.VAlign == 2 ? (col.Height - h) / 2 : (col.VAlign == 3 ? col.Height - h : 0);
			if (col.Kind == 1)
				UiDrawPic(pic, x, y);
			else
				UiTextBox(x, y, FontColor != 0 ? 2 : 0, FontColor, 0, Width, Height, col.Text);
		}
	}
}

std::string TZello_ZMChessResult::Describe() const
{
	std::string out = "zmchess-result mode " + std::to_string(Mode) + " page " + std::to_string(CurrentPage) + "/"
	    + std::to_string(PageCount);
	const TZello_Page *page = Mode == 2 ? Summary.get()
	                                    : (CurrentPage >= 1 && CurrentPage <= PageCount ? Pages[ChessAt(CurrentPage)].get() : nullptr);
	if (page == nullptr) return out;
	for (int l = 1; l <= kChessLines; ++l) {
		const TZello_Line &line = page->Lines[ChessAt(l)];
		std::string texts;
		for (int c = 1; c <= 3; ++c)
			if (!line.Cols[ChessAt(c)].Text.empty())
				texts += " [" + (line.Cols[ChessAt(c)].Kind == 1 ? std::string("pic") : line.Cols[ChessAt(c)].Text) + "]";
		if (!texts.empty()) out += "\n line " + std::to_string(l) + texts;
	}
	return out;
}

// ---- The waiting window and the help window. ----

TZello_ZMChessWait::TZello_ZMChessWait()
{
	ClassText = "TZello_ZMChessWait";
	Visible = false;
	Setup("panel21", (ScreenWidth - kWaitW) / 2, 120, kWaitW, kWaitH, true, 0, 0, 50, 50);
	SetBorder(5, 5, 5, 5);
	QuitButton = TableButton(*this, "btn_QuitGame", (kWaitW - 70) / 2, 40, 70, 25);
	QuitButton->OnMouseUp = [this] {
		if (ZMChessResult != nullptr) ZMChessResult->Close();
		// Nothing else leaves the waiting: its quit closes it too.
		Hide();
	};
	if (ZMChessWait == nullptr) ZMChessWait = this;
}

TZello_ZMChessWait::~TZello_ZMChessWait()
{
	if (ZMChessWait == this) ZMChessWait = nullptr;
}

void TZello_ZMChessWait::Show()
{
	TJarvo_Form::Show();
	DotTime = TableNow();
	Dots = 0;
}

void TZello_ZMChessWait::Advance(double now)
{
	// At most one dot is added per call, and not before 500 milliseconds have passed; the
	// remainder by 4 keeps the row at none to three dots.
	if (now - DotTime >= 500) {
		++Dots;
		DotTime = now;
	}
	Dots = static_cast<std::uint8_t>(Dots % 4);
	const std::uint8_t joined = ZMChessGame.JoinedCount;
	if (joined >= 1 && joined <= 3)
		Text = "Waiting for players" + std::to_string(4 - joined) + "Rank";
	else
		Text = "Waiting";
}

std::string TZello_ZMChessWait::ShownText() const { return Text + std::string(Dots, '.'); }

void TZello_ZMChessWait::Draw()
{
	TJarvo_Form::Draw();
	if (!Visible) return;
	Advance(TableNow());
	const std::uint8_t joined = ZMChessGame.JoinedCount;
	// The width counts three dots even when fewer are shown, so the box keeps its place as they
	// grow: 24 characters give 27 * 9 = 243 pixels. Advance has to run first, because it sets
	// Text.
	const std::int32_t box = joined >= 1 && joined <= 3 ? (static_cast<std::int32_t>(Text.size()) + 3) * 9 : 120;
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + (kWaitW - box) / 2, at.Y + 15, FontColor != 0 ? 2 : 0, FontColor, 0, box, 24, ShownText());
}

TZello_SGHelp::TZello_SGHelp()
{
	ClassText = "TZello_SGHelp";
	if (SGHelp == nullptr) SGHelp = this;
}

TZello_SGHelp::~TZello_SGHelp()
{
	if (SGHelp == this) SGHelp = nullptr;
}

} // namespace orvel
