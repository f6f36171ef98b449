// The picture puzzle.
#include "minigames/SportPuzzle.h"

#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

namespace {

// Cuts one of seven pictures into 20 pieces, five across and four down, numbered from 1 row by
// row. The pieces start shuffled in Tray; MouseDown picks one up, and MouseUp fixes it in its cell
// or sends it back. Both work through Taken, which is 0 in the tray, 1 in the hand and 2 once
// placed. UpdateFrame runs the clock, ends the game when Placed is full or time is out, and sends
// the result three seconds later.
constexpr std::string_view kPuzzleStart = "Fivra_GameStartForm";
constexpr std::string_view kPuzzleExplain = "Fivra_GameExplain";

} // namespace

TSportPuzzle::~TSportPuzzle()
{
	SportHostOf()->HideWindow(kPuzzleExplain);
}

TSportPuzzle::TSportPuzzle()
    : host_(*SportHostOf())
{
	PuzzlePic = SportFindArchivePic(host_, "Puzzle_" + std::to_string(host_.Random(7) + 1));
	GotItPic = SportFindArchivePic(host_, "Icon_GotIt_1");
	LostPic = SportFindArchivePic(host_, "Icon_Lost_1");
	TimeLabelPic = SportFindArchivePic(host_, "MiniGame_Time_1");
	// Needs PuzzlePic, so it follows the picture search; the drawing and hit tests rely on the
	// piece size it sets.
	Measure();
	puzzle::Shuffle(Tray, [this] { return host_.Random(20); });
	host_.PrepareExplainWindow(kGame);
}

void TSportPuzzle::Measure()
{
	PicWidth = host_.PicWidth(PuzzlePic);
	PicHeight = host_.PicHeight(PuzzlePic);
	// Rounds up so the pieces cover the whole picture: a width of 502 gives 506 / 5 = 101, and
	// five pieces span 505.
	PieceWidth = (PicWidth + 4) / 5;
	PieceHeight = (PicHeight + 3) / 4;
}

// Fills in the corner alone; callers add the piece size. Places 0 to 9 go down the left and 10 to
// 19 down the right, with odd ones set 15 pixels further in: place 3 is at 20, 165 and place 13 at
// 680, 165.
SportRect TSportPuzzle::TrayPlace(int t)
{
	const bool odd = t % 2 == 1;
	if (t < 10) return { odd ? 20 : 5, 55 * t, 0, 0 };
	return { odd ? 680 : 695, 55 * (t - 10), 0, 0 };
}

SportRect TSportPuzzle::Cell(int col, int row) const
{
	return { 150 + col * PieceWidth, 90 + row * PieceHeight, 150 + (col + 1) * PieceWidth,
		90 + (row + 1) * PieceHeight };
}

// Piece 8 gives column 7 % 5 = 2 and row 7 / 5 = 1. Numbers start at 1, and 0 marks an empty tray
// place.
SportRect TSportPuzzle::PiecePart(int piece) const
{
	const int col = (piece - 1) % 5, row = (piece - 1) / 5;
	return { col * PieceWidth, row * PieceHeight, (col + 1) * PieceWidth, (row + 1) * PieceHeight };
}

void TSportPuzzle::Start()
{
	State = 3;
	// Restarted here so that time spent in the start window does not count.
	ClockTime = host_.Now();
	Held = -1;
}

void TSportPuzzle::Quit(std::uint8_t AWon) { SportResultAfterPause(host_, AWon, { std::string(kPuzzleExplain) }); }

void TSportPuzzle::Abandon() { SportResultAfterPause(host_, 0, { std::string(kPuzzleStart) }); }

void TSportPuzzle::End(bool won)
{
	EndTime = host_.Now();
	State = 0;
	decided_ = true;
	host_.StopMusic();
	SportSoundAfterPause(host_, won ? "sound\\wav0150.wav" : "sound\\wav1607.wav");
	Won = won;
}

void TSportPuzzle::UpdateFrame()
{
	if (!Running) return;
	if (!host_.WindowVisible(kPuzzleExplain)) host_.ShowWindow(kPuzzleExplain);
	if (State == 3) {
		if (!MusicStarted) {
			MusicStarted = true;
			SportMusicAfterPause(host_);
		}
		if (SportElapsed(host_, ClockTime, 1000)) {
			--TimeLeft;
			ClockTime = host_.Now();
		}
		if (TimeLeft <= 0) End(false);
		// Placed is the sole record of progress; the puzzle is solved when none of its 20 cells is
		// false.
		bool all = true;
		for (const auto &column : Placed)
			for (bool cell : column)
				all = all && cell;
		// Solved in the frame the time runs out still wins.
		if (all) End(true);
	} else if (State == 0 && decided_ && SportElapsed(host_, EndTime, 3000)) {
		// Renewed so that Quit is repeated at most once in three seconds while the game still
		// exists.
		EndTime = host_.Now();
		Quit(Won ? 1 : 0);
	}
}

void TSportPuzzle::MouseMove(std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (State != 3) return;
	PointerX = X;
	PointerY = Y;
}

