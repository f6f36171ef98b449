// The tree-chopping game TKtree (minigames; game 29, global Ktree): the player's own figure
// chops a tree with the mouse for 30 seconds. A small tree falls at every blow (1 point), a
// big one only to a blow struck with a full power bar (2 points); 15 points win. The window
// TKtreeForm (global KtreeForm) carries the exit button.
#pragma once

#include <cstdint>

#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"
#include "minigames/SportGameForm.h"

namespace orvel {

class SportRegistry;

class TKtree : public TBaseSport {
public:
	TKtree();
	~TKtree() override;

	// The figure's motions: standing, raising the axe, the blow.
	static constexpr std::uint8_t kStand = 14, kRaise = 17, kBlow = 35;
	static constexpr std::int32_t kWinningScore = 15;

	std::uint8_t Result = 0;
	std::int32_t TimeLeft = 30;
	double SecondTicks = 0;
	std::int32_t ScorePic = -1, TimePic = -1, StumpPic = -1, SkyPic = -1, TopPic = -1, GroundPic = -1;
	std::int32_t RootPic = -1, SmallTreePic = -1, BigTreePic = -1, SmallFallenPic = -1, BigFallenPic = -1;
	std::int32_t Score = 0;
	std::int32_t Countdown = 4;
	std::int32_t State = 2; // 2 countdown, 3 playing, 0 game over
	double EndTicks = 0;
	bool Held = false, Released = false, Swinging = false;
	bool SmallFelled = false, BigFelled = false, Full = false;
	std::uint8_t Power = 0;
	double PowerTicks = 0, SwingTicks = 0;
	std::int32_t TreeKind = 0; // 0 none yet, 1 small, 2 big
	std::int32_t PressX = 0, PressY = 0;
	std::int32_t BarPic = -1;
	std::int32_t FrameCount = 0;
	SportFigure Figure {};
	bool Chopping = false;
	// When the last leave began, -1 before any: a press during its pause finds the window
	// it hides still up and is not taken; once the window comes back, a leave sends again.
	double LeaveTicks = -1;

	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void Update();
	void Paint();
	void Quit();
	void Finish(std::uint8_t AResult);

	static constexpr int kFigureSlot = 0;

private:
	void PlayStep();
	void CountdownStep();
	SportHost &host_;
};

class TKtreeForm : public TSportExitOnlyForm {
public:
	TKtreeForm();
	void ExitClick() override;
};

extern TKtree *Ktree;
extern TKtreeForm *KtreeForm;

void RegisterKtreeGame(SportRegistry &games);

} // namespace orvel
