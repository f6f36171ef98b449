// The water-pipe game TSportWaterMan (minigames; game 25, global WaterMan): water enters the
// 8 by 8 board above its top-right cell and must leave it left of the bottom-left cell; the
// player lays the queue's pieces on empty cells within 30 seconds. The window TWaterManForm
// (global WaterManForm) carries the exit button and gates the game.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/SportGameForm.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

// Sides a piece opens: 8 up, 4 right, 2 down, 1 left.
inline constexpr std::array<std::uint8_t, 12> kWaterPieceMask = { 0, 15, 7, 11, 13, 14, 3, 9, 12, 6, 10, 5 };
inline constexpr int kWaterSize = 8;

class TSportWaterMan : public TBaseSport {
public:
	struct Cell {
		std::int32_t Piece = 0; // 0 empty, 1..11
		std::int32_t Pic = -1;
		std::int32_t Wet = 0;
	};
	struct RouteCell {
		std::int32_t Piece = 0; // an empty board cell counts as piece 1
		std::int32_t Visited = 0;
	};
	struct Entry {
		std::int32_t Piece = 0;
		std::int32_t Pic = -1;
	};

	TSportWaterMan();
	~TSportWaterMan() override;

	SportRect BackRect;
	std::array<std::array<Cell, kWaterSize>, kWaterSize> Board {};
	std::array<std::array<RouteCell, kWaterSize>, kWaterSize> RouteGrid {};
	std::array<Entry, 5> Queue {};
	std::array<Entry, 12> PieceKinds {}, FlowKinds {}; // pieces 1..11
	std::int32_t BackPic = -1, BackHeight = 0, BackWidth = 0;
	std::int32_t GroundPic = -1, ChosePic = -1;
	std::int32_t TimeLeft = 30;
	double EndTime = 0, StartTime = 0, NowTime = 0;
	std::array<std::array<SportRect, kWaterSize>, kWaterSize> CellRects {};
	std::array<SportRect, 5> QueueRects {};
	std::int32_t MouseX = 0, MouseY = 0;
	std::int32_t State = 0; // 0 countdown, 1 play, 2 lost, 3 won
	bool CountdownBegun = false;

	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void Update();
	void Draw();
	void Finish();
	// The water's spread from a cell entered travelling in direction D; true once it left
	// through the outlet.
	bool Flow(std::uint8_t D, int R, int C);
	// Whether the laid pieces still leave a route, every empty cell counting as a cross.
	bool RouteExists(std::uint8_t D, int R, int C);
	void CopyRouteGrid();

private:
	SportHost &host_;
};

class TWaterManForm : public TSportGameForm {
public:
	TWaterManForm();
};

extern TSportWaterMan *WaterMan;
extern TWaterManForm *WaterManForm;

void RegisterWaterManGame(SportRegistry &games);

} // namespace orvel
