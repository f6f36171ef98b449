// The pumpkin and ghosts game TPumpkin (minigames; game 17): ghosts rise towards the
// player's figure in the middle of the screen and carry pumpkins back down; a press throws
// a bomb along the swinging aim arrow. 30 hits with a life left when the 50 seconds run out
// win; a ghost getting home with its pumpkin costs one of three lives.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

namespace pumpkin {

// A ghost or the bomb: its game position and its flags.
struct TTobj {
	std::int32_t X = 0, Y = 0;
	std::uint8_t Hit = 0, Active = 0, Descending = 0;
};

} // namespace pumpkin

class TPumpkin : public TBaseSport {
public:
	TPumpkin();
	~TPumpkin() override;

	std::uint8_t Result = 0;
	std::int32_t TimeLeft = 50;
	double LastTick = 0;
	std::int32_t LightPic = -1, PumpkinPic = -1, BombPic = -1;
	std::int32_t GhostGonePic = -1, ScoreLabelPic = -1, TimeLabelPic = -1, HeartPic = -1, BackPic1 = -1,
	             BackPic2 = -1, LifeLabelPic = -1;
	std::int32_t Score = 0;
	std::int32_t Lives = 3;
	std::int32_t Count = 4;
	std::int32_t State = 2; // 2 countdown, 3 playing, 0 over
	double EndTick = 0;
	std::array<pumpkin::TTobj, 11> Ghosts {}; // 1..10 play
	pumpkin::TTobj Bomb;
	std::int32_t BombW = 0, BombH = 0;
	std::int32_t ActivationCounter = 0;
	bool LightOn = false;
	// The bomb's flight.
	std::int32_t TargetX = 0, TargetY = 0, DX = 0, DY = 0;
	double Ratio = 0, Progress = 0;

	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void Step();
	void FrameDraw();
	void DrawAim();
	void Leave();
	void Finish(std::uint8_t AResult);
	bool HitTest(const pumpkin::TTobj &ghost, std::int32_t margin) const;
	void Launch(std::int32_t AimX, std::int32_t AimY);

private:
	void CountDown();
	void TickTimer();
	void MoveGhosts();
	void MoveBomb();
	void DrawGhost(int i, std::uint8_t motion);
	SportHost &host_;
	bool ending_ = false;
};

// The aim arrow's swing, kept from game to game.
struct PumpkinAim {
	double Angle = 0;
	std::uint8_t Returning = 0;
	std::int32_t X = 400, Y = 359;
	std::int32_t Barb1X = 0, Barb1Y = 0, Barb2X = 0, Barb2Y = 0;
	void Swing();
};
PumpkinAim &PumpkinAimState();

// Carries only the off-screen exit button; players leave through the explain window.
class TPumpkinForm : public TJarvo_Form {
public:
	TPumpkinForm();
	TJarvo_FixedButton *ExitButton = nullptr;
	void ExitClick();
	// The window covers the screen but takes no press: the game below it does.
	bool PtIn(std::int32_t, std::int32_t) override { return false; }
};

extern TPumpkinForm *PumpkinForm;

void RegisterPumpkinGame(SportRegistry &games);

} // namespace orvel
