// The picture puzzle TSportPuzzle (minigames; game 39): a picture cut into five by four
// pieces lies shuffled in two trays; the player drags each piece onto its cell of the
// board. All twenty placed before the 60 seconds run out win.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

namespace puzzle {

struct TTrayPlace {
	std::uint8_t PieceId = 0; // 1..20, 0 empty
	std::uint8_t Taken = 0; // 0 in the tray, 1 dragged, 2 placed
};

// Lays pieces 1..20 (column by column) on the tray places: a place drawn at random, then
// on by 3 places (mod 20) while taken.
template <class Draw> void Shuffle(std::array<TTrayPlace, 20> &tray, Draw random20)
{
	tray = {};
	for (int c = 0; c < 5; ++c)
		for (int r = 0; r < 4; ++r) {
			int place = random20();
			for (int step = 0; step < 10001 && tray[static_cast<std::size_t>(place)].PieceId != 0; ++step)
				place = (place + 3) % 20;
			tray[static_cast<std::size_t>(place)].PieceId = static_cast<std::uint8_t>(c + 1 + 5 * r);
		}
}

} // namespace puzzle

class TSportPuzzle : public TBaseSport {
public:
	static constexpr std::uint8_t kGame = 39;
	TSportPuzzle();
	// The end leaves the explain window to the game.
	~TSportPuzzle() override;

	bool Running = false, MusicStarted = false, Won = false;
	std::int32_t TimeLeft = 60;
	std::int32_t PuzzlePic = -1, GotItPic = -1, LostPic = -1, TimeLabelPic = -1;
	std::uint8_t State = 1; // 0 over, 1 ready, 3 playing
	double ClockTime = 0, EndTime = 0;
	std::int32_t Held = -1;
	std::int32_t PointerX = 0, PointerY = 0;
	std::int32_t PicWidth = 0, PicHeight = 0, PieceWidth = 0, PieceHeight = 0;
	std::array<puzzle::TTrayPlace, 20> Tray {};
	std::array<std::array<bool, 4>, 5> Placed {};

	void Measure();
	void Start();
	void Quit(std::uint8_t AWon);
	void Abandon();
	void UpdateFrame();
	void DrawFrame();
	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	// Top left of a tray place and of a board cell.
	static SportRect TrayPlace(int t);
	SportRect Cell(int col, int row) const;
	SportRect PiecePart(int piece) const;

private:
	void End(bool won);
	SportHost &host_;
	bool decided_ = false;
};

void RegisterPuzzleGame(SportRegistry &games);

} // namespace orvel
