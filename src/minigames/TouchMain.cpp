// The jewel swap game and its hall window.
#include "minigames/TouchMain.h"

#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "minigames/ServerGameHost.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"

namespace orvel {

// Plays a jewel-swapping match whose board is decided by the server. MouseDown only collects two
// neighbouring cells and sends them; RevPlay stores the answer in Cells, Incoming and PhaseSteps,
// and DrawBoard plays it back as slide, vanish and fall. Phase is the index into PhaseSteps, with
// 0 meaning the board is at rest, and both clicks and the match result wait for that. Since the
// animation steps change Cells as they are drawn, the match does not advance without drawing. The
// hall window shares its look with the game and finds the running match through RunningTouchMain.
TTouchForm *TouchForm = nullptr;

namespace touch {

// Both the game and its window hand this one table to their hall base classes, so the two cannot
// disagree.
const hall::HallLook kLook {
	.Game = kGame,
	.Sub = kSub,
	.HallWindow = "TouchForm",
	.HallPic = "TouchHall",
	.HallPicFromFile = false,
	.TableButtonPic = "Btn_Touch_t",
	.ReturnPic = "MiniGame_Exit_Btn",
	.ReturnX = 470,
	.ReturnY = 360,
	.ClosePic = "Btn_Gobang_Exit",
	.OwnNameX = 455,
	.OwnNameY = 160,
	.OpponentNameX = 455,
	.OpponentNameY = 260,
	.ReadyAndNext = false,
	.AnteCodeSeven = false,
	.StartBySeat = true,
	.OpponentLeftCode = false,
};

namespace {

// A slide of 200 ms in steps of 40 ms gives about five steps of 10 pixels, which nearly covers the
// 51 pixels from one cell to the next.
constexpr double kTouchEndPauseMs = 3000, kBlinkMs = 500, kSlideMs = 200, kSlideStepMs = 40, kVanishMs = 300,
                 kFallStepMs = 200;

// Guards the array indexes taken from messages. A value off the board raises the range error that
// RevMessage catches.
std::int32_t JewelIndex(std::int32_t v, const char *what)
{
	net::CheckRange(v, 1, kSize, what);
	return v;
}

// A gap is a valid kind and passes without the range check.
std::int32_t JewelKind(std::int32_t v)
{
	if (v != kEmpty) net::CheckRange(v, 1, kKinds, "jewel kind");
	return v;
}

} // namespace

} // namespace touch


TTouchMain *RunningTouchMain() { return SportManage != nullptr ? SportManage->GameAs<TTouchMain>(touch::kGame) : nullptr; }

TTouchMain::TTouchMain()
    : hall::THallGame(touch::kLook)
    , host_(*SportHostOf())
{
	BackJpg = SportFindJpgPic(host_, "WaterBJ");
	BoardPic = host_.FindPic("Chain_Jewel");
	BoardPicWidth = host_.PicWidth(BoardPic);
	BoardPicHeight = host_.PicHeight(BoardPic);
	// As for the pipe race: the height against the screen width, the width against its height.
	const std::int32_t L = (800 - BoardPicHeight) / 2, T = (600 - BoardPicWidth) / 2;
	BoardRect = { L, T, L + BoardPicHeight, T + BoardPicWidth };
	for (int k = 1; k <= touch::kKinds; ++k)
		JewelPics[static_cast<std::size_t>(k)]
		    = { host_.FindPic("Jewel" + std::to_string(k) + "_1"), host_.FindPic("Jewel" + std::to_string(k) + "_2") };
	VanishPic = host_.FindPic("Cancel");
	CursorPic = host_.FindPic("WaterManChose");
	ComboPic1 = SportFindArchivePic(host_, "Critical_6");
	ComboPic2 = SportFindArchivePic(host_, "Critical_7");
	hall::StopMusicThenPlay(hall::kHallMusic);
	// Rows and columns count from 1, and cells are 51 pixels square without spacing. Cell (1, 1)
	// runs from (L - 18, T + 73) to (L + 33, T + 124), where cell (1, 2) begins.
	for (int r = 1; r <= touch::kSize; ++r)
		for (int c = 1; c <= touch::kSize; ++c)
			CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
			    = { L - 69 + 51 * c, T + 22 + 51 * r, L - 18 + 51 * c, T + 73 + 51 * r };
	host_.ShowWindow("Jarvo_InputBar");
	host_.ShowWindow("TalkMsgForm");
	if (TouchForm != nullptr) TouchForm->ForgetSeat();
}

hall::THallForm *TTouchMain::Form() const { return TouchForm; }

bool TTouchMain::Elapsed(double Ticks, double Ms) const { return host_.Now() - Ticks >= Ms; }

// Row and Column are left untouched when the point is on no cell.
bool TTouchMain::CellAt(std::int32_t &Row, std::int32_t &Column, std::int32_t X, std::int32_t Y) const
{
	for (int r = 1; r <= touch::kSize; ++r)
		for (int c = 1; c <= touch::kSize; ++c)
			if (CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Contains(X, Y)) {
				Row = r;
				Column = c;
				return true;
			}
	return false;
}

// Only the first cell is ever marked as selected, so only that one needs unmarking. The test on
// Row1 and Col1 makes the call harmless when nothing is chosen.
void TTouchMain::DropChoice()
{
	Clicks = 0;
	if (Row1 >= 1 && Col1 >= 1) Cells[static_cast<std::size_t>(Row1)][static_cast<std::size_t>(Col1)].Selected = touch::kEmpty;
	Row1 = Col1 = Row2 = Col2 = 0;
}

void TTouchMain::MouseDown(std::uint8_t, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	MoveText.clear();
	// Clicks is 2 after a swap has been sent and 3 after the time ran out. In both cases input
	// stays shut until message 10 or ResetMatch sets it back to 0.
	if (Clicks > 1 || Phase != 0) return;
	MouseX = X;
	MouseY = Y;
	if (State == 0) return;
	std::int32_t r = 0, c = 0;
	if (!CellAt(r, c, X, Y)) return;
	if (Clicks == 0) {
		Row1 = r;
		Col1 = c;
		touch::TJewelCell &cell = Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
		cell.Selected = cell.Kind;
		Clicks = 1;
		BlinkTicks = host_.Now();
		BlinkOn = true;
		return;
	}
	Row2 = r;
	Col2 = c;
	const bool neighbours
	    = (Row1 == Row2 && std::abs(Col1 - Col2) == 1) || (Col1 == Col2 && std::abs(Row1 - Row2) == 1);
	// Clicking the same cell twice also ends here, since its distance is 0, and so cancels the
	// choice.
	if (!neighbours) return DropChoice();
	Clicks = 2;
	// Packs Row1, Col1, Row2 and Col2 as 32-bit numbers, lowest byte first: 16 bytes, with row 3
	// written as 3, 0, 0, 0. The jewels are not swapped here; that waits for message 6.
	for (std::int32_t v : { Row1, Col1, Row2, Col2 })
		for (int b = 0; b < 4; ++b)
			MoveText.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF));
	SendOp(5);
}

