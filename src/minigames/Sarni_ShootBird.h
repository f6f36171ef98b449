// The shoot-bird game TSportShootBird (minigames; game 28, global ShootBird): the player's
// figure slides under the mouse at the bottom and fires bombs up at fifteen birds that
// patrol the server's flight paths in three waves of five; 60 seconds, 30 shots, won with
// 1,000 points. The window TShootBirdForm (global ShootBirdForm) gates the game.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "minigames/SportGameForm.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

// Path rows 0..150, patrol points 1..10 (element 0 unused, row 0 all zeros).
extern const std::array<std::array<std::int32_t, 11>, 151> ShootBirdPaths;

class TSportShootBird : public TBaseSport {
public:
	struct Bird {
		std::int32_t Path = 0;
		std::int32_t Alive = 1;
		std::int32_t X = 0;
		std::int32_t NextX = 0;
	};
	struct Shot {
		std::int32_t X = 0; // 0: never fired
		std::int32_t Y = 0;
		std::int32_t FiredAt = 0;
	};
	struct Figure {
		std::int32_t X = 0, Y = 0, TargetX = 0;
		std::uint8_t Motion = 0;
	};

	TSportShootBird();
	~TSportShootBird() override;

	SportRect BackRect;
	std::int32_t BombPic = -1, BombWidth = 0, BombHeight = 0;
	std::int32_t BackPic = -1, BackWidth = 0, BackHeight = 0;
	std::int32_t ScorePic = -1, TimePic = -1;
	Figure Gunner { 50, 510, 50, 8 };
	Figure BirdFigure { 400, 150, 50, 5 };
	std::array<Bird, 16> Birds {}; // 1..15
	bool SweepForward = false;
	std::array<Shot, 31> Shots {}; // 1..30
	bool Shooting = false;
	std::uint8_t ShotsFired = 0;
	std::uint8_t MoveDir = 3;
	std::uint8_t LastHitBird = 0;
	std::int32_t Score = 0;
	std::int32_t TimeLeft = 60;
	double EndTime = 0, StartTime = 0, NowTime = 0;
	bool SweepArmed = false;
	double ShotTime = 0, BlastTime = 0;
	bool Blasting = false, HitShowing = false;
	std::int32_t State = 0; // 0 waiting or counting down, 1 play, 2 lost, 3 won
	bool CountdownBegun = false;
	bool PathsReceived = false;

	void MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(std::uint8_t, std::uint8_t, std::int32_t, std::int32_t) override { }
	void Update();
	void Draw();
	void Finish();
	// 57/13 from the sub-code byte on: operation 2 carries the paths of birds 1..15.
	void ReceiveMessage(std::span<const std::uint8_t> Body);

private:
	void StepGun();
	void PlaceWave(double T, std::int32_t S, std::int32_t from, std::int32_t to);
	// The first live bird of the wave within reach of the shot falls; true on a hit.
	bool HitTest(const Shot &shot);
	int WaveFirst() const { return 5 * ((Score / 500) % 3) + 1; }
	SportHost &host_;
};

class TShootBirdForm : public TSportGameForm {
public:
	TShootBirdForm();
};

extern TSportShootBird *ShootBird;
extern TShootBirdForm *ShootBirdForm;

void RegisterShootBirdGame(SportRegistry &games);

} // namespace orvel
