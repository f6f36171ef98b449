// The doll-catching game TSportCatchDoll2 (minigames; game 36): sixteen dolls lie in a
// crane machine; the player steers the claw with the Left, Right and Grab buttons of the
// window TCatchDollForm2 and has 30 seconds to drop dolls into the chute. Each doll scores
// by its kind; 20 points win.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "minigames/Yorva_Catcher.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

namespace catchdoll2 {

struct TNpcDoll {
	std::int32_t Kind = 1; // 1..4
	std::int32_t X = -100, Y = -100; // screen: the centre and the bottom line
	std::uint8_t Motion = 11;
	std::int32_t Width = 0, Height = 0; // the current frame's
	bool Pointed = false;
};

// The dolls in depth order: after scattering, a higher slot lies lower on the screen.
class TDollManage {
public:
	static constexpr int kDolls = 16;
	TDollManage();

	std::array<TNpcDoll, kDolls> Dolls {};

	void Scatter();
	void SortByDepth();
	void DrawAll();
	// The doll's edges for the grab test; 0 for slot -1.
	std::int32_t LeftEdge(int slot) const;
	std::int32_t RightEdge(int slot) const;
	void MoveLeft(int slot, std::int32_t n);
	// A negative n moves down.
	void MoveUp(int slot, std::int32_t n);
	TNpcDoll *At(int slot) { return slot >= 0 && slot < kDolls ? &Dolls[static_cast<std::size_t>(slot)] : nullptr; }
};

// The kind's NPC (look and name) and points.
std::uint32_t DollNpc(std::int32_t kind);
std::int32_t DollPoints(std::int32_t kind);

} // namespace catchdoll2

class TSportCatchDoll2 : public TBaseSport {
public:
	TSportCatchDoll2();
	~TSportCatchDoll2() override;

	std::int32_t BackPic = -1, MaskPic = -1;
	bool Running = false;
	std::int32_t Score = 0;
	std::int32_t TimeLeft = 30;
	std::int32_t State = 2; // 2 countdown, 3 play, 0 over
	std::int32_t Countdown = 3;
	double EndTime = 0;
	std::uint8_t Result = 0;
	double LastSecondTick = 0;
	TCatcher Claw;
	catchdoll2::TDollManage DollTable;

	void Reset();
	void Quit();
	void Finish(std::uint8_t AResult);
	void Update();
	void Draw();
	void DrawPointedName();
	// The window's buttons while play runs: 1 left, 2 right, 3 grab; the release stops.
	void ButtonDown(std::int32_t Tag);
	void ButtonUp();
	// The grab test and the carry of one frame.
	void GrabTest();
	void CarryStep();

private:
	void CountdownStep();
	void FollowCable(catchdoll2::TNpcDoll &doll);
	void HangUnderClaw(catchdoll2::TNpcDoll &doll);
	SportHost &host_;
};

class TCatchDollForm2 : public TJarvo_Form {
public:
	TCatchDollForm2();

	TJarvo_FixedButton *LeftButton = nullptr;
	TJarvo_FixedButton *RightButton = nullptr;
	TJarvo_FixedButton *GrabButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr;
};

extern TCatchDollForm2 *CatchDollForm2;

void RegisterCatchDoll2Game(SportRegistry &games);

} // namespace orvel