void TTouchMain::MouseMove(std::uint8_t, std::int32_t X, std::int32_t Y)
{
	MouseX = X;
	MouseY = Y;
}

void TTouchMain::Update()
{
	ServerGameHostOf()->KeepChatActive();
	if (!InGame || State == 0) return;
	if (SecondsLeft > 0 && State == 1) {
		NowTicks = host_.Now();
		SecondsLeft = hall::SecondsLeftAt(NowTicks, StartTicks);
	}
	// Setting Clicks to 3 keeps op 8 from being sent again on the next frame and closes the board
	// to clicks. A choice or swap under way holds the report back until Clicks returns to 0.
	if (SecondsLeft <= 0 && State < 2 && Clicks == 0) {
		Clicks = 3;
		SendOp(8);
	}
}

void TTouchMain::StepCountdown() { hall::StepCountdown({ CountdownStarted, StartTicks, Countdown, State }); }

void TTouchMain::DrawSeconds(std::int32_t Value)
{
	host_.DrawNumber(BoardRect.Left + 400, BoardRect.Top + 100, Value, "Num_YellowRed10_4", 4);
}

void TTouchMain::DrawJewel(std::int32_t kind, std::int32_t x, std::int32_t y, bool blink)
{
	// Callers may pass a gap's kind without testing it first; it simply draws nothing.
	if (kind < 1 || kind > touch::kKinds) return;
	const touch::TJewelPics &pics = JewelPics[static_cast<std::size_t>(kind)];
	host_.DrawPic(blink ? pics.Blink : pics.Normal, x, y);
}

