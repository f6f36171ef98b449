// The water-pipe game.
#include "minigames/Sarni_WaterMan.h"

#include <cmath>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

// Each Update with the window visible derives the pictures, and during play the result, from the
// pieces on the board. Once State has left 0, Flow walks the laid pieces, marks cells wet and may
// set State to 2 or 3; RouteExists then repeats the walk on RouteGrid, with the empty cells filled
// in, to end a round that can no longer be won. MouseDown changes piece numbers, which the next
// Update turns into pictures for Draw. Draw also runs the countdown that opens play.
TSportWaterMan *WaterMan = nullptr;
TWaterManForm *WaterManForm = nullptr;

namespace {

constexpr std::string_view kWaterWindow = "WaterManForm";
constexpr std::array<std::uint8_t, 4> kWaterDirections = { 8, 4, 2, 1 };

// Gives the side by which water travelling in direction d enters the next cell: going right (4) it
// comes in at the left (1).
std::uint8_t WaterOpposite(std::uint8_t d)
{
	switch (d) {
	case 8:
		return 2;
	case 2:
		return 8;
	case 4:
		return 1;
	default:
		return 4;
	}
}

void WaterStep(std::uint8_t d, int &r, int &c)
{
	if (d == 8) --r;
	if (d == 4) ++c;
	if (d == 2) ++r;
	if (d == 1) --c;
}

bool WaterOnBoard(int r, int c) { return r >= 0 && r < kWaterSize && c >= 0 && c < kWaterSize; }

// Piece 0 opens nothing. Piece 2 has mask 7, that is 4 + 2 + 1, so it opens right, down and left
// but not up.
bool WaterOpens(std::int32_t piece, std::uint8_t d)
{
	return piece >= 1 && piece <= 11 && (kWaterPieceMask[static_cast<std::size_t>(piece)] & d) != 0;
}

std::string WaterPicName(std::string_view stem, int piece)
{
	// The picture numbers start at 00: piece 1 gives 00 and piece 11 gives 10.
	const int n = piece - 1;
	return std::string(stem) + static_cast<char>('0' + n / 10) + static_cast<char>('0' + n % 10);
}

SportHost &WaterHost() { return *SportHostOf(); }

} // namespace

TSportWaterMan::TSportWaterMan()
    : host_(WaterHost())
{
	WaterMan = this;
	BackPic = SportFindPicOrFile(host_, "WaterManBackGround2");
	GroundPic = SportFindPicOrFile(host_, "WaterManGround");
	ChosePic = SportFindPicOrFile(host_, "WaterManChose");
	BackWidth = host_.PicWidth(BackPic);
	BackHeight = host_.PicHeight(BackPic);
	BackRect.Left = (800 - BackWidth) / 2;
	BackRect.Top = (600 - BackHeight) / 2;
	BackRect.Right = BackRect.Left + BackWidth;
	BackRect.Bottom = BackRect.Top + BackHeight;
	for (int piece = 1; piece <= 11; ++piece) {
		const auto p = static_cast<std::size_t>(piece);
		PieceKinds[p] = { piece, SportFindPicOrFile(host_, WaterPicName("WaterMan", piece)) };
		FlowKinds[p] = { piece, SportFindPicOrFile(host_, WaterPicName("WaterFlowMan", piece)) };
	}
	SportStopMusicAfterPause(host_);
	const std::int32_t L = BackRect.Left, T = BackRect.Top;
	for (int r = 0; r < kWaterSize; ++r)
		for (int c = 0; c < kWaterSize; ++c) {
			Board[r][c] = { 0, GroundPic, 0 };
			CellRects[r][c] = { L + 60 + 45 * c, T + 72 + 45 * r, L + 104 + 45 * c, T + 116 + 45 * r };
		}
	for (int k = 0; k < 5; ++k) {
		// The first four entries lie 51 apart; the last, set lower, is the piece the next click
		// lays.
		const std::int32_t top = k < 4 ? T + 165 + 51 * k : T + 393;
		QueueRects[static_cast<std::size_t>(k)] = { L + 463, top, L + 504, top + 41 };
	}
}

