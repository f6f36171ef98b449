// The missile defence game TSport_KBoom (minigames; game 26, global KBoom): a robot sways
// near the bottom and launches missiles that grow towards the player; clicks shoot them
// down and damage the robot. Destroying the robot wins; four arrivals or the end of the
// 50 seconds lose. No window of its own; all its logic runs in the drawing hook.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

class TSport_KBoom : public TBaseSport {
public:
	struct Missile {
		SportRect Rect;
		std::int32_t Drift = 0; // 1 fast, 2 slow
		std::int32_t Stage = 0; // 0 not flying, 1..13
		std::uint8_t Exploded = 0;
	};
	struct Robot {
		std::int32_t X = 500, Y = 490;
		std::uint8_t Destroyed = 0;
		std::int32_t MaxHP = 100, HP = 100;
		std::uint8_t Firing = 0;
		bool PointerOver = false;
	};

	TSport_KBoom();
	~TSport_KBoom() override;

	Robot Bot;
	std::int32_t Launched = 0;
	std::array<Missile, 61> Missiles {};
	std::array<std::array<std::int32_t, 2>, 5> HitPos {};
	std::int32_t Hits = 0;
	std::int32_t HitMarkFrame = 0;
	std::int32_t BrokePic = -1, Damage = 0, BackPic = -1, TitlePic = -1;
	std::int32_t HPBarPic = -1, HPFramePic = -1, AimPic = -1;
	std::array<std::int32_t, 14> BombPics {};
	std::int32_t ShotX = 0, ShotY = 0;
	std::int32_t SwayDir = 0, SwaySteps = 0;
	bool SwayBack = false;
	std::int32_t AimX = 0, AimY = 0;
	std::int32_t ShakeX = 0, ShakeY = 0, ShakeStep = 0, ShakeFrame = 0;
	double EndTime = 0;
	std::array<std::int32_t, 11> CountPics {};
	bool CountdownDone = false;
	std::int32_t CountFrame = 10;
	double CountTime = 0;
	bool Flashing = false;
	double StartTime = 0, NowTime = 0;
	std::int32_t FrameCount = 0;
	std::int32_t TimeLeft = 50;
	bool Over = false;
	std::int32_t HeartPic = -1;
	bool Started = false;
	std::int32_t TimePic = -1, DigitPic = -1;
	bool ResultSent = false;

	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void Start();
	void Draw();
	void Win() { End(1); }
	void Lose() { End(0); }

private:
	void Sway();
	void StepMissiles();
	void Launch();
	void Shake();
	void End(std::uint8_t result);
	SportHost &host_;
};

extern TSport_KBoom *KBoom;

void RegisterKBoomGame(SportRegistry &games);

} // namespace orvel