void TTouchMain::DrawInPlace(int r, int c)
{
	const SportRect &rect = CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
	DrawJewel(Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Kind, rect.Left, rect.Top);
}

// Message 6 has already put the new kinds into Cells, so this only animates a swap that is done.
// The cells come from the player's own choice; without one the board is drawn still for the length
// of the phase.
void TTouchMain::DrawSlide()
{
	if (SoundPending) {
		hall::PlayAfter(50, "sound\\9911.wav");
		SoundPending = false;
	}
	const auto at = [this](std::int32_t r, std::int32_t c) -> const SportRect & {
		return CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
	};
	const bool swapping = Row1 >= 1 && Col1 >= 1 && Row2 >= 1 && Col2 >= 1;
	for (int r = 1; r <= touch::kSize; ++r)
		for (int c = 1; c <= touch::kSize; ++c)
			if (!swapping || !((r == Row1 && c == Col1) || (r == Row2 && c == Col2))) DrawInPlace(r, c);
	if (swapping) {
		const std::int32_t shift = 10 * SlideStep;
		// Each jewel starts in the other's cell and moves toward its own.
		const bool vertical = Col1 == Col2;
		// For a swap of row 3 with row 4 in one column, toFirst is negative: the jewel now in row
		// 3 starts at row 4 and rises, and the other sinks by the same amount.
		const std::int32_t toFirst = vertical ? (Row2 <= Row1 ? shift : -shift) : (Col2 <= Col1 ? shift : -shift);
		const SportRect &from2 = at(Row2, Col2), &from1 = at(Row1, Col1);
		const auto kindAt = [this](std::int32_t r, std::int32_t c) {
			return Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Kind;
		};
		DrawJewel(kindAt(Row1, Col1), from2.Left + (vertical ? 0 : toFirst), from2.Top + (vertical ? toFirst : 0));
		DrawJewel(kindAt(Row2, Col2), from1.Left - (vertical ? 0 : toFirst), from1.Top - (vertical ? toFirst : 0));
	}
	if (Elapsed(StepTicks, touch::kSlideStepMs)) {
		++SlideStep;
		StepTicks = host_.Now();
	}
	if (!Elapsed(PhaseTicks, touch::kSlideMs) || Phase + 1u >= PhaseSteps.size()) return;
	// The next entry is 2 only if message 7 came during the slide. Otherwise it is 0, and
	// DrawBoard returns to rest until message 13 starts the vanishing.
	PhaseSteps[Phase] = 0;
	++Phase;
	PhaseTicks = StepTicks = host_.Now();
	SoundPending = true;
	if (swapping) {
		Cells[static_cast<std::size_t>(Row1)][static_cast<std::size_t>(Col1)].Selected = touch::kEmpty;
		Cells[static_cast<std::size_t>(Row2)][static_cast<std::size_t>(Col2)].Selected = touch::kEmpty;
	}
	// The choice must go once the slide is over, or a later slide would animate these old cells.
	Row1 = Col1 = Row2 = Col2 = 0;
}

// Looks for a jewel higher in the column or one still waiting in Incoming.
bool TTouchMain::GapCanFill(std::size_t row, std::size_t column) const
{
	for (std::size_t r = 1; r < row; ++r)
		if (Cells[r][column].Kind != touch::kEmpty) return true;
	for (std::size_t r = 1; r <= static_cast<std::size_t>(touch::kSize); ++r)
		if (Incoming[r][column] != 0) return true;
	return false;
}