TSportWaterMan::~TSportWaterMan()
{
	if (WaterMan == this) WaterMan = nullptr;
	SportHost *host = SportHostOf();
	host->HideWindow("Fivra_GameExplain");
	host->HideWindow(kWaterWindow);
}

void TSportWaterMan::MouseMove(std::uint8_t, std::int32_t X, std::int32_t Y)
{
	MouseX = X;
	MouseY = Y;
}

void TSportWaterMan::MouseDown(std::uint8_t, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	MouseX = X;
	MouseY = Y;
	if (State == 0 || EndTime != 0) return;
	for (int r = 0; r < kWaterSize; ++r)
		for (int c = 0; c < kWaterSize; ++c) {
			if (!CellRects[r][c].Contains(X, Y)) continue;
			Cell &cell = Board[r][c];
			if (cell.Piece != 0) {
				host_.PlaySound("sound\\seb0133.wav");
				return;
			}
			host_.PlaySound("sound\\seb0141.wav");
			// Entry 4 is laid, the others move up one index and a new piece joins at 0. The loop
			// runs downwards, since going upwards would copy entry 0 into every place.
			cell.Piece = Queue[4].Piece;
			for (int k = 4; k >= 1; --k)
				Queue[static_cast<std::size_t>(k)].Piece = Queue[static_cast<std::size_t>(k - 1)].Piece;
			Queue[0].Piece = host_.Random(11) + 1;
			return;
		}
}

// A depth-first search in which Wet doubles as the visited mark, so a ring of pipes cannot recurse
// for ever. The first call needs every Wet at 0, which Update ensures at its end.
bool TSportWaterMan::Flow(std::uint8_t D, int R, int C)
{
	// A piece on the inlet cell that does not open upwards loses at once, for example piece 11,
	// whose mask 5 opens only right and left.
	if (const std::int32_t inlet = Board[0][7].Piece; inlet != 0) {
		if (!WaterOpens(inlet, 8)) {
			State = 2;
			return false;
		}
		Board[R][C].Wet = 1;
	}
	Cell &cell = Board[R][C];
	if (cell.Piece == 0) return false;
	cell.Wet = 1;
	for (std::uint8_t d : kWaterDirections) {
		if (d == WaterOpposite(D) || !WaterOpens(cell.Piece, d)) continue;
		int r = R, c = C;
		WaterStep(d, r, c);
		// This must precede the board test, because the outlet lies off the board at column -1.
		if (r == 7 && c == -1) {
			State = 3;
			return true;
		}
		if (!WaterOnBoard(r, c)) continue;
		const Cell &next = Board[r][c];
		if (next.Piece != 0 && WaterOpens(next.Piece, WaterOpposite(d)) && next.Wet == 0 && Flow(d, r, c))
			return true;
	}
	return false;
}

void TSportWaterMan::CopyRouteGrid()
{
	// This also clears the Visited marks, so it has to run before each new search from the inlet.
	for (int r = 0; r < kWaterSize; ++r)
		for (int c = 0; c < kWaterSize; ++c)
			RouteGrid[r][c] = { Board[r][c].Piece == 0 ? 1 : Board[r][c].Piece, 0 };
}

// The same walk as Flow, but on the copy and without touching State or Wet. Piece 5 on the
// bottom-left cell has mask 14 and no left opening, so no route remains however many cells are
// empty.
bool TSportWaterMan::RouteExists(std::uint8_t D, int R, int C)
{
	if (!WaterOpens(RouteGrid[0][7].Piece, 8)) return false;
	RouteCell &cell = RouteGrid[R][C];
	cell.Visited = 1;
	for (std::uint8_t d : kWaterDirections) {
		if (d == WaterOpposite(D) || !WaterOpens(cell.Piece, d)) continue;
		int r = R, c = C;
		WaterStep(d, r, c);
		if (r == 7 && c == -1) return true;
		if (!WaterOnBoard(r, c)) continue;
		const RouteCell &next = RouteGrid[r][c];
		if (WaterOpens(next.Piece, WaterOpposite(d)) && next.Visited == 0 && RouteExists(d, r, c)) return true;
	}
	return false;
}

