// The punching game TSportBoxing2 (minigames; game 35): a strength bar sweeps up and down
// under a boxer; a press over the boxer punches with the bar's strength. Three punches
// adding up to 800 knock the monster out (result 1), else the boxer loses.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

namespace boxing2 {

class TBoxingNum {
public:
	TBoxingNum();
	std::array<TPic, 4> Digits;
	// Value -1 draws blanks.
	void Draw(std::int32_t X, std::int32_t Y, std::int32_t Value);
};

class TBoxingGrade {
public:
	TBoxingGrade();
	TPic LeftPic, FirstPic, SecondPic, ThirdPic;
	std::array<TBoxingNum, 4> Numbers;
	std::array<std::int32_t, 3> Scores { -1, -1, -1 };
	std::int32_t Left = 800;
	void Draw();
	void Reset();
};

} // namespace boxing2

class TSportBoxing2 : public TBaseSport {
public:
	static constexpr std::int32_t kBarWidth = 284;

	TSportBoxing2();
	~TSportBoxing2() override;

	std::int32_t BackgroundPic = -1;
	TPic BarFrame, Bar, Monster, Boxer, BoxerGlow;
	boxing2::TBoxingGrade Grade;
	TPic LosePic, KoPic;
	std::uint8_t Growing = 0;
	std::int32_t BarLength = 0;
	std::int32_t Punches = 0;
	std::int32_t BarSteps = 0;
	std::int32_t Strength = 0;
	std::int32_t EndStage = 0;
	std::int32_t ResultY = 30;
	std::uint8_t Punching = 0, StrengthTaken = 0, PointerOverTarget = 0, GameOver = 0, Started = 0, Won = 0;
	std::int32_t HitFrames = 0;

	void Reset();
	void Quit();
	void Update();
	void DrawHook();
	void BarStep();
	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;

private:
	void DrawMonster(std::int32_t shake);
	void DrawGlow();
	void DrawFight();
	void DrawEnd();
	SportHost &host_;
};

// Carries the exit button and the boxer's hidden hit shape; presses pass through to the game.
class TBoxingForm2 : public TJarvo_Form {
public:
	TBoxingForm2();
	TJarvo_FixedButton *ExitButton = nullptr;
	TJarvo_FixedButton *HitButton = nullptr;
	bool PtIn(std::int32_t, std::int32_t) override { return false; }
	// Whether (X, Y) on the screen lies on the boxer's visible pixels.
	bool OverBoxer(std::int32_t X, std::int32_t Y);
};

extern TBoxingForm2 *BoxingForm2;

void RegisterBoxing2Game(SportRegistry &games);

} // namespace orvel