// Moves everything above a gap down one row. A column reading A, gap, gap, B from the top becomes
// gap, A, gap, B, and then the top cell takes the next waiting jewel. Going from the bottom up
// keeps a jewel from falling more than one row per step.
void TTouchMain::FallStep()
{
	bool moved = false;
	constexpr auto size = static_cast<std::size_t>(touch::kSize);
	for (std::size_t c = 1; c <= size; ++c)
		for (std::size_t r = size; r >= 2; --r) {
			auto &below = Cells[r][c].Kind;
			auto &above = Cells[r - 1][c].Kind;
			// Every gap rises a row, even under another gap, so stacked gaps at the top of a
			// column take the waiting jewels one per step. A gap with nothing left above it or
			// waiting over its column can never fill: it counts no move, or the fall would
			// never end.
			if (below == touch::kEmpty && GapCanFill(r, c)) {
				std::swap(below, above);
				moved = true;
			}
		}
	// The marks belong to cells, not jewels. Left in place, they would blank whatever has fallen
	// into those cells at the next vanishing.
	for (auto &row : Cells)
		for (touch::TJewelCell &cell : row)
			cell.Vanish = touch::kEmpty;
	// The bottom row of Incoming lies nearest the board and is used first; the loop after this one
	// moves the rest of the column down behind it.
	for (std::size_t c = 1; c <= touch::kSize; ++c)
		if (Cells[1][c].Kind == touch::kEmpty && Incoming[touch::kSize][c] != 0) {
			Cells[1][c].Kind = Incoming[touch::kSize][c];
			Incoming[touch::kSize][c] = 0;
		}
	for (std::size_t c = 1; c <= touch::kSize; ++c)
		for (std::size_t r = touch::kSize; r >= 2; --r)
			if (Incoming[r][c] == 0) {
				Incoming[r][c] = Incoming[r - 1][c];
				Incoming[r - 1][c] = 0;
			}
	// A gap in the top row alone does not count as a move, since it was filled just above, so the
	// fall may end in the same call.
	if (moved) {
		hall::PlayAfter(50, "sound\\9911.wav");
	} else {
		// Reports the finished fall to the server, which may answer with another round. Play must
		// still be on, so a match already decided sends nothing.
		if (State == 1) SendOp(7);
		PhaseSteps[Phase] = 0;
		Phase = 0;
		SoundPending = true;
	}
	StepTicks = host_.Now();
}