void TSportWaterMan::Update()
{
	if (!host_.WindowVisible(kWaterWindow)) return;
	if (State == 3 || State == 2) Finish();
	if (State != 0) {
		if (TimeLeft < 1) {
			if (State != 3) State = 2;
		} else if (State == 1) {
			NowTime = host_.Now();
			TimeLeft = SportSecondsLeft(30, NowTime - StartTime);
		}
		// Runs after the clock check, so a route that is complete when time runs out still turns
		// State 2 into 3.
		Flow(2, 0, 7);
		CopyRouteGrid();
		if (!RouteExists(2, 0, 7)) State = 2;
	}
	for (auto &row : Board)
		for (Cell &cell : row) {
			const auto p = static_cast<std::size_t>(cell.Piece);
			cell.Pic = cell.Piece == 0 ? GroundPic : (cell.Wet != 0 ? FlowKinds[p].Pic : PieceKinds[p].Pic);
			// Dries the cell for the next Flow; a mark left over would bar the water from entering
			// it.
			cell.Wet = 0;
		}
	for (Entry &entry : Queue) {
		// A fresh entry gets its piece now and its picture on the next Update. This also runs in
		// State 0, so the queue fills before clicks count.
		if (entry.Piece == 0)
			entry.Piece = host_.Random(11) + 1;
		else
			entry.Pic = PieceKinds[static_cast<std::size_t>(entry.Piece)].Pic;
	}
}

void TSportWaterMan::Draw()
{
	if (!host_.WindowVisible(kWaterWindow)) return;
	host_.DrawPic(BackPic, BackRect.Left, BackRect.Top);
	for (int r = 0; r < kWaterSize; ++r) {
		for (int c = 0; c < kWaterSize; ++c) {
			const SportRect &rect = CellRects[r][c];
			host_.DrawPic(GroundPic, rect.Left, rect.Top);
			host_.DrawPic(Board[r][c].Pic, rect.Left, rect.Top);
			if (rect.Contains(MouseX, MouseY)) host_.DrawPic(ChosePic, rect.Left - 4, rect.Top - 4);
		}
		if (r <= 4) {
			const auto k = static_cast<std::size_t>(r);
			host_.DrawPic(Queue[k].Pic, QueueRects[k].Left, QueueRects[k].Top);
		}
	}
	host_.DrawNumber(BackRect.Right - 10, BackRect.Top + 100, TimeLeft, "Num_White5_1", 4);
	if (State == 0 && SportCountdown(host_, CountdownBegun, StartTime, true)) State = 1;
	SportDrawResultWord(host_, State);
}

void TSportWaterMan::Finish()
{
	if (State == 0)
		SportLeave(host_, kWaterWindow);
	else
		SportFinishStep(host_, State, EndTime, kWaterWindow);
}

TWaterManForm::TWaterManForm()
    : TSportGameForm("TWaterManForm", kWaterWindow, "WaterManBackGround2", false)
{
}

void RegisterWaterManGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TSportWaterMan>(); };
	row.stopsMusic = true;
	row.hiddenAtEnd = { std::string(kWaterWindow), "Fivra_GameExplain", "Fivra_GameStartForm" };
	row.startButton = [](TBaseSport &) {
		SportHostOf()->ShowWindow(kWaterWindow);
	};
	row.leave = SportCall(&TSportWaterMan::Finish);
	row.mouseDown = SportMouseDown();
	// The release ends in the base's empty operation.
	row.mouseUp = [](TBaseSport &g, std::uint8_t b, std::uint8_t s, std::int32_t x, std::int32_t y) {
		// The qualified name calls the base version directly, without virtual dispatch.
		g.TBaseSport::MouseUp(b, s, x, y);
	};
	row.mouseMove = SportMouseMove();
	row.update = SportCall(&TSportWaterMan::Update);
	row.draw = SportCall(&TSportWaterMan::Draw);
	row.describe = [](const TBaseSport &g) {
		const auto &w = static_cast<const TSportWaterMan &>(g);
		return "state " + std::to_string(w.State) + " time " + std::to_string(w.TimeLeft);
	};
	row.startLayout = SportFixedLayout({ .Picture = "MiniGame_IceCream_Form", .Left = 206, .Top = 59, .Width = 388,
	    .Height = 482, .ButtonTop = 453 });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 20 };
	row.exit = row.leave;
	games.Register(25, std::move(row));
}

} // namespace orvel
