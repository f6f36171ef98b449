// The jewel swap TTouchMain (minigames; game 44, global TouchMain) with its hall window
// TTouchForm (global TouchForm): two players race on a 7 by 7 board of six jewel kinds,
// swapping two neighbours. The server decides whether a swap stands, which jewels vanish
// and fall in, the scores and the winner, and sends each step; the client animates the
// steps (slide, vanish, fall), reports a settled board and counts a 60-second clock.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "minigames/BettingHall.h"
#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

namespace touch {

inline constexpr std::uint8_t kGame = 44, kSub = 10;
inline constexpr int kSize = 7, kKinds = 6;
inline constexpr std::int32_t kEmpty = -1;
extern const hall::HallLook kLook;

struct TJewelCell {
	std::int32_t Vanish = kEmpty, Kind = kEmpty, Selected = kEmpty;
};
struct TJewelPics {
	std::int32_t Normal = -1, Blink = -1;
};
// Rows and columns 1..7; index 0 is never used.
template <class T> using Grid = std::array<std::array<T, kSize + 1>, kSize + 1>;

} // namespace touch

class TTouchMain : public TBaseSport, public hall::THallGame {
public:
	TTouchMain();

	std::int32_t BackJpg = -1, BoardPic = -1, VanishPic = -1, CursorPic = -1, ComboPic1 = -1, ComboPic2 = -1;
	std::array<touch::TJewelPics, touch::kKinds + 1> JewelPics {}; // 1..6
	std::int32_t BoardPicHeight = 0, BoardPicWidth = 0;
	SportRect BoardRect {};
	touch::Grid<SportRect> CellRects {};
	touch::Grid<touch::TJewelCell> Cells {};
	touch::Grid<std::int32_t> Incoming {};
	std::int32_t State = 0; // 0 countdown, 1 playing, 2 lost, 3 won, 4 draw, 5 result shown
	std::int32_t SecondsLeft = hall::kPlaySeconds, Countdown = 4;
	bool CountdownStarted = false;
	std::int32_t Score1 = 0, Score2 = 0;
	std::uint8_t ResultShown = 0;
	std::uint8_t Clicks = 0; // 0 nothing chosen, 1 first jewel chosen, 2 swap sent, 3 time is up
	double StartTicks = 0, NowTicks = 0;
	std::uint8_t Combo = 0;
	std::int32_t MouseX = 0, MouseY = 0;
	std::int32_t Row1 = 0, Col1 = 0, Row2 = 0, Col2 = 0;
	std::string MoveText;
	// 1..3: 1 slide, 2 vanish, 3 fall, 0 none; a phase past 3 finds none and ends the chain.
	std::array<std::uint8_t, 5> PhaseSteps {};
	std::uint8_t Phase = 0;
	std::uint8_t SlideStep = 0;
	double BlinkTicks = 0, PhaseTicks = 0, StepTicks = 0;
	bool BlinkOn = false;
	bool SoundPending = true;
	bool ComboFrame = false;

	// The manager hands it the release of the button: a swap is chosen on release.
	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void Update();
	void DrawGame() override;
	void ResetMatch() override;
	std::int32_t MatchState() const override { return State; }
	hall::THallForm *Form() const override;
	// Message 106/10; a body cut short or a row, column or kind out of range ends it.
	void RevMessage(net::BodyReader &body);
	void RevBoard(net::BodyReader &body);
	void StepCountdown();
	void DrawSeconds(std::int32_t Value);
	bool CellAt(std::int32_t &Row, std::int32_t &Column, std::int32_t X, std::int32_t Y) const;
	bool Elapsed(double Ticks, double Ms) const;
	std::string Describe() const;

private:
	void RevPlay(net::BodyReader &body);
	void DrawBoard();
	void DrawJewel(std::int32_t kind, std::int32_t x, std::int32_t y, bool blink = false);
	void DrawInPlace(int r, int c);
	void DrawSlide();
	void FallStep();
	bool GapCanFill(std::size_t row, std::size_t column) const;
	void DropChoice();
	SportHost &host_;
};

class TTouchForm : public hall::THallForm {
public:
	TTouchForm();
	hall::THallGame *Game() const override;
};

extern TTouchForm *TouchForm;

// The running jewel swap, nullptr while none exists.
TTouchMain *RunningTouchMain();
void RegisterTouchMainGame(SportRegistry &games);

} // namespace orvel
