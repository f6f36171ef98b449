// The pipe race TWaterMain (minigames; game 41, global WaterMain) with its hall window
// TWaterForm (global WaterForm): two players race on an 8 by 8 board of pipe pieces, each
// clicking cells to lay the current piece of a queue. The server decides which pieces
// come, whether a cell takes the piece, where water flows, the scores and the winner; the
// client shows the board, counts a 60-second clock and reports the clicks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "minigames/BettingHall.h"
#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

namespace water {

inline constexpr std::uint8_t kGame = 41, kSub = 11;
inline constexpr int kSize = 8, kQueue = 5, kKinds = 11;
using hall::kPlaySeconds;
extern const hall::HallLook kLook;

struct TWaterCell {
	std::int32_t Kind = 0, Pic = -1, Flag = 0;
};
struct TQueuePlace {
	std::int32_t Kind = 0, Pic = -1;
};
struct TPieceEntry {
	std::int32_t Kind = 0, Pic = -1;
};

} // namespace water

class TWaterMain : public TBaseSport, public hall::THallGame {
public:
	TWaterMain();

	std::int32_t BackJpg = -1;
	SportRect BoardRect {};
	std::array<std::array<water::TWaterCell, water::kSize>, water::kSize> Cells {}; // [row][column]
	std::array<water::TQueuePlace, water::kQueue> Queue {};
	std::array<water::TPieceEntry, water::kKinds + 1> PieceTable {}, FlowTable {}; // 1..11
	std::int32_t BoardPic = -1, BoardPicHeight = 0, BoardPicWidth = 0;
	std::int32_t GroundPic = -1, CursorPic = -1, TimePic = -1, InletPic = -1, OutletPic = -1;
	std::int32_t SecondsLeft = water::kPlaySeconds;
	double StartTicks = 0, NowTicks = 0;
	std::array<std::array<SportRect, water::kSize>, water::kSize> CellRects {};
	std::array<SportRect, water::kQueue> SideRects {};
	std::int32_t MouseX = 0, MouseY = 0;
	std::int32_t State = 0; // 0 countdown, 1 playing, 2 lost, 3 won, 4 draw, 5 result shown
	bool CountdownStarted = false;
	std::int32_t InletColumn = 0, OutletColumn = 0;
	std::int32_t Score1 = 0, Score2 = 0;
	std::int32_t Countdown = 4;
	std::int32_t MoveRow = 0, MoveColumn = 0;
	bool MatchOver = false;
	bool Waiting = false;
	std::uint8_t ResultShown = 0; // 1 "You Win", 2 "You Lose", 3 "Darw Game"

	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void Update();
	void DrawGame() override;
	void ResetMatch() override;
	std::int32_t MatchState() const override { return State; }
	hall::THallForm *Form() const override;
	// Message 106/11; a body cut short or a row, column or kind out of range ends it.
	void RevMessage(net::BodyReader &body);
	bool CellAt(std::int32_t &Row, std::int32_t &Column, std::int32_t X, std::int32_t Y) const;
	bool Elapsed(double Ticks, double Ms) const;
	void StepCountdown();
	void DrawSeconds(std::int32_t Value);
	std::string Describe() const;

private:
	void RevPlay(net::BodyReader &body);
	SportHost &host_;
};

class TWaterForm : public hall::THallForm {
public:
	TWaterForm();
	hall::THallGame *Game() const override;
};

extern TWaterForm *WaterForm;

// The running pipe race, nullptr while none exists.
TWaterMain *RunningWaterMain();
void RegisterWaterMainGame(SportRegistry &games);

} // namespace orvel