void TTouchMain::DrawBoard()
{
	if (Phase == 0) {
		if (Elapsed(BlinkTicks, touch::kBlinkMs)) {
			BlinkOn = !BlinkOn;
			BlinkTicks = host_.Now();
		}
		for (int r = 1; r <= touch::kSize; ++r)
			for (int c = 1; c <= touch::kSize; ++c) {
				const touch::TJewelCell &cell = Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
				const SportRect &rect = CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
				if (cell.Kind == touch::kEmpty) continue;
				if (cell.Selected != touch::kEmpty && BlinkOn)
					DrawJewel(cell.Selected, rect.Left, rect.Top, true);
				else
					DrawJewel(cell.Kind, rect.Left, rect.Top);
			}
		return;
	}
	const std::uint8_t step = Phase < PhaseSteps.size() ? PhaseSteps[Phase] : 0;
	switch (step) {
	case 1:
		DrawSlide();
		return;
	case 2:
		if (SoundPending) {
			// Longer chains get their own sounds: a Combo of 2 plays the last one, 3 and 4 the
			// middle one, and 5 or more the first.
			hall::PlayAfter(50, Combo >= 5 ? "sound\\SEB0030.wav" : Combo >= 3 ? "sound\\SEB0286.wav" : "sound\\SEB0040.wav");
			SoundPending = false;
		}
		for (int r = 1; r <= touch::kSize; ++r)
			for (int c = 1; c <= touch::kSize; ++c) {
				touch::TJewelCell &cell = Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
				const SportRect &rect = CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
				if (cell.Vanish != touch::kEmpty) {
					// Emptying the cell while drawing prepares the gap for FallStep. Vanish stays
					// set, so the picture remains for the whole 300 ms.
					cell.Kind = touch::kEmpty;
					host_.DrawPic(VanishPic, rect.Left, rect.Top);
				} else {
					DrawInPlace(r, c);
				}
			}
		if (Elapsed(PhaseTicks, touch::kVanishMs) && Phase + 1u < PhaseSteps.size()) {
			PhaseSteps[Phase] = 0;
			++Phase;
			// The fall is entered here because the messages fill only entries 1 and 2.
			PhaseSteps[Phase] = 3;
			PhaseTicks = StepTicks = host_.Now();
			SoundPending = true;
		}
		return;
	case 3:
		for (int r = 1; r <= touch::kSize; ++r)
			for (int c = 1; c <= touch::kSize; ++c)
				DrawInPlace(r, c);
		if (Combo >= 1) {
			host_.DrawPic(ComboFrame ? ComboPic1 : ComboPic2, 270, 270);
			ComboFrame = !ComboFrame;
			host_.DrawNumber(350, 300, Combo, "Num_YellowRed10_4", 8);
		}
		if (Elapsed(StepTicks, touch::kFallStepMs)) FallStep();
		return;
	default:
		// No further step was announced: the chain of steps ends here.
		Phase = 0;
		for (int r = 1; r <= touch::kSize; ++r)
			for (int c = 1; c <= touch::kSize; ++c)
				DrawInPlace(r, c);
		return;
	}
}

// The board is drawn before the result is tested, so an animation that ends in this frame lets the
// result appear in the same frame.
void TTouchMain::DrawGame()
{
	if (TouchForm != nullptr) {
		TouchForm->AnteOpen = false;
		TouchForm->HideHallWidgets();
	}
	const std::int32_t L = BoardRect.Left, T = BoardRect.Top;
	host_.DrawJpgPic(BackJpg, 0, 0);
	host_.DrawPic(BoardPic, L - 50, T + 30);
	host_.DrawNumber(L + 430, T + 224, Score1, "Num_white4_1", 2);
	host_.DrawNumber(L + 430, T + 337, Score2, "Num_white4_1", 2);
	DrawBoard();
	std::int32_t r = 0, c = 0;
	if (CellAt(r, c, MouseX, MouseY)) {
		const SportRect &rect = CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
		host_.DrawPic(CursorPic, rect.Left, rect.Top);
	}
	DrawSeconds(State == 0 ? hall::kPlaySeconds : SecondsLeft);
	if (State == 0) {
		hall::DrawCountdown(Countdown);
		StepCountdown();
	}
	// A result waits until the running animation has ended.
	if (Phase == 0 && State >= 2 && State <= 4) {
		// State 3 shows result 1, State 2 shows 2 and State 4 shows 3. Moving on to State 5 makes
		// the sound play once.
		ResultShown = State == 3 ? 1 : State == 2 ? 2 : 3;
		hall::StopMusicThenPlay(State == 3 ? "sound\\SEB0300.wav" : "sound\\SEB0301.wav");
		State = 5;
	}
	hall::DrawResult(ResultShown);
	// The three seconds count from message 11. Message 14 does not restart EndTicks, so without a
	// recent message 11 the match is reset as soon as this line is reached.
	if ((State >= 5 || EndPending) && Phase == 0 && Elapsed(EndTicks, touch::kTouchEndPauseMs)) ResetMatch();
}

