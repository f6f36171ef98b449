// The beer bar TSportBeer (minigames; game 38): the player's character keeps a bar of four
// counters. Customers walk in from the left; a full mug slid down a counter pushes its
// customer back, who later sends the empty mug back to be caught. A customer at the bar, a
// mug past everyone or an empty mug not caught costs a life. After 30 seconds, a life and
// 60 points win.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

namespace beer {

// A customer or a mug.
struct TBarItem {
	std::int32_t X = 0, Y = 0, FloorY = 0, Bob = 0, Lift = 0;
	std::uint8_t State = 0, Kind = 0;
	bool Falling = false;
};

// Mode 1: a mug against a customer; mode 2: against the barkeeper's screen point.
bool Touches(const TBarItem &mug, std::int32_t x0, std::int32_t y0, int mode);
// The wave period by the seconds left.
std::int32_t WavePeriod(std::int32_t timeLeft);

} // namespace beer

class TSportBeer : public TBaseSport {
public:
	static constexpr std::uint8_t kGame = 38;
	TSportBeer();

	bool Running = false, MusicStarted = false, Won = false;
	std::uint8_t Lane = 1, PourState = 0, Lives = 3;
	std::int32_t Score = 0, TimeLeft = 30;
	std::array<std::int32_t, 11> CountdownPics {};
	std::uint8_t State = 1; // 0 over, 1 ready, 2 countdown, 3 playing
	std::int32_t Countdown = 0;
	double CountdownTime = 0, ClockTime = 0, PourTime = 0, WaveTime = 0, EndTime = 0;
	std::array<double, 31> ServedTime {}, BobTime {};
	std::array<SportRect, 9> TouchRects {};
	std::array<beer::TBarItem, 31> Customers {}; // 1..30
	std::uint8_t CustomerCount = 0;
	std::array<beer::TBarItem, 51> Mugs {}; // 1..50
	std::uint8_t MugsInPlay = 0, NextMug = 0;
	std::int32_t ScoreLabelPic = -1, LifeIconPic = -1, TimeLabelPic = -1, LifeLabelPic = -1, BackgroundPic = -1,
	             EmptyMugPic = -1, FullMugPic = -1;
	std::array<std::array<std::int32_t, 2>, 4> CustomerPics {};
	// The barkeeper's drawing.
	std::int32_t BarkeeperY = 198;
	std::uint8_t BarkeeperMotion = 12, BarkeeperHeld = 255;

	void StartCountdown();
	void Quit(std::uint8_t AWon);
	void Abandon();
	void UpdateFrame();
	void DrawFrame();
	void KeyDown(std::uint16_t Key);
	void KeyUp(std::uint16_t Key);
	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void SpawnCustomer(std::uint8_t ALane);
	void SpawnMug(std::uint8_t Kind, const beer::TBarItem *customer);
	void EndCheck();
	static constexpr std::int32_t kBarkeeperX = 600;

private:
	void Pour();
	void CollisionStep();
	void CustomerStep();
	void MugStep();
	SportHost &host_;
	bool decided_ = false;
};

void RegisterBeerGame(SportRegistry &games);

} // namespace orvel
