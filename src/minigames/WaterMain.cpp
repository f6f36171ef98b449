// The pipe race game and its hall window.
#include "minigames/WaterMain.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "minigames/ServerGameHost.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"

namespace orvel {

// Keeps one client's view of a pipe match, changes it on server messages and paints it. A click
// stores its cell and sends op 5; the cell changes when RevPlay receives op 9. Update runs the
// clock and turns each cell's kind and flag into a picture. DrawGame paints, but also moves the
// match on: it steps the countdown, picks the result from State and calls ResetMatch after the end
// pause. The end therefore depends on frames still being drawn.
TWaterForm *WaterForm = nullptr;

namespace water {

const hall::HallLook kLook {
	.Game = kGame,
	.Sub = kSub,
	.HallWindow = "WaterForm",
	.HallPic = "WaterHall",
	.HallPicFromFile = true,
	.TableButtonPic = "btn_Water_t",
	.ReturnPic = "Btn_ExitGuest_1",
	.ReturnX = 643,
	.ReturnY = 474,
	.ClosePic = "btn_Gobang_Exit",
	.OwnNameX = 455,
	.OwnNameY = 180,
	.OpponentNameX = 455,
	.OpponentNameY = 130,
	.ReadyAndNext = true,
	.AnteCodeSeven = true,
	.StartBySeat = false,
	.OpponentLeftCode = true,
};

namespace {

// Counted from EndTicks; DrawGame holds the finished match on screen this long before it resets.
constexpr double kWaterEndPauseMs = 3000;

// Picture names count from 00 while kinds count from 1, so callers pass kind - 1: kind 1 gives
// "00" and kind 11 gives "10".
std::string TwoDigits(int n)
{
	char text[4];
	std::snprintf(text, sizeof text, "%02d", n);
	return text;
}

// A row or column 0..7 read as int32; out of range ends the message.
std::int32_t BoardIndex(net::BodyReader &body, std::size_t at)
{
	const std::int32_t v = body.I32(at);
	net::CheckRange(v, 0, kSize - 1, "pipe board index");
	return v;
}

// Low is 0 where an empty place is allowed, and 1 where the kind is about to index a picture
// table, whose entry 0 is never filled.
std::int32_t PieceKind(std::int32_t v, std::int32_t low)
{
	net::CheckRange(v, low, kKinds, "pipe piece kind");
	return v;
}

} // namespace

} // namespace water


TWaterMain *RunningWaterMain() { return SportManage != nullptr ? SportManage->GameAs<TWaterMain>(water::kGame) : nullptr; }

// The host is dereferenced in the initialiser list, so it must exist before the game is created.
TWaterMain::TWaterMain()
    : hall::THallGame(water::kLook)
    , host_(*SportHostOf())
{
	BackJpg = SportFindJpgPic(host_, "WaterBJ");
	TimePic = SportFindArchivePic(host_, "MiniGame_Time_1");
	BoardPic = host_.FindPic("WaterBoyBG");
	BoardPicWidth = host_.PicWidth(BoardPic);
	BoardPicHeight = host_.PicHeight(BoardPic);
	// The picture's height is set against the screen width and its width against the height.
	const std::int32_t L = (800 - BoardPicHeight) / 2, T = (600 - BoardPicWidth) / 2;
	// With a picture 400 high and 500 wide, L is 200 and T is 50, giving a rectangle from 200,50
	// to 600,550. All cell and side places below are offsets from this L and T.
	BoardRect = { L, T, L + BoardPicHeight, T + BoardPicWidth };
	GroundPic = host_.FindPic("WaterManGround");
	CursorPic = host_.FindPic("WaterManChose");
	InletPic = SportFindArchivePic(host_, "WaterIn");
	OutletPic = SportFindArchivePic(host_, "WaterOut");
	for (int k = 1; k <= water::kKinds; ++k) {
		PieceTable[static_cast<std::size_t>(k)] = { k, host_.FindPic("WaterMan" + water::TwoDigits(k - 1)) };
		FlowTable[static_cast<std::size_t>(k)] = { k, host_.FindPic("WaterFlowMan" + water::TwoDigits(k - 1)) };
	}
	hall::StopMusicThenPlay(hall::kHallMusic);
	for (int r = 0; r < water::kSize; ++r)
		for (int c = 0; c < water::kSize; ++c) {
			Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = { 0, GroundPic, 0 };
			// Cells span 44 pixels at a pitch of 45. Column 3 therefore runs from L + 116 to L +
			// 160.
			CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
			    = { L - 19 + 45 * c, T + 72 + 45 * r, L + 25 + 45 * c, T + 116 + 45 * r };
		}
	for (int k = 0; k < 4; ++k)
		SideRects[static_cast<std::size_t>(k)] = { L + 463, T + 165 + 51 * k, L + 504, T + 206 + 51 * k };
	// The current piece sits 24 pixels lower than the pattern would give.
	SideRects[4] = { L + 463, T + 393, L + 504, T + 434 };
	host_.ShowWindow("Jarvo_InputBar");
	host_.ShowWindow("TalkMsgForm");
	if (WaterForm != nullptr) WaterForm->ForgetSeat();
}

hall::THallForm *TWaterMain::Form() const { return WaterForm; }

bool TWaterMain::Elapsed(double Ticks, double Ms) const { return host_.Now() - Ticks >= Ms; }

// Row and Column are written only on a hit; on a miss the caller's values stay as they were.
bool TWaterMain::CellAt(std::int32_t &Row, std::int32_t &Column, std::int32_t X, std::int32_t Y) const
{
	for (int r = 0; r < water::kSize; ++r)
		for (int c = 0; c < water::kSize; ++c)
			if (CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Contains(X, Y)) {
				Row = r;
				Column = c;
				return true;
			}
	return false;
}

void TWaterMain::MouseDown(std::uint8_t, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (MatchOver) return;
	// Stored before the State test, so the hover frame follows the pointer during the countdown
	// too.
	MouseX = X;
	MouseY = Y;
	std::int32_t r = 0, c = 0;
	if (State == 0 || !CellAt(r, c, X, Y)) return;
	// The cell has to be in MoveRow and MoveColumn before op 5 goes out. Nothing is laid on the
	// board here.
	MoveRow = r;
	MoveColumn = c;
	SendOp(5);
}

void TWaterMain::MouseMove(std::uint8_t, std::int32_t X, std::int32_t Y)
{
	MouseX = X;
	MouseY = Y;
}

void TWaterMain::Update()
{
	ServerGameHostOf()->KeepChatActive();
	if (!InGame || MatchOver) return;
	if (State != 0) {
		// The clock is recomputed from StartTicks rather than decremented, so a slow frame loses
		// no time. Once it reaches 0 it is no longer recomputed and stays there.
		if (SecondsLeft > 0 && State == 1) {
			NowTicks = host_.Now();
			SecondsLeft = hall::SecondsLeftAt(NowTicks, StartTicks);
		}
		// Time is up: asked every frame until the server's answer ends the match.
		if (SecondsLeft <= 0 && State != 3) SendOp(7);
	}
	// Pictures are derived again on every running frame, so message handlers need only set Kind
	// and Flag. After MatchOver this loop is no longer reached, and a picture set directly by op
	// 11 stays.
	for (auto &row : Cells)
		for (water::TWaterCell &cell : row) {
			if (cell.Kind < 1 || cell.Kind > water::kKinds)
				cell.Pic = GroundPic;
			else
				cell.Pic = (cell.Flag == 0 ? PieceTable : FlowTable)[static_cast<std::size_t>(cell.Kind)].Pic;
		}
	for (water::TQueuePlace &place : Queue)
		if (place.Kind >= 1 && place.Kind <= water::kKinds) place.Pic = PieceTable[static_cast<std::size_t>(place.Kind)].Pic;
}

void TWaterMain::StepCountdown() { hall::StepCountdown({ CountdownStarted, StartTicks, Countdown, State }); }

void TWaterMain::DrawSeconds(std::int32_t Value)
{
	host_.DrawNumber(BoardRect.Left + 400, BoardRect.Top + 100, Value, "Num_YellowRed10_4", 4);
}

// Has side effects beyond painting: the countdown, the result choice and the reset all happen
// here, so an extra call in a frame would also step the countdown again.
void TWaterMain::DrawGame()
{
	if (WaterForm != nullptr) {
		WaterForm->AnteOpen = false;
		WaterForm->HideHallWidgets();
	}
	const std::int32_t L = BoardRect.Left, T = BoardRect.Top;
	host_.DrawJpgPic(BackJpg, 0, 0);
	host_.DrawPic(BoardPic, L - 50, T + 30);
	host_.DrawPic(CursorPic, SideRects[4].Left - 85, SideRects[4].Top - 5);
	host_.DrawPic(TimePic, L + 370, T + 50);
	host_.DrawNumber(L + 402, T + 180, Score1, "Num_white4_1", 3);
	host_.DrawNumber(L + 402, T + 230, Score2, "Num_white4_1", 3);
	const auto cellRect = [this](int r, int c) -> const SportRect & {
		return CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
	};
	host_.DrawPic(InletPic, cellRect(0, InletColumn).Left + 6, cellRect(0, InletColumn).Top - 45);
	host_.DrawPic(OutletPic, cellRect(7, OutletColumn).Left + 7, cellRect(7, OutletColumn).Top + 48);
	// The row counter doubles as the queue index, which is why the side pieces are drawn inside
	// the board loop.
	for (int r = 0; r < water::kSize; ++r) {
		for (int c = 0; c < water::kSize; ++c) {
			const SportRect &rect = cellRect(r, c);
			// Order matters: ground, then piece, then the hover frame, each over the one before.
			host_.DrawPic(GroundPic, rect.Left, rect.Top);
			host_.DrawPic(Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Pic, rect.Left, rect.Top);
			if (rect.Contains(MouseX, MouseY)) host_.DrawPic(CursorPic, rect.Left - 5, rect.Top - 5);
		}
		// Only places 2, 3 and 4 of the queue are shown.
		if (r >= 2 && r <= 4) {
			const SportRect &side = SideRects[static_cast<std::size_t>(r)];
			host_.DrawPic(Queue[static_cast<std::size_t>(r)].Pic, side.Left - 80, side.Top);
		}
	}
	DrawSeconds(State == 0 ? water::kPlaySeconds : SecondsLeft);
	if (State == 0) {
		hall::DrawCountdown(Countdown);
		StepCountdown();
	}
	// Shown after op 14 while the opponent still plays. Update stops counting once MatchOver is
	// set, so SecondsLeft is the value frozen at that moment.
	if (MatchOver && Waiting && ResultShown == 0 && State < 2 && SecondsLeft > 1) host_.DrawBigWord(350, 200, "Wait", 80);
	// Maps the server's state to the result word: 3 gives 1 (win), 2 gives 2 (loss), 4 gives 3
	// (draw). Moving State to 5 makes this run once, so the sound is not restarted each frame,
	// while ResultShown keeps the word on screen.
	if (State >= 2 && State <= 4) {
		ResultShown = State == 3 ? 1 : State == 2 ? 2 : 3;
		hall::StopMusicThenPlay(State == 3 ? "sound\\wav0153.wav" : "sound\\wav1607.wav");
		State = 5;
	}
	hall::DrawResult(ResultShown);
	// EndPending covers an op 13 whose state never leads to 5. If EndTicks is 10000, the first
	// frame at 13000 or later resets the match.
	if ((State >= 5 || EndPending) && Elapsed(EndTicks, water::kWaterEndPauseMs)) ResetMatch();
}

// Brings back the values a new match starts from. The queue, inlet and outlet are left alone; op 8
// replaces them.
void TWaterMain::ResetMatch()
{
	InGame = false;
	SecondsLeft = water::kPlaySeconds;
	CountdownStarted = MatchOver = Waiting = EndPending = false;
	StartTicks = NowTicks = 0;
	State = 0;
	Score1 = Score2 = 0;
	Countdown = 4;
	for (auto &row : Cells)
		for (water::TWaterCell &cell : row) {
			cell.Kind = 0;
			cell.Flag = 0;
		}
	ResultShown = 0;
	hall::PlayAfter(50, hall::kHallMusic);
}

void TWaterMain::RevMessage(net::BodyReader &body)
{
	try {
		// The shared hall messages get the first look; only a body they do not claim is read as a
		// play message.
		if (!RevHallMessage(body)) RevPlay(body);
	} catch (const net::RangeError &) {
		// A body cut short, or a place off the board, ends the message with what it changed.
	}
}

// Byte 2 is the operation. Ops 8 and 9 read and check all their values before storing the first,
// so a bad value leaves the board and queue untouched.
void TWaterMain::RevPlay(net::BodyReader &body)
{
	switch (body.U8(2)) {
	case 6:
		if (body.U8(3) == 2) EndTicks = host_.Now();
		return;
	case 8: {
		// Five int32 kinds fill bytes 3 to 22, the inlet column starts at 23 and the outlet column
		// at 27, which ends at 31.
		hall::NeedBody(body, 31);
		std::array<std::int32_t, water::kQueue> kinds {};
		for (std::size_t k = 0; k < water::kQueue; ++k)
			kinds[k] = water::PieceKind(body.I32(3 + 4 * k), 0);
		const std::int32_t inlet = water::BoardIndex(body, 23), outlet = water::BoardIndex(body, 27);
		for (std::size_t k = 0; k < water::kQueue; ++k)
			Queue[k].Kind = kinds[k];
		InletColumn = inlet;
		OutletColumn = outlet;
		return;
	}
	case 9: {
		// A false byte means the piece was refused: a sound plays and nothing else is read or
		// changed.
		if (!body.Bool(3)) {
			hall::PlayAfter(50, "sound\\seb0133.wav");
			return;
		}
		// Row at 4, column at 8, the laid kind at 12, then the five new queue kinds from 16 up to
		// 36.
		hall::NeedBody(body, 36);
		const std::int32_t r = water::BoardIndex(body, 4), c = water::BoardIndex(body, 8);
		const std::int32_t kind = water::PieceKind(body.I32(12), 0);
		std::array<std::int32_t, water::kQueue> kinds {};
		for (std::size_t k = 0; k < water::kQueue; ++k)
			kinds[k] = water::PieceKind(body.I32(16 + 4 * k), 0);
		hall::PlayAfter(50, "sound\\wav9902.wav");
		Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Kind = kind;
		for (std::size_t k = 0; k < water::kQueue; ++k)
			Queue[k].Kind = kinds[k];
		return;
	}
	case 10: {
		hall::NeedBody(body, 14);
		const std::int32_t r = water::BoardIndex(body, 3), c = water::BoardIndex(body, 7);
		// The flag is read from offset 10, over the column's last byte; only zero or not counts.
		Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Flag = body.I32(10);
		return;
	}
	// Changes only the picture, not Kind or Flag: 1 shows the plain piece, 2 the flowing one, 3
	// bare ground. Row and column are single bytes here, unlike the int32 values of ops 9 and 10.
	case 11: {
		const std::uint8_t how = body.U8(3);
		const std::int32_t r = body.U8(4), c = body.U8(5);
		net::CheckRange(r, 0, water::kSize - 1, "pipe board row");
		net::CheckRange(c, 0, water::kSize - 1, "pipe board column");
		water::TWaterCell &cell = Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
		if (how == 3) cell.Pic = GroundPic;
		if (how == 1 || how == 2) {
			// An empty cell has kind 0, which fails the lower bound of 1 and ends the message
			// before the tables are indexed.
			const auto kind = static_cast<std::size_t>(water::PieceKind(cell.Kind, 1));
			cell.Pic = (how == 1 ? PieceTable : FlowTable)[kind].Pic;
		}
		return;
	}
	case 12: {
		const std::uint8_t which = body.U8(3);
		const std::uint8_t score = body.U8(4);
		if (which == 1) Score1 = score;
		if (which == 2) Score2 = score;
		return;
	}
	case 13: {
		const std::uint8_t state = body.U8(3);
		EndTicks = host_.Now();
		EndPending = true;
		State = state;
		if (state == 2) {
			// The fifth byte is optional. Without the length test a short body would throw here,
			// and Waiting and MatchOver would not be set.
			if (body.Length() > 4 && body.U8(4) == 1) ShowSecondNotice("Player finished!", 3000);
			Waiting = true;
		}
		MatchOver = true;
		return;
	}
	// This side has finished first. MatchOver blocks clicks and stops the clock, but EndPending is
	// not set, so the end pause does not start from here.
	case 14:
		ShowSecondNotice("Wait your opponent", 2000);
		Waiting = State != 3;
		MatchOver = true;
		return;
	// Drops the match at once, with no result word and no pause.
	case 15:
		MatchOver = true;
		ResetMatch();
		return;
	default:
		return;
	}
}

// One line of text for the state. The board is added only while InGame; a flowing kind 7 at row 2,
// column 5 appears as "(2,5)=7~".
std::string TWaterMain::Describe() const
{
	std::string line = DescribeHall() + " state " + std::to_string(State) + " seconds " + std::to_string(SecondsLeft)
	    + " score " + std::to_string(Score1) + "/" + std::to_string(Score2);
	if (MatchOver) line += " over";
	if (ResultShown != 0) line += " result " + std::to_string(ResultShown);
	if (!InGame) return line;
	line += " queue";
	for (const water::TQueuePlace &place : Queue)
		line += " " + std::to_string(place.Kind);
	line += " in " + std::to_string(InletColumn) + " out " + std::to_string(OutletColumn);
	for (int r = 0; r < water::kSize; ++r)
		for (int c = 0; c < water::kSize; ++c)
			if (const water::TWaterCell &cell = Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; cell.Kind != 0)
				line += " (" + std::to_string(r) + "," + std::to_string(c) + ")=" + std::to_string(cell.Kind)
				    + (cell.Flag != 0 ? "~" : "");
	return line;
}

TWaterForm::TWaterForm()
    : hall::THallForm(water::kLook, "TWaterForm")
{
}

// Looked up on each call instead of being stored, so the form holds no pointer to a race that has
// ended.
hall::THallGame *TWaterForm::Game() const { return RunningWaterMain(); }

void RegisterWaterMainGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TWaterMain>(); };
	row.hiddenAtEnd = { std::string(water::kLook.HallWindow), "Fivra_GameExplain", "Fivra_GameStartForm" };
	// The casts in these callbacks rely on create above making a TWaterMain for this row.
	row.startButton = [](TBaseSport &game) {
		static_cast<TWaterMain &>(game).SendOp(1);
		SportHostOf()->ShowWindow(water::kLook.HallWindow);
	};
	row.leave = [](TBaseSport &) {
		if (WaterForm != nullptr) WaterForm->CloseClick();
	};
	// Copies the callback, so leave must be assigned first.
	row.exit = row.leave;
	row.buttonsNeedWindow = std::string(water::kLook.HallWindow);
	row.startLayout = SportFixedLayout(
	    { .Picture = "MiniGame_WaterBoy_Form", .Width = 388, .Height = 512, .CrossTop = 24, .CrossWidth = 18, .CrossHeight = 18 });
	row.mouseDown = SportMouseDown();
	row.mouseMove = SportMouseMove();
	row.update = SportCall(&TWaterMain::Update);
	row.draw = [](TBaseSport &g) { static_cast<TWaterMain &>(g).Draw(); };
	row.describe = [](const TBaseSport &g) { return static_cast<const TWaterMain &>(g).Describe(); };
	games.Register(water::kGame, std::move(row));
}

} // namespace orvel