// Clears InGame and restores the values a new match counts on. SoundPending goes back to true so
// that the first slide is heard.
void TTouchMain::ResetMatch()
{
	InGame = false;
	State = 0;
	SecondsLeft = hall::kPlaySeconds;
	Countdown = 4;
	CountdownStarted = false;
	Score1 = Score2 = 0;
	ResultShown = 0;
	for (auto &row : Cells)
		row.fill({});
	Clicks = 0;
	PhaseSteps = {};
	Phase = 0;
	MoveText.clear();
	SoundPending = true;
	EndPending = false;
	hall::PlayAfter(50, hall::kHallMusic);
}

void TTouchMain::RevMessage(net::BodyReader &body)
{
	try {
		// The hall has first claim on a message; what it does not handle is read as a move of the
		// match.
		if (!RevHallMessage(body)) RevPlay(body);
	} catch (const net::RangeError &) {
		// A body cut short, or a place or kind off the board, ends the message.
	}
}

void TTouchMain::RevBoard(net::BodyReader &body)
{
	hall::NeedBody(body, 3 + 4 * touch::kSize * touch::kSize);
	// Reads the whole board aside first, so a bad kind halfway through leaves Cells as it was.
	touch::Grid<std::int32_t> kinds {};
	// Cells arrive row by row as 32-bit numbers from byte 3: i = 0 is cell (1, 1), and i = kSize
	// is cell (2, 1).
	for (std::size_t i = 0; i < touch::kSize * touch::kSize; ++i)
		kinds[i / touch::kSize + 1][i % touch::kSize + 1] = touch::JewelKind(body.I32(3 + 4 * i));
	for (std::size_t r = 1; r <= touch::kSize; ++r)
		for (std::size_t c = 1; c <= touch::kSize; ++c)
			Cells[r][c].Kind = kinds[r][c];
}

void TTouchMain::RevPlay(net::BodyReader &body)
{
	switch (body.U8(2)) {
	// The outcome of a swap: two cells with the kinds they now hold. Each byte is checked before
	// anything is stored, then the slide starts at step 1, already 10 pixels along.
	case 6: {
		hall::NeedBody(body, 9);
		const std::int32_t r1 = touch::JewelIndex(body.U8(3), "jewel row"), c1 = touch::JewelIndex(body.U8(4), "jewel column");
		const std::int32_t k1 = touch::JewelKind(body.U8(5));
		const std::int32_t r2 = touch::JewelIndex(body.U8(6), "jewel row"), c2 = touch::JewelIndex(body.U8(7), "jewel column");
		const std::int32_t k2 = touch::JewelKind(body.U8(8));
		Cells[static_cast<std::size_t>(r1)][static_cast<std::size_t>(c1)].Kind = k1;
		Cells[static_cast<std::size_t>(r1)][static_cast<std::size_t>(c1)].Selected = touch::kEmpty;
		Cells[static_cast<std::size_t>(r2)][static_cast<std::size_t>(c2)].Kind = k2;
		Cells[static_cast<std::size_t>(r2)][static_cast<std::size_t>(c2)].Selected = touch::kEmpty;
		PhaseSteps[1] = 1;
		Phase = 1;
		PhaseTicks = StepTicks = host_.Now();
		SlideStep = 1;
		return;
	}
	// A zero byte marks a cell to vanish. This only queues the step; it begins when the slide ends
	// or when message 13 arrives.
	case 7: {
		hall::NeedBody(body, 4 + touch::kSize * touch::kSize);
		PhaseSteps[2] = 2;
		Combo = body.U8(3);
		for (std::size_t i = 0; i < touch::kSize * touch::kSize; ++i)
			if (body.U8(4 + i) == 0) {
				touch::TJewelCell &cell = Cells[i / touch::kSize + 1][i % touch::kSize + 1];
				cell.Vanish = cell.Kind;
				cell.Selected = touch::kEmpty;
			}
		return;
	}
	case 8:
		RevBoard(body);
		return;
	// Replaces the whole stock of waiting jewels. Zero means nothing waits at that place and skips
	// the kind check.
	case 9: {
		hall::NeedBody(body, 3 + touch::kSize * touch::kSize);
		touch::Grid<std::int32_t> coming {};
		for (std::size_t i = 0; i < touch::kSize * touch::kSize; ++i) {
			const std::uint8_t kind = body.U8(3 + i);
			coming[i / touch::kSize + 1][i % touch::kSize + 1] = kind == 0 ? 0 : touch::JewelKind(kind);
		}
		Incoming = coming;
		return;
	}
	// Opens the board to clicks again, and lets Update report the end of time if the clock has run
	// out meanwhile.
	case 10:
		Clicks = 0;
		return;
	// The byte becomes State, but DrawGame holds the result back while Phase is not 0. EndPending
	// has the match reset even if the byte is below 5 and shows no result.
	case 11:
		SecondsLeft = 0;
		EndTicks = host_.Now();
		State = body.U8(3);
		EndPending = true;
		return;
	case 12: {
		const std::uint8_t which = body.U8(3);
		hall::NeedBody(body, 8);
		if (which == 1) Score1 = body.I32(4);
		if (which == 2) Score2 = body.I32(4);
		return;
	}
	// Starts a vanishing round directly, without a slide before it, as a chain after a fall needs.
	case 13:
		PhaseSteps[2] = 2;
		Phase = 2;
		PhaseTicks = StepTicks = host_.Now();
		return;
	case 14:
		EndPending = true;
		Phase = 0;
		return;
	default:
		return;
	}
}

