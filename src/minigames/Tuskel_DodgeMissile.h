// The missile dodging game TSport_DodgeMissile (minigames; game 27, global DodgeMissile): the
// player's figure follows the mouse along the bottom while twenty missiles fall; a touch
// costs one of five lives and stuns for half a second. 30 seconds with a life left win.
// No window of its own; the server may drive the missiles, lives and time with 57/12.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

class TSport_DodgeMissile : public TBaseSport {
public:
	struct Missile {
		SportRect Rect; // 52 by 52; Bottom 0: not placed yet
		std::uint8_t Hit = 0;
		std::uint8_t Exploding = 0;
		std::int32_t BlastX = 0, BlastY = 0;
		std::int32_t Speed = 0;
	};
	struct Figure {
		std::int32_t X = 500, Y = 550;
		std::uint8_t Motion = 12;
		std::uint8_t Dead = 0;
		std::int32_t Lives = 5;
	};

	TSport_DodgeMissile();
	~TSport_DodgeMissile() override;

	Figure Player;
	std::array<Missile, 21> Missiles {}; // 1..20
	std::int32_t BackPic = -1;
	double StepTime = 0;
	std::int32_t BombPic = -1;
	double StunTime = 0;
	std::int32_t AimX = 0, AimY = 0;
	double EndTime = 0;
	std::array<std::int32_t, 11> CountPics {};
	bool CountdownDone = false;
	std::int32_t CountFrame = 10;
	double CountTime = 0;
	double StartTime = 0, NowTime = 0;
	std::int32_t TimeLeft = 30;
	bool Over = false;
	std::int32_t HeartPic = -1;
	bool Started = false;
	std::int32_t TimePic = -1, DigitPic = -1;
	bool ResultSent = false;

	void MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void Start();
	void Draw();
	void Win() { End(1); }
	void Lose() { End(0); }
	// 57/12 from the sub-code byte on.
	void HandleMessage(std::span<const std::uint8_t> Body);

private:
	void StepMissiles();
	void Move();
	void Struck(Missile &m);
	void End(std::uint8_t result);
	SportHost &host_;
};

extern TSport_DodgeMissile *DodgeMissile;

void RegisterDodgeMissileGame(SportRegistry &games);

} // namespace orvel