void TSportPuzzle::MouseDown(std::uint8_t, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (State != 3) return;
	// Runs against the drawing order: where tray pieces overlap, the higher place is painted on
	// top and so has to be picked first.
	for (int t = 19; t >= 0; --t) {
		puzzle::TTrayPlace &place = Tray[static_cast<std::size_t>(t)];
		if (place.PieceId == 0 || place.Taken != 0) continue;
		const SportRect at = TrayPlace(t);
		if (!SportRect { at.Left, at.Top, at.Left + PieceWidth, at.Top + PieceHeight }.Contains(X, Y)) continue;
		place.Taken = 1;
		Held = t;
		SportSoundAfterPause(host_, "sound\\wav0154.wav");
		return;
	}
}

void TSportPuzzle::MouseUp(std::uint8_t, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (State != 3 || Held < 0) return;
	puzzle::TTrayPlace &held = Tray[static_cast<std::size_t>(Held)];
	for (int col = 0; col < 5; ++col)
		for (int row = 0; row < 4; ++row) {
			bool &placed = Placed[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
			if (placed) continue;
			const SportRect cell = Cell(col, row);
			const SportRect area { cell.Left, cell.Top, cell.Left + PieceWidth - 2, cell.Top + PieceHeight - 2 };
			// The pointer decides, not the outline of the piece. Piece 8 fits column 2, row 1
			// alone, since 2 + 1 + 5 * 1 = 8.
			if (!area.Contains(X, Y) || held.PieceId != col + 1 + 5 * row) continue;
			placed = true;
			held.Taken = 2;
			SportSoundAfterPause(host_, "sound\\wav0152.wav");
		}
	// Still 1 means no cell accepted the piece, so it goes back to its own tray place.
	if (held.Taken == 1) {
		held.Taken = 0;
		SportSoundAfterPause(host_, "sound\\wav1609.wav");
	}
	Held = -1;
}

void TSportPuzzle::DrawFrame()
{
	for (int col = 0; col < 5; ++col)
		for (int row = 0; row < 4; ++row) {
			const SportRect cell = Cell(col, row);
			SportRect part = PiecePart(col + 1 + 5 * row);
			if (Placed[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]) {
				host_.DrawPicRect(PuzzlePic, cell.Left, cell.Top, part, true);
			} else {
				// The faint picture of an open cell is cut 2 pixels short on the right and bottom,
				// which leaves lines between the cells.
				part.Right -= 2;
				part.Bottom -= 2;
				host_.DrawPicAlpha(PuzzlePic, cell.Left, cell.Top, 70, part);
			}
		}
	for (int t = 0; t < 20; ++t) {
		const puzzle::TTrayPlace &place = Tray[static_cast<std::size_t>(t)];
		const SportRect at = TrayPlace(t);
		if (place.PieceId != 0 && place.Taken == 0)
			host_.DrawPicRect(PuzzlePic, at.Left, at.Top, PiecePart(place.PieceId), true);
	}
	// Painted after the board and the tray so the held piece lies over both, centred on the
	// pointer.
	if (Held >= 0 && Tray[static_cast<std::size_t>(Held)].Taken == 1)
		host_.DrawPicRect(PuzzlePic, PointerX - PieceWidth / 2, PointerY - PieceHeight / 2,
		    PiecePart(Tray[static_cast<std::size_t>(Held)].PieceId), true);
	host_.DrawPic(TimeLabelPic, 330, 15);
	host_.DrawNumber(430, 18, TimeLeft, "Num_White5_1", 3);
	if (State == 0) host_.DrawPic(Won ? GotItPic : LostPic, 290, 200);
}

void RegisterPuzzleGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesExplain = false;
	row.create = [](const SportStart &) { return std::make_unique<TSportPuzzle>(); };
	row.stopsMusic = true;
	row.startButton = [](TBaseSport &g) {
		auto &p = static_cast<TSportPuzzle &>(g);
		// Start opens play and sets the clock, while Running lets UpdateFrame act; without it the
		// clock would stand still.
		p.Start();
		p.Running = true;
	};
	row.leave = SportCall(&TSportPuzzle::Abandon);
	row.exit = row.leave;
	row.startLayout
	    = SportFixedLayout({ .Picture = "Puzzle_Exp_Form", .Left = 215, .Top = 60, .Width = 409, .Height = 525 });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 430, 520 };
	row.mouseDown = SportMouseDown();
	row.mouseUp = SportMouseUp();
	row.mouseMove = SportMouseMove();
	row.update = SportCall(&TSportPuzzle::UpdateFrame);
	row.draw = SportCall(&TSportPuzzle::DrawFrame);
	row.describe = [](const TBaseSport &g) {
		const auto &p = static_cast<const TSportPuzzle &>(g);
		int placed = 0;
		for (const auto &column : p.Placed)
			for (bool cell : column)
				placed += cell;
		return "state " + std::to_string(p.State) + " time " + std::to_string(p.TimeLeft) + " placed "
		    + std::to_string(placed);
	};
	games.Register(TSportPuzzle::kGame, std::move(row));
}

} // namespace orvel