// Gives one line, with the board added only during a match: rows from the top, separated by
// spaces, with a dot for a gap.
std::string TTouchMain::Describe() const
{
	std::string line = DescribeHall() + " state " + std::to_string(State) + " seconds " + std::to_string(SecondsLeft)
	    + " score " + std::to_string(Score1) + "/" + std::to_string(Score2) + " clicks " + std::to_string(Clicks)
	    + " phase " + std::to_string(Phase);
	if (ResultShown != 0) line += " result " + std::to_string(ResultShown);
	if (!InGame) return line;
	line += " board";
	for (std::size_t r = 1; r <= touch::kSize; ++r) {
		line += " ";
		for (std::size_t c = 1; c <= touch::kSize; ++c)
			line += Cells[r][c].Kind == touch::kEmpty ? "." : std::to_string(Cells[r][c].Kind);
	}
	return line;
}

TTouchForm::TTouchForm()
    : hall::THallForm(touch::kLook, "TTouchForm")
{
}

// Looked up on each call, so the window keeps no pointer to a match that has ended.
hall::THallGame *TTouchForm::Game() const { return RunningTouchMain(); }

void RegisterTouchMainGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TTouchMain>(); };
	row.hiddenAtEnd = { std::string(touch::kLook.HallWindow), "Fivra_GameExplain", "Fivra_GameStartForm" };
	row.startButton = [](TBaseSport &game) {
		static_cast<TTouchMain &>(game).SendOp(1);
		SportHostOf()->ShowWindow(touch::kLook.HallWindow);
	};
	// Leaving goes through the window's own closing, so without a window nothing happens here.
	row.leave = [](TBaseSport &) {
		if (TouchForm != nullptr) TouchForm->CloseClick();
	};
	row.exit = row.leave;
	row.buttonsNeedWindow = std::string(touch::kLook.HallWindow);
	row.startLayout = SportFixedLayout(
	    { .Picture = "Form_TouchGame", .Width = 388, .Height = 512, .CrossTop = 24, .CrossWidth = 18, .CrossHeight = 18 });
	// The game acts on the release of the button.
	row.mouseUp = [](TBaseSport &g, std::uint8_t b, std::uint8_t s, std::int32_t x, std::int32_t y) {
		g.MouseDown(b, s, x, y);
	};
	row.mouseMove = SportMouseMove();
	row.update = SportCall(&TTouchMain::Update);
	row.draw = [](TBaseSport &g) { static_cast<TTouchMain &>(g).Draw(); };
	row.describe = [](const TBaseSport &g) { return static_cast<const TTouchMain &>(g).Describe(); };
	games.Register(touch::kGame, std::move(row));
}

} // namespace orvel
